/*
 * Converts between hexadecimal, decimal and big numbers, and does the RSA, random and masking
 * steps of the key setup on top of that. Encryption and the signature check both go through
 * `Raise`, with the public exponent and the modulus that the key index picks.
 */
#include "fishing/shell/net/crypto_utility.h"

#include "platform/core/guid.h"
#include "platform/core/text.h"
#include "platform/crypto/cipher.h"
#include "platform/json/record.h"
#include "platform/storage/deployment.h"

namespace Fish::CryptoUtility {

using namespace Platform;

namespace {

BigNumber Raise(const BigNumber& value, int keyIndex) {
    return value.ModPow(BigNumber(PublicExponent), Modulus(keyIndex));
}

}  // namespace

BigNumber Modulus(int keyIndex) {
    const auto moduli = FromJson<std::vector<std::string>>(Deployment::Find("fishing.moduli"));
    return BigNumber::FromDecimal(At(moduli, keyIndex));
}

BigNumber ParseHexNumber(std::string_view hex) {
    // Lower case first, since `HEX_CHARS` has only small letters. "1G-F" becomes "100f", which is
    // 4111.
    std::string digits = ToLower(hex);
    std::ranges::replace_if(
        digits, [](char digit) { return !Contains(HEX_CHARS, digit); }, '0');
    return BigNumber::FromHex(digits);
}

std::string HexToDecimalString(std::string_view hex) { return ParseHexNumber(hex).ToDecimal(); }

std::string DecimalStringToHexString(std::string_view dec) {
    return TrimStart(BigNumber::FromDecimal(dec).ToHex(), "0");
}

std::string ToHexString(ByteSpan data) { return ToHex(data); }

std::string EncryptBigInteger(const BigNumber& value, int keyIndex) {
    const std::string digits = Raise(value, keyIndex).ToHex();
    // Letters follow the digits in ASCII, so "a" to "f" count as 8 or more too: "7f" stays, and
    // "80" becomes "080".
    return digits.front() >= '8' ? "0" + digits : digits;
}

std::string EncryptHexNumber(std::string_view hex, int keyIndex) {
    return EncryptBigInteger(ParseHexNumber(hex), keyIndex);
}

bool VerifySignature(std::string_view decData, std::string_view hexSig, int keyIndex) {
    // Compares texts, so `decData` must be written as `ToDecimal` writes it.
    return Raise(ParseHexNumber(hexSig), keyIndex).ToDecimal() == decData;
}

uint32_t SecretNumber(uint32_t min, uint32_t max) {
    // With 64 bits drawn, the remainder's bias is too small to matter.
    uint64_t drawn = 0;
    for (const uint8_t byte : SecureRandomBytes(sizeof drawn)) drawn = drawn << 8 | byte;
    // `max` must be greater than `min`, or this divides by zero. For 1 and 15 the remainder is 0
    // to 13, and the result 1 to 14.
    return min + static_cast<uint32_t>(drawn % (max - min));
}

std::string CreateUUID() { return HEX_CHARS[SecretNumber(1, 15)] + NewGuidDigits().substr(0, SecretNumber(23, 31)); }

void XorCoding(std::span<uint8_t> buffer, ByteSpan key) {
    // Without this, the remainder below would divide by zero.
    if (key.empty()) return;
    for (size_t i = 0; i < buffer.size(); ++i) buffer[i] ^= key[i % key.size()];
}

}  // namespace Fish::CryptoUtility
