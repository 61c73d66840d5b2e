#pragma once

#include "framework/core/singleton.h"
#include "mahjong/hall/config/promotion_records.h"

namespace Halmora {

/// The promotions that the server assigns to places in the hall.
class MJHallManager : public VelKit::Singleton<MJHallManager> {
public:
    void Init();

    /// The first slot with that id, if any.
    std::optional<HallPmt> GetPmtById(int64_t id) const;

    std::optional<RectHallPmtLoc> pmtLoc;

private:
    void OnSlots(const MJMsgBody& body) { pmtLoc = body.to<RectHallPmtLoc>(); }
};

}  // namespace Halmora
