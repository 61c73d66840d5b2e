#pragma once

#include "platform/core/bytes.h"

// Any thread may call these. A key of the wrong length throws `ArgumentError`; data that cannot be deciphered throws
// `FormatError`.
namespace Platform {

/// DES in ECB mode under an 8-byte key, for peers that demand it. It adds no padding: the data is whole 8-byte blocks.
Bytes EncryptDesEcb(ByteSpan data, ByteSpan key);
Bytes DecryptDesEcb(ByteSpan data, ByteSpan key);

/// AES in ECB mode with PKCS#7 padding, under a key of 16, 24 or 32 bytes.
Bytes EncryptAesEcb(ByteSpan data, ByteSpan key);
Bytes DecryptAesEcb(ByteSpan data, ByteSpan key);

inline constexpr size_t kSealKeySize = 32;

/// AES-256-GCM under a fresh nonce: 12 bytes of nonce, the ciphertext, 16 bytes of tag.
Bytes Seal(ByteSpan data, ByteSpan key);
/// Throws `FormatError` when the key is another one or a byte was changed.
Bytes Unseal(ByteSpan sealed, ByteSpan key);

/// Bytes fit for keys, from the system's generator.
Bytes SecureRandomBytes(size_t count);

}  // namespace Platform
