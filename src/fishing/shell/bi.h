#pragma once

#include <unordered_set>
#include <vector>

#include "fishing/vocabulary.h"

namespace Fish {

namespace BIEvents {

inline constexpr int32_t AF_REPORT = 314314;
inline constexpr int32_t SYNC_FISH_DIFF = 120202;
inline constexpr int32_t SYSTEM_FREE_SPACE = 120221;
inline constexpr int32_t SYSTEM_FREE_SPACE_LACK = 120222;
inline constexpr int32_t CDN_DOWNLOAD_MANIFEST = 124002;
inline constexpr int32_t CDN_DOWNLOAD_MANIFEST_STEPS = 124003;
inline constexpr int32_t CDN_MEGRE_FILE_COUNT = 124004;  // The rules know it by this spelling.
inline constexpr int32_t CHANGE_LANGUAGE = 314005;
inline constexpr char FIND_NEW_APP_SHOW[] = "FIND_NEW_APP_SHOW";
inline constexpr char FIND_NEW_APP_UPDATE[] = "FIND_NEW_APP_UPDATE";
inline constexpr char FIND_NEW_APP_CLOSE[] = "FIND_NEW_APP_CLOSE";
inline constexpr char PLAYER_CURRENT_RES[] = "PLAYER_CURRENT_RES";

}  // namespace BIEvents

/// Reports analytics events, one request for each, and never looks at the answer. Until `RoleData::privacyChecked` is
/// set, every event is dropped. Main thread only.
///
///     BI::Inst().ReportBi(BIEvents::SYSTEM_FREE_SPACE, {"FreeSpace", megabytes});
class BI {
public:
    static BI& Inst();
    /// True during the whole first run after installing.
    static bool IsFirstRunApp();

    BI();

    /// Sets the endpoint. The rules call it by this spelling.
    void InitULR(std::string url) { sendUrl = std::move(url); }

    /// The arguments are names and values by turns; an odd number of them adds nothing to the record. Throws for a name
    /// that is no text or is taken, and for a value that is none.
    void ReportBi(const std::string& eventName, Args args = {});
    void ReportBi(int32_t eventId, Args args = {});
    /// At most once in a run; an event that was dropped counts too.
    void ReportBiJustOnce(int32_t eventId, const std::vector<std::string>& args = {});

private:
    JsonObject Properties(bool isAfReport, Args args);

    std::string sendUrl;
    std::string deviceId;
    std::string _clientDeviceId;
    std::string deviceModel;
    std::string operatingSystem;
    bool _firstRun;
    std::unordered_set<int32_t> hasSentEventIds;
};

}  // namespace Fish
