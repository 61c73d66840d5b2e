#pragma once

#include "platform/core/bytes.h"

/// Signatures. Both keys are 32 bytes and a signature is 64.
namespace Platform::Ed25519 {

struct KeyPair {
    Bytes privateKey;
    Bytes publicKey;
};

KeyPair Generate();

/// These throw `ArgumentError` for a key of the wrong length.
Bytes PublicKeyOf(ByteSpan privateKey);
Bytes Sign(ByteSpan message, ByteSpan privateKey);

/// False also for a malformed key or signature.
bool Verify(ByteSpan message, ByteSpan signature, ByteSpan publicKey);

}  // namespace Platform::Ed25519
