/*
 * Sorts fish ids into movement classes read from the "fishes" text. Init fills one shared list of
 * sets, and the lookups search it, so Init has to run first.
 */
#include "fishing/table/paths/fish_type.h"

#include <unordered_set>

#include "fishing/config/text_files.h"
#include "platform/core/lasting.h"
#include "platform/core/numbers.h"
#include "platform/core/text.h"

namespace Fish {

using namespace Platform;

namespace {

/// By movement class.
auto& FishResIds() {
    static Lasting<std::vector<std::unordered_set<int32_t>>> fishResIds;
    return *fishResIds;
}

}  // namespace

// A group's position in the text is its MoveType: "[1,2][3]" puts 1 and 2 in TurnAndRotate and 3
// in TurnNotRotate. An empty "[]" still takes up a position.
void FishType::Init() {
    FishResIds().clear();
    for (const std::string& piece : Split(Tables::ReadText("fishes"), ']')) {
        if (IsBlank(piece)) continue;
        auto& members = FishResIds().emplace_back();
        for (const std::string& token : SplitAny(piece, "\r\n[, ")) {
            if (!IsBlank(token)) members.insert(Parse<int32_t>(token));
        }
    }
}

// An unlisted fish gets NotTurnAndRotate here, although Lists denies it for that class.
FishType::MoveType FishType::GetMoveType(int32_t fishResId) {
    for (const MoveType type : {MoveType::TurnAndRotate, MoveType::TurnNotRotate, MoveType::NotTurnNotRotate}) {
        if (Lists(type, fishResId)) return type;
    }
    return MoveType::NotTurnAndRotate;
}

bool FishType::Lists(MoveType type, int32_t fishResId) {
    const auto index = static_cast<size_t>(type);
    return index < FishResIds().size() && FishResIds()[index].contains(fishResId);
}

}  // namespace Fish
