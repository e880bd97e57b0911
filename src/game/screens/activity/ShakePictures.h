#pragma once

#include <string>

#include "game/protocol/protocol_s2c_shakereward.h"

namespace ink {

enum class WordLook { Won = 1, Collected, Missing, Required, NotRequired };

/// The picture of a word by its position from 1. Empty for a position that the collection lacks.
std::string wordPicture(int word, WordLook look);
int wordCount();

struct PrizeLook {
    std::string picture, name;
};

/// Empty for an unknown kind or item.
PrizeLook lookOf(const IconGridReward& prize);

}  // namespace ink
