/*
 * Builds and opens tokens: the text is put between a prefix and a suffix, padded with zero bytes
 * to whole DES blocks, enciphered and written as Base64. Decoding finds the text again by those
 * markers.
 */
#include "framework/codec/ft_des.h"

#include "framework/codec/md5.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/cipher.h"
#include "platform/storage/deployment.h"

namespace VelKit::FtDes {

using namespace Platform;

Secrets Secrets::Deployed() {
    return {Deployment::Text("tokenCodec.key"), Deployment::Text("tokenCodec.prefix"),
            Deployment::Text("tokenCodec.suffix")};
}

std::string FtEncode(std::string_view text, const Secrets& secrets) {
    // With the usual 24 marker bytes, a text of 2 makes 26, which grows to 32; an empty text makes
    // 24, which also grows to 32.
    constexpr size_t kBlock = 8;
    std::string wrapped = secrets.prefix + std::string(text) + secrets.suffix;
    // The servers expect at least one zero byte, so whole blocks get a further one.
    wrapped.resize(wrapped.size() / kBlock * kBlock + kBlock);
    return ToBase64(EncryptDesEcb(AsBytes(wrapped), AsBytes(secrets.KEY)));
}

std::string FtDecode(std::string_view token, const Secrets& secrets) {
    const std::string wrapped = DecodeUtf8(DecryptDesEcb(FromBase64(token), AsBytes(secrets.KEY)));
    const size_t start = secrets.prefix.size();
    // Searching from the end skips the zero padding, and keeps a text whole that contains the
    // suffix itself.
    const size_t end = wrapped.rfind(secrets.suffix);
    if (!wrapped.starts_with(secrets.prefix) || end == std::string::npos || end <= start) return {};
    return wrapped.substr(start, end - start);
}

std::string MD5EncodeByte(ByteSpan bytes) { return ToUpper(MD5::ComputeHashString(bytes)); }

}  // namespace VelKit::FtDes
