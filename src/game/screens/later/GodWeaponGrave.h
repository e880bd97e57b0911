#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

/// The grave in which god weapons are unsealed.
struct MagicArmsLayerGrave {
    static void closeCallBack();
    /// Redraws the open window for the next seal.
    static void initLayerData();
};

inline void ui_Dialog_MagicArmsLayerGrave_Create(int /*weaponsOwned*/) {
    notBuilt("god weapons");
}

/// Opens the window of the player's god weapons.
void ui_Dialog_MagicArmsLayer_Create();

}  // namespace ink
