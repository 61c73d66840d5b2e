/*
 * Loads the screens of the artifact event and the ways to obtain an artifact into two maps, and
 * looks them up by id. LoadUIData empties both maps but fills only the first, and LoadAccessData
 * then adds to the second, so the other order would lose the access methods. An item without a
 * screen row of its own is answered with the row of one default artifact.
 */
#include "fishing/config/ondemand/artifacts.h"

#include "fishing/config/loader.h"
#include "fishing/config/lookup.h"

namespace Fish {

using namespace Platform;
using namespace Tables;

namespace {

// The item whose row stands in for items without one. The screen table has to keep a row with this
// id, or the fallback throws.
constexpr int32_t kDefaultArtifact = 3489;

}  // namespace

void Config::CfgArtifactComing::LoadUIData() {
    // Joins two targets for one load: the first takes the rows, the second is only emptied. If two
    // rows share an item_id, the later one stays.
    const auto byItem =
        All(Map(_artifactComingUIDic, "item_id", Duplicate::LastWins), Emptied(_artifactComingAccessMethodDic));
    // The access cell is cut at '|', so "1|4" gives the methods 1 and 4.
    Load("ct_artifact_coming_ui", Emptying::AfterRead, byItem, [](const Row& row) {
        return ArtifactComingUI{
            .ItemId = row["item_id"],
            .AtlasBundleName = row["atlas_bundle"],
            .TemplateBundleName = row["template_bundle"],
            .FaceTemplate = row["pop_up_face"],
            .DockIconLobbyImg = row["dock_icon_lobby"],
            .DockIconFishImg = row["dock_icon_fish"],
            .AccessMethodList = row["access_method"].List<int32_t>('|'),
            .ChooseReport = row["choose_report"],
            .MainBgTemplate = row["main_bg_template"],
            .EmptyTemplate = row["empty_template"],
            .EquipSkinTemplate = row["equip_skin_template"],
            .NameTemplateBefall = row["name_template_befall"],
            .NameTemplateForge = row["name_template_forge"],
            .HeadImgName = row["head_img"],
            .EmptyBoxImg = row["empty_box_img"],
            .FrameBgTemplate = row["frame_bg_template"],
            .ChooseTitleImgName = row["choose_title"],
            .ChooseTitleName = row["choose_text_title"],
            .ChooseIconImgName = row["choose_icon"],
            .PrivilegeNameImgName = row["privilege_name"],
            .PrivilegeDesc = row["privilege_desc"],
            .ForgeLevelCellFrame = row["forge_level_cell_frame"],
            .ForgeLevelIconFrame = row["forge_icon_frame_img"],
            .LotteryTripodModel = row["lottery_model"],
            .LotteryAnimName = row["lottery_anim_name"],
            .LightTemplateNormal = row["light_template_normal"],
            .LightTemplateBig = row["light_template_big"],
            .TripodEffectPath = row["tripod_effect_path"],
        };
    });
}

void Config::CfgArtifactComing::LoadAccessData() {
    // Rows from an earlier load stay unless the same method_id comes again. With 1 and 2 in the
    // map, a table of 2 and 3 leaves the old 1, the new 2 and 3.
    const auto byId = Map(_artifactComingAccessMethodDic, "method_id", Duplicate::LastWins);
    // Jump is true for the exact text "1" alone; "true", "01" and an empty cell all give false.
    Load("ct_artifact_coming_access", Emptying::Never, byId, [](const Row& row) {
        return ArtifactComingAccessMethod{
            .MethodId = row["method_id"],
            .MethodName = row["method_name"],
            .AtlasBundleName = row["atlas_bundle"],
            .MethodIconImgName = row["icon_name"],
            .MethodDesc = row["desc"],
            .Jump = row["jump"].Text() == "1",
        };
    });
}

std::shared_ptr<Config::CfgArtifactComing::ArtifactComingUI> Config::CfgArtifactComing::GetArtifactComingUI(
    int32_t itemId) {
    const auto own = Lookup(_artifactComingUIDic, itemId);
    // The fallback record keeps its own ItemId: asking for 5 without a row 5 returns a record that
    // says 3489. The exception is given the item asked for, not the default one.
    return own ? own : OrThrow(Lookup(_artifactComingUIDic, kDefaultArtifact), "artifact", itemId);
}

std::shared_ptr<Config::CfgArtifactComing::ArtifactComingAccessMethod>
Config::CfgArtifactComing::GetArtifactComingAccessMethod(int32_t methodId) {
    // Unlike the screens, an unknown method has no default row to fall back on.
    return Lookup(_artifactComingAccessMethodDic, methodId);
}

std::vector<int32_t> Config::CfgArtifactComing::StringToIntList(std::string_view str, char separator) {
    return Cell(str).List<int32_t>(separator);
}

}  // namespace Fish
