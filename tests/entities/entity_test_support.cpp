/*
 * Registers Recorder and the method names through which graph nodes reach it.
 */
#include "entity_test_support.h"

namespace entity_test {
HOPLIN_REGISTER_COMPONENT(Recorder);
HOPLIN_METHODS(Recorder) {
    m.Add("Begin", &Recorder::Begin);
    m.Add("Finish", &Recorder::Finish);
    m.Add("Act", &Recorder::Act);
}
}  // namespace entity_test
