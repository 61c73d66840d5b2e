#include "framework/core/overload.h"
#include "framework/core/util.h"
#include "framework/ui/ui_base.h"
#include "platform/animation/animator.h"
#include "platform/core/date_time.h"
#include "platform/core/describe.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"
#include "platform/ui/events/pointer_event.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace VelKit {

using namespace Platform;

namespace {

using Self = Util;

/// Scripts also serve other editions, so they may call what this one does not have.
void DescribeFixedAnswers(Description<void>& util) {
    for (const char* name : {"IsLoginTest", "needCloseWxModule", "IsOpenReport", "IsRec", "checkCanRecord"}) {
        util.StaticMethod(name, [](Args) { return false; });
    }
    for (const char* name : {"JudgmentModel", "SaveVideoRecord"}) util.StaticMethod(name, [](Args) { return 0; });
    util.StaticMethod("GetPreviewFilePath", [](Args) { return std::string(); });
    for (const char* name : {"DispatchMsg", "startRecording", "stopRecording", "saveRecord", "ExportVideoRecord",
                             "unbind", "reportRealNameToHM", "commitRealNameToHM", "resetShader"}) {
        util.StaticMethod(name, [](Args) {});
    }
}

void DescribeValues(Description<void>& util) {
    util.StaticField("loading_ui_ver", &Self::loading_ui_ver)
        .StaticField("gmPlayerTiles", &Self::gmPlayerTiles)
        .StaticField("ClientId", &Self::ClientId)
        .StaticField("__clickdelta", &Self::LastClickTime())
        .StaticMethod("GetTime", &Self::GetTime)
        .StaticMethod("GetLocalTime", &Self::GetLocalTime)
        .StaticMethod("ConvertDateTimeToLong", &Self::ConvertDateTimeToLong)
        .StaticMethod("Int", &Self::Int)
        .StaticMethod("Long", &Self::Long)
        .StaticMethod("Float", &Self::Float)
        .StaticMethod("Round", &Self::Round)
        .StaticMethod("Random", Overload<int32_t, int32_t>(&Self::Random))
        .StaticMethod("Random", Overload<float, float>(&Self::Random))
        .StaticMethod("md5file", Overload<Self::Text>(&Self::md5file))
        .StaticMethod("md5", &Self::md5)
        .StaticMethod("GetMD5WithString", &Self::GetMD5WithString)
        .StaticMethod("ReplaceSpace", &Self::ReplaceSpace)
        .StaticMethod("HasCharacter", &Self::HasCharacter)
        .StaticMethod("GetCmdAction", &Self::GetCmdAction);
}

/// A path is worked out when it is first used, which is after the app has chosen its folders.
template <std::string& (*kPath)()>
void DescribePath(Description<void>& util, const char* name) {
    util.StaticProperty(
        name, [] { return kPath(); }, [](std::string path) { kPath() = std::move(path); });
}

void DescribeFilesAndAssets(Description<void>& util) {
    DescribePath<Self::LocalFISHABPath>(util, "LocalFISHABPath");
    DescribePath<Self::DownFISHABPath>(util, "DownFISHABPath");
    DescribePath<Self::DownTempPath>(util, "DownTempPath");
    util.StaticMethod("EnsurePath", &Self::EnsurePath)
        .StaticMethod("FileExists", &Self::FileExists)
        .StaticMethod("FileDelete", &Self::FileDelete)
        .StaticMethod("GetFiles", &Self::GetFiles, {"*", Files::Depth::Top})
        .StaticMethod("GetFileText", &Self::GetFileText)
        .StaticMethod("SaveFile", &Self::SaveFile)
        .StaticMethod("ReadjsonEditor", &Self::ReadjsonEditor)
        .StaticMethod("GetBundleFile", &Self::GetBundleFile)
        .StaticMethod("getOriginalPath", &Self::getOriginalPath)
        .StaticMethod("CDNDownPath", &Self::CDNDownPath)
        .StaticMethod("CleanRemoteRes", &Self::CleanRemoteRes)
        .StaticMethod("LoadInstantSceneObject", &Self::LoadInstantSceneObject)
        .StaticMethod("LoadJsonAssetBundle", &Self::LoadJsonAssetBundle)
        .StaticMethod("LoadSceneAsync", &Self::LoadSceneAsync, {nullptr})
        .StaticMethod("LoadShaderVariant", &Self::LoadShaderVariant, {nullptr})
        .StaticMethod("PreCachedAtlas", &Self::PreCachedAtlas, {nullptr})
        .StaticMethod("CheckAndDownloadAsset", &Self::CheckAndDownloadAsset)
        .StaticMethod("DownloadRes", &Self::DownloadRes)
        .StaticMethod("ClearUnusedCacheFiles", &Self::ClearUnusedCacheFiles)
        .StaticMethod("ClearMemory", &Self::ClearMemory)
        .StaticMethod("LowMemory", &Self::LowMemory);
}

void DescribeViews(Description<void>& util) {
    util.StaticMethod("AddButtonListener", &Self::AddButtonListener, {nullptr, 0.2f})
        .StaticMethod("PassEvent", &Self::PassEvent)
        .StaticMethod("liuhaiScaler", &Self::liuhaiScaler)
        .StaticMethod("ShowUI", &Self::ShowUI, {nullptr})
        .StaticMethod("HideUI", &Self::HideUI, {nullptr})
        .StaticMethod("Child", &Self::Child)
        .StaticMethod("SetChildsActive", &Self::SetChildsActive)
        .StaticMethod("ClearChild", &Self::ClearChild)
        .StaticMethod("ClearUIBaseChild", &Self::ClearUIBaseChild)
        .StaticMethod("SetParent", &Self::SetParent)
        .StaticMethod("ChangeLayer", &Self::ChangeLayer)
        .StaticMethod("MaterialEnableKeyword", &Self::MaterialEnableKeyword)
        .StaticMethod("MaterialDisableKeyword", &Self::MaterialDisableKeyword)
        .StaticMethod("ShaderEnableKeyword", &Self::ShaderEnableKeyword)
        .StaticMethod("ShaderDisableKeyword", &Self::ShaderDisableKeyword)
        .StaticMethod("getImageWithTexture", &Self::getImageWithTexture)
        .StaticMethod("getImageDesignScale", &Self::getImageDesignScale)
        .StaticMethod("DebugDrawRay", &Self::DebugDrawRay)
        .StaticMethod("ParticleSystemLength", &Self::ParticleSystemLength)
        .StaticMethod("UpdateItemFlyTexture", &Self::UpdateItemFlyTexture)
        .StaticMethod("UpdateItemFlyCount", &Self::UpdateItemFlyCount)
        .StaticMethod("UpdateItemFlySpeed", &Self::UpdateItemFlySpeed)
        .StaticMethod("ContainsParam", &Self::ContainsParam)
        .StaticMethod("UpdateClip", &Self::UpdateClip)
        .StaticMethod("UpdateMaskClip", &Self::UpdateMaskClip)
        .StaticMethod("UpdateSkeletonClip", &Self::UpdateSkeletonClip)
        .StaticProperty("PropertyBlock",
                        [] { return std::shared_ptr<PropertyBlock>(std::shared_ptr<void>(), &Self::PropertyBlock()); });
}

void DescribeDevice(Description<void>& util) {
    util.StaticProperty("NetAvailable", &Self::NetAvailable)
        .StaticProperty("IsWifi", &Self::IsWifi)
        .StaticProperty("IsSupportScreenEff", &Self::IsSupportScreenEff)
        .StaticMethod("isSupportHDR", &Self::IsSupportHDR)
        .StaticMethod("IsSupportHDR", &Self::IsSupportHDR)
        .StaticMethod("GetPlatform", &Self::GetPlatform)
        .StaticMethod("GetWebGLPlatform", &Self::GetWebGLPlatform)
        .StaticMethod("GetDeviceModel", &Self::GetDeviceModel)
        .StaticMethod("GetChannelId", &Self::GetChannelId)
        .StaticMethod("GetOrSetSystemCopyBuffer", &Self::GetOrSetSystemCopyBuffer, {nullptr})
        .StaticMethod("GetSystemCopyBufferMini", &Self::GetSystemCopyBufferMini)
        .StaticMethod("GetModelExists", &Self::GetModelExists)
        .StaticMethod("isABMode", &Self::isABMode)
        .StaticMethod("getUdVersion", &Self::getUdVersion)
        .StaticMethod("GetPrefsUpdateVersion", &Self::GetPrefsUpdateVersion)
        .StaticMethod("IsVexmo", &Self::IsVexmo)
        .StaticMethod("IsSupportAdBox", &Self::IsSupportAdBox)
        .StaticMethod("IsDebug", &Self::IsDebug)
        .StaticMethod("SetDebugMode", &Self::SetDebugMode)
        .StaticMethod("GetSchemeStr", &Self::GetSchemeStr)
        .StaticMethod("GetServerUrlByIOSSchemeUrl", &Self::GetServerUrlByIOSSchemeUrl)
        .StaticMethod("requestPermission", &Self::requestPermission)
        .StaticMethod("reportLBS", &Self::reportLBS)
        .StaticMethod("Certification", &Self::Certification)
        .StaticMethod("SetSurvey", &Self::SetSurvey)
        .StaticMethod("AFReportPay", &Self::AFReportPay)
        .StaticMethod("OpenURL", &Self::OpenURL)
        .StaticMethod("OpenNewURL", &Self::OpenNewURL)
        .StaticMethod("QuitGame", &Self::QuitGame)
        .StaticMethod("OpenCustomerService", &Self::OpenCustomerService)
        .StaticMethod("InitSdksAboutSpecification", &Self::InitSdksAboutSpecification)
        .StaticMethod("SavePicbyTexture2D", &Self::SavePicbyTexture2D, {nullptr});
}

void DescribeUtil() {
    auto util = DescribeNamespace("Util");
    for (const auto family :
         {DescribeValues, DescribeFilesAndAssets, DescribeViews, DescribeDevice, DescribeFixedAnswers}) {
        family(util);
    }
}

const Bindings kBindings(DescribeUtil);

}  // namespace
}  // namespace VelKit
