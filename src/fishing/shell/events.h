/*
 * Gives the event bus its keys as text constants, so that senders and listeners in different
 * places name the same event. The bus looks up a chain by the text and not by the constant, so two
 * constants with equal text are one event. Nothing here states what arguments an event carries:
 * each sender and its listeners must agree on their number, order and types by themselves.
 */
#pragma once

/// The names of the events on `EventCenter`. Those of the host layer and the account client are in `SdkEvents`.
namespace Fish::Events {

// This has the same text as DEVICE_ORIENTATION below, so a listener under either constant hears
// what is triggered under the other. Changing one text alone would split them into two events.
inline constexpr char EVT_SCREEN_CHANGE[] = "DEVICE_ORIENTATION";
inline constexpr char EVT_CANVAS_CHANGE[] = "CANVAS_CHANGE";
// The text is in lower case, unlike its neighbours. Code that spells the event out must match it
// exactly.
inline constexpr char CHOICE_LANGUAGE_FINISH[] = "evt_choice_language_finish";
inline constexpr char EVT_TOUCH_UP[] = "EVT_TOUCH_UP";
inline constexpr char ROLE_LIST_UPDATE[] = "ROLE_LIST_UPDATE";
inline constexpr char DEBUG_SHOW_GM_WINDOW[] = "DEBUG_SHOW_GM_WINDOW";
inline constexpr char ACTIVITY_TIPS_SHOW[] = "ACTIVITY_TIPS_SHOW";
inline constexpr char ACTIVITY_TIPS_HIDE[] = "ACTIVITY_TIPS_HIDE";
inline constexpr char COMMON_TIPS_SHOW[] = "COMMON_TIPS_SHOW";
inline constexpr char COMMON_TIPS_HIDE[] = "COMMON_TIPS_HIDE";
inline constexpr char UI_POPUP_CLOSE[] = "UI_POPUP_CLOSE";
inline constexpr char UI_POPUP_CLEAR[] = "UI_POPUP_CLEAR";
inline constexpr char UI_POPUP_WINDOW[] = "UI_POPUP_WINDOW";
inline constexpr char DEVICE_ORIENTATION[] = "DEVICE_ORIENTATION";
inline constexpr char SET_GRAPHIC_QUALITY[] = "SET_GRAPHIC_QUALITY";
inline constexpr char EVT_PERSPECTIVE_CAMERA_INIT[] = "EVT_PERSPECTIVE_CAMERA_INIT";
inline constexpr char SPECIAL_GAME_MUSIC_BGN[] = "SPECIAL_GAME_MUSIC_BGN";
inline constexpr char SPECIAL_GAME_MUSIC_END[] = "SPECIAL_GAME_MUSIC_END";
inline constexpr char INNER_BULLET_HIT_FISH[] = "INNER_BULLET_HIT_FISH";
inline constexpr char INNER_FISH_IN_SCREEN[] = "INNER_FISH_IN_SCREEN";
inline constexpr char INNER_FISH_OUT_SCREEN[] = "INNER_FISH_OUT_SCREEN";
// The text is "INNER_FISH_DIE", without the EXIT of the constant's name. A search for the text in
// logs or content has to use the shorter form.
inline constexpr char INNER_FISH_EXIT_DIE[] = "INNER_FISH_DIE";
inline constexpr char EVT_FISH_NODE_DESTROY[] = "EVT_FISH_NODE_DESTROY";
inline constexpr char EVT_FISH_NODE_BULLET_HIT[] = "EVT_FISH_NODE_BULLET_HIT";
inline constexpr char SOCKET_CONNECT_SUCCESS[] = "SOCKET_CONNECT_SUCCESS";
inline constexpr char SOCKET_CONNECT_FAILED[] = "SOCKET_CONNECT_FAILED";
inline constexpr char SOCKET_CONNECT_ERROR[] = "SOCKET_CONNECT_ERROR";
inline constexpr char SOCKET_NOT_CONNECTED[] = "SOCKET_NOT_CONNECTED";
inline constexpr char SOCKET_CONNECT_FINISH[] = "SOCKET_CONNECT_FINISH";
inline constexpr char SOCKET_RECV_HEARTBEAT[] = "SOCKET_RECV_HEARTBEAT";
inline constexpr char SOCKET_RECONNECTING[] = "SOCKET_RECONNECTING";
inline constexpr char APPLICATION_PAUSE[] = "APPLICATION_PAUSE";
inline constexpr char CHECK_APP_CDN_UPDATE[] = "CHECK_APP_CDN_UPDATE";
inline constexpr char EVT_BOSS_BULLET_TIME[] = "EVT_BOSS_BULLET_TIME";
inline constexpr char EVT_BOSS_EVENT[] = "EVT_BOSS_EVENT";
inline constexpr char EVT_SHAKE_SCREEN[] = "EVT_SHAKE_SCREEN";
inline constexpr char EVT_DO_ORDER[] = "EVT_DO_ORDER";
inline constexpr char ROTATE_BATTERY[] = "ROTATE_BATTERY";
inline constexpr char FIRE_BATTERY[] = "FIRE_BATTERY";
inline constexpr char PLAYER_FIRE[] = "PLAYER_FIRE";
inline constexpr char TURRET_FIRE[] = "TURRET_FIRE";
inline constexpr char SET_LOCK_MARK[] = "SET_LOCK_MARK";
// Freezing and unfreezing are separate events with separate chains, so a listener that needs both
// registers twice and has to be ignored twice.
inline constexpr char EVT_FREEZE[] = "EVT_FREEZE";
inline constexpr char EVT_UNFREEZE[] = "EVT_UNFREEZE";
inline constexpr char FISH_NEW[] = "FISH_NEW";
// Distinct from INNER_FISH_EXIT_DIE, whose text is "INNER_FISH_DIE": a listener of one is not
// called for the other.
inline constexpr char FISH_DIE[] = "FISH_DIE";
inline constexpr char TRACK_COMING[] = "TRACK_COMING";
inline constexpr char EVT_BOSS_YEAR_CATTLE_ROTATE[] = "EVT_BOSS_YEAR_CATTLE_ROTATE";
inline constexpr char EVT_BOSS_YEAR_CATTLE_RUN[] = "EVT_BOSS_YEAR_CATTLE_RUN";
inline constexpr char EVT_UPGRADE_ON_CLICK_GUIDE[] = "EVT_UPGRADE_ON_CLICK_GUIDE";
inline constexpr char EVT_YIDUN_CAPTCHA_RETURN[] = "EVT_YIDUN_CAPTCHA_RETURN";
inline constexpr char EVT_YIDUN_CAPTCHA_FAILED[] = "EVT_YIDUN_CAPTCHA_FAILED";
inline constexpr char EVT_YIDUN_LIVE_DETECT_RETURN[] = "EVT_YIDUN_LIVE_DETECT_RETURN";
inline constexpr char EVT_YIDUN_LIVE_DETECT_FAILED[] = "EVT_YIDUN_LIVE_DETECT_FAILED";
inline constexpr char EVT_CHANGE_PORTRAIT[] = "EVT_CHANGE_PORTRAIT";
inline constexpr char AUDIO_RESET[] = "AUDIO_RESET";
inline constexpr char AUDIO_PLAY_EFFECT[] = "AUDIO_PLAY_EFFECT";
inline constexpr char AUDIO_RECYCLE_SOUND_3D[] = "AUDIO_RECYCLE_SOUND_3D";

}  // namespace Fish::Events
