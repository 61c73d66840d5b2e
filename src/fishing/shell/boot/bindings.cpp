/*
 * Registers the boot code's enums, components and functions under text names, in two groups: the
 * update flow, and the scenes and views around the launch. Each group is a function handed to a
 * static Bindings object. The texts are written out by hand, so renaming something in C++ leaves
 * its registered name as it was, and a new enumerator or member needs its own entry here.
 */
#include "fishing/shell/boot/game_launcher.h"
#include "fishing/shell/boot/game_reload.h"
#include "fishing/shell/boot/launch_scenes.h"
#include "fishing/shell/boot/privacy_view.h"
#include "fishing/shell/boot/res.h"
#include "fishing/shell/boot/resource_window.h"
#include "fishing/shell/boot/select_language.h"
#include "platform/core/describe.h"

namespace Fish {

using namespace Platform;

namespace {

void DescribeFlow() {
    using State = EResourceStates;
    // The first eight are states that the nodes of the update flow announce or are declared with.
    // The six from QueryDiffData to MergeDone belong to the differential update, and no node in
    // fsm_nodes.h sends them.
    DescribeEnum<State>("EResourceStates", {
                                               {"ApplicationInit", State::ApplicationInit},
                                               {"ResourceInit", State::ResourceInit},
                                               {"ResourceManifest", State::ResourceManifest},
                                               {"CheckAppVersion", State::CheckAppVersion},
                                               {"CreateDownloader", State::CreateDownloader},
                                               {"DownloadWebFiles", State::DownloadWebFiles},
                                               {"ClearUnusedFiles", State::ClearUnusedFiles},
                                               {"StartGame", State::StartGame},
                                               {"QueryDiffData", State::QueryDiffData},
                                               {"DownloadDiffConfig", State::DownloadDiffConfig},
                                               {"DownloadDiffZip", State::DownloadDiffZip},
                                               {"MergeFiles", State::MergeFiles},
                                               {"ImportFiles", State::ImportFiles},
                                               {"MergeDone", State::MergeDone},
                                           });
    using Step = EResourceOperation;
    // FsmManager::HandleOperation turns the first five into transitions. The other four, from
    // BeginDownloadDiffFiles on, belong to the differential update and make it throw
    // UnsupportedError, so a caller that picks one by name must expect that.
    DescribeEnum<Step>("EResourceOperation", {
                                                 {"SelectLangOK", Step::SelectLangOK},
                                                 {"BeginDownloadWebFiles", Step::BeginDownloadWebFiles},
                                                 {"TryInitResource", Step::TryInitResource},
                                                 {"TryUpdateManifest", Step::TryUpdateManifest},
                                                 {"TryDownloadWebFiles", Step::TryDownloadWebFiles},
                                                 {"BeginDownloadDiffFiles", Step::BeginDownloadDiffFiles},
                                                 {"TryQueryDiffData", Step::TryQueryDiffData},
                                                 {"TryDownloadDiffConfigFile", Step::TryDownloadDiffConfigFile},
                                                 {"TryDownloadDiffZipFile", Step::TryDownloadDiffZipFile},
                                             });

    Describe<GameLauncher, Component>("GameLauncher").StaticMethod("LoadScene", &GameLauncher::LoadScene);
    Describe<ResourceWindow, Component>("ResourceWindow");
    // The static field is registered by its address, so the entry refers to the variable itself
    // and not to the value it had at registration.
    Describe<GameReload, Component>("GameReload")
        .StaticField("_reloading", &GameReload::_reloading)
        .StaticMethod("ReloadGame", &GameReload::ReloadGame);
    // A namespace entry, as there are just static functions to list.
    DescribeNamespace("Res")
        .StaticMethod("CheckGroups", &Res::CheckGroups)
        .StaticMethod("GetDownloadTotalSize", &Res::GetDownloadTotalSize)
        .StaticMethod("SyncGroups", &Res::SyncGroups)
        .StaticMethod("SyncResources", &Res::SyncResources);
}

// The fields are given as member pointers, which belong to the class and not to an object.
// Registering them therefore needs no scene or view to exist yet.
void DescribeLaunchScenes() {
    Describe<SceneLauncher, Component>("SceneLauncher").Field("privacyView", &SceneLauncher::privacyView);
    Describe<SceneSplash, Component>("SceneSplash");
    Describe<SceneBoot, Component>("SceneBoot");
    Describe<PrivacyView, Component>("PrivacyView")
        .Field("privacyTips", &PrivacyView::privacyTips)
        .Field("gameLauncher", &PrivacyView::gameLauncher)
        .Field("privacyContentNew", &PrivacyView::privacyContentNew)
        .Field("privacyContextUpdate", &PrivacyView::privacyContextUpdate)
        .Method("OnAgreePrivacy", &PrivacyView::OnAgreePrivacy)
        .Method("OnDisagreePrivacy", &PrivacyView::OnDisagreePrivacy);
    Describe<PrivacyText, Component>("PrivacyText").Field("linkColor", &PrivacyText::linkColor);
    // The field names follow the spelling of the C++ members, prefixes and capitals included, so
    // they must be used exactly as written here.
    Describe<SelectLanguage, Component>("SelectLanguage")
        .Field("Img_title", &SelectLanguage::Img_title)
        .Field("TagGroup", &SelectLanguage::TagGroup)
        .Field("Tmp_tip", &SelectLanguage::Tmp_tip)
        .Field("Btn_ok", &SelectLanguage::Btn_ok)
        .Method("OnBtnChoose", &SelectLanguage::OnBtnChoose)
        .Method("OnBtnClose", &SelectLanguage::OnBtnClose);
}

// Nothing refers to these two objects; constructing them is what registers the groups. Within one
// source file that happens in the order of definition, so the flow goes before the launch scenes.
const Bindings kFlow(DescribeFlow);
const Bindings kLaunchScenes(DescribeLaunchScenes);

}  // namespace
}  // namespace Fish
