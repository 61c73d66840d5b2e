#pragma once

#include "mahjong/features/competition_window.h"

namespace Halmora {

/// How a table ended. Its parameter is a `StandardMatchResultResult`.
class StandardMatchTableResult : public CompetitionWindow {
public:
    void OnCreate() override;
    void SetParam(const Value& objs) override;

    /// The window stays until the server accepts.
    void OnClickAgain();

private:
    std::string matchId;
};

}  // namespace Halmora
