/*
 * Checks digests, Base64, ciphers, sealing, signatures and big number arithmetic against known
 * answers, and checks how each meets malformed input. Where output is random, as with seals and
 * generated keys, the tests compare a round trip instead. Wrong key sizes throw ArgumentError and
 * damaged data throws FormatError, but a signature that does not fit is just reported as false.
 */
#include <gmock/gmock.h>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/big_number.h"
#include "platform/crypto/cipher.h"
#include "platform/crypto/digest.h"
#include "platform/crypto/ed25519.h"
#include "support/temp_dir.h"

// The expected values are the published test vectors of each standard.
namespace Platform {
namespace {

TEST(Digest, MatchesTheStandards) {
    EXPECT_EQ(ToHex(Md5(AsBytes("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha1(AsBytes("abc"))), "a9993e364706816aba3e25717850c26c9cd0d89d");

    const Testing::TempDir dir;
    Digest digest(Digest::Sha256);
    // Finish must leave the digest ready for a new message. If anything of this one remained, the
    // next result would be wrong.
    digest.Add(AsBytes("an earlier message")).Finish();
    // One letter from memory and 999,999 from the file make up the standard's message of a million
    // letters, so both sources must feed the same state.
    digest.Add(AsBytes("a")).AddFile(dir.Write("rest", std::string(999'999, 'a')));
    EXPECT_EQ(ToHex(digest.Finish()), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(Base64, PadsAndRefusesJunk) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(ToBase64(AsBytes(plain)), text);
        EXPECT_EQ(FromBase64(text), ToBytes(plain));
    }
    // Line breaks inside the text are skipped.
    EXPECT_EQ(FromBase64("Zm9v\r\nYg=="), ToBytes("foob"));
    // The cases are missing padding, too much padding, data after the padding, and a letter from
    // the URL alphabet.
    for (const char* bad : {"Zg", "Z===", "Zg==Zg==", "Zm-v"}) EXPECT_THROW(FromBase64(bad), FormatError) << bad;
}

TEST(Cipher, DesAndAesMatchTheStandards) {
    const Bytes desKey = FromHex("0123456789abcdef");
    // DES adds no padding here: 16 bytes in give 16 bytes out, so the length must be a multiple of
    // the 8-byte block, and 9 bytes are refused.
    EXPECT_EQ(ToHex(EncryptDesEcb(AsBytes("Now is the time "), desKey)), "3fc9d127f1e7d3600dece1ea00e3d247");
    EXPECT_EQ(DecryptDesEcb(FromHex("3f5be1077b72197c"), desKey), ToBytes("Now is t"));
    EXPECT_THROW(DecryptDesEcb(Bytes(9), desKey), FormatError);
    EXPECT_THROW(EncryptDesEcb(Bytes(8), Bytes(7)), ArgumentError);

    const Bytes aesKey = FromHex("009e604a6e419cd6a010ed980eea3d8a");
    const Bytes plain = FromHex("00112233445566778899aabbccddeeff");
    const Bytes padded = EncryptAesEcb(plain, aesKey);
    // AES does pad: a full 16-byte block grows by a second one, seen as 32 more hex digits.
    EXPECT_THAT(ToHex(padded), testing::MatchesRegex("69c4e0d86a7b0430d8cdb78070b4c55a.{32}"));
    EXPECT_EQ(DecryptAesEcb(padded, aesKey), plain);
    // The first block alone decrypts to the plain bytes, whose last byte, ff, cannot be a padding
    // length.
    EXPECT_THROW(DecryptAesEcb(ByteSpan(padded).first(16), aesKey), FormatError);
    EXPECT_THROW(EncryptAesEcb(plain, Bytes(20)), ArgumentError);
}

TEST(Cipher, ASealShowsAnyChange) {
    const Bytes key = SecureRandomBytes(kSealKeySize);
    const Bytes sealed = Seal(AsBytes("token"), key);
    EXPECT_EQ(Unseal(sealed, key), ToBytes("token"));
    EXPECT_EQ(Unseal(Seal({}, key), key), Bytes());
    // Sealing the same text twice gives different bytes, so seals cannot be compared to tell
    // whether their contents match.
    EXPECT_NE(Seal(AsBytes("token"), key), sealed);
    // Flips one bit in each byte in turn, and also cuts the seal at each shorter length, down to
    // nothing.
    for (size_t i = 0; i < sealed.size(); ++i) {
        Bytes changed = sealed;
        changed[i] ^= 1;
        EXPECT_THROW(Unseal(changed, key), FormatError);
        EXPECT_THROW(Unseal(ByteSpan(sealed).first(i), key), FormatError);
    }
}

TEST(Ed25519, SignsAndVerifies) {
    const Bytes privateKey = FromHex("9d68b2611d09c6f951f6cec145ff2f35cd9047342d34e1508eb9f3485dc22c1f");
    const Bytes publicKey = Ed25519::PublicKeyOf(privateKey);
    const Bytes signature = Ed25519::Sign({}, privateKey);
    EXPECT_EQ(ToHex(publicKey), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    // The rest of the signature is covered by verifying it on the next line.
    EXPECT_THAT(ToHex(signature), testing::StartsWith("e5564300c360ac729086e2cc806e828a"));
    EXPECT_TRUE(Ed25519::Verify({}, signature, publicKey));
    EXPECT_FALSE(Ed25519::Verify(AsBytes("x"), signature, publicKey));
    EXPECT_FALSE(Ed25519::Verify({}, signature, Ed25519::Generate().publicKey));
    // An empty signature and key give false rather than an exception.
    EXPECT_FALSE(Ed25519::Verify({}, {}, {}));
}

TEST(BigNumber, ConvertsAndRaisesToAPower) {
    // The value is 2 to the power 64, one more than a 64-bit integer holds; the leading zeros
    // carry no meaning.
    EXPECT_EQ(BigNumber::FromHex("00010000000000000000").ToDecimal(), "18446744073709551616");
    EXPECT_EQ(BigNumber::FromDecimal("2748").ToHex(), "abc");
    EXPECT_EQ(BigNumber::FromDecimal("").ToHex(), "0");
    EXPECT_THROW(BigNumber::FromDecimal("-1"), FormatError);
    EXPECT_EQ(BigNumber(4).ModPow(BigNumber(13), BigNumber(497)), BigNumber(445));

    const RsaKey key = RsaKey::Generate(1024);
    // The round trip works only if Generate pairs its private exponent with the public exponent
    // 65537.
    const BigNumber sent = BigNumber(65534).ModPow(BigNumber(65537), key.modulus);
    EXPECT_EQ(sent.ModPow(key.privateExponent, key.modulus), BigNumber(65534));
}

}  // namespace
}  // namespace Platform
