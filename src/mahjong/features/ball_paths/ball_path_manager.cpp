/*
 * Gathers recorded paths and, when the last registered ball is removed, writes the full paths by
 * hash and a short index by launch position.
 */
#include "mahjong/features/ball_paths/ball_path_manager.h"

#include "platform/core/log.h"
#include "platform/json/record.h"
#include "platform/storage/files.h"
#include "platform/storage/folders.h"

namespace Halmora {

using namespace Platform;

void BallPathManager::RemoveObj(const Ref<SceneObject>& ball) {
    if (std::erase(BallObjList, ball) > 0 && BallObjList.empty()) Save();
}

void BallPathManager::normalize() {
    // An existing hash keeps its path, so repeated saves only add new ones.
    for (const BallPath& path : list) allBall.try_emplace(path.hashCode, path);
}

void BallPathManager::Save() {
    normalize();
    Log::Info(" Success! ist.Count  {}", list.size());
    Log::Info(" Success! allBall.Count  {}", allBall.size());
    Files::WriteText(Folders::Writable() + "/ballpath.json", WriteRecord(allBall));
    BuildIndex();
    Files::WriteText(Folders::Writable() + "/simpleballpath.json", WriteRecord(allSimpleDic));
}

void BallPathManager::BuildIndex() {
    // Sorting before grouping leaves each group ordered by slot. Being stable, it lets the earlier
    // of two equal entries survive below.
    std::ranges::stable_sort(simpleList, {}, &SimpleBallPath::to);
    allSimpleDic.clear();
    for (const SimpleBallPath& path : simpleList) allSimpleDic[path.accurateFrom].push_back(path);

    // Shared by all groups, so a hash kept under one launch position is dropped from later ones.
    OrderedSet<int> seen;
    for (auto entry = allSimpleDic.begin(); entry != allSimpleDic.end(); ++entry) {
        std::erase_if(entry.value(), [&](const SimpleBallPath& path) { return !seen.insert(path.hashCode).second; });
    }
}

}  // namespace Halmora
