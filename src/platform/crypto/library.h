#pragma once

#include <memory>

#include <openssl/err.h>

#include "platform/core/error.h"

/// How this folder calls OpenSSL.
namespace Platform::CryptoLibrary {

/// For calls that fail only when memory or the library's set-up does.
inline void Check(bool succeeded) {
    if (succeeded) return;
    const char* reason = ERR_reason_error_string(ERR_get_error());
    ERR_clear_error();
    throw StateError("The cryptography library failed: {}", reason ? reason : "no reason given");
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

template <class T>
Owned<T> Own(T* made, void (*release)(T*)) {
    Check(made != nullptr);
    return {made, release};
}

}  // namespace Platform::CryptoLibrary
