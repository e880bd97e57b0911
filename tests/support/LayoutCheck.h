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
/// size; a text drawn too small to read, once shrunk to fit (but the count on an item's icon); and two texts whose
/// letters overlap. A text scrolled out of its list counts where it can still be seen, and
/// the names over the figures of a map are left out. Each fault names the texts, their letters' boxes on screen, and
/// the branch of the tree that holds them. Also a window that darkens the screen behind it more than once.
std::vector<std::string> layoutFaults(const Node& window);

/// What a reader of Vietnamese would find wrong with how one shown text joins its pieces: a letter run into a digit or
/// a digit into a letter, a colon or a comma with something but a space after it, and a space before a comma or a
/// stop. The few forms that the language writes joined pass: "VIP1", "V6", "Lv5", "x2", and a server's "S1". Nothing
/// when it joins well.
std::optional<std::string> joinFault(std::string_view text);

/// The join faults of the texts under `window`, each naming its text as `layoutFaults` does. For the Vietnamese
/// edition: Chinese writes its pieces together.
std::vector<std::string> joinFaults(const Node& window);

/// What a reader of Vietnamese would find wrong with the case of a count's unit in one shown text: a currency, a score
/// or a gain that the texts name with a capital as a caption of their own ("Vàng", "Bạc", "Điểm", "Kinh nghiệm"...),
/// written so after its number ("Tốn 50 Vàng", "+2 vạn Bạc"), where the language writes "50 vàng". Nothing when the
/// text has none.
std::optional<std::string> unitCaseFault(std::string_view text);

/// The texts under `window` that have a unit case fault, each named as `layoutFaults` names it. For the Vietnamese
/// edition: Chinese has no case.
std::vector<std::string> unitCaseFaults(const Node& window);

/// What a reader of Vietnamese would find foreign in one shown text: a Chinese character, or one of the wide marks of
/// Chinese punctuation ("，", "。", "、", "：", "！", "？", "（", "）"). Nothing when it has none.
std::optional<std::string> scriptFault(std::string_view text);

/// The texts under `window` that have a script fault, each named as `layoutFaults` names it. What players and servers
/// write themselves passes as it stands: the names over figures, the lines of chat and what is typed into a box. For
/// the Vietnamese edition.
std::vector<std::string> scriptFaults(const Node& window);

/// The texts under `window` that something drawn after them covers where it paints: a picture, an icon, a button, a
/// panel, a bubble, a tip or a text of another branch, anywhere among `drawn` (the trees on screen, in the order they
/// are drawn: the scene, then what lies above all scenes). A text that a modal window drawn after it hides lies behind
/// that window on purpose and counts for nothing. The figures of a map may walk in front of each other's names, but
/// what lies over the map covers those names too. The pictures over a figure's head (an NPC's sign and bubble, the
/// plate of its name, a player's titles) count as its texts where they paint: captions drawn into other pictures it
/// cannot read.
std::vector<std::string> coverFaults(const Node& window, const std::vector<const Node*>& drawn);

/// The nodes under `tree` that show, in the order that the renderer draws them: a later one lies over an earlier one.
std::vector<const Node*> drawingOrder(const Node& tree);

/// The texts under `window` that sit on a button or in a cell (a stretched picture smaller than the window's panel)
/// and reach its left or right edge, so that their letters touch its border.
std::vector<std::string> edgeFaults(const Node& window);

/// The captions and titles drawn as pictures on the buttons under `window` whose letters spill out of the face of
/// their button.
std::vector<std::string> letteringFaults(const Node& window);

/// The names and titles over the figures of the maps under `window` that overlap those of another figure: the letters
/// of two names, or a name and where a title's picture paints.
std::vector<std::string> figureNameFaults(const Node& window);

/// All that the checks above find under `window`, with what the running scene and the overlay draw over it, the join
/// and script checks in the Vietnamese edition alone: for a journey that brings a screen into a state of its own.
std::vector<std::string> allLayoutFaults(const Node& window);

}  // namespace ink::test
