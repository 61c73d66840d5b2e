#pragma once

#include <unordered_map>
#include <vector>

#include "fishing/config/config.h"
#include "fishing/vocabulary.h"
#include "net/login/device_id.h"
#include "net/login/utils_encode.h"
#include "platform/core/clock.h"
#include "platform/core/date_time.h"

namespace Platform {
class Graphic;
class Image;
class Label;
class RichLabel;
class Texture;
}  // namespace Platform

namespace Fish {

using Halmora::QueryParams;

/// The helpers that the shell, the table and the rules share. Each family has its own file in utils/. Main thread only.
///
/// The one instance, on the persistent object "Utils", hosts the web requests and the picture cache. When the tear-down
/// destroys it, requests that are under way end without calling back.
class Utils : public Component {
public:
    using Text = const std::string&;
    using Target = const Ref<SceneObject>&;

    // Web requests (web.cpp). Each calls back once, in a later frame, with a code and the body or the error's text.
    // Time limits are in seconds.

    using HttpCallback = Delegate<void(int code, Text text)>;
    static constexpr int kHttpOk = 0;
    static constexpr int kHttpFailed = -1;
    static constexpr int kHttpErrorStatus = -2;

    /// Any failure is `kHttpFailed`.
    static void HttpGet(Text url, int timeout, HttpCallback callback = nullptr);
    /// Tells `kHttpErrorStatus` from `kHttpFailed`.
    static void HttpGet2(Text url, int timeout, HttpCallback callback = nullptr);
    /// The code is 200 for any success, and otherwise the response's status: 0 when none came.
    static void HttpGet3(Text url, int timeout, HttpCallback callback = nullptr);
    /// Posts the text as the one unnamed part of a multipart form. Codes as for `HttpGet`.
    static void HttpPost(Text url, Text data, int timeout, HttpCallback callback);
    /// These post a form, with its request code as the last field. Codes as for `HttpGet` and `HttpGet2`.
    static void HttpPost(Text url, const QueryParams& fields, int timeout, HttpCallback callback);
    static void HttpPost2(Text url, const QueryParams& fields, int timeout, HttpCallback callback);

    /// Shows the picture on the image; at once when it is in the cache. A failure is logged as a warning.
    static void HttpImg(const Ref<Platform::Image>& image, Text url);
    static void HttpPreloadImg(Text url);
    /// Saves the picture as "beauty_share.png" in the writable data folder.
    static void HttpImgPngToNative(Text url);

    /// The address, ending in "/".
    static std::string AdjustUrl(Text url) { return url.ends_with('/') ? url : url + '/'; }

    // Signed queries (signing.cpp), without the "?". The request code is the hall's. Any thread may call these.

    static std::string GetMd5(std::string_view text) { return Halmora::UtilsEncode::GetMd5(text); }
    static Platform::Bytes EncryptDesEcb(std::string_view text, std::string_view key);
    static std::string DesVevadAndBase64(std::string_view text);
    static std::string GetUrlParamsCode(const QueryParams& params);
    static std::string GetUrlParamsWithVevad(std::string_view name, const QueryParams& params);
    static std::string GetUrlParams(const QueryParams& params) { return GetUrlParamsWithVevad("code", params); }
    static std::string GetUrlParamsWithoutVevad(const QueryParams& params);
    /// Signed with the app secret instead, as the game's web server wants it.
    static std::string GetUrlParamsWithCode(const QueryParams& params);

    // The clock that is shared with the game server (server_clock.cpp). Instants count from 1970 in UTC.

    /// The device's time, in milliseconds.
    static int64_t Tick() { return Platform::Clock::UtcMilliseconds(); }
    /// In seconds. A start time that is not positive leaves the earlier one.
    static void SetServerTime(double serverNowTime, double serverStartTime = 0);
    /// In milliseconds.
    static int64_t GetServerNowTime();
    static int64_t GetServerStartTime();
    /// The seconds from the server's start to that server time, or to now when it is not positive.
    static double GetServerTimeElapse(double serverNowTime = 0);
    static Platform::DateTime GetServerDateTime();
    /// For a routine; the time is in milliseconds.
    static Platform::Wait WaitUntilServerTime(int64_t endTime);

    static int64_t GetTimeStamp() { return Tick() / 1000; }
    static int64_t GetTimeStampMs() { return Tick(); }
    static std::string GetTimeStampStr();
    static int64_t GetCurrentTimeTicks() { return GetTimeStamp(); }
    /// These take seconds. The first gives the date in UTC, the others in the device's zone.
    static Platform::DateTime GetDateTime(int32_t timeStamp);
    static Platform::DateTime GetDateTime(std::string_view timeStamp);
    static Platform::DateTime Timestamp2Date(int64_t time);

    // Amounts (number_texts.cpp). The units 万 and 亿 come from the language table.

    /// "1,234,567"
    static std::string GetGainNumberString(int64_t gain);
    static std::string GetGainNumberWithZero(int64_t gain) { return GetGainNumberString(gain); }
    /// "999,999", "100万", "1.23亿"
    static std::string FormatNumber(int64_t n);
    static std::string AbbrWan(int64_t n) { return FormatNumber(n); }
    static std::string AbbrWanGreatThan10000(int64_t n) { return FormatNumber(n); }
    /// "99999", "10万", "1.23亿"
    static std::string FormatNumberReward(int64_t num);
    static std::string FormatNumberWeaponMulti(int64_t n);
    static std::string GetGainNumberStringWithWan(int64_t n);
    /// In full while it has fewer than `minLength` characters.
    static std::string MoneyFormat(int64_t money, int minLength = 9);
    /// 1500 as "1K", "1.5K" and "1500".
    static std::string FormatNumberToKM(int64_t number);
    static std::string FormatNumberToFloatKMB(int64_t number);
    static std::string FormatNumberToIntKMB(int64_t number);

    // Dates and countdowns (date_texts.cpp). A date is a local "yyyy-MM-dd HH:mm:ss" and a stamp is in seconds; any
    // other text throws. The three that count to an end give an empty text once it has come.

    /// "2天03:04:05"
    static std::string CalcCountdown(std::string_view endTime);
    static std::string CalcDayLeft(std::string_view startTime, int week);
    /// Takes a stamp. Gives the days left, or on the last day a line break and "03:04:05".
    static std::string CalcLeftTime(std::string_view endTime);
    /// "3月5日08:00-3月9日20:30"
    static std::string FormatDate(std::string_view start, std::string_view end);
    /// "03月05日-03月09日"
    static std::string Timestamp2Date(int64_t time1, int64_t time2);
    /// "2024.03.05-2024.03.09"
    static std::string Timestamp2Range(int64_t time1, int64_t time2);
    /// "20240305" and "2024年03月05日"
    static std::string SetStampToDay(int64_t stamp);
    static std::string SetStampToDayWithRi(int64_t stamp);
    /// "100:00:00", "1d:1h:1m" and "100:00"
    static std::string FormatCountdown(int64_t seconds);
    static std::string FormatCountdown2(int64_t seconds);
    static std::string FormatTime(int leftTime);

    // What the player types (input_checks.cpp).

    /// Only the start must be a phone number.
    static bool CheckPhoneNumberFormat(std::string_view phoneNum);
    static bool CheckIsNumber(std::string_view strNumber);
    static bool CheckVerificationCodeFormat(std::string_view strNumber);
    static bool CheckPasswordFormat(std::string_view strNumber);
    /// A password that has both a letter and a digit.
    static bool CheckResetPasswordFormat(std::string_view strNumber);
    /// The name cut to a length in which a Chinese character counts twice. What lies outside the basic plane is lost.
    static std::string CheckUserNameLengthLimit(std::string_view text, int length);
    static bool CheckIDCard15(std::string_view Id);
    static bool CheckIDCard18(std::string_view Id);

    // Settings, the device and the language (settings.cpp).

    static void SetString(std::string_view name, std::string_view data);
    static void SetInt(std::string_view name, int data);
    static void SetFloat(std::string_view name, float data);
    static std::string GetString(std::string_view name, std::string_view defaultValue = "");
    static int GetInt(std::string_view name, int defaultValue = 0);
    static float GetFloat(std::string_view name, float defaultValue = 0);
    static void DeleteKey(std::string_view name);
    /// True at the first call of each day for that name.
    static bool GetWarcraftTipSign(std::string_view name);
    /// The file "StoredPrefs.json" of the writable data folder.
    static JsonObject LoadStoredPrefs();
    static void SaveStoredPrefs(const JsonObject& prefs);

    static std::string GetDeviceUUID() { return Halmora::GetDeviceUUID(); }
    static std::string GenerateDeviceUUID();
    static std::string GetDeviceName() { return "android"; }

    static std::string GetLang();
    /// Takes the language that the player chose, or else the host's. False when there is neither.
    static bool InitLang();
    static void SetLang(Text lang = "CN");

    /// Also says so, in a toast.
    static void CopyToClipboard(Text text);
    /// Quits the app.
    static void killProcess(Text processName);
    /// Appends every file below the folder but those ending in ".meta", a folder's own before its subfolders'.
    static void GetAllFiles(Text dir, std::vector<std::string>& list);

    // Plane geometry (geometry.cpp).

    static void Clamp(Vec2& v, Vec2 min, Vec2 max);
    static float DistanceSquared(Vec2 pt1, Vec2 pt2) { return Platform::SquaredLength(pt1 - pt2); }
    /// Turns `v` about `pt`, counter-clockwise. The angle is in radians.
    static void Rotate(Vec2& v, Vec2 pt, float angle);
    /// Where the segments a-b and c-d meet. Touching counts; parallel segments never meet.
    static bool GetIntersectPoint(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& pt);
    /// Where the segment a-b, whose unit direction is `dir1`, enters the circle. It must get as far as the centre.
    static bool GetIntersectPoint(Vec2 a, Vec2 b, Vec2 dir1, Vec2 center, float radius, Vec2& pt);
    /// Appends `segments` + 1 points of the curve, both ends included. Their z changes evenly from end to end.
    static void GetCubicBezierVertices(Vec3 origin, Vec2 control1, Vec2 control2, Vec3 destination, int segments,
                                       std::vector<Vec3>& path);

    // Messages and items (data.cpp).

    /// A received message's "cmd", and then "_" and its result's "action" when that is a text. A result that is no
    /// object has no action. Throws when there is no "cmd".
    static std::string GetCmdAction(const Json& message);
    /// The item of a reward such as "user:chip" or "item:13511"; null when there is none.
    static std::shared_ptr<Config::Item> GetItem(std::string_view name);
    static int32_t GetFishResId(int32_t resId) { return Config::GetFishMainResId(resId); }
    /// A text that is no integer gives 0.
    static std::vector<int32_t> StrArr2IntArr(const std::vector<std::string>& texts);
    static Platform::Bytes DecodeBase64(std::string_view text);

    // Scene objects (scene_objects.cpp).

    /// Adds a listener to the button at that path, or with a blank path to the root's. A missing object is a warning.
    static void BindButton(Target root, std::string_view btnName, Callback action);
    /// Keeps the local placement, and a rectangle's anchors and offsets.
    static void SetParent(Target child, Target parent);
    /// On the root and all below it.
    static void SetLayer(Target root, std::string_view layerName);
    /// Prepares a model or an effect to be shown, and sorted, among the UI.
    static void Convert2UINode(Target object, bool setScale = true, bool setRoot = true, bool setChildren = true,
                               bool setParticle = true);
    static Ref<Component> AddComponent(Target object, std::string_view className);
    static void RemoveComponent(Target object, std::string_view className);
    /// Destroys the behaviours of the rules whose class names begin with the text.
    static void RemoveHotUpdateComponent(Target object, std::string_view className);
    /// Depth first, active or not.
    static Ref<Component> GetComponentInChildren(Target root, std::string_view typeName);
    /// A copy under the same parent.
    static Ref<SceneObject> Duplicate(Target original);
    /// The first child, often the pattern of the others, stays unless `clearAll` is set.
    static void ClearChildren(Target root, bool clearAll = false);
    static bool IsDestroy(const Ref<Platform::Object>& object) { return !object; }

    // Graphics (graphics.cpp).

    /// Fades every graphic at or below the root.
    static void FadeTo(Target root, float alpha, float time = 1);
    static void SetGray(const Ref<Platform::Graphic>& graphic, bool isRecursion = false);
    static void SetNormal(const Ref<Platform::Graphic>& graphic, bool isRecursion = false);
    /// After the delay, counts the label up or down to `dest` in that many steps, thirty a second.
    static void RollNumber(float delay, const Ref<Platform::Label>& label, int64_t from, int64_t dest, uint32_t times);
    static void RollNumberRich(float delay, const Ref<Platform::RichLabel>& label, int64_t from, int64_t dest,
                               uint32_t times);
    /// The display's pixels, counted from its top left, between two corners in the UI's space.
    static Platform::Rect GetWebViewFrame(Vec2 uiBL, Vec2 uiTR);

    void Test();

protected:
    void DropReferences() override;

private:
    static Ref<Utils> inst();
    friend struct WebRequests;

    std::unordered_map<std::string, Ref<Platform::Texture>> textures;  ///< By their addresses; never evicted.
};

}  // namespace Fish
