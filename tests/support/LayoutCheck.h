#pragma once

#include <optional>
#include <string>
#include <string_view>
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

/// What a reader of Vietnamese would find wrong with how one shown text joins its pieces: a letter run into a digit or
/// a digit into a letter, a colon or a comma with something but a space after it, and a space before a comma or a
/// stop. The few forms that the language writes joined pass: "VIP1", "V6", "Lv5", "x2", and a server's "S1". Nothing
/// when it joins well.
std::optional<std::string> joinFault(std::string_view text);

/// The join faults of the texts under `window`, each naming its text as `layoutFaults` does. For the Vietnamese
/// edition: Chinese writes its pieces together.
std::vector<std::string> joinFaults(const Node& window);

}  // namespace ink::test
