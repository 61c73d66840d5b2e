#pragma once

#include <filesystem>
#include <memory>

#include "platform/core/bytes.h"

struct evp_md_ctx_st;

namespace Platform {

/// A digest of bytes that arrive in pieces. For its text, use `ToHex`.
class Digest {
public:
    enum Kind { Md5, Sha1, Sha256 };

    explicit Digest(Kind kind);

    Digest& Add(ByteSpan bytes);
    /// Adds the file's content, piece by piece. Throws `IoError`.
    Digest& AddFile(const std::filesystem::path& path);

    /// The digest of what was added. The next `Add` starts a new one.
    Bytes Finish();

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

inline Bytes Md5(ByteSpan bytes) { return Digest(Digest::Md5).Add(bytes).Finish(); }
inline Bytes Sha1(ByteSpan bytes) { return Digest(Digest::Sha1).Add(bytes).Finish(); }
inline Bytes Sha256(ByteSpan bytes) { return Digest(Digest::Sha256).Add(bytes).Finish(); }

}  // namespace Platform
