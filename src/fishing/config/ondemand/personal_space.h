#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The decorations of the player's personal space.
struct Config::CfgPersonalInfo {
    struct DecorationTable {
        int64_t DecorationId = 0;
        int32_t DecorationType = 0;
        int32_t Quality = 0;
        int64_t SortId = 0;
        bool Show = false;
        bool Suite = false;
        std::string BundleName;
        int32_t ShowType = 0;
        std::string Name;
        std::string NameIcon;
        std::string Desc;
        std::vector<int32_t> MethodList;
        int64_t TimeLimit = 0;
        std::string Audio;
        std::string Width;
    };

    static inline RowList<DecorationTable> _decorationTables;

    static void LoadData();
    /// Warns of a miss.
    static std::shared_ptr<DecorationTable> GetDecorationTable(int64_t decorationId);
    /// Logs a miss as an error.
    static int32_t GetDecorationType(int64_t decorationId);
    static std::vector<int32_t> StringToIntList(std::string_view str, char separator);
};

/// The ways to obtain a decoration of the personal space.
struct Config::CfgPersonalInfoPath {
    struct DecorationPathTable {
        int64_t MethodId = 0;
        int32_t MethodType = 0;
        std::string MethodDesc;
        bool Jump = false;
    };

    static inline RowMap<int64_t, DecorationPathTable> _decorationPathDic;

    static void LoadData();
    static std::shared_ptr<DecorationPathTable> GetDecorationPathTable(int64_t methodId);
};

/// The ways to obtain a decoration, each with the action of its button.
struct Config::CfgPersonalMethod {
    struct DecMethodTable {
        int64_t MethodId = 0;
        std::string MethodDesc;
        int32_t Action = 0;
    };

    static inline RowMap<int64_t, DecMethodTable> _decorationPathDic;

    static void LoadData();
    static std::shared_ptr<DecMethodTable> GetDecMethodTable(int64_t methodId);
};

}  // namespace Fish
