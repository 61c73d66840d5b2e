/*
 * Holds the exact strings that name the hall's commands and actions, and those under which replies
 * are looked up. Many actions appear twice: bare, as the action itself, and with a prefix, as the
 * key of its reply. The dispatcher finds handlers by comparing whole strings, so spelling and case
 * both count, and a mistyped key simply finds no handler. When an action changes, its key has to
 * change with it.
 */
#pragma once

/// The hall's commands, actions and dispatch keys. The reply to the action A of a "game" request has the key "game_A".
namespace Halmora::Messages {

inline constexpr char CMD_USER_INFO[] = "user_info";
// The value is "room", shorter than the constant's name suggests, so search for the value when
// following a message.
inline constexpr char CMD_ENTER_ROOM[] = "room";
inline constexpr char CMD_QUICK_START[] = "quick_start";
inline constexpr char CMD_TABLE[] = "table";
inline constexpr char CMD_TABLE_CALL[] = "table_call";
// The command behind the "game_" keys: "game", an underscore and the action `get_free_chip` make
// "game_get_free_chip", the value of `game_get_free_chip`.
inline constexpr char CMD_GAME[] = "game";
inline constexpr char CMD_SHARE_URL[] = "share_url";
inline constexpr char CMD_USER[] = "user";
inline constexpr char CMD_STORE[] = "store";
inline constexpr char CMD_STORE_CONFIG[] = "store_config";
// Only the constant's name is written differently here; its value has the same lower-case form as
// the other commands.
inline constexpr char CmdTodoTasks[] = "todo_tasks";
inline constexpr char CMD_PROD_DELIVERY[] = "prod_delivery";

// The store.
inline constexpr char game_get_shelves_products[] = "game_get_shelves_products";
// So general a name is easily hidden: where this namespace is imported, a local variable or a
// member called `update` takes precedence over it.
inline constexpr char update[] = "update";
inline constexpr char get_product_info[] = "get_product_info";
inline constexpr char store_recommend_info[] = "store_recommend_info";
inline constexpr char hall_store_special_items[] = "hall_store_special_items";
inline constexpr char get_free_chip[] = "get_free_chip";
inline constexpr char aladdin_lamp_gift_popup[] = "aladdin_lamp_gift_popup";
// Equal to `CMD_STORE_CONFIG`, an underscore and `update` joined together, so it has the form of a
// dispatch key whose command is not "game".
inline constexpr char store_config_update[] = "store_config_update";
inline constexpr char game_store_recommend_info[] = "game_store_recommend_info";
// Only the first "game_" is the prefix. What follows, "hall_store_special_items", is the whole
// action and has to match the bare constant letter for letter.
inline constexpr char game_hall_store_special_items[] = "game_hall_store_special_items";
inline constexpr char game_get_product_info[] = "game_get_product_info";
inline constexpr char game_get_free_chip[] = "game_get_free_chip";
inline constexpr char game_aladdin_lamp_gift_popup[] = "game_aladdin_lamp_gift_popup";

// Medals.
inline constexpr char game_vududiv_medal_info[] = "game_vududiv_medal_info";
inline constexpr char game_vududiv_medal_buy_level[] = "game_vududiv_medal_buy_level";
inline constexpr char game_vududiv_medal_task[] = "game_vududiv_medal_task";
inline constexpr char game_vududiv_medal_receive[] = "game_vududiv_medal_receive";
inline constexpr char game_vududiv_medal_challenge_task[] = "game_vududiv_medal_challenge_task";
inline constexpr char game_vududiv_medal_ct_receive[] = "game_vududiv_medal_ct_receive";
// The prefix goes in front of the complete action, which begins with "user_" here, and so the key
// starts with "game_user_" and not with "user_game_".
inline constexpr char game_user_vududiv_medal_table_task_levelup[] = "game_user_vududiv_medal_table_task_levelup";
inline constexpr char game_user_vududiv_medal_levelup[] = "game_user_vududiv_medal_levelup";
inline constexpr char game_vududiv_medal_active[] = "game_vududiv_medal_active";
inline constexpr char game_vududiv_medal_conf[] = "game_vududiv_medal_conf";
inline constexpr char vududiv_medal_info[] = "vududiv_medal_info";
inline constexpr char vududiv_medal_buy_level[] = "vududiv_medal_buy_level";
inline constexpr char vududiv_medal_task[] = "vududiv_medal_task";
inline constexpr char vududiv_medal_receive[] = "vududiv_medal_receive";
inline constexpr char vududiv_medal_challenge_task[] = "vududiv_medal_challenge_task";
inline constexpr char vududiv_medal_ct_receive[] = "vududiv_medal_ct_receive";
inline constexpr char user_vududiv_medal_table_task_levelup[] = "user_vududiv_medal_table_task_levelup";
inline constexpr char user_vududiv_medal_levelup[] = "user_vududiv_medal_levelup";
inline constexpr char vududiv_medal_active[] = "vududiv_medal_active";
// This action and the next two, `vududiv_medal_set_state` and `vududiv_medal_new_pop`, have no
// "game_" constant in this list, unlike the other medal actions. A handler for a "game" reply to
// one of them needs the key formed by the usual rule, for example "game_vududiv_medal_set_state".
inline constexpr char user_vududiv_medal_deadline[] = "user_vududiv_medal_deadline";
inline constexpr char vududiv_medal_set_state[] = "vududiv_medal_set_state";
inline constexpr char vududiv_medal_new_pop[] = "vududiv_medal_new_pop";
inline constexpr char vududiv_medal_conf[] = "vududiv_medal_conf";

// Achievements.
inline constexpr char game_achmt_info[] = "game_achmt_info";
inline constexpr char game_achmt_reward[] = "game_achmt_reward";
inline constexpr char game_achmt_update[] = "game_achmt_update";
inline constexpr char game_achmt_point_reward[] = "game_achmt_point_reward";
inline constexpr char achmt_info[] = "achmt_info";
inline constexpr char achmt_reward[] = "achmt_reward";
inline constexpr char achmt_update[] = "achmt_update";
inline constexpr char achmt_point_reward[] = "achmt_point_reward";
// The one achievement action without a "game_" constant beside it; by the rule, its reply has the
// key "game_achmt_all_reward".
inline constexpr char achmt_all_reward[] = "achmt_all_reward";

// The player and the hall.
inline constexpr char ub_data[] = "ub_data";
inline constexpr char game_ub_data[] = "game_ub_data";
inline constexpr char pmt_loc[] = "pmt_loc";
inline constexpr char game_pmt_loc[] = "game_pmt_loc";
// Like `game_get_shelves_products`, it is listed only as a key. The action it answers is what
// remains without the prefix, "anchor_info".
inline constexpr char game_anchor_info[] = "game_anchor_info";

// Red dots.
inline constexpr char red_dot_info[] = "red_dot_info";
inline constexpr char red_dot_update[] = "red_dot_update";
inline constexpr char click_red_dot[] = "click_red_dot";
inline constexpr char game_red_dot_info[] = "game_red_dot_info";
inline constexpr char game_red_dot_update[] = "game_red_dot_update";
inline constexpr char game_click_red_dot[] = "game_click_red_dot";

// The first cup.
inline constexpr char QRK_match_info[] = "QRK_match_info";
inline constexpr char QRK_match_rank[] = "QRK_match_rank";
inline constexpr char QRK_history_records[] = "QRK_history_records";
inline constexpr char QRK_curr_records[] = "QRK_curr_records";
inline constexpr char QRK_enter_match[] = "QRK_enter_match";
inline constexpr char QRK_offline_sign[] = "QRK_offline_sign";
inline constexpr char QRK_rewards_rules[] = "QRK_rewards_rules";
inline constexpr char game_QRK_match_info[] = "game_QRK_match_info";
inline constexpr char game_QRK_match_rank[] = "game_QRK_match_rank";
inline constexpr char game_QRK_history_records[] = "game_QRK_history_records";
inline constexpr char game_QRK_curr_records[] = "game_QRK_curr_records";
inline constexpr char game_QRK_enter_match[] = "game_QRK_enter_match";
inline constexpr char game_QRK_rewards_rules[] = "game_QRK_rewards_rules";
inline constexpr char game_QRK_offline_sign[] = "game_QRK_offline_sign";
inline constexpr char QRK_want_match[] = "QRK_want_match";
inline constexpr char game_QRK_want_match[] = "game_QRK_want_match";
// From here to `Game_QRK_rewards_rules`, the names with a capital G repeat the values of the
// lower-case ones. Handlers registered under either name therefore share one key, and a change to
// a value has to be made in both places. `game_QRK_offline_sign` and `game_QRK_want_match` have no
// such second name.
inline constexpr char Game_QRK_match_info[] = "game_QRK_match_info";
inline constexpr char Game_QRK_match_rank[] = "game_QRK_match_rank";
inline constexpr char Game_QRK_history_records[] = "game_QRK_history_records";
inline constexpr char Game_QRK_curr_records[] = "game_QRK_curr_records";
inline constexpr char Game_QRK_enter_match[] = "game_QRK_enter_match";
inline constexpr char Game_QRK_rewards_rules[] = "game_QRK_rewards_rules";

// The second cup.
inline constexpr char WEVA_match_info[] = "WEVA_match_info";
inline constexpr char WEVA_match_rank[] = "WEVA_match_rank";
inline constexpr char WEVA_history_records[] = "WEVA_history_records";
inline constexpr char WEVA_curr_records[] = "WEVA_curr_records";
inline constexpr char WEVA_rewards_rules[] = "WEVA_rewards_rules";
inline constexpr char WEVA_enter_match[] = "WEVA_enter_match";
inline constexpr char WEVA_offline_sign[] = "WEVA_offline_sign";
inline constexpr char game_WEVA_match_info[] = "game_WEVA_match_info";
inline constexpr char game_WEVA_match_rank[] = "game_WEVA_match_rank";
inline constexpr char game_WEVA_history_records[] = "game_WEVA_history_records";
inline constexpr char game_WEVA_curr_records[] = "game_WEVA_curr_records";
inline constexpr char game_WEVA_rewards_rules[] = "game_WEVA_rewards_rules";
inline constexpr char game_WEVA_enter_match[] = "game_WEVA_enter_match";
inline constexpr char game_WEVA_offline_sign[] = "game_WEVA_offline_sign";
inline constexpr char WEVA_want_match[] = "WEVA_want_match";
inline constexpr char game_WEVA_want_match[] = "game_WEVA_want_match";

// The target match.
inline constexpr char target_match_hall_info[] = "target_match_hall_info";
inline constexpr char target_match_sign_up[] = "target_match_sign_up";
inline constexpr char target_match_info[] = "target_match_info";
inline constexpr char target_match_choose_reward[] = "target_match_choose_reward";
inline constexpr char target_match_settle[] = "target_match_settle";
inline constexpr char game_target_match_hall_info[] = "game_target_match_hall_info";
inline constexpr char game_target_match_info[] = "game_target_match_info";
// The exception in this group: its prefix is "table_", which fits a reply to `CMD_TABLE` and not
// to `CMD_GAME`. The other four target match actions have "game_" keys, so a handler registered
// under "game_target_match_choose_reward" would wait for a different message.
inline constexpr char table_target_match_choose_reward[] = "table_target_match_choose_reward";
inline constexpr char game_target_match_settle[] = "game_target_match_settle";
inline constexpr char game_target_match_sign_up[] = "game_target_match_sign_up";

}  // namespace Halmora::Messages
