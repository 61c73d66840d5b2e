#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/json/json.h"
#include "platform/storage/files.h"

namespace Platform {
class Animator;
class DateTime;
class Image;
class Label;
class Material;
class PixelTexture;
class PointerEvent;
class PropertyBlock;
class Sprite;
class Texture;
}  // namespace Platform

namespace VelKit {

class UIBase;

/// The hall's box of helpers. Scripts call its members by these very names, however they are spelt. Each family has a
/// source file of its own. All but the time stamps and the digests belong to the main thread.
class Util {
public:
    using Text = const std::string&;
    using Node = const Ref<SceneObject>&;
    using LoadSceneObjectCompleteHandler = Delegate<void(Node gobject)>;
    using LoadCallback = Delegate<void(Text sp)>;

    static inline int32_t loading_ui_ver = -1;  ///< The look of the loading window, from the version reply.
    static inline std::string gmPlayerTiles;    ///< JSON that scripts leave for the debug panel.
    static inline std::string ClientId;         ///< The main client id, copied here at start-up.
    static std::string& LocalFISHABPath();
    static std::string& DownFISHABPath();
    static std::string& DownTempPath();
    /// When the action of the last accepted click ended, as `GetTime`; until the first, when the class was first used.
    static int64_t& LastClickTime();

    /// Milliseconds since 1970, in UTC.
    static int64_t GetTime();
    /// The same as text, despite its name.
    static std::string GetLocalTime();
    static int64_t ConvertDateTimeToLong(const Platform::DateTime& time);

    /// These parse a text, round a number with ties to even, and throw for what is neither or does not fit.
    static int32_t Int(const Value& o);
    static int64_t Long(const Value& o);
    /// These round to two decimals.
    static float Float(const Value& o);
    static double Round(const Value& o);
    /// The integer form leaves `max` out.
    static int32_t Random(int32_t min, int32_t max);
    static float Random(float min, float max);

    /// MD5 in lower-case hexadecimal.
    static std::string md5(std::string_view source);
    static std::string GetMD5WithString(std::string_view input) { return md5(input); }
    static std::string md5file(Text file);
    static std::string md5file(const Platform::Bytes& buffer);

    /// Makes every blank a no-break space.
    static std::string ReplaceSpace(std::string_view oristr);
    /// Whether the label's font has every character.
    static bool HasCharacter(const Ref<Platform::Label>& text, std::string_view str);
    /// The dispatch key of a hall message: "cmd", with "_" and the result's "action" when there is one.
    static std::string GetCmdAction(const Platform::Json& jobj);

    /// Makes the folder. False for an empty path.
    static bool EnsurePath(Text dirPath);
    static bool FileExists(Text filePath);
    static void FileDelete(Text filePath);
    static std::vector<std::string> GetFiles(Text path, Text searchPattern, Platform::Files::Depth searchOption);
    static std::string GetFileText(Text path);
    /// Replaces the file with the content and a line end.
    static void SaveFile(Text filePath, Text content);
    /// None when the file or the member is missing.
    static std::optional<std::string> ReadjsonEditor(Text jsonfile, Text key);
    /// The downloaded copy when there is one, else the packaged one.
    static std::string GetBundleFile(Text path);
    static std::string getOriginalPath();
    /// The folder of remote images and files. It ends in "/".
    static std::string CDNDownPath();
    /// Deletes that folder, if it exists, and then releases all hall assets.
    static void CleanRemoteRes();

    /// A failed load never calls its handler. One whose asset is loaded already calls it before it returns.
    static void LoadInstantSceneObject(Text path, LoadSceneObjectCompleteHandler handler);
    static void LoadJsonAssetBundle(Text abpath, LoadCallback handler);
    static void LoadSceneAsync(Text sceneName, LoadSceneObjectCompleteHandler handler);
    static void LoadShaderVariant(Text shadervariantpath, Callback handler);
    static void PreCachedAtlas(Text tag, Callback act);
    /// Tells whether a download was needed, and has started.
    static bool CheckAndDownloadAsset(Text assetPath);
    static bool DownloadRes(Text url);
    static void ClearUnusedCacheFiles();
    static void ClearMemory();
    static void LowMemory();

    /// Makes the action the node's only click, with the click sound. A click is dropped within `interval` seconds of
    /// the last accepted one on any button bound this way. `effect` is not used.
    static void AddButtonListener(Node trans, Callback clickEvent, const Value& effect = {}, float interval = 0.2f);
    /// Sends an enter and a submit to what lies under the pointer's own hit, down to the object of that name.
    static void PassEvent(const Ref<Platform::PointerEvent>& data, Text bottomName);

    /// Keeps the children at a window's edges clear of the notch. Gives the two numbers to pass at the next call.
    static std::array<int32_t, 2> liuhaiScaler(const Ref<UIBase>& ui, int32_t oldMove, int32_t isRightMove);
    /// Activates the node and pops it in; pops it out and deactivates it.
    static void ShowUI(Node transf, Callback call = {});
    static void HideUI(Node transf, Callback call = {});

    static Ref<SceneObject> Child(Node go, std::string_view subnode);
    static void SetChildsActive(Node target, bool active);
    static void ClearChild(Node go);
    /// Destroys the children that are windows.
    static void ClearUIBaseChild(Node go);
    /// Also puts the object at the world's origin, unturned and unscaled.
    static void SetParent(Node obj, Node parent);
    /// Of the root and all below it.
    static void ChangeLayer(Node root, int32_t layer);

    static void MaterialEnableKeyword(const Ref<Platform::Material>& material, Text keyword);
    static void MaterialDisableKeyword(const Ref<Platform::Material>& material, Text keyword);
    static void ShaderEnableKeyword(Text keyword);
    static void ShaderDisableKeyword(Text keyword);
    /// One block for all who need one for a moment.
    static Platform::PropertyBlock& PropertyBlock();
    static Ref<Platform::Sprite> getImageWithTexture(const Ref<Platform::Texture>& tex2d);
    /// The scale at which the texture fits into the image; with `usePngSize`, the image's own.
    static Platform::Vec2 getImageDesignScale(const Ref<Platform::Image>& image, const Ref<Platform::Texture>& tex2d,
                                              bool usePngSize);
    static void DebugDrawRay(Platform::Vec3 pos, Platform::Vec3 dir, Platform::Color color);

    /// How long the active particle systems at and below the node last, in seconds; -1 when one loops.
    static float ParticleSystemLength(Node transform);
    /// These three set the picture, the number and the speed of the items that fly to an attractor.
    static void UpdateItemFlyTexture(Node item, const Ref<Platform::Texture>& texture);
    static void UpdateItemFlyCount(Node item, int32_t count);
    static void UpdateItemFlySpeed(Node attractor, float speed);
    static bool ContainsParam(const Ref<Platform::Animator>& anim, std::string_view paramName);

    /// These have the object's clipping components, where it has them, read their mask again.
    static void UpdateClip(Node obj);
    static void UpdateMaskClip(Node obj, Node baseNode);
    static void UpdateSkeletonClip(Node obj);

    static std::string GetPlatform() { return "android"; }
    static std::string GetWebGLPlatform() { return "unknow"; }
    static std::string GetDeviceModel();
    static std::string GetChannelId();
    static bool NetAvailable();
    static bool IsWifi();
    static bool IsSupportScreenEff();
    static bool IsSupportHDR();
    /// Sets the clipboard when a text is given, and reads it.
    static std::string GetOrSetSystemCopyBuffer(const std::optional<std::string>& copyString = {});
    static void GetSystemCopyBufferMini(const LoadCallback& callback) { callback(""); }
    static bool GetModelExists(Text modelName) { return modelName == "MjVideoPlayer" || modelName == "playMV"; }
    static bool isABMode();
    static std::string getUdVersion();
    /// The "version" in that JSON text, if any.
    static std::optional<std::string> GetPrefsUpdateVersion();
    /// Whether this is the live-stream edition: its client id holds the deployment's "liveStreamMarker".
    static bool IsVexmo();
    static bool IsSupportAdBox();
    static bool IsDebug();
    /// True turns console output on, and starts the on-screen console. False does nothing.
    static void SetDebugMode(bool mode);

    static void GetSchemeStr();
    static void GetServerUrlByIOSSchemeUrl();
    static void requestPermission(Text permissions);
    static void reportLBS();
    static void Certification(Text citizenId, Text citizenName);
    static void SetSurvey(Text userId, Text kmJwtToken);
    static void AFReportPay(Text product, Text price);
    static void OpenURL(Text url);
    /// An address that starts with "http" opens inside the app.
    static void OpenNewURL(Text url);
    static void QuitGame();
    static void OpenCustomerService(Text uid, Text uname, Text vip);
    /// Starts the SDKs that may run only once the terms are accepted.
    static void InitSdksAboutSpecification();
    /// Saves a PNG into the device's gallery.
    static void SavePicbyTexture2D(const Ref<Platform::PixelTexture>& image, Text album, Text filename,
                                   const Delegate<void(bool success, Text path)>& callback);

    /// Hears of every raw hall message. Nothing happens in this edition.
    static void DispatchMsg(const Value& /*netWorkWrapper*/, std::string_view /*strMsg*/) {}
};

}  // namespace VelKit
