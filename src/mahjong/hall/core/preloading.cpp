/*
 * Runs three chains of loads side by side, while the entries within a chain load strictly in turn.
 * Each finished load calls back into its chain, which advances its index and starts the next entry
 * or reports that it is done. The end of the run is announced when the countdown of chains reaches
 * zero.
 */
#include "mahjong/hall/core/preloading.h"

#include "boot/script/common_interface_to_lua.h"
#include "framework/core/logging.h"
#include "framework/core/util.h"

namespace Halmora {

using namespace Platform;
using namespace VelKit;

namespace {

class PreloadingOtherConfig : public PreloadingBase {
public:
    PreloadingOtherConfig()
        : PreloadingBase({"Assets/AssetsMJ/ABRes/Preload/HallPreLoad.template",
                          "Assets/AssetsMJ/ABRes/Preload/GameTemplate.template",
                          "Assets/AssetsMJ/ABRes/Preload/GameUI.template"}) {}

    void _StarPreloadingImpl(const std::string& entry, Callback loaded) override {
        CommonInterfaceToLua::PreloadAssetBundle(entry, [loaded](const MJAsset::Handle&) { loaded(); });
    }
};

class PreloadingAtlasConfig : public PreloadingBase {
public:
    // With no paths, the first step already passes the end, so this chain reports that it is done
    // at once and still counts as one of the three.
    PreloadingAtlasConfig() : PreloadingBase({}) {}

    void _StarPreloadingImpl(const std::string& entry, Callback loaded) override {
        Util::PreCachedAtlas(entry, loaded);
    }
};

class PreloadingShaderConfig : public PreloadingBase {
public:
    PreloadingShaderConfig() : PreloadingBase({"Assets/AssetsMJ/ABRes/MJShaderVariants.shadervariants"}) {}

    void _StarPreloadingImpl(const std::string& entry, Callback loaded) override {
        Util::LoadShaderVariant(entry, loaded);
    }
};

}  // namespace

void PreloadingBase::StarPreloading(const Callback& done) {
    // The index advances before the load: from -1, a list of three loads entries 0, 1 and 2, and
    // the step to 3 ends the chain.
    if (++preloadingIdx >= std::ssize(preloadingPaths)) return done();
    // The captured reference keeps the chain alive until the load answers.
    _StarPreloadingImpl(At(preloadingPaths, preloadingIdx), [self = Ref(this), done] { self->StarPreloading(done); });
}

Preloading::Preloading()
    : chains{Make<PreloadingOtherConfig>(), Make<PreloadingAtlasConfig>(), Make<PreloadingShaderConfig>()} {}

void Preloading::Init() { Notification::Listen("StartPreloading", {this, &Preloading::OnStartPreloading}, this); }

void Preloading::OnStartPreloading(Args args) { StarPreloading({}, args[0].ToString()); }

void Preloading::StarPreloading(Callback callback, std::optional<std::string> tag) {
    const Callback chainDone = [left = chains.size(), callback, tag]() mutable {
        VAZizev::Log("Preloading: {0} chains are left", --left);
        if (left > 0) return;
        if (callback) callback();
        if (tag) Notification::Trigger("LoadingEnd" + *tag);
    };
    // A finished chain's index stands past its end, so without this a second run would load
    // nothing and report success at once.
    Reset();
    for (const Ref<PreloadingBase>& chain : chains) chain->StarPreloading(chainDone);
}

void Preloading::Reset() {
    for (const Ref<PreloadingBase>& chain : chains) chain->preloadingIdx = -1;
}

}  // namespace Halmora
