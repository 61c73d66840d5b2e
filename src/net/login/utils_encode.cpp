#include "net/login/utils_encode.h"

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/cipher.h"

namespace Halmora::UtilsEncode {

using namespace Platform;

namespace {

constexpr size_t kBlock = 8;

Bytes KeyBytes(std::string_view key) {
    const std::u16string characters = ToUtf16(key).substr(0, kBlock);
    if (characters.size() < kBlock || std::ranges::max(characters) > 0xFF) {
        throw ArgumentError("The signing key must start with eight one-byte characters");
    }
    return Bytes(characters.begin(), characters.end());
}

}  // namespace

std::string GetUrlParamsWithVevad(std::string_view vevadKey, const QueryParams& urlParamsDict, const Secrets& secrets) {
    return fmt::format("{}&{}={}", EncodedQuery(urlParamsDict), vevadKey, GetUrlParamsCode(urlParamsDict, secrets));
}

std::string GetUrlParamsCode(const QueryParams& urlParamsDict, const Secrets& secrets) {
    return GetMd5(DesVevadAndBase64(RawQuery(urlParamsDict), secrets));
}

std::string DesVevadAndBase64(std::string_view source, const Secrets& secrets) {
    return ToBase64(EncryptDesEcb(secrets.prefix + std::string(source) + secrets.suffix, secrets.KEY));
}

Bytes EncryptDesEcb(std::string_view source, std::string_view key) {
    Bytes blocks = ToBytes(source);
    blocks.resize(blocks.size() / kBlock * kBlock + kBlock, '0');
    return Platform::EncryptDesEcb(blocks, KeyBytes(key));
}

}  // namespace Halmora::UtilsEncode
