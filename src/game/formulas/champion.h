#pragma once

namespace ink {

/// The gold that clears an upload cooldown with `leftSec` seconds left, at `price` gold a minute; a started gold counts
/// whole. `times`, the uploads made, does not change the price.
int calcChampionClearCDTime(int times, int leftSec, double price);

}  // namespace ink
