#pragma once

#include "mahjong/hall_managers.h"

namespace Halmora {

struct ModuleManager {
    /// The course's start-up call.
    static void Init();
    /// Its row in the boot order: `Init` runs on each account's first "user_info".
    static HallManager Row();
};

/// The teaching course, as the rest of the hall reaches it.
struct BaodianInterface {
    using Text = const std::string&;

    static void OpenBaodianWin();
    /// Reports "CL_BAODIAN". From `scene` on, an empty text is left out.
    static void SendBaoDianGaLog(Text button, Text action, Text scene = "", Text stats = "", Text trunk = "",
                                 Text branch = "", Text leaf = "", Text remark = "");
};

}  // namespace Halmora
