#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/bytes.h"

namespace Platform {

/// A whole number of any size that is not negative.
class BigNumber {
public:
    BigNumber() = default;
    explicit BigNumber(uint64_t value);

    /// Digits only; an empty text is zero. These throw `FormatError`.
    static BigNumber FromDecimal(std::string_view digits);
    static BigNumber FromHex(std::string_view digits);
    /// The most significant byte comes first.
    static BigNumber FromBytes(ByteSpan bytes);

    /// Without leading zeros; zero is "0". Hexadecimal digits are in lower case.
    std::string ToDecimal() const;
    std::string ToHex() const;

    /// This number to the power of `exponent`, modulo `modulus`. Throws `ArgumentError` for a modulus of zero.
    BigNumber ModPow(const BigNumber& exponent, const BigNumber& modulus) const;

    bool operator==(const BigNumber&) const = default;

private:
    Bytes magnitude;  ///< Most significant first, without leading zeros.
};

/// The numbers of an RSA key whose public exponent is 65537, for whoever plays the server.
struct RsaKey {
    BigNumber modulus;
    BigNumber privateExponent;

    static RsaKey Generate(int bits);
};

}  // namespace Platform
