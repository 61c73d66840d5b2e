/*
 * Hashes input in pieces through one OpenSSL context, which the constructor starts and which
 * `Finish` reads out and starts again.
 */
#include "platform/crypto/digest.h"

#include <array>

#include <openssl/evp.h>

#include "platform/crypto/library.h"
#include "platform/storage/file.h"

namespace Platform {

using namespace CryptoLibrary;

Digest::Digest(Kind kind) : context(Own(EVP_MD_CTX_new(), EVP_MD_CTX_free)) {
    Check(EVP_DigestInit(context.get(), kind == Md5 ? EVP_md5() : kind == Sha1 ? EVP_sha1() : EVP_sha256()));
}

Digest& Digest::Add(ByteSpan bytes) {
    Check(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
    return *this;
}

Digest& Digest::AddFile(const std::filesystem::path& path) {
    File file(path, File::Mode::Read);
    // One 64 KiB piece is held at a time, whatever the file's size.
    std::array<uint8_t, 64 << 10> piece;
    while (const size_t count = file.Read(piece)) Add({piece.data(), count});
    return *this;
}

Bytes Digest::Finish() {
    Bytes digest(EVP_MD_CTX_get_size(context.get()));
    Check(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
    // With no type given, OpenSSL keeps the digest chosen in the constructor.
    Check(EVP_DigestInit_ex(context.get(), nullptr, nullptr));
    return digest;
}

}  // namespace Platform
