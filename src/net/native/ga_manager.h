#pragma once

#include "net/vocabulary.h"

namespace Halmora {

/// Reports to the host's analytics service. Main thread only.
class GaManager {
public:
    using Text = const std::string&;
    using OptionalText = const std::optional<std::string>&;

    /// A user's action. Of `obj`, which is an object or null, only the thirteen keys that the service knows are sent.
    static void SendGaLog(Text eventName, const Json& obj = {});
    static void SendGaLog4Lua(Text eventName, OptionalText jsonStr);
    static void SendADGaLog(Text adPointName, Text act);
    /// {"action": actionVal}
    static Json BuildActionPar(Text actionVal);

    /// A mark of technical progress. The message defaults to "{}", and the time to now.
    static void SendTecLog(Text eventName, OptionalText obj = {}, OptionalText nowTime = {});

    static void SetUserId(Text userId, Text jwtToken);
};

namespace GaEventParamKey {
inline constexpr char Button[] = "button", Scene[] = "scene", Action[] = "action", Stats[] = "stats", Trunk[] = "trunk",
                      Branch[] = "branch", Leaf[] = "leaf", Round[] = "round", remark[] = "remark",
                      Duration[] = "duration", Extra[] = "extra";
}

namespace GaEventParamAction {
inline constexpr char Show[] = "show", Click[] = "click", Success[] = "success", Failure[] = "failure", Pop[] = "pop",
                      Close[] = "close", Active[] = "active";
}
namespace ActionValues = GaEventParamAction;

namespace GaEventParamStats {
inline constexpr char Active[] = "active", Passive[] = "passive";
}

namespace GaEventName {
inline constexpr char CL_MALL[] = "CL_MALL", CL_BATTLEPASS[] = "CL_BATTLEPASS", CL_PLAY[] = "CL_PLAY",
                      CL_BAODIAN[] = "CL_BAODIAN", CL_DABIAOSAI[] = "CL_DABIAOSAI";
}

/// The service knows the socket events by this spelling.
namespace GaEvent {
inline constexpr char DlLogin[] = "DL_LOGIN";
inline constexpr char DL_LAUNCH_GAME[] = "DL_LAUNCH_GAME";
inline constexpr char BILOG_EVENT_MAIN[] = "BILOG_EVENT_MAIN";
inline constexpr char BILOG_EVENT_MAIN_LOADING_FORCE[] = "BILOG_EVENT_MAIN_LOADING_FORCE";
inline constexpr char BILOG_EVENT_LOGIN_SUC[] = "BILOG_EVENT_LOGIN_SUC";
inline constexpr char BILOG_EVENT_SCOKET_START[] = "BILOG_EVENT_SCOKET_START";
inline constexpr char BILOG_EVENT_SCOKET_FIXEDUPDATE_FAIL[] = "BILOG_EVENT_SCOKET_FIXEDUPDATE_FAIL";
inline constexpr char BILOG_EVENT_SCOKET_FIXEDUPDATE_RECONNECT[] = "BILOG_EVENT_SCOKET_FIXEDUPDATE_RECONNECT";
inline constexpr char BILOG_EVENT_SCOKET_FIXEDUPDATE_SUCCESS[] = "BILOG_EVENT_SCOKET_FIXEDUPDATE_SUCCESS";
}  // namespace GaEvent

}  // namespace Halmora
