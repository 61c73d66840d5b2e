/*
 * Opens the hub window, from a direct call or from a script event that Init subscribes to, and
 * maps a competition's kind to the template of its cell.
 */
#include "mahjong/features/hub/match_collection_manager.h"

#include "framework/ui/ui_manager.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

constexpr std::pair<std::string_view, std::string_view> MCTemplateDic[] = {
    {"QRK_match", "MC_qrk"},         {"tournament", "MC_jingabiao"}, {"new_tournament", "MC_jingabiao_new"},
    {"Anchor_game", "MC_zhubo"},     {"paiweisai", "paiweisai"},     {"WEVA_match", "MC_weva"},
    {"target_match", "MC_standard"},
};

}  // namespace

void MatchCollectionManager::Init() {
    // A second Init without a ResetInit between them does nothing, so the event is not listened to
    // twice.
    if (std::exchange(isInit, true)) return;
    Notification::Listen("EVENT_LUA2CS_TODOTASK_MC", {this, &MatchCollectionManager::OnOpenEvent}, this);
}

void MatchCollectionManager::OpenMatchCollectionView(const Json& list) {
    // MainUI is closed from the callback, not before the hub is asked for.
    UIManager::OpenUIAsyn(
        "MatchCollectionView", [](const Ref<UIBase>&) { UIManager::CloseUI("MainUI"); }, list);
}

std::optional<std::string> MatchCollectionManager::GetEffTemplatePath(std::string_view kind) {
    // The match is exact, including case; "WEVA_match" gives a path that ends in
    // "MC_weva.template".
    for (const auto& [known, file] : MCTemplateDic) {
        if (known == kind) return fmt::format("Assets/AssetsMJ/ABRes/Modules/MatchCollection/UI/{}.template", file);
    }
    return std::nullopt;
}

}  // namespace Halmora
