#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <typeinfo>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/map/FigureMap.h"
#include "game/screens/map/MapAvatar.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScrollingGround.h"
#include "game/toolkit/Window.h"
#include "platform/base/Utf8.h"
#include "platform/engine/BitmapLabel.h"
#include "platform/engine/Label.h"
#include "tests/support/Target.h"

namespace ink::test {
namespace {

/// Less than this, in design units, is the rounding of a picture's edge rather than a fault.
constexpr double TOLERANCE = 1;

/// A text as it stands on screen.
struct ShownText {
    const Node* node;
    std::string text;
    /// Its letters' box on screen.
    Rect letters;
    /// The part of it that its clipping ancestors leave.
    Rect seen;
    /// Where it must lie: the window, or the ground of a map, which scrolls.
    Rect room;
    /// The panel of the dialog that holds it, on screen, if one does.
    std::optional<Rect> panel;
    bool spills = false;
};

std::string className(const Node& node) {
    std::string name = typeName(typeid(node));
    constexpr std::string_view PLACED = "ink::Placed<";
    if (name.starts_with(PLACED)) name = name.substr(PLACED.size(), name.size() - PLACED.size() - 1);
    if (name.starts_with("ink::")) name.erase(0, 5);
    return name;
}

/// The classes from the window down to the text, leaving out the plain nodes between them.
std::string branch(const Node& window, const Node& node) {
    std::string path;
    for (const Node* above = node.parent(); above; above = above->parent()) {
        const std::string name = className(*above);
        if (name != "Node" || above == &window) path = path.empty() ? name : fmt::format("{} > {}", name, path);
        if (above == &window) break;
    }
    return path;
}

std::string box(const Rect& rect) {
    return fmt::format("({:.0f}, {:.0f}) {:.0f}x{:.0f}", rect.x, rect.y, rect.width, rect.height);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n") == std::string_view::npos;
}

/// Whether `inner` lies within `outer`, but for the tolerance.
bool within(const Rect& inner, const Rect& outer) {
    return inner.x >= outer.x - TOLERANCE && inner.y >= outer.y - TOLERANCE &&
           inner.right() <= outer.right() + TOLERANCE && inner.top() <= outer.top() + TOLERANCE;
}

bool overlap(const Rect& one, const Rect& other) {
    const Rect common = one.intersection(other);
    return common.width > TOLERANCE && common.height > TOLERANCE;
}

class Collector {
public:
    void walk(const Node& node, Rect room, std::optional<Rect> clip, std::optional<Rect> panel) {
        if (!node.isVisible() || node.opacity() == 0 || node.scaleX() == 0 || node.scaleY() == 0) return;
        // The names over figures may meet as the figures walk.
        if (dynamic_cast<const MapAvatar*>(&node) || dynamic_cast<const RoleName*>(&node)) return;

        if (const auto* dialog = dynamic_cast<const Dialog*>(&node)) panel = dialog->panel().screenBounds();
        if (const auto* map = dynamic_cast<const FigureMap*>(node.parent()); map && &map->ground() == &node) {
            room = node.screenBounds();
        }
        if (dynamic_cast<const ScrollingGround*>(&node)) room = node.screenBounds();
        add(node, room, clip, panel);
        if (node.clipsChildren()) {
            const Rect area = node.toScreenTransform()(node.clipArea());
            clip = clip ? clip->intersection(area) : area;
        }
        for (const Node* child : node.children()) walk(*child, room, clip, panel);
    }

    std::vector<ShownText> texts;

private:
    void add(const Node& node, const Rect& room, const std::optional<Rect>& clip, const std::optional<Rect>& panel) {
        Rect letters;
        bool spills = false;
        if (const auto* label = dynamic_cast<const Label*>(&node)) {
            if (isBlank(label->text()) || label->color().a == 0) return;
            letters = node.toScreenTransform()(label->letterArea());
            spills = label->spillsOutOfBox();
        } else if (dynamic_cast<const BitmapLabel*>(&node) && !isBlank(node.shownText())) {
            letters = node.screenBounds();
        } else {
            return;
        }
        const Rect seen = clip ? letters.intersection(*clip) : letters;
        if (seen.empty()) return;
        const std::string shown = node.shownText();
        texts.push_back({&node, shown, letters, seen, room, panel, spills});
    }
};

bool isDigit(char32_t letter) {
    return letter >= '0' && letter <= '9';
}

/// The words that Vietnamese writes with their number joined to them: a privilege level, a level, a multiple, a
/// server.
bool isJoinedByCustom(std::u32string_view word) {
    for (const std::u32string_view head : {U"VIP", U"V", U"Lv", U"LV", U"x", U"X", U"S"}) {
        if (word.size() > head.size() && word.starts_with(head) &&
            std::all_of(word.begin() + static_cast<std::ptrdiff_t>(head.size()), word.end(), isDigit)) {
            return true;
        }
    }
    return false;
}

/// The word, letters and digits, that holds the character at `at`.
std::u32string_view wordAround(std::u32string_view letters, std::size_t at) {
    const auto isWordPart = [](char32_t letter) { return isDigit(letter) || isLatinLetter(letter); };
    std::size_t start = at;
    while (start > 0 && isWordPart(letters[start - 1])) --start;
    std::size_t end = at;
    while (end < letters.size() && isWordPart(letters[end])) ++end;
    return letters.substr(start, end - start);
}

}  // namespace

std::optional<std::string> joinFault(std::string_view text) {
    const std::u32string letters = toCodePoints(text);
    const auto around = [&letters](std::size_t at) {
        const std::size_t start = at < 4 ? 0 : at - 4;
        return fmt::format("\"{}\"", toUtf8(std::u32string_view(letters).substr(start, at - start + 5)));
    };
    for (std::size_t at = 0; at + 1 < letters.size(); ++at) {
        const char32_t one = letters[at];
        const char32_t next = letters[at + 1];
        const bool digitMeetsLetter = (isLatinLetter(one) && isDigit(next)) || (isDigit(one) && isLatinLetter(next));
        if (digitMeetsLetter && !isJoinedByCustom(wordAround(letters, at))) {
            return fmt::format("runs a letter and a digit together at {}", around(at));
        }
        const bool betweenDigits = at > 0 && isDigit(letters[at - 1]) && isDigit(next);
        if ((one == ':' || one == ',') && !std::iswspace(static_cast<wint_t>(next)) && !betweenDigits) {
            return fmt::format("has no space after a {} at {}", one == ':' ? "colon" : "comma", around(at));
        }
        if (one == ' ' && (next == ',' || next == '.')) {
            return fmt::format("has a space before a {} at {}", next == ',' ? "comma" : "stop", around(at));
        }
    }
    return std::nullopt;
}

std::vector<std::string> joinFaults(const Node& window) {
    Collector collector;
    collector.walk(window, {{}, SCREEN}, std::nullopt, std::nullopt);
    std::vector<std::string> faults;
    for (const ShownText& text : collector.texts) {
        if (const auto fault = joinFault(text.text)) {
            faults.push_back(
                fmt::format("\"{}\" at {} in {} {}", text.text, box(text.letters), branch(window, *text.node), *fault));
        }
    }
    return faults;
}

std::vector<std::string> layoutFaults(const Node& window) {
    Collector collector;
    collector.walk(window, {{}, SCREEN}, std::nullopt, std::nullopt);
    const std::vector<ShownText>& texts = collector.texts;

    const auto named = [&window](const ShownText& text) {
        return fmt::format("\"{}\" at {} in {}", text.text, box(text.letters), branch(window, *text.node));
    };
    std::vector<std::string> faults;
    for (std::size_t one = 0; one < texts.size(); ++one) {
        const ShownText& text = texts[one];
        if (!within(text.seen, text.room)) {
            faults.push_back(named(text) + (text.room == Rect{{}, SCREEN} ? " lies outside the window"
                                                                          : " lies outside its map " + box(text.room)));
        }
        if (text.panel && !within(text.seen, *text.panel)) {
            faults.push_back(named(text) + " lies outside its panel " + box(*text.panel));
        }
        if (text.spills) {
            faults.push_back(named(text) + fmt::format(" spills out of its box {}", box(text.node->screenBounds())));
        }
        for (std::size_t other = one + 1; other < texts.size(); ++other) {
            if (overlap(text.seen, texts[other].seen)) {
                faults.push_back(named(text) + " overlaps " + named(texts[other]));
            }
        }
    }
    return faults;
}

}  // namespace ink::test
