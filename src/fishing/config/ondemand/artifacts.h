#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "fishing/config/config.h"

namespace Fish {

/// The screens of the artifact event, and the ways to obtain an artifact.
struct Config::CfgArtifactComing {
    struct ArtifactComingUI {
        int32_t ItemId = 0;
        std::string AtlasBundleName;
        std::string TemplateBundleName;
        std::string FaceTemplate;
        std::string DockIconLobbyImg;
        std::string DockIconFishImg;
        std::vector<int32_t> AccessMethodList;
        int32_t ChooseReport = 0;
        std::string MainBgTemplate;
        std::string EmptyTemplate;
        std::string EquipSkinTemplate;
        std::string NameTemplateBefall;
        std::string NameTemplateForge;
        std::string HeadImgName;
        std::string EmptyBoxImg;
        std::string FrameBgTemplate;
        std::string ChooseTitleImgName;
        std::string ChooseTitleName;
        std::string ChooseIconImgName;
        std::string PrivilegeNameImgName;
        std::string PrivilegeDesc;
        std::string ForgeLevelCellFrame;
        std::string ForgeLevelIconFrame;
        std::string LotteryTripodModel;
        std::string LotteryAnimName;
        std::string LightTemplateNormal;
        std::string LightTemplateBig;
        std::string TripodEffectPath;
    };

    struct ArtifactComingAccessMethod {
        int32_t MethodId = 0;
        std::string MethodName;
        std::string AtlasBundleName;
        std::string MethodIconImgName;
        std::string MethodDesc;
        bool Jump = false;
    };

    static inline RowMap<int32_t, ArtifactComingUI> _artifactComingUIDic;
    static inline RowMap<int32_t, ArtifactComingAccessMethod> _artifactComingAccessMethodDic;

    /// Empties the access methods too, so it comes first.
    static void LoadUIData();
    /// Adds to the methods that are there.
    static void LoadAccessData();
    /// An unknown item gets the screens of a default artifact; throws when that has no row either.
    static std::shared_ptr<ArtifactComingUI> GetArtifactComingUI(int32_t itemId);
    static std::shared_ptr<ArtifactComingAccessMethod> GetArtifactComingAccessMethod(int32_t methodId);
    static std::vector<int32_t> StringToIntList(std::string_view str, char separator);
};

}  // namespace Fish
