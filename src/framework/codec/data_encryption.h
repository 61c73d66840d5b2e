#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Texts under AES in ECB mode, as Base64. The key is a text of 16, 24 or 32 bytes. Any thread may call these.
namespace VelKit::DataEncryptionAndDecryptionManager {

/// The key used when none is given: the deployment's "dataEncryption.key".
std::string KeyValue();

std::string Encryption(std::string_view content, const std::optional<std::string>& keyValue = {});
/// Throws for bad Base64, a bad length, bad padding or an unusable key.
std::string Decryption(std::string_view content, const std::optional<std::string>& keyValue = {});

}  // namespace VelKit::DataEncryptionAndDecryptionManager
