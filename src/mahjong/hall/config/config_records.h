#pragma once

#include "platform/core/ordered_map.h"
#include "platform/json/record.h"

/// The records of the hall's configuration files, spelt as the files spell them.
namespace Halmora {

template <class Config>
using ConfigMap = Platform::OrderedMap<std::string, std::shared_ptr<Config>>;

struct ItemConfig {
    std::string icon;
    int32_t catagoryId = 0;
    std::string atlas;
    std::string desc;
    std::string displayName;
    std::string itemId;
    std::string picurl;
    std::string units;  ///< What it is counted in, such as "天".
};
BOOST_DESCRIBE_STRUCT(ItemConfig, (), (icon, catagoryId, atlas, desc, displayName, itemId, picurl, units))

struct RankItemConfig {
    std::string units;
    int32_t sort = 0;
    std::string displayName;
    std::string pic;
    std::string desc;
    std::string subcoin;
    std::string icon;
    int32_t canSelect = 0;
    std::string eff_path;
    std::string getType;
};
BOOST_DESCRIBE_STRUCT(RankItemConfig, (),
                      (units, sort, displayName, pic, desc, subcoin, icon, canSelect, eff_path, getType))

/// The effect of a discard.
struct EffectChuConfig {
    std::string name;
    std::string effPath;
    std::string shopIcon;
};
BOOST_DESCRIBE_STRUCT(EffectChuConfig, (), (name, effPath, shopIcon))

/// The effect of a winning hand.
struct EffectHuConfig {
    std::string name;
    std::string effPath;
    std::string shopIcon;
    std::string shopeffPath;
    std::string HuAudio;
};
BOOST_DESCRIBE_STRUCT(EffectHuConfig, (), (name, effPath, shopIcon, shopeffPath, HuAudio))

/// A head frame.
struct EffectHeadFreamConfig {
    std::string name;
    std::string effPath;
    std::string headPic;
};
BOOST_DESCRIBE_STRUCT(EffectHeadFreamConfig, (), (name, effPath, headPic))

/// A table decoration.
struct EffectTableConfig {
    std::string name;
    std::string MatPath;
    std::string shopIcon;
    std::string shopIcon2;
    std::string tablecolor;
    double tablecoloralpha = 1;
    std::string EffPath;
    std::string banker;
    std::string suittable;
    std::string gameEff;
    std::string table = "TableNormal";
    std::string TableBg;
    std::string TableOpen;
    std::string TableOpenUI = "TableOpenAniUI";
};
BOOST_DESCRIBE_STRUCT(EffectTableConfig, (),
                      (name, MatPath, shopIcon, shopIcon2, tablecolor, tablecoloralpha, EffPath, banker, suittable,
                       gameEff, table, TableBg, TableOpen, TableOpenUI))

/// Each map is keyed by effect id. Its entry "-1" stands for the ids that it does not list.
struct EffectsConfig {
    ConfigMap<EffectChuConfig> ChuPaiEffect;
    ConfigMap<EffectHuConfig> HuPaiEffect;
    ConfigMap<EffectHeadFreamConfig> AdornmentHeadFreamDic;
    ConfigMap<EffectTableConfig> AdornmentTable;
};
BOOST_DESCRIBE_STRUCT(EffectsConfig, (), (ChuPaiEffect, HuPaiEffect, AdornmentHeadFreamDic, AdornmentTable))

}  // namespace Halmora
