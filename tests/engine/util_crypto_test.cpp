/*
 * Checks SHA-256 hashing, Base64 coding and random hex ids against fixed expected values and
 * simple properties. The table-driven tests loop over input and expected pairs and stream the
 * input into the failure text, so a failing row can be told from the others. Base64Decode returns
 * its success as a bool and its bytes through an output argument, so the tests check both.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/util/Crypto.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

struct DigestCase {
    std::string_view input;
    std::string_view expectedHex;
};

TEST(Sha256Hex, MatchesPublishedVectors) {
    const DigestCase cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
    };
    for (const DigestCase& c : cases) {
        EXPECT_EQ(Sha256Hex(c.input), c.expectedHex) << "input: \"" << c.input << '"';
    }
}

TEST(Sha256Hex, HashesBytesAfterAnEmbeddedNul) {
    // The sv suffix carries the literal's length, so all three bytes reach the hash. A plain
    // literal turned into a string_view would end at the NUL, and both sides would then hash just
    // "a".
    EXPECT_NE(Sha256Hex("a\0b"sv), Sha256Hex("a"sv));
}

struct Base64Case {
    std::string_view bytes;
    std::string_view text;
};

TEST(Base64, EncodesAndDecodesStandardVectors) {
    // The lengths step through each padding form: one leftover byte gives two '=', two give one,
    // three give none. The last row reaches the top of the alphabet: ff fe splits into the 6-bit
    // values 63, 63 and 56, which print as "//4" plus one '='.
    const Base64Case cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe", "//4="},
    };
    for (const Base64Case& c : cases) {
        EXPECT_EQ(Base64Encode(c.bytes), c.text);
        std::string decoded;
        ASSERT_TRUE(Base64Decode(c.text, decoded)) << c.text;
        EXPECT_EQ(decoded, c.bytes) << c.text;
    }
}

TEST(Base64, RoundTripsEveryByteValue) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        // Values from 128 up turn negative where char is signed, but keep their bit pattern, so
        // all 256 byte values are covered.
        bytes.push_back(static_cast<char>(value));
    }
    std::string decoded;
    ASSERT_TRUE(Base64Decode(Base64Encode(bytes), decoded));
    EXPECT_EQ(decoded, bytes);
}

TEST(Base64, RejectsMalformedTextAndLeavesOutputAlone) {
    const std::string_view malformed[] = {
        "Zg=",       // length not a multiple of four
        "Zg",        // padding missing
        "Zg=a",      // padding before data
        "Z===",      // too much padding
        "====",      // nothing but padding
        "Zg==Zg==",  // padding in the middle
        "Zm9*",      // outside the alphabet
        " Zm9v",     // leading whitespace, which OpenSSL alone would skip
        "Zm9v\n",    // trailing newline
        "Zm-_",      // URL-safe alphabet
    };
    for (const std::string_view text : malformed) {
        // The marker is set again for each text, so a decoder that clears or partly fills its
        // output before it finds the error fails on that very row.
        std::string out = "untouched";
        EXPECT_FALSE(Base64Decode(text, out)) << '"' << text << '"';
        EXPECT_EQ(out, "untouched") << '"' << text << '"';
    }
}

TEST(RandomHexId128, Gives32LowerCaseHexDigitsThatDiffer) {
    const std::string first = RandomHexId128();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos) << first;
    // A constant id would pass the two checks above, so a second one is drawn to compare.
    EXPECT_NE(RandomHexId128(), first);
}

}  // namespace
}  // namespace engine
