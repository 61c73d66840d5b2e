#pragma once

#include "framework/codec/ft_des.h"
#include "net/login/query.h"

/// The request signature of the account servers, for the hall and the fishing game alike. It shares its secrets with
/// the token codec. Nothing is logged, and any thread may call these.
namespace Halmora::UtilsEncode {

using VelKit::FtDes::Secrets;

/// The encoded query, then the signature under the name `vevadKey`.
std::string GetUrlParamsWithVevad(std::string_view vevadKey, const QueryParams& urlParamsDict,
                                  const Secrets& secrets = Secrets::Deployed());

/// The signature alone, which covers the raw values.
std::string GetUrlParamsCode(const QueryParams& urlParamsDict, const Secrets& secrets = Secrets::Deployed());

/// The source between the two markers, enciphered, as Base64.
std::string DesVevadAndBase64(std::string_view source, const Secrets& secrets = Secrets::Deployed());

/// Fills the source up to whole blocks with one to eight "0" characters. Throws `ArgumentError` unless the key starts
/// with eight characters that each fit in a byte.
Platform::Bytes EncryptDesEcb(std::string_view source, std::string_view key);

/// In upper case.
inline std::string GetMd5(std::string_view source) { return VelKit::FtDes::MD5Encode(source); }

}  // namespace Halmora::UtilsEncode
