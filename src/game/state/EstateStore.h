#pragma once

#include <optional>

#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

struct OwnEstate {
    /// Nothing until the estate's record has arrived.
    std::optional<int> hallLvl;
    int servantLvl{};
    EstateShopProgress blacksmithShop{.level = 1}, foundryShop{.level = 1};
};

inline auto& EstateInfo = roleStore<OwnEstate>();
inline Signal<> estateChanged;

inline auto& SystemNTF = roleStore<VisitorMessage>();
inline Signal<> visitorMessageChanged;

}  // namespace ink
