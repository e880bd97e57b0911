#pragma once

namespace ink {

class CountdownLabel;
class Node;

/// The two clocks of the player's own life at one place of a map's panel: the restore clock shows while it counts,
/// the revive clock while it counts alone, and each title with its clock. Tells whether the revive clock shows.
bool showLifeClocks(CountdownLabel& restore, Node& restoreTitle, CountdownLabel& revive, Node& reviveTitle);

}  // namespace ink
