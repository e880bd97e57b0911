#pragma once

namespace ink {

/// The cells filled by the permanent items that nobody wears.
int usedBagCells();
/// Below 0 for an overfull bag.
int freeBagCells();

}  // namespace ink
