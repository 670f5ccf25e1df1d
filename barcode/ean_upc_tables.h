#pragma once
// Symbol tables of the EAN/UPC family (ISO/IEC 15420): the seven-module digit patterns of the
// three sets and the parity patterns that choose between sets A and B ("a" selects set A).
#include <array>

namespace tessella::ean {

// Set A: odd parity, left half.
constexpr std::array<const char *, 10> kSetA{"0001101", "0011001", "0010011", "0111101",
                                             "0100011", "0110001", "0101111", "0111011",
                                             "0110111", "0001011"};
// Set B: even parity, left half.
constexpr std::array<const char *, 10> kSetB{"0100111", "0110011", "0011011", "0100001",
                                             "0011101", "0111001", "0000101", "0010001",
                                             "0001001", "0010111"};
// Set C: right half.
constexpr std::array<const char *, 10> kSetC{"1110010", "1100110", "1101100", "1000010",
                                             "1011100", "1001110", "1010000", "1000100",
                                             "1001000", "1110100"};

// EAN-13: parity of digits 2 to 7 by the first digit.
constexpr std::array<const char *, 10> kEan13Parity{"aaaaaa", "aababb", "aabbab", "aabbba",
                                                    "abaabb", "abbaab", "abbbaa", "ababab",
                                                    "ababba", "abbaba"};
// UPC-E: parity of the six digits by the check digit, number system 0 and 1.
constexpr std::array<const char *, 10> kUpceParity0{"bbbaaa", "bbabaa", "bbaaba", "bbaaab",
                                                    "babbaa", "baabba", "baaabb", "bababa",
                                                    "babaab", "baabab"};
constexpr std::array<const char *, 10> kUpceParity1{"aaabbb", "aababb", "aabbab", "aabbba",
                                                    "abaabb", "abbaab", "abbbaa", "ababab",
                                                    "ababba", "abbaba"};
// Add-ons: parity by value mod 4 (two digits) and by checksum (five digits).
constexpr std::array<const char *, 4> kSupplement2Parity{"aa", "ab", "ba", "bb"};
constexpr std::array<const char *, 10> kSupplement5Parity{"bbaaa", "babaa", "baaba", "baaab",
                                                          "abbaa", "aabba", "aaabb", "ababa",
                                                          "abaab", "aabab"};

// Guard patterns.
constexpr const char *kNormalGuard = "101";
constexpr const char *kCentreGuard = "01010";
constexpr const char *kSupplementStart = "1011";
constexpr const char *kSupplementSeparator = "01";

} // namespace tessella::ean
