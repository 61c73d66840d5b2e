#pragma once

#include "framework/core/component_singleton.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// Opens the hub, which lists the competitions that the scripts name. It lasts for one login.
class MatchCollectionManager : public VelKit::ComponentSingleton<MatchCollectionManager> {
public:
    void Init();
    void ResetInit() { isInit = false; }

    /// Each entry of the list is {"tasks": [{"params": {"subsysName": KIND}}]}.
    void OpenMatchCollectionView(const Json& list);
    /// The template of the kind's cell; none for a kind that the hub does not know.
    static std::optional<std::string> GetEffTemplatePath(std::string_view kind);

    /// The cup that was opened last, "QRK" or "WEVA". A new window of the cups serves this one.
    std::string matchName = "QRK";

private:
    void OnOpenEvent(Args args) { OpenMatchCollectionView(Platform::ParseJson(args[0].ToString(), "the hub's list")); }

    bool isInit = false;
};

}  // namespace Halmora
