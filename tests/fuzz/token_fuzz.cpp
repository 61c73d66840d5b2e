// A token or a Base64 text from a server, decoded as the hall decodes it.
#include "framework/codec/base64_helper.h"
#include "framework/codec/data_encryption.h"
#include "platform/core/error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& attempt : {+[](std::string_view t) {
                                    VelKit::DataEncryptionAndDecryptionManager::Decryption(t, std::string("fuzzkey1"));
                                },
                                +[](std::string_view t) { VelKit::Base64Helper::Base64Decode(t); }}) {
        try {
            attempt(text);
        } catch (const Platform::Error&) {
        }
    }
    return 0;
}
