/*
 * Wraps OpenSSL for hashing, base64 and random ids, taking and returning standard strings. The
 * digest and the random bytes share one hex formatter, while both base64 directions feed OpenSSL's
 * block calls one chunk at a time and append to a growing string. Decoding checks the shape of the
 * whole text before the first chunk and hands over its result only after the last one has
 * succeeded.
 */
#include "engine/util/Crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>
#include <random>

#include "engine/util/Log.h"

namespace engine {

namespace {

// OpenSSL's block functions take int lengths; chunks keep any input within range. Sizes are
// multiples of 3 (encode) and 4 (decode) so chunk boundaries fall on whole groups.
constexpr std::size_t kEncodeChunkBytes = 3 * 1024 * 1024;
constexpr std::size_t kDecodeChunkChars = 4 * 1024 * 1024;

const unsigned char* AsBytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

// Writes the high half of a byte first, so 0x3A becomes "3a". The bytes are unsigned, so the shift
// and the mask both give an index from 0 to 15.
std::string HexLower(const unsigned char* bytes, std::size_t count) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    hex.reserve(count * 2);
    for (std::size_t i = 0; i < count; ++i) {
        hex.push_back(kDigits[bytes[i] >> 4]);
        hex.push_back(kDigits[bytes[i] & 0x0F]);
    }
    return hex;
}

bool IsBase64Digit(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's decoder skips surrounding whitespace and cannot tell how much padding it decoded,
// so the shape is checked here and the padding counted.
bool CheckBase64Shape(std::string_view text, std::size_t& padding) {
    if (text.size() % 4 != 0) {
        return false;
    }
    // The longer suffix is tested first, since "QQ==" also ends with a single "=". Everything
    // before the counted padding must be a digit, so "Q===" fails on its second character. Empty
    // text passes with a padding of 0.
    padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    return std::all_of(text.begin(), text.end() - static_cast<std::ptrdiff_t>(padding), IsBase64Digit);
}

}  // namespace

std::string Sha256Hex(std::string_view bytes) {
    // Sized for OpenSSL's largest digest. EVP_Digest reports how much it filled, 32 bytes for
    // SHA-256, and only that part is turned into hex.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int digestSize = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &digestSize, EVP_sha256(), nullptr) != 1) {
        Log::Error("Crypto: SHA-256 failed");
        return {};
    }
    return HexLower(digest.data(), digestSize);
}

std::string Base64Encode(std::string_view bytes) {
    std::string encoded;
    encoded.reserve((bytes.size() + 2) / 3 * 4);
    while (!bytes.empty()) {
        const std::string_view chunk = bytes.substr(0, kEncodeChunkBytes);
        const std::size_t start = encoded.size();
        // Room for the terminating NUL that EVP_EncodeBlock writes.
        encoded.resize(start + (chunk.size() + 2) / 3 * 4 + 1);
        const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data() + start),
                                            AsBytes(chunk), static_cast<int>(chunk.size()));
        // Drops the NUL again, so the next chunk continues right after the last digit. Five bytes
        // need (5 + 2) / 3 * 4 = 8 characters: the string grows to 9 and shrinks back to 8.
        encoded.resize(start + static_cast<std::size_t>(written));
        bytes.remove_prefix(chunk.size());
    }
    return encoded;
}

bool Base64Decode(std::string_view text, std::string& out) {
    std::size_t padding = 0;
    if (!CheckBase64Shape(text, padding)) {
        return false;
    }
    std::string decoded;
    decoded.reserve(text.size() / 4 * 3);
    while (!text.empty()) {
        const std::string_view chunk = text.substr(0, kDecodeChunkChars);
        const std::size_t start = decoded.size();
        decoded.resize(start + chunk.size() / 4 * 3);
        const int written = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(decoded.data() + start),
                                            AsBytes(chunk), static_cast<int>(chunk.size()));
        if (written < 0) {
            return false;
        }
        text.remove_prefix(chunk.size());
    }
    // OpenSSL counts the bytes that '=' stands for as decoded: "QQ==" fills three bytes, and the
    // last two are cut here. The shape check allows padding only at the very end, so one cut after
    // the loop is enough.
    decoded.resize(decoded.size() - padding);
    out = std::move(decoded);
    return true;
}

std::string RandomHexId128() {
    std::array<unsigned char, 16> bytes{};
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) {
        Log::Error("Crypto: RAND_bytes failed; falling back to std::random_device");
        // Each draw from the device supplies one byte, its low eight bits, so 16 draws fill the
        // id.
        std::random_device device;
        std::generate(bytes.begin(), bytes.end(), [&device] { return static_cast<unsigned char>(device()); });
    }
    return HexLower(bytes.data(), bytes.size());
}

}  // namespace engine
