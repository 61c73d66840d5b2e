#pragma once

#include "mahjong/features/course/course_records.h"
#include "mahjong/vocabulary.h"

namespace Halmora {

/// What the windows of the teaching course share: the account's standing as the server keeps it, and the download of
/// the quiz levels' narration packs. Main thread only.
class BaodianModule {
public:
    /// So many levels at the start of a chapter are open to all. Those of chapter 1 are the demonstrations.
    static constexpr int32_t FreeLevelCount = 5;

    /// Once for each account, after its login.
    static void Init();
    /// At logout, so that the next account inherits nothing.
    static void Reset();

    /// Makes a level the current one, here and on the server.
    static void Reach(int32_t chapter, int32_t position);
    /// Despite its name, the first level of chapter 1 that is not free.
    static LevelModel FirstFreeLevel();

    static inline bool IsPayed = false;
    static inline int32_t CurSection = 0;  ///< The current chapter, or 0.
    static inline int32_t CurLevel = 0;    ///< The current level's position in it, from 1.
    static inline std::string ProId, ProName, ProPrice, ProBuyType;
    static inline bool ClickBuy = false;  ///< A purchase from the course window awaits its confirmation.
    static inline float BuyInterval = 1;  ///< No purchase starts for so many more seconds.

    /// The folder of the packs, with a "/" at its end.
    static std::string LocalAudioFilePath();
    /// A pack's folder exists only once the pack is whole.
    static bool HasPack(int32_t levelId);
    /// Whether a queue of packs is being fetched. Only one is at a time, and a request meanwhile is ignored.
    static bool Downloading();
    /// Shows a tip when there is too little.
    static bool CheckFreeSpace();
    /// Fetches the packs of the first three paid levels, however long that takes.
    static void FirstDownloadAudio();
    /// Unless the level has its pack, fetches it and the next two of its chapter, for at most 15 seconds.
    static void TryDownloadAudio(int32_t levelId);
    /// Gives up the running queue. The archive that is under way still arrives.
    static void OnCancelDownload();

private:
    static void OnBaodianInfo(const Json& message);
    static void OnBaodianUpdate(const Json& message);
    static void OnUserInfo(const Json& message);
};

}  // namespace Halmora
