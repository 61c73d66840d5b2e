/*
 * Pins the signed query, the plain query and the DES encryption to literal results and errors, so
 * any change in escaping, key order or key handling shows up here.
 */
#include <gmock/gmock.h>

#include "net/login/utils_encode.h"
#include "platform/core/error.h"

namespace {

using namespace Halmora;

const UtilsEncode::Secrets kSecrets{"8bytekey", "prefix", "suffix-of-eighteen"};

TEST(RequestSignature, CoversTheRawValuesInOrdinalKeyOrder) {
    // Ordinal order puts BI before appId, and appId before appInfo because d precedes n.
    EXPECT_EQ(
        UtilsEncode::GetUrlParamsWithVevad("code", {{"appInfo", "a b&c|d"}, {"appId", "9999"}, {"BI", "é"}}, kSecrets),
        "BI=%C3%A9&appId=9999&appInfo=a+b%26c%7Cd&code=287FA020FCAB92DECFAE9320336768FB");
    // The two markers alone fill three blocks, so a fourth of padding follows.
    EXPECT_EQ(UtilsEncode::GetUrlParamsWithVevad("sign", {}, kSecrets), "&sign=29FEFE7C215919B17F05236E2879F04F");
}

TEST(RequestSignature, NeedsEightOneByteCharactersOfKey) {
    EXPECT_THROW(UtilsEncode::EncryptDesEcb("text", "7 bytes"), Platform::ArgumentError);
    // Eight characters in twelve UTF-8 bytes, so counting either one is not enough to refuse this
    // key.
    EXPECT_THROW(UtilsEncode::EncryptDesEcb("text", "密钥345678"), Platform::ArgumentError);
    EXPECT_EQ(UtilsEncode::EncryptDesEcb("text", "8bytekey and more"), UtilsEncode::EncryptDesEcb("text", "8bytekey"));
}

TEST(PlainQuery, EscapesOnlyWhatWouldBreakIt) {
    // A space becomes %20 here but + in the signed query.
    EXPECT_EQ(PlainQuery({{"snsId", "a+b/c=="}, {"token", "x&admin=1#\r\n é"}}),
              "snsId=a+b/c==&token=x%26admin=1%23%0D%0A%20%C3%A9");
}

}  // namespace
