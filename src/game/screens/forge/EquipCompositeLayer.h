#pragma once

namespace ink {

/// Composes equipment from materials.
struct EquipCompositeLayer {
    static void show();
};

}  // namespace ink
