#pragma once

/// The events that the host layer and the account client raise on `EventCenter`. The host layer and the rules know
/// them by these spellings.
namespace Fish::SdkEvents {

inline constexpr char MSG_LOGIN_SUCCESS[] = "login_success_ret";
inline constexpr char MSG_LOGIN_FAILED[] = "login_failed_ret";
inline constexpr char MSG_LOGIN_CANCEL[] = "login_cancel_ret";
inline constexpr char MSG_BUY_CANCEL[] = "buy_cancel_ret";
inline constexpr char MSG_LOGOUT[] = "login_out_ret";
inline constexpr char MSG_LIGHT_LOGIN[] = "light_login_ret";
inline constexpr char MSG_GET_GAME_LOGIN_TYPE_SUCCESS[] = "get_game_login_type_success_ret";
inline constexpr char MSG_GET_GAME_LOGIN_TYPE_FAILED[] = "get_game_login_type_failed_ret";
inline constexpr char MSG_THIRD_EXTEND_SUCCESS[] = "third_extend_success_ret";
inline constexpr char MSG_THIRD_EXTEND_FAILED[] = "third_extend_failed_ret";
inline constexpr char MSG_CONSUME_USERID_ERROR_RET[] = "consume_userid_error_ret";
inline constexpr char MSG_V6_SEND_SMSCODE_SUCCESS[] = "brelo_sendvc_s";
inline constexpr char MSG_V6_SEND_SMSCODE_FAILED[] = "brelo_sendvc_f";
inline constexpr char MSG_GET_SNS_INFO_SUCCESS[] = "get_sns_info_succ";
inline constexpr char MSG_GET_SNS_INFO_FAILED[] = "get_sns_info_fial";
inline constexpr char MSG_BIND_SNS_INFO_SUCCESS[] = "bind_sns_id_succ";
inline constexpr char MSG_BIND_SNS_INFO_FAILED[] = "bind_sns_id_fail";
inline constexpr char MSG_RESET_LOGIN_PASSWORD_SUCESS[] = "brelo_czmm_s";
inline constexpr char MSG_RESET_LOGIN_PASSWORD_FAILED[] = "brelo_czmm_f";
inline constexpr char MSG_BIND_PHONE_LOGIN_SUCESS[] = "brelo_bd_pho_s";
inline constexpr char MSG_BIND_PHONE_LOGIN_FAILED[] = "brelo_bd_pho_f";
inline constexpr char MSG_REBIND_PHONE_LOGIN_SUCESS[] = "brelo_rebd_pho_s";
inline constexpr char MSG_REBIND_PHONE_LOGIN_FAILED[] = "brelo_rebd_pho_f";
inline constexpr char MSG_GET_LOCAL_ACCOUNT_LIST[] = "brelo_showla";
inline constexpr char MSG_SHARE_SUCCESS_IOS[] = "brelo_fenxiang_s";
inline constexpr char MSG_SHARE_FAILED_IOS[] = "brelo_fenxiang_f";
inline constexpr char MSG_USER_CLICK_EXIT_IN_SDK[] = "user_click_exit_in_sdk";
inline constexpr char MSG_USER_CLICK_NORVANE_EXIT_IN_SDK[] = "user_click_norvane_exit_in_sdk";
inline constexpr char NOTIFICATION_PARAM_UPDATE[] = "notification_param_update";
inline constexpr char MSG_FFMPEG_EXECUTE_OVER[] = "ffmpeg_execute_over";
inline constexpr char MSG_NG_SUCCESS[] = "brelo_ng_s";
inline constexpr char MSG_NG_FAILED[] = "brelo_ng_f";
inline constexpr char MSG_NG_CANCELED[] = "brelo_ng_c";
inline constexpr char MSG_WX_LOGIN[] = "brelo_sfdl";
inline constexpr char MSG_WX_LOGIN_AUTH[] = "brelo_txdlauth";
inline constexpr char MSG_WX_LOGIN_FAILED[] = "brelo_txdl_failed";
inline constexpr char MSG_CHARGE_SUCCESS[] = "brelo_charge_success";
inline constexpr char MSG_CHARGE_FAILED[] = "brelo_charge_failed";
inline constexpr char MSG_APPLE_LOGIN_SUCCESS[] = "apple_login_success";
inline constexpr char MSG_APPLE_LOGIN_FAILED[] = "apple_login_failed";
inline constexpr char MSG_UPDATE_SERVER[] = "update_server";
inline constexpr char MSG_SHANYAN_SHOW_FAILED[] = "shanyan_show_failed";
inline constexpr char MSG_SHANYAN_LOGIN_CANCEL[] = "shanyan_login_cancel";
inline constexpr char MSG_SHANYAN_LOGIN_FAILED[] = "shanyan_login_failed";
inline constexpr char MSG_SHANYAN_LOGIN_TOKEN[] = "shanyan_login_token";
inline constexpr char MSG_SHANYAN_BIND_TOKEN[] = "shanyan_bind_token";
inline constexpr char MSG_SHANYAN_BIND_FAILED[] = "shanyan_bind_failed";
inline constexpr char MSG_SHANYAN_SHOW_FAST[] = "shanyan_show_fast";
inline constexpr char MSG_SHANYAN_SHOW_CODE[] = "shanyan_show_code";
inline constexpr char MSG_SHANYAN_PREGET_COMPLETE[] = "shanyan_preget_complete";
inline constexpr char MSG_GET_SHARE_INFO[] = "get_share_info_get";
inline constexpr char MSG_GET_SHARE_REWARD[] = "get_share_info_share_complete_reward";
inline constexpr char MSG_WECHAT_SHARE_SUCCESS[] = "weixin_share_success_ret";
inline constexpr char MSG_WECHAT_SHARE_FAILED[] = "weixin_share_failed_ret";
inline constexpr char MSG_INVITE_FRIENDS[] = "friends_inviteReward";
inline constexpr char MSG_INVITE_FRIENDS_IN_TABLE[] = "table_call2_inviteReward";
inline constexpr char CHECK_USERIDENTIFY_SUCCESS[] = "check_useridentify_success";
inline constexpr char DO_USERIDENTIFY_SUCCESS[] = "do_useridentify_success";
inline constexpr char MSG_USERIDENTIFY_FAILED[] = "do_useridentify_failed";
inline constexpr char NATIVE_SCREEN_SIZE_CHANGED[] = "native_screen_size_changed";
inline constexpr char CUSTOMER_SERVICE_MESSAGE_COUNT[] = "customer_service_message_count";
inline constexpr char YIDUN_CAPTCHA_RETURN[] = "yidun_captcha_return";
inline constexpr char YIDUN_CAPTCHA_FAILED[] = "yidun_captcha_failed";
inline constexpr char YIDUN_LIVE_DETECT_RETURN[] = "yidun_live_detect_return";
inline constexpr char YIDUN_LIVE_DETECT_FAILED[] = "yidun_live_detect_failed";
inline constexpr char YIDUN_GET_LIVE_DETECT_INFO_RET[] = "get_live_detect_info_ret";
inline constexpr char YIDUN_GET_LIVE_DETECT_INFO_ERR[] = "get_live_detect_info_err";
inline constexpr char MSG_FB_LOGIN_AUTH[] = "brelo_fbdlauth";
inline constexpr char MSG_FB_LOGIN_FAILED[] = "brelo_fbdl_failed";
inline constexpr char MSG_GET_AUTH_CODE_SUCCESS[] = "get_auth_code_success";
inline constexpr char MSG_GET_AUTH_CODE_FAILED[] = "get_auth_code_failed";

}  // namespace Fish::SdkEvents
