/*
 * Encrypts and decrypts whole messages with OpenSSL, keeping no state between calls. Each cipher
 * function goes through a `Pass`, whose context serves one message: the constructor sets cipher,
 * key and direction, and `Run` then processes the whole input. `Seal` and `Unseal` add a step for
 * the tag, which can be read only after `Run` when encrypting but must be given before it when
 * decrypting. `SecureRandomBytes` also supplies the nonce for `Seal`.
 */
#include "platform/crypto/cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "platform/core/numbers.h"
#include "platform/crypto/library.h"

namespace Platform {
namespace {

using namespace CryptoLibrary;

constexpr size_t kDesBlockSize = 8;
constexpr size_t kNonceSize = 12;
constexpr size_t kTagSize = 16;

enum Direction { kDecrypt, kEncrypt };

/// One pass of a cipher over one message.
class Pass {
public:
    Pass(const EVP_CIPHER* cipher, ByteSpan key, Direction direction, const uint8_t* nonce = nullptr) {
        // OpenSSL is told no key length and reads as many bytes as the cipher needs, so a short
        // key would be read past its end.
        if (std::ssize(key) != EVP_CIPHER_get_key_length(cipher)) {
            throw ArgumentError("The cipher does not take a key of this length");
        }
        Check(EVP_CipherInit(context.get(), cipher, key.data(), nonce, direction));
    }

    void DisablePadding() { EVP_CIPHER_CTX_set_padding(context.get(), 0); }

    /// Sets or gets the tag of an authenticated cipher.
    void Tag(int command, uint8_t* tag) { Check(EVP_CIPHER_CTX_ctrl(context.get(), command, kTagSize, tag) > 0); }

    Bytes Run(ByteSpan input) {
        // The room to spare is for padding: 16 bytes encrypted under AES-ECB come out as 32, of
        // which `body` counts 16 and `tail` the other 16.
        Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
        int body = 0;
        int tail = 0;
        Check(EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), Narrow<int>(input.size())));
        // Bad padding or a tag that does not match shows only here. The error queue is emptied so
        // that a later `Check` does not report this failure as its own reason.
        if (!EVP_CipherFinal_ex(context.get(), output.data() + body, &tail)) {
            ERR_clear_error();
            throw FormatError("The data is damaged, or does not fit the cipher or its key");
        }
        output.resize(body + tail);
        return output;
    }

private:
    Owned<EVP_CIPHER_CTX> context = Own(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
};

Bytes RunDes(ByteSpan data, ByteSpan key, Direction direction) {
    // Triple DES under three equal keys is single DES, and needs none of the library's optional providers.
    Bytes tripled;
    for (int i = 0; i < 3; ++i) tripled.insert(tripled.end(), key.begin(), key.end());
    Pass pass(EVP_des_ede3_ecb(), tripled, direction);
    pass.DisablePadding();
    if (data.size() % kDesBlockSize != 0) throw FormatError("{} bytes are not whole DES blocks", data.size());
    return pass.Run(data);
}

// Any other length falls through to AES-256, and the check in `Pass` then refuses it: 20 bytes are
// not 32.
const EVP_CIPHER* AesEcbFor(ByteSpan key) {
    return key.size() == 16 ? EVP_aes_128_ecb() : key.size() == 24 ? EVP_aes_192_ecb() : EVP_aes_256_ecb();
}

}  // namespace

Bytes EncryptDesEcb(ByteSpan data, ByteSpan key) { return RunDes(data, key, kEncrypt); }
Bytes DecryptDesEcb(ByteSpan data, ByteSpan key) { return RunDes(data, key, kDecrypt); }

Bytes EncryptAesEcb(ByteSpan data, ByteSpan key) { return Pass(AesEcbFor(key), key, kEncrypt).Run(data); }
Bytes DecryptAesEcb(ByteSpan data, ByteSpan key) { return Pass(AesEcbFor(key), key, kDecrypt).Run(data); }

Bytes Seal(ByteSpan data, ByteSpan key) {
    Bytes sealed = SecureRandomBytes(kNonceSize);
    Pass pass(EVP_aes_256_gcm(), key, kEncrypt, sealed.data());
    const Bytes ciphertext = pass.Run(data);
    sealed.insert(sealed.end(), ciphertext.begin(), ciphertext.end());
    sealed.resize(sealed.size() + kTagSize);
    pass.Tag(EVP_CTRL_AEAD_GET_TAG, &sealed[sealed.size() - kTagSize]);
    return sealed;
}

Bytes Unseal(ByteSpan sealed, ByteSpan key) {
    // With fewer than 28 bytes the unsigned subtraction below would wrap around. Exactly 28 is the
    // length of a sealed empty message.
    if (sealed.size() < kNonceSize + kTagSize) throw FormatError("The sealed data is cut short");
    Pass pass(EVP_aes_256_gcm(), key, kDecrypt, sealed.data());
    Bytes tag(sealed.end() - kTagSize, sealed.end());
    pass.Tag(EVP_CTRL_AEAD_SET_TAG, tag.data());
    return pass.Run(sealed.subspan(kNonceSize, sealed.size() - kNonceSize - kTagSize));
}

Bytes SecureRandomBytes(size_t count) {
    Bytes bytes(count);
    Check(RAND_bytes(bytes.data(), Narrow<int>(count)) == 1);
    return bytes;
}

}  // namespace Platform
