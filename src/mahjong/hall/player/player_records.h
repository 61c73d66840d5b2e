/*
 * Mirrors the server's messages about the player: the full record, the balance pushes and the
 * anchor's standing. Each message derives from `MJMsgBasePackage` and keeps its payload in
 * `result`. `MJUserManager` stores a `MsgUserInfo` and patches its `Udata` from the matching
 * `UdatasItem`. Member names double as JSON keys, odd spellings included, so they have to stay as
 * the server writes them.
 */
#pragma once

#include "mahjong/hall/messages/mj_msg_body.h"
#include "mahjong/hall/store/store_records.h"
#include "platform/core/ordered_map.h"

namespace Halmora {

struct Rmatch {
    int32_t stage = 0;
    int32_t score = 0;
};
BOOST_DESCRIBE_STRUCT(Rmatch, (), (stage, score))

struct UserTitle {
    // Separate from `Rmatch::stage`: `Udata` holds both, as `user_title.stage` and `rmatch.stage`.
    int32_t stage = 0;
};
BOOST_DESCRIBE_STRUCT(UserTitle, (), (stage))

struct UserVip {
    int32_t level = 0;
};
BOOST_DESCRIBE_STRUCT(UserVip, (), (level))

struct MonthCard {
    int32_t state = 0;
    int32_t expire = 0;
    int32_t freeChatLimit = 0;
    int32_t freeChatLeft = 0;
};
BOOST_DESCRIBE_STRUCT(MonthCard, (), (state, expire, freeChatLimit, freeChatLeft))

struct Role {
    int32_t id = 0;
};
BOOST_DESCRIBE_STRUCT(Role, (), (id))

/// These stay in memory: no host code reads them, and none may log, store or report them.
struct PersonalData {
    // `Udata` has this struct as its described base, so these members sit in the same JSON object
    // as its own and not in a nested one.
    std::string email;
    std::string address;
    std::string idcardno;
    std::string phonenumber;
    std::string truename;
    std::string detect_phonenumber;
    std::string password;
    std::string bindMobile;
};
// The description exposes these members to generic code that walks a `Udata`. Turning a whole
// `Udata` into JSON would therefore carry them along, so pick single members when something has to
// be logged or stored.
BOOST_DESCRIBE_STRUCT(PersonalData, (),
                      (email, address, idcardno, phonenumber, truename, detect_phonenumber, password, bindMobile))

/// The balances `diamond`, `chip`, `bean` and `conch` may exceed 64 bits: work on them with `MJGlodUtils`.
struct Udata : PersonalData {
    std::string pdevid;
    std::string mdevid;
    int32_t isbind = 0;
    std::string snsId;
    std::string name;
    std::string source;
    // `MJUserManager::OnBalances` overwrites this, `chip`, `bean` and `conch` when a push names
    // them, and leaves the other members as the last user info set them.
    std::string diamond;
    int32_t sex = 0;
    int32_t state = 0;
    int32_t payCount = 0;
    std::string snsinfo;
    // Read separately from `user_vip.level`; the record does not tie the two numbers together.
    int32_t vip = 0;
    int32_t dayang = 0;
    std::string lang;
    std::string country;
    std::string signature;
    int32_t set_name_sum = 0;
    int32_t coupon = 0;
    std::string purl;  ///< The address of the head picture.
    int32_t purlKindId = 0;
    int32_t beauty = 0;
    int32_t charm = 0;
    std::string createTime;
    std::string chip;  ///< Coins.
    std::string bean;
    // A flag of its own beside the number `beauty`; setting one does not change the other.
    bool isBeauty = false;
    int32_t gem = 0;
    int32_t nobleRemainDays = 0;
    int32_t matchingAnimation = 0;
    bool whiteUser = false;
    int64_t all = 0;
    std::string conch;  ///< Vouchers.
    Rmatch rmatch;
    UserTitle user_title;
    UserVip user_vip;
    int32_t table_effect = 0;
    int32_t hb_switch = 0;
    int32_t have_free = 0;
    int32_t ex_code = 0;
    int32_t smrz_sw = 0;
    std::vector<std::string> controlArea;
    int64_t needNum = 0;
    int32_t IPControl = 0;
    int32_t displayFish = 0;
    MonthCard monthCard;
    std::vector<std::string> client_report;
};
// A new member has to be added to this list too. Left out, it still compiles, but code that works
// from the description does not see it, and it keeps its default.
BOOST_DESCRIBE_STRUCT(Udata, (PersonalData),
                      (pdevid, mdevid, isbind, snsId, name, source, diamond, sex, state, payCount, snsinfo, vip, dayang,
                       lang, country, signature, set_name_sum, coupon, purl, purlKindId, beauty, charm, createTime,
                       chip, bean, isBeauty, gem, nobleRemainDays, matchingAnimation, whiteUser, all, conch, rmatch,
                       user_title, user_vip, table_effect, hb_switch, have_free, ex_code, smrz_sw, controlArea, needNum,
                       IPControl, displayFish, monthCard, client_report))

/// The decorations that the player wears.
struct WearKindeIds {
    int32_t zentil_out_table_scene_decoId = 0;
    int32_t zentil_cheng_hao_decoId = 0;  ///< The title beside the name.
    int32_t zentil_out_table_bei_decoId = 0;
    int32_t zentil_out_table_effect_decoId = 0;
    int32_t zentil_out_table_playeffect_decoId = 0;
    int32_t zentil_out_table_voice_decoId = 0;
    int32_t zentil_out_table_chu_pai_voice_decoId = 0;
};
BOOST_DESCRIBE_STRUCT(WearKindeIds, (),
                      (zentil_out_table_scene_decoId, zentil_cheng_hao_decoId, zentil_out_table_bei_decoId,
                       zentil_out_table_effect_decoId, zentil_out_table_playeffect_decoId,
                       zentil_out_table_voice_decoId, zentil_out_table_chu_pai_voice_decoId))

struct UserInfoData {
    int32_t gameId = 0;
    // The id by which `OnBalances` picks the player's own entry from a push. It has the same width
    // as `UdatasItem::userId`.
    int64_t userId = 0;
    // `MJUserManager::Player` returns this by reference, and balance pushes change it in place, so
    // copy a value that has to stay fixed.
    Udata udata;
    std::string loc;
    Role role;
    WearKindeIds wear_kindIds;
    int32_t dialect_switch = 0;
};
BOOST_DESCRIBE_STRUCT(UserInfoData, (), (gameId, userId, udata, loc, role, wear_kindIds, dialect_switch))

/// "user_info".
struct MsgUserInfo : MJMsgBasePackage {
    UserInfoData result;
};
BOOST_DESCRIBE_STRUCT(MsgUserInfo, (MJMsgBasePackage), (result))

/// One player's balances. One that is absent has not changed.
struct UdatasItem {
    int64_t userId = 0;
    // Optional, so that "not sent" differs from any text. With chip "500" and diamond "20" held, a
    // push of chip "450" alone leaves diamond at "20".
    std::optional<std::string> chip;
    std::optional<std::string> diamond;
    std::optional<std::string> bean;
    // `MJUserManager` does not copy the three `ch_` maps into its record. They are still read with
    // the push, so a malformed entry in one costs the whole message, balances included.
    Platform::OrderedMap<std::string, Ch_items> ch_items;
    Platform::OrderedMap<std::string, Ch_items> ch_products;
    Platform::OrderedMap<std::string, Ch_items> ch_tasks;
    std::optional<std::string> conch;
};
BOOST_DESCRIBE_STRUCT(UdatasItem, (), (userId, chip, diamond, bean, ch_items, ch_products, ch_tasks, conch))

struct Udatas {
    std::string action;
    int32_t gameId = 0;
    // One push can carry several players. `OnBalances` takes the first entry with the player's id,
    // so a second one for the same id has no effect.
    std::vector<UdatasItem> udatas;
};
BOOST_DESCRIBE_STRUCT(Udatas, (), (action, gameId, udatas))

/// "game_ub_data".
struct MsgGameUbData : MJMsgBasePackage {
    Udatas result;
};
BOOST_DESCRIBE_STRUCT(MsgGameUbData, (MJMsgBasePackage), (result))

/// The player's standing as the anchor of a live stream.
struct AnctorResult {
    std::string action;
    int32_t userId = 0;
    int32_t gameId = 0;
    bool is_anchor = false;
    int32_t is_anchor_manager = 0;
    int32_t is_simulated_payment = 0;
    std::string ex_code;
    int32_t remain_sec = 0;
    int32_t refresh_seconds = 0;
    int32_t tip_switch = 0;
};
BOOST_DESCRIBE_STRUCT(AnctorResult, (),
                      (action, userId, gameId, is_anchor, is_anchor_manager, is_simulated_payment, ex_code, remain_sec,
                       refresh_seconds, tip_switch))

/// "game_anchor_info".
struct AnctorPackage : MJMsgBasePackage {
    // `OnAnchorInfo` keeps this part without the envelope and replaces the previous one whole.
    AnctorResult result;
};
BOOST_DESCRIBE_STRUCT(AnctorPackage, (MJMsgBasePackage), (result))

}  // namespace Halmora
