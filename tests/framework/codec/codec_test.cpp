/*
 * Compares the ciphers, digests, Base64 helpers and compression with fixed results, mostly in both
 * directions. The token and data ciphers take their default keys from Deployment, so each test
 * sets that up before its first call. Much of the rest pins down how bad input is reported: by an
 * exception, by an empty result, or by giving the input back.
 */
#include <gmock/gmock.h>

#include "framework/codec/base64_helper.h"
#include "framework/codec/data_encryption.h"
#include "framework/codec/ft_des.h"
#include "framework/codec/md5.h"
#include "framework/codec/zlib_compress.h"
#include "platform/core/error.h"
#include "platform/crypto/base64.h"
#include "platform/storage/deployment.h"
#include "platform/storage/files.h"
#include "support/temp_dir.h"

using namespace Platform;
using namespace VelKit;

// The enciphered texts were made by the openssl command, and the compressed one by zlib.

TEST(TokenCodec, AgreesWithOpenSsl) {
    Deployment::Use({{"tokenCodec", {{"key", "k3yK3Y09"}, {"prefix", "<pre->"}, {"suffix", "<--suffix-marker->"}}}});
    // The prefix and suffix are enciphered along with the text, so even an empty text has a token.
    // Its 6 + 18 = 24 bytes are padded to 32, which makes 44 characters of Base64.
    const std::pair<std::string, std::string> cases[] = {
        {"", "FWRMvvftO/7s599G1HlWqZ/r7qoShcMBhDi9dANNWes="},
        {"guest:42", "JsiAh17+aSdyZ7ei2Xi+2Ozn30bUeVapn+vuqhKFwwGEOL10A01Z6w=="},
        {"麻将+1", "tNGhhY5Z8Iq0sXZ5OtmQsuzn30bUeVapn+vuqhKFwwGEOL10A01Z6w=="},
    };
    for (const auto& [text, token] : cases) {
        EXPECT_EQ(FtDes::FtEncode(text), token);
        EXPECT_EQ(FtDes::FtDecode(token), text);
    }

    // A wrong key gives an empty text and no exception, unlike malformed input.
    EXPECT_EQ(FtDes::FtDecode(cases[1].second, {"otherKey", "<pre->", "<--suffix-marker->"}), "");
    EXPECT_THROW(FtDes::FtDecode("not Base64!"), FormatError);
    // Proper Base64, but its 3 bytes are no whole cipher block.
    EXPECT_THROW(FtDes::FtDecode("AAAA"), FormatError);
}

TEST(DataEncryption, AgreesWithOpenSsl) {
    using namespace DataEncryptionAndDecryptionManager;
    const std::string sealed = "47FkNIXzAqJYp8hDJQ97rw==";
    Deployment::Use({{"dataEncryption", JsonObject{{"key", "0123456789abcdef0123456789ABCDEF"}}}});

    EXPECT_EQ(Encryption("你好, hall"), sealed);
    EXPECT_EQ(Decryption(sealed), "你好, hall");
    // This key has a valid length, so the failure shows only in the deciphered data. The next key
    // has a length the cipher cannot take, which is a different error.
    EXPECT_THROW(Decryption(sealed, "another 16 bytes"), FormatError);
    EXPECT_THROW(Encryption("text", "short"), ArgumentError);
}

TEST(Digests, DifferInLetterCase) {
    EXPECT_EQ(MD5::ComputeHashString("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(FtDes::MD5Encode("abc"), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(Base64Helper, GivesBackInputThatIsNoTextInTheEncoding) {
    using namespace Base64Helper;
    // The bytes are little-endian: 61 00 for the letter and 2D 4E for U+4E2D.
    EXPECT_EQ(Base64Encode(Encoding::Utf16, "a中"), "YQAtTg==");
    EXPECT_EQ(Base64Decode(Encoding::Utf16, "YQAtTg=="), "a中");
    EXPECT_EQ(Base64Decode("5Lit"), "中");
    // The bytes E4 B8 AD are beyond ASCII, so the input comes back as it was. So does the next
    // one, whose byte FF cannot occur in UTF-8. Input that is not Base64 throws instead.
    EXPECT_EQ(Base64Decode(Encoding::Ascii, "5Lit"), "5Lit");
    EXPECT_EQ(Base64Decode("/w=="), "/w==");
    EXPECT_THROW(Base64Decode("*"), FormatError);
}

TEST(Compression, AgreesWithZlibAndGivesNoneForDamage) {
    const std::string text = "胡了 胡了 胡了 胡了";
    const std::string compressed = "eJx70bzwya42hRdYKADx3xEh";
    EXPECT_EQ(ZlibCompress::CompressString(text), compressed);
    EXPECT_EQ(ZlibCompress::DecompressString(compressed), text);

    const Bytes bytes = FromBase64(compressed);
    std::istringstream stream("skip" + std::string(AsChars(bytes)));
    // Moves past "skip", so decompression has to begin at the stream's current position.
    stream.ignore(4);
    EXPECT_EQ(ZlibCompress::DecompressStream(stream).value().str(), text);

    // Without its last byte the checksum at the end of the zlib data is incomplete.
    EXPECT_FALSE(ZlibCompress::DecompressBytes(ByteSpan(bytes).first(bytes.size() - 1)));
    EXPECT_FALSE(ZlibCompress::DecompressBytesSubOne(AsBytes("plain")));
    // The data is whole, but its text takes 4 * 6 + 3 = 27 bytes, more than the 8 given here.
    EXPECT_FALSE(ZlibCompress::DecompressBytes(bytes, 8));
    EXPECT_THROW(ZlibCompress::DecompressString("*"), FormatError);
}

TEST(Compression, LeavesTheOutputFileAloneWhenTheInputIsMissingOrDamaged) {
    const Testing::TempDir dir;
    const std::string output = dir.Write("output", "precious");

    EXPECT_THROW(ZlibCompress::CompressFile(dir / "missing", output), IoError);
    EXPECT_THROW(ZlibCompress::DecompressFile(dir / "missing", output), IoError);
    // Damage returns false where a missing input throws, and both must leave the old output
    // readable. The file "plain" written here is also the input for the round trip below.
    EXPECT_FALSE(ZlibCompress::DecompressFile(dir.Write("plain", "fresh"), output));
    EXPECT_EQ(Files::ReadText(output), "precious");

    EXPECT_TRUE(ZlibCompress::CompressFile(dir / "plain", dir / "packed"));
    EXPECT_TRUE(ZlibCompress::DecompressFile(dir / "packed", output));
    EXPECT_EQ(Files::ReadText(output), "fresh");
}
