/*
 * Holds asset paths as inline constants, so that many sources can include them without duplicate
 * definitions.
 */
#pragma once

/// The locations of the sounds that hall views share.
namespace Halmora::MJAudioConfig {

inline constexpr char COMMON_UI_CLOSE[] = "Assets/AssetsMJ/ABRes/Audio/Common/UI_close.mp3";
inline constexpr char COMMON_UI_BTN[] = "Assets/AssetsMJ/ABRes/Audio/Common/button_click_sound.wav";
inline constexpr char COMMON_DECORATION_TAB[] = "Assets/AssetsMJ/ABRes/Audio/Common/Decoration_tab.wav";
inline constexpr char ARCHIEVEMENT_REACH[] = "Assets/AssetsMJ/ABRes/Audio/Other/archievement_reach.wav";
inline constexpr char TABLE_POCHAN[] = "Assets/AssetsMJ/ABRes/AudioBase/Table/table_pochan.wav";
// StandardMatchZhuanPan::Finish compares the playing clip's name with this file name, less its
// extension, so renaming the file means changing both places.
inline constexpr char STANDARD_ROULETTE[] = "Assets/AssetsMJ/ABRes/Audio/ZhuanPan/standard_roulette.wav";
inline constexpr char HALL_BG[] = "Assets/AssetsMJ/ABRes/AudioBg/hall_bg.wav";

}  // namespace Halmora::MJAudioConfig
