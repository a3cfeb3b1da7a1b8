/*
 * Joins the caller's phrase and the library's type name, giving for instance "expected a number,
 * found string".
 */
#include "engine/reflect/JsonCodec.h"

#include <string>

namespace engine {

void ReportWrongJsonType(const Json& found, const char* expected, ReadContext& context) {
    std::string message = "expected ";
    message += expected;
    message += ", found ";
    message += found.type_name();
    context.AddError(message);
}

}  // namespace engine
