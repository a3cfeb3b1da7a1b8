#pragma once

#include <string>
#include <string_view>

namespace engine {

// Lower-case hex, 64 digits. Empty only if the crypto library itself fails (logged).
std::string Sha256Hex(std::string_view bytes);

// Standard alphabet with '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Accepts exactly what Base64Encode produces: length a multiple of four, standard alphabet,
// at most two '=' and only at the end, no whitespace. Leaves `out` untouched on failure.
bool Base64Decode(std::string_view text, std::string& out);

// 128 bits from the operating system's cryptographic source as 32 lower-case hex digits; for
// ids that must not collide across installs.
std::string RandomHexId128();

}  // namespace engine
