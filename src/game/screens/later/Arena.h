#pragma once

#include <vector>

namespace ink {

struct TopTenPlace;

/// The arena's top ten.
struct RankingLayer {
    static void show(const std::vector<TopTenPlace>& places);
};

}  // namespace ink
