#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/crypto/big_number.h"

/// The arithmetic of the game socket's key setup: RSA without padding, as the game server speaks it. A hexadecimal text
/// may have any length, and what is no digit in it counts as 0. Any thread may call these.
namespace Fish::CryptoUtility {

inline constexpr std::string_view HEX_CHARS = "0123456789abcdef";
inline constexpr uint64_t PublicExponent = 65537;

/// One of the deployment's "fishing.moduli". Throws `IndexError` for any other index.
Platform::BigNumber Modulus(int keyIndex);

Platform::BigNumber ParseHexNumber(std::string_view hex);
std::string HexToDecimalString(std::string_view hex);
/// Zero gives an empty text.
std::string DecimalStringToHexString(std::string_view dec);
std::string ToHexString(Platform::ByteSpan data);

/// In hexadecimal. The server reads a first digit from 8 up as a sign, so such a text gets a "0" in front.
std::string EncryptBigInteger(const Platform::BigNumber& value, int keyIndex);
std::string EncryptHexNumber(std::string_view hex, int keyIndex);
bool VerifySignature(std::string_view decData, std::string_view hexSig, int keyIndex);

/// From `min` up to but not including `max`, and fit for keys.
uint32_t SecretNumber(uint32_t min, uint32_t max);
/// From 24 to 31 random hexadecimal digits, of which the first is neither "0" nor "f".
std::string CreateUUID();

/// Masks the bytes with the key, repeated. An empty key leaves them.
void XorCoding(std::span<uint8_t> buffer, Platform::ByteSpan key);

}  // namespace Fish::CryptoUtility
