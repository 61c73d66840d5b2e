#include "platform/crypto/big_number.h"

#include <algorithm>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "platform/core/numbers.h"
#include "platform/core/text.h"
#include "platform/crypto/library.h"

namespace Platform {
namespace {

using namespace CryptoLibrary;

Owned<BIGNUM> Native(ByteSpan magnitude) {
    return Own(BN_bin2bn(magnitude.data(), Narrow<int>(magnitude.size()), nullptr), BN_clear_free);
}

/// The number that `fill` stores through its argument.
template <class Fill>
BigNumber Computed(Fill fill) {
    const auto owner = Own(BN_new(), BN_clear_free);
    BIGNUM* number = owner.get();
    Check(fill(&number));
    Bytes magnitude(BN_num_bytes(number));
    BN_bn2bin(number, magnitude.data());
    return BigNumber::FromBytes(magnitude);
}

}  // namespace

BigNumber::BigNumber(uint64_t value) : BigNumber(FromHex(fmt::format("{:x}", value))) {}

BigNumber BigNumber::FromDecimal(std::string_view digits) {
    if (digits.find_first_not_of("0123456789") != digits.npos) throw FormatError("A big number has a bad digit");
    return Computed([&](BIGNUM** number) { return BN_dec2bn(number, fmt::format("0{}", digits).c_str()); });
}

BigNumber BigNumber::FromHex(std::string_view digits) {
    return FromBytes(Platform::FromHex(std::string(digits.size() % 2, '0').append(digits)));
}

BigNumber BigNumber::FromBytes(ByteSpan bytes) {
    BigNumber number;
    number.magnitude.assign(std::ranges::find_if(bytes, std::identity()), bytes.end());
    return number;
}

std::string BigNumber::ToDecimal() const {
    return Own<char>(BN_bn2dec(Native(magnitude).get()), [](char* digits) { OPENSSL_free(digits); }).get();
}

std::string BigNumber::ToHex() const { return magnitude.empty() ? "0" : TrimStart(Platform::ToHex(magnitude), "0"); }

BigNumber BigNumber::ModPow(const BigNumber& exponent, const BigNumber& modulus) const {
    if (modulus.magnitude.empty()) throw ArgumentError("A modulus cannot be zero");
    return Computed([&](BIGNUM** result) {
        return BN_mod_exp(*result, Native(magnitude).get(), Native(exponent.magnitude).get(),
                          Native(modulus.magnitude).get(), Own(BN_CTX_new(), BN_CTX_free).get());
    });
}

RsaKey RsaKey::Generate(int bits) {
    const auto key = Own(EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", Narrow<size_t>(bits)), EVP_PKEY_free);
    const auto parameter = [&](const char* name) {
        return Computed([&](BIGNUM** number) { return EVP_PKEY_get_bn_param(key.get(), name, number); });
    };
    return {parameter(OSSL_PKEY_PARAM_RSA_N), parameter(OSSL_PKEY_PARAM_RSA_D)};
}

}  // namespace Platform
