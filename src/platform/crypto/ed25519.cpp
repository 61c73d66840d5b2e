/*
 * Makes and checks Ed25519 signatures, with keys and signatures passed as raw bytes. `Generate`
 * draws a random private key and derives the public key from it, so the public one can be had
 * again at any time through `PublicKeyOf`. Each call builds its own OpenSSL key object and
 * releases it on return.
 */
#include "platform/crypto/ed25519.h"

#include <openssl/evp.h>

#include "platform/crypto/cipher.h"
#include "platform/crypto/library.h"

namespace Platform::Ed25519 {
namespace {

using namespace CryptoLibrary;

constexpr size_t kKeySize = 32;
constexpr size_t kSignatureSize = 64;

Owned<EVP_PKEY> PrivateKey(ByteSpan bytes) {
    if (bytes.size() != kKeySize) throw ArgumentError("A signing key has {} bytes, not {}", kKeySize, bytes.size());
    return Own(EVP_PKEY_new_raw_private_key(EVP_PKEY_ED25519, nullptr, bytes.data(), kKeySize), EVP_PKEY_free);
}

}  // namespace

KeyPair Generate() {
    const Bytes privateKey = SecureRandomBytes(kKeySize);
    return {privateKey, PublicKeyOf(privateKey)};
}

Bytes PublicKeyOf(ByteSpan privateKey) {
    Bytes publicKey(kKeySize);
    size_t size = publicKey.size();
    Check(EVP_PKEY_get_raw_public_key(PrivateKey(privateKey).get(), publicKey.data(), &size));
    return publicKey;
}

Bytes Sign(ByteSpan message, ByteSpan privateKey) {
    const auto key = PrivateKey(privateKey);
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Bytes signature(kSignatureSize);
    size_t size = signature.size();
    // The digest is null because Ed25519 does its own hashing, which also means that the message
    // must be given whole in one call.
    Check(EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    Check(EVP_DigestSign(context.get(), signature.data(), &size, message.data(), message.size()) == 1);
    return signature;
}

bool Verify(ByteSpan message, ByteSpan signature, ByteSpan publicKey) {
    // OpenSSL is given the fixed sizes below, so shorter input has to be turned away before it is
    // read.
    if (publicKey.size() != kKeySize || signature.size() != kSignatureSize) return false;
    const auto key =
        Own(EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, publicKey.data(), kKeySize), EVP_PKEY_free);
    const auto context = Own(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    Check(EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1);
    const int verdict =
        EVP_DigestVerify(context.get(), signature.data(), kSignatureSize, message.data(), message.size());
    // A signature that does not match may leave an error queued, which a later `Check` would
    // report as its own.
    ERR_clear_error();
    return verdict == 1;
}

}  // namespace Platform::Ed25519
