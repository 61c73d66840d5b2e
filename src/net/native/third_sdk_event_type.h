/*
 * Defines the event names as text constants, generated from a single list. The list macro takes
 * another macro as its argument and applies it to each pair of constant name and event text, so
 * whoever needs the pairs in another form passes a macro of their own. For that reason the list
 * stays defined after this header, while the helper that declares the constants does not. The two
 * halves of a pair are independent: C++ code uses the name, the bus carries the text, and changing
 * the text breaks whoever sends or listens for the old spelling.
 */
#pragma once

// One list makes both the constants and their description for scripts, which know them by these spellings.
#define HALMORA_THIRD_SDK_EVENTS(EVENT)                                             \
    EVENT(NATIVE_PAY_SUCCESS, "native_pay_success")                                 \
    EVENT(NATIVE_PAY_FAILED, "native_pay_failed")                                   \
    EVENT(NATIVE_PAY_CANCEL, "buy_cancel_ret")                                      \
    EVENT(NATIVE_CONSUME_SUCCESS, "native_consume_success")                         \
    EVENT(NATIVE_CONSUME_FAILED, "native_consume_failed")                           \
    EVENT(NATIVE_LOGIN_SUCCESS, "native_login_success")                             \
    EVENT(NATIVE_LOGIN_FAILED, "native_login_failed")                               \
    EVENT(NATIVE_LOGOUT_FAILED, "native_logout_success")                            \
    EVENT(NATIVE_WXSHARE_SUCCESS, "native_share_success")                           \
    EVENT(NATIVE_WXSHARE_FAILED, "native_share_failed")                             \
    EVENT(NATIVE_SMSCOSE_SUCCESS, "native_smscode_success")                         \
    EVENT(NATIVE_SMSCOSE_FAILED, "native_smscode_failed")                           \
    EVENT(NATIVE_PHONE_INFO, "native_phone_info")                                   \
    EVENT(NATIVE_ANTIADDICTION_INFO, "native_antiAddiction_info")                   \
    EVENT(NATIVE_ANTIADDICTION_CERTIFICATION, "native_antiAddiction_certification") \
    EVENT(NATIVE_SWITCH_FRONT, "native_switch_front")                               \
    EVENT(NATIVE_SWITCH_BACK, "native_switch_back")                                 \
    EVENT(NATIVE_GET_SCHEME, "schemeStr")                                           \
    EVENT(CURRENTPROCESSMEMORY, "CurrentProcessMemory")                             \
    EVENT(NATIVE_REEWARDEDVIDEO, "RewardedVideoLoadCompleteCall")                   \
    EVENT(SDK_LOGOUT_FAILED, "sdk_logout_success")                                  \
    EVENT(NATIVE_GET_SERVER_URL_BY_IOS_SCHEME, "serverUrlByIOSSchemeUrl")           \
    EVENT(NATIVE_BIND_PHONE_SUCCESS, "native_bind_phone_success")                   \
    EVENT(NATIVE_BIND_PHONE_FAIL, "native_bind_phone_fail")                         \
    EVENT(NATIVE_ISBIND_PHONE_SUCCESS, "native_isbind_phone_success")               \
    EVENT(NATIVE_ISBIND_PHONE_FAIL, "native_isbind_phone_fail")                     \
    EVENT(NATIVE_GET_GAMESCHEME, "minigame_schemeStr")                              \
    EVENT(NATIVE_SET_MINISCHENE, "minigame_setScene")                               \
    EVENT(NATIVE_SET_SubScription, "set_SubScription")                              \
    EVENT(NATIVE_SubScriptionSuccess, "SubScriptionSuccess")                        \
    EVENT(NATIVE_SubScriptionFail, "SubScriptionFail")                              \
    EVENT(NATIVE_GetGroupEnterInfo, "GetGroupEnterInfo")                            \
    EVENT(NATIVE_WEICHAT_ONSHOW, "WeChatOnShow")

/// The names under which the host's callbacks reach the bus. The two logout names that say "FAILED" mean success.
namespace Halmora::ThirdSDKEventType {

// `inline` gives the whole program one array per name, however many sources include this header.
// The arrays are compile-time constants, so they can be used during static initialisation, before
// any constructor has run.
#define HALMORA_DECLARE(name, text) inline constexpr char name[] = text;
// The entry for NATIVE_PAY_CANCEL, for example, becomes `inline constexpr char NATIVE_PAY_CANCEL[]
// = "buy_cancel_ret";`. A new entry needs a backslash after it unless it is the last.
HALMORA_THIRD_SDK_EVENTS(HALMORA_DECLARE)
#undef HALMORA_DECLARE

}  // namespace Halmora::ThirdSDKEventType
