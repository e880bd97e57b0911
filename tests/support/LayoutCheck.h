#pragma once

#include <string>
#include <vector>

namespace ink {
class Node;
}

namespace ink::test {

/// What a player would find wrong with the texts under `window` as they stand now: a text that lies outside the
/// screen, or outside the panel of the dialog that holds it; a text that spills out of its box even at the smallest
/// size; and two texts whose letters overlap. A text scrolled out of its list counts where it can still be seen, and
/// the names over the figures of a map are left out. Each fault names the texts, their letters' boxes on screen, and
/// the branch of the tree that holds them.
std::vector<std::string> layoutFaults(const Node& window);

}  // namespace ink::test
