/*
 * Stores the data of a fish's present life in its view and leaves the artwork's own fields, such
 * as the animators, as they were.
 */
#include "fishing/table/fish/fish_view.h"

namespace Fish {

void FishView::Init(std::shared_ptr<FishWave> wave, int32_t fishResId, int32_t fishId, double enterTime,
                    double frozenTime, int32_t pathId) {
    this->wave = std::move(wave);
    this->fishResId = fishResId;
    this->fishId = fishId;
    this->enterTime = enterTime;
    this->frozenTime = frozenTime;
    this->pathId = pathId;
}

}  // namespace Fish
