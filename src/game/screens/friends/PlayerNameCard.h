#pragma once

#include <cstdint>
#include <string>

#include "game/toolkit/TipLayer.h"

namespace ink {

struct PlayerCard {
    std::string name;
    /// The name's colour, as a position in `ItemColorList`.
    int innerQuality{};
    /// Only the estate variant needs it.
    std::int64_t charac_id{};
};

/// What can be done with a player whose name was tapped.
class PlayerNameCard : public FloatingBox {
public:
    enum class Variant { Plain, Estate };

    static PlayerNameCard& showTip(const PlayerCard& player);
    /// Offers a visit to the estate in place of blocking and enmity.
    static PlayerNameCard& showTip_estate(const PlayerCard& player);

    PlayerNameCard(const PlayerCard& player, Variant variant);
};

}  // namespace ink
