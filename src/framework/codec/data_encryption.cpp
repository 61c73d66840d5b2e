/*
 * Encrypts text with AES and writes it as Base64, or undoes both in reverse order.
 */
#include "framework/codec/data_encryption.h"

#include "platform/core/text.h"
#include "platform/crypto/base64.h"
#include "platform/crypto/cipher.h"
#include "platform/storage/deployment.h"

namespace VelKit::DataEncryptionAndDecryptionManager {

using namespace Platform;

std::string KeyValue() { return Deployment::Text("dataEncryption.key"); }

std::string Encryption(std::string_view content, const std::optional<std::string>& keyValue) {
    // Only an absent key falls back to the deployment's; an empty one is used as given. The chosen
    // string is a temporary that outlives the call reading its bytes.
    return ToBase64(EncryptAesEcb(AsBytes(content), AsBytes(keyValue ? *keyValue : KeyValue())));
}

std::string Decryption(std::string_view content, const std::optional<std::string>& keyValue) {
    return DecodeUtf8(DecryptAesEcb(FromBase64(content), AsBytes(keyValue ? *keyValue : KeyValue())));
}

}  // namespace VelKit::DataEncryptionAndDecryptionManager
