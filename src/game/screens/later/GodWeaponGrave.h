#pragma once

#include <optional>

#include "platform/base/NotBuilt.h"

namespace ink {

/// The grave in which god weapons are unsealed.
struct MagicArmsLayerGrave {
    static void closeCallBack();
    /// Redraws the open window for the next seal.
    static void initLayerData();
};

/// Without a count of owned weapons it has a way back to the weapons; with 0, none.
inline void ui_Dialog_MagicArmsLayerGrave_Create(std::optional<int> /*weaponsOwned*/ = std::nullopt) {
    notBuilt("god weapons");
}

/// Opens the window of the player's god weapons.
void ui_Dialog_MagicArmsLayer_Create();

}  // namespace ink
