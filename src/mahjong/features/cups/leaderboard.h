#pragma once

#include <map>

#include "mahjong/features/cups/cup_replies.h"

namespace Halmora {

/// A ranking that arrives page by page. Each page has its own place, so one that arrives twice lists nobody twice.
class Leaderboard {
public:
    void Store(const QRKRankResult& page) { pages[page.start] = page.entrys; }
    void Clear() { pages.clear(); }
    bool HasTop() const { return pages.contains(1) && !pages.at(1).empty(); }

    std::vector<QRKRankItemData> Entries() const {
        std::vector<QRKRankItemData> entries;
        for (const auto& [start, page] : pages) entries.insert(entries.end(), page.begin(), page.end());
        return entries;
    }

private:
    std::map<int32_t, std::vector<QRKRankItemData>> pages;
};

}  // namespace Halmora
