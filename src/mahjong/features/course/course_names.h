#pragma once

#include <cstdint>

namespace Halmora {

/// Which panel plays a level: a demonstration is `SPECIAL`, a quiz `NORMAL`.
enum class BaodianType : int32_t { SPECIAL, NORMAL };
/// Named after what a click would do, so the narration runs in `PAUSE`.
enum class BaoDianPlayBtnState : int32_t { PAUSE, PLAY };
/// Named after what a click would do, so the narration is audible in `MUTE`.
enum class BaoDianVolBtnState : int32_t { MUTE, NORMAL };
enum class DramaActionType : int32_t { CONTINUE, DELAY };

/// The course's events on the hall bus, with their arguments.
namespace ModuleEvent {

inline constexpr char SectionBtnClick[] = "SectionBtnClick";  ///< Chapter.
inline constexpr char LevelBtnClick[] = "LevelBtnClick";      ///< Level id, position, chapter.
inline constexpr char ShowCorrectAnswer[] = "ShowCorrectAnswer";
inline constexpr char AnswerItemClick[] = "AnswerItemClick";  ///< "right" or "wrong", the correct tag.
inline constexpr char RefBaodianInfo[] = "RefBaodianInfo";
inline constexpr char ContinuePlay[] = "ContinuePlay";
inline constexpr char DramaPause[] = "DramaPause";  ///< Old state, new state, level type.
inline constexpr char DramaMute[] = "DramaMute";    ///< Old state, new state.
inline constexpr char OnAudioDownloadStart[] = "OnAudioDownloadStart";
inline constexpr char OnAudioDownloadProgress[] = "OnAudioDownloadProgress";  ///< Fraction.
inline constexpr char OnAudioDownloadComplete[] = "OnAudioDownloadComplete";  ///< Success.
inline constexpr char OnBuyBaodian[] = "OnBuyBaodian";
inline constexpr char ChangePlayBtnState[] = "ChangePlayBtnState";  ///< Level type, state.

}  // namespace ModuleEvent

/// The course's windows, as the registry knows them.
namespace UINameConst {

inline constexpr char MjModelUI[] = "MjModelUI";
inline constexpr char BaodianView[] = "BaodianView";
inline constexpr char BaodianSections[] = "BaodianSections";
inline constexpr char BaodianLevels[] = "BaodianLevels";
inline constexpr char BaodianTiles[] = "BaodianTiles";
inline constexpr char BaodianTilesSpecial[] = "BaodianTilesSpecial";
inline constexpr char BaodianLevelBtn[] = "BaodianLevelBtn";
inline constexpr char BaodianSectionBtn[] = "BaodianSectionBtn";
inline constexpr char BaodianAnswerItem[] = "BaodianAnswerItem";
inline constexpr char BaodianSectionEffect[] = "BaodianSectionEffect";
inline constexpr char BaodianSectionTag[] = "BaodianSectionTag";
inline constexpr char BaodianLevelEffect[] = "BaodianLevelEffect";

}  // namespace UINameConst

inline constexpr char kCourseFolder[] = "Assets/AssetsMJ/ABRes/Modules/BaoDian/";

}  // namespace Halmora
