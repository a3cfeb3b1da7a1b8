/*
 * Writes the digits from the last to the first, where groups are easy to count, then hands back
 * the text reversed.
 */
#include "foundation/game/GroupedNumber.h"

#include <cstdint>

std::string GroupedNumber(long long number) {
    // Unsigned, so the most negative number has a magnitude too.
    const bool negative = number < 0;
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(number) : static_cast<std::uint64_t>(number);
    std::string reversed;
    int digits = 0;
    do {
        // Counts digits, not characters: 1234 becomes "432,1" here, and 123 gets no comma.
        if (digits > 0 && digits % 3 == 0) {
            reversed.push_back(',');
        }
        reversed.push_back(static_cast<char>('0' + magnitude % 10));
        magnitude /= 10;
        ++digits;
    } while (magnitude > 0);
    if (negative) {
        reversed.push_back('-');
    }
    return {reversed.rbegin(), reversed.rend()};
}
