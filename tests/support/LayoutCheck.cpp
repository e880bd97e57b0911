#include "tests/support/LayoutCheck.h"

#include <algorithm>
#include <cwctype>
#include <optional>
#include <typeinfo>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/screens/chat/ChatLineView.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/map/FigureMap.h"
#include "game/screens/map/MapAvatar.h"
#include "game/tables/Texts.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ScrollingGround.h"
#include "game/toolkit/Window.h"
#include "platform/base/Utf8.h"
#include "platform/engine/BitmapLabel.h"
#include "platform/engine/Director.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSlice.h"
#include "platform/engine/RoundedBox.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Sprite.h"
#include "sandbox/Sandbox.h"
#include "sandbox/art/Catalogue.h"
#include "tests/support/Target.h"

namespace ink::test {
namespace {

/// Less than this, in design units, is the rounding of a picture's edge rather than a fault.
constexpr double TOLERANCE = 1;
/// No text may be drawn smaller than this, in design units, however far it shrinks to fit: the smallest size that the
/// Chinese edition's shrunk texts come to, at which the marks over Vietnamese letters can still be told apart.
constexpr double SMALLEST_READABLE_SIZE = 6;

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
    /// The size that its letters are drawn at on screen, after any shrinking to fit, in design units; 0 for a text
    /// drawn as a picture.
    double drawnSize = 0;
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

/// The letters' box on screen of a text that shows, or nothing for any other node.
std::optional<Rect> lettersOf(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (isBlank(label->text()) || label->color().a == 0) return std::nullopt;
        return node.toScreenTransform()(label->letterArea());
    }
    if (dynamic_cast<const BitmapLabel*>(&node) && !isBlank(node.shownText())) return node.screenBounds();
    return std::nullopt;
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (above == &ancestor) return true;
    }
    return false;
}

template <class T>
const T* enclosing(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (const auto* found = dynamic_cast<const T*>(above)) return found;
    }
    return nullptr;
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
        const std::optional<Rect> letters = lettersOf(node);
        if (!letters) return;
        const Rect seen = clip ? letters->intersection(*clip) : *letters;
        if (seen.empty()) return;
        const auto* label = dynamic_cast<const Label*>(&node);
        double drawnSize = 0;
        if (label) {
            const Rect own = label->letterArea();
            drawnSize = own.height > 0 ? label->layout().fontSize * letters->height / own.height : 0;
        }
        texts.push_back(
            {&node, node.shownText(), *letters, seen, room, panel, label && label->spillsOutOfBox(), drawnSize});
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

namespace {

/// The fault that `faultOf` finds in each text under `window` that `judged` takes, each naming its text.
template <class Judged, class FaultOf>
std::vector<std::string> textFaults(const Node& window, Judged judged, FaultOf faultOf) {
    Collector collector;
    collector.walk(window, {{}, SCREEN}, std::nullopt, std::nullopt);
    std::vector<std::string> faults;
    for (const ShownText& text : collector.texts) {
        if (!judged(*text.node)) continue;
        if (const auto fault = faultOf(text.text)) {
            faults.push_back(
                fmt::format("\"{}\" at {} in {} {}", text.text, box(text.letters), branch(window, *text.node), *fault));
        }
    }
    return faults;
}

}  // namespace

std::vector<std::string> joinFaults(const Node& window) {
    return textFaults(
        window, [](const Node&) { return true; }, joinFault);
}

namespace {

/// The texts whose words name a count's unit: the currencies, the score and the gains of a reward.
constexpr std::string_view UNIT_KEYS[]{"common.label.gold",     "common.label.money",      "MARKET_5",
                                       "dailytask.label.score", "common.label.exp",        "common.label.xiuwei",
                                       "common.label.prestige", "common.label.antecedent", "common.label.stamina"};

/// The words of a number that the Vietnamese edition writes after its digits: "2 vạn", "3 triệu".
bool isNumberWord(std::u32string_view word) {
    for (const std::string_view key : {"estate.label.wan", "common.label.qianwan"}) {
        std::u32string worded = toCodePoints(commonText(key));
        std::erase_if(worded, [](char32_t letter) { return letter == ' ' || isDigit(letter); });
        if (!worded.empty() && word == worded) return true;
    }
    return false;
}

/// Whether `word` is a count: digits, perhaps signed and grouped. "hiến*7" is no count but a caption with its own
/// value, as in a row of gains "Cống hiến*7 Điểm tàn quyển*4".
bool isCount(std::u32string_view word) {
    if (!word.empty() && std::u32string_view(U"+-×").find(word.front()) != std::u32string_view::npos)
        word.remove_prefix(1);
    return !word.empty() && isDigit(word.back()) &&
           std::ranges::all_of(word, [](char32_t letter) { return isDigit(letter) || letter == ',' || letter == '.'; });
}

/// Whether the words before `at`, up to the space before it, are a number: its digits, or them and a number word.
bool followsNumber(std::u32string_view letters, std::size_t at) {
    const auto wordBefore = [&letters](std::size_t end) {
        std::size_t start = end;
        while (start > 0 && letters[start - 1] != ' ') --start;
        return std::pair{letters.substr(start, end - start), start};
    };
    if (at < 2 || letters[at - 1] != ' ') return false;
    auto [word, start] = wordBefore(at - 1);
    if (!word.empty() && isNumberWord(word) && start >= 2 && letters[start - 1] == ' ')
        word = wordBefore(start - 1).first;
    return isCount(word);
}

}  // namespace

std::optional<std::string> unitCaseFault(std::string_view text) {
    const std::u32string letters = toCodePoints(text);
    for (const std::string_view key : UNIT_KEYS) {
        const std::string caption = commonText(key);
        const std::u32string unit =
            toCodePoints(caption.substr(std::min(caption.find_first_not_of(' '), caption.size())));
        if (unit.empty() || uncapitalized(caption) == caption) continue;
        for (std::size_t at = letters.find(unit); at != std::u32string::npos; at = letters.find(unit, at + 1)) {
            const std::size_t end = at + unit.size();
            if (end < letters.size() && isLatinLetter(letters[end])) continue;
            // A caption before a value of its own, as in a row of rewards "Kinh nghiệm +90 Bạc +510", is no unit.
            const std::size_t next = letters.find_first_not_of(U' ', end);
            if (next != std::u32string::npos &&
                std::u32string_view(U"+*×:").find(letters[next]) != std::u32string_view::npos)
                continue;
            if (next != std::u32string::npos && isDigit(letters[next])) continue;
            if (followsNumber(letters, at)) {
                return fmt::format("writes the unit \"{}\" with a capital after its number", toUtf8(unit));
            }
        }
    }
    return std::nullopt;
}

std::vector<std::string> unitCaseFaults(const Node& window) {
    return textFaults(
        window, [](const Node&) { return true; }, unitCaseFault);
}

namespace {

/// The wide marks of Chinese punctuation, which Vietnamese writes with the alphabet's.
constexpr std::u32string_view WIDE_MARKS = U"，。、：！？（）【】～";

bool isChineseCharacter(char32_t letter) {
    return (letter >= 0x3400 && letter <= 0x4DBF) || (letter >= 0x4E00 && letter <= 0x9FFF) ||
           (letter >= 0xF900 && letter <= 0xFAFF) || (letter >= 0x20000 && letter <= 0x3134F);
}

/// What a player wrote himself, which stands as he wrote it: a line of chat, in the chat window or beside the chat
/// button, and what he types into a box.
bool isPlayersOwn(const Node& node) {
    return enclosing<ChatLineView>(node) != nullptr || enclosing<ChatMapLayer>(node) != nullptr ||
           enclosing<EditBox>(node) != nullptr;
}

}  // namespace

std::optional<std::string> scriptFault(std::string_view text) {
    for (const char32_t letter : toCodePoints(text)) {
        if (isChineseCharacter(letter)) {
            return fmt::format("shows the Chinese character \"{}\"", toUtf8(std::u32string(1, letter)));
        }
        if (WIDE_MARKS.find(letter) != std::u32string_view::npos) {
            return fmt::format("shows the wide mark \"{}\" of Chinese", toUtf8(std::u32string(1, letter)));
        }
    }
    return std::nullopt;
}

std::vector<std::string> scriptFaults(const Node& window) {
    return textFaults(
        window, [](const Node& node) { return !isPlayersOwn(node); }, scriptFault);
}

namespace {

/// A node as it is drawn.
struct DrawnNode {
    const Node* node;
    /// Its rectangle on screen, as far as its clipping ancestors leave it.
    Rect seen;
    /// That of its branch, from 0 to 1.
    double opacity;
    /// What its clipping ancestors leave of the screen, if they clip.
    std::optional<Rect> clip;
};

/// Every node that shows, in the order that the renderer draws them.
class DrawingOrder {
public:
    void walk(const Node& node, std::optional<Rect> clip, double opacity) {
        if (!node.isVisible() || node.opacity() == 0 || node.scaleX() == 0 || node.scaleY() == 0) return;
        opacity *= node.opacity() / 255.0;
        if (node.clipsChildren()) {
            const Rect area = node.toScreenTransform()(node.clipArea());
            clip = clip ? clip->intersection(area) : area;
        }
        const std::vector<Node*> children = node.children();
        std::size_t next = 0;
        for (; next < children.size() && children[next]->zOrder() < 0; ++next) walk(*children[next], clip, opacity);
        const Rect bounds = node.screenBounds();
        nodes.push_back({&node, clip ? bounds.intersection(*clip) : bounds, opacity, clip});
        for (; next < children.size(); ++next) walk(*children[next], clip, opacity);
    }

    std::vector<DrawnNode> nodes;
};

/// Where a point of a picture stretched in the middle comes from in the picture, along one side: the corners keep
/// their size, and the middle stands for all that lies between them.
double slicedAt(double at, double length, double pictureLength) {
    const double corner = pictureLength / 3;
    if (at < corner) return at;
    if (at > length - corner) return pictureLength - (length - at);
    return pictureLength / 2;
}

/// Whether the picture of `sprite` is at least half opaque at that point of the screen.
bool spritePaints(const Sprite& sprite, Point onScreen) {
    const SpriteFrame& frame = sprite.frame();
    if (!frame.texture) return false;
    const Point local = sprite.toScreenTransform().inverse()(onScreen);
    const Size size = sprite.size();
    if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
    const Point inFrame =
        dynamic_cast<const NineSlice*>(&sprite)
            ? Point{slicedAt(local.x, size.width, frame.size.width), slicedAt(local.y, size.height, frame.size.height)}
            : Point{local.x * frame.size.width / size.width, local.y * frame.size.height / size.height};
    if (!frame.trimmed.contains(inFrame)) return false;
    const Point pixel = frame.toTexture()(inFrame);
    return frame.texture->pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a >= 128;
}

/// Whether what the node draws itself, not its children, is at least half opaque at that point of the screen.
bool paints(const DrawnNode& drawn, Point onScreen) {
    const Node& node = *drawn.node;
    if (node.color().a * drawn.opacity < 128 || !drawn.seen.contains(onScreen)) return false;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) return spritePaints(*sprite, onScreen);
    if (dynamic_cast<const RoundedBox*>(&node) || dynamic_cast<const ColorLayer*>(&node)) return true;
    if (const std::optional<Rect> letters = lettersOf(node)) return letters->contains(onScreen);
    return false;
}

/// How much of `area` the node paints over, in square units, sampled every half unit: of all of it, or of what
/// `under` paints there.
double paintedOver(const DrawnNode& drawn, const Rect& area, const DrawnNode* under = nullptr) {
    constexpr double STEP = 0.5;
    // A picture that only meets the text's edge is the rounding of its place.
    const Rect common = area.intersection(drawn.seen);
    if (common.width <= TOLERANCE || common.height <= TOLERANCE) return 0;
    int covered = 0;
    for (double y = common.y + STEP / 2; y < common.top(); y += STEP) {
        for (double x = common.x + STEP / 2; x < common.right(); x += STEP) {
            covered += paints(drawn, {x, y}) && (!under || paints(*under, {x, y})) ? 1 : 0;
        }
    }
    return covered * STEP * STEP;
}

/// More than this many square units of a text under something else is seen as covered.
constexpr double COVERED_AREA = 2;
/// A line no thicker than this across a text strikes it through, as an old price is.
constexpr double STRIKE_THICKNESS = 3;

/// A figure on a map or a board: a player's, or an NPC's, with the name over it.
bool isFigure(const Node& node) {
    if (dynamic_cast<const MapAvatar*>(&node)) return true;
    const std::string name = className(node);
    return name.find("Npc") != std::string::npos || name.find("NPC") != std::string::npos;
}

/// A name over a walking figure, which the check of a window leaves out.
bool isFigureName(const Node& node) {
    return enclosing<MapAvatar>(node) != nullptr || enclosing<RoleName>(node) != nullptr;
}

const Node* enclosingFigure(const Node& node) {
    for (const Node* above = &node; above; above = above->parent()) {
        if (isFigure(*above)) return above;
    }
    return nullptr;
}

/// A picture over the head of a figure, wholly above its box: the sign and the bubble over a function NPC, the plate of
/// its name, a player's titles and life bar. Like the name, it must stay clear of all that lies over the map.
bool isSignOverHead(const DrawnNode& drawn) {
    const auto* picture = dynamic_cast<const Sprite*>(drawn.node);
    if (!picture || !picture->hasPicture() || drawn.seen.empty()) return false;
    const Node* figure = enclosingFigure(*drawn.node);
    return figure && figure != drawn.node && drawn.node->screenBounds().y >= figure->screenBounds().top() - TOLERANCE;
}

/// What may be drawn over a text on purpose: an effect's animation that plays over a button or a figure to draw the
/// eye, a stamp, and a line that strikes a text through.
bool isMeantToLieOver(const DrawnNode& drawn) {
    // The stamps over a good that is sold out and over a reward that has been claimed.
    constexpr std::string_view STAMPS[] = {"UI/ui_4_143.png", "UI/osr_won.png"};
    const std::string picture = drawn.node->picturePath();
    if (picture.starts_with("Effect/") || std::ranges::find(STAMPS, picture) != std::end(STAMPS)) return true;
    return drawn.seen.height <= STRIKE_THICKNESS;
}

std::string located(const Node& window, const Node& node, const Rect& where) {
    const std::string name = className(node);
    const std::string path = branch(window, node);
    const std::string shown = node.shownText().empty() ? node.picturePath() : node.shownText();
    return fmt::format("{}{} at {} in {}", name, shown.empty() ? "" : " \"" + shown + "\"", box(where),
                       path.empty() ? "the scene" : path);
}

/// The smallest of the rectangles that holds the point, if any does.
std::optional<Rect> smallestHolding(const std::vector<Rect>& rectangles, Point point) {
    std::optional<Rect> found;
    for (const Rect& each : rectangles) {
        if (each.contains(point) && (!found || each.width * each.height < found->width * found->height)) found = each;
    }
    return found;
}

/// Less than this between a text and the side of its cell or button, in design units, and the letters touch the
/// border of its picture.
constexpr double EDGE_MARGIN = 3;
/// No cell or button larger than this on either side is the icon of an item or a place.
constexpr double ICON_SIDE = 60;

/// A picture of its own, or one among its children, as a button's face may be built.
bool hasPicture(const Node& node) {
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->hasPicture()) return true;
    return std::ranges::any_of(node.children(), [](const Node* child) { return hasPicture(*child); });
}

class EdgeWalk {
public:
    explicit EdgeWalk(const Node& window) : window(window) {}

    void walk(const Node& node, std::vector<Rect> backdrops, std::optional<Rect> clip, std::optional<Rect> panel) {
        if (!node.isVisible() || node.opacity() == 0 || node.scaleX() == 0 || node.scaleY() == 0) return;
        if (dynamic_cast<const MapAvatar*>(&node) || dynamic_cast<const RoleName*>(&node)) return;
        if (const auto* dialog = dynamic_cast<const Dialog*>(&node)) panel = dialog->panel().screenBounds();
        if (const auto* button = dynamic_cast<const Button*>(&node)) {
            // A button that shows no picture of its own is only its text, or an area over others.
            const Node* face = button->face(Face::Normal);
            if (face && hasPicture(*face)) backdrops.push_back(face->screenBounds());
        }
        check(node, backdrops, clip);
        if (node.clipsChildren()) {
            const Rect area = node.toScreenTransform()(node.clipArea());
            clip = clip ? clip->intersection(area) : area;
        }
        for (const Node* child : node.children()) {
            walk(*child, backdrops, clip, panel);
            if (isCell(*child, panel)) backdrops.push_back(child->screenBounds());
        }
    }

    std::vector<std::string> faults;

private:
    /// A stretched picture that some texts lie on: not the window's panel, nor as large as one.
    static bool isCell(const Node& node, const std::optional<Rect>& panel) {
        if (!dynamic_cast<const NineSlice*>(&node) || !node.isVisible() || node.opacity() == 0) return false;
        const Rect bounds = node.screenBounds();
        if (panel && bounds == *panel) return false;
        return bounds.width * bounds.height < SCREEN.width * SCREEN.height / 4;
    }

    void check(const Node& node, const std::vector<Rect>& backdrops, const std::optional<Rect>& clip) {
        const std::optional<Rect> letters = lettersOf(node);
        if (!letters || (clip && !within(*letters, *clip))) return;
        const std::optional<Rect> cell = smallestHolding(backdrops, letters->center());
        // The icon of an item or a place carries its count, level or flag in its corners.
        if (!cell || (cell->width <= ICON_SIDE && cell->height <= ICON_SIDE)) return;
        if (letters->x < cell->x + EDGE_MARGIN || letters->right() > cell->right() - EDGE_MARGIN) {
            faults.push_back(fmt::format("\"{}\" at {} in {} reaches the edge of its cell or button {}",
                                         node.shownText(), box(*letters), branch(window, node), box(*cell)));
        }
    }

    const Node& window;
};

/// Whether the picture is lettering, a caption or a title, as the catalogue of the pictures draws it.
bool isLettering(const std::string& path) {
    static const sandbox::paint::Catalogue catalogue(sandbox::contentFolder() / "art");
    const std::optional<sandbox::paint::Row> row = catalogue.find(path);
    return row && (row->recipe == "caption" || row->recipe == "title");
}

/// The lettering pictures on the buttons under a window, each held to the face of the nearest button that holds it.
class LetteringWalk {
public:
    explicit LetteringWalk(const Node& window) : window(window) {}

    void walk(const Node& node, std::optional<Rect> face, std::optional<Rect> clip) {
        if (!node.isVisible() || node.opacity() == 0 || node.scaleX() == 0 || node.scaleY() == 0) return;
        const Node* ownFace = nullptr;
        if (const auto* button = dynamic_cast<const Button*>(&node)) {
            // A button that shows no picture of its own is only what it holds.
            ownFace = button->face(Face::Normal);
            face = ownFace && hasPicture(*ownFace) ? std::optional(ownFace->screenBounds()) : std::nullopt;
        }
        if (face) check(node, *face, clip);
        if (node.clipsChildren()) {
            const Rect area = node.toScreenTransform()(node.clipArea());
            clip = clip ? clip->intersection(area) : area;
        }
        for (const Node* child : node.children()) {
            // The faces are the button itself.
            if (child != ownFace) walk(*child, face, clip);
        }
    }

    std::vector<std::string> faults;

private:
    void check(const Node& node, const Rect& face, const std::optional<Rect>& clip) {
        const auto* picture = dynamic_cast<const Sprite*>(&node);
        if (!picture || !picture->hasPicture() || !isLettering(picture->picturePath())) return;
        const Rect bounds = node.screenBounds();
        const DrawnNode drawn{&node, clip ? bounds.intersection(*clip) : bounds, 1, clip};
        if (drawn.seen.empty()) return;
        // Its letters, where they paint beyond the face on any side.
        const Rect& seen = drawn.seen;
        const Rect beyond[] = {{seen.x, seen.y, face.x - seen.x, seen.height},
                               {face.right(), seen.y, seen.right() - face.right(), seen.height},
                               {seen.x, seen.y, seen.width, face.y - seen.y},
                               {seen.x, face.top(), seen.width, seen.top() - face.top()}};
        // Sampled every half unit, however thin the strip: a caption one unit too wide is seen at both edges.
        constexpr double STEP = 0.5;
        double spilled = 0;
        for (const Rect& side : beyond) {
            for (double y = side.y + STEP / 2; y < side.top(); y += STEP) {
                for (double x = side.x + STEP / 2; x < side.right(); x += STEP) {
                    spilled += paints(drawn, {x, y}) ? STEP * STEP : 0;
                }
            }
        }
        if (spilled > COVERED_AREA) {
            faults.push_back(fmt::format("{} spills out of its button {}", located(window, node, bounds), box(face)));
        }
    }

    const Node& window;
};

}  // namespace

std::vector<std::string> coverFaults(const Node& window, const std::vector<const Node*>& drawn) {
    DrawingOrder order;
    for (const Node* tree : drawn) order.walk(*tree, std::nullopt, 1);
    const std::vector<DrawnNode>& nodes = order.nodes;

    std::vector<std::string> faults;
    for (std::size_t at = 0; at < nodes.size(); ++at) {
        const Node& text = *nodes[at].node;
        if (!isWithin(text, window)) continue;
        std::optional<Rect> letters = lettersOf(text);
        // A sign over a figure's head is seen where its picture paints.
        const DrawnNode* sign = !letters && isSignOverHead(nodes[at]) ? &nodes[at] : nullptr;
        if (sign) letters = sign->node->screenBounds();
        if (!letters) continue;
        const Rect shown = nodes[at].clip ? letters->intersection(*nodes[at].clip) : *letters;
        if (shown.empty()) continue;
        const Node* figure = enclosingFigure(text);
        const auto lying = [&](const Node& over, const Rect& where) {
            const std::string under =
                sign ? located(window, text, *letters) + " over a figure"
                     : fmt::format("\"{}\" at {} in {}", text.shownText(), box(*letters), branch(window, text));
            return fmt::format("{} lies under {}", under, located(window, over, where));
        };
        std::vector<std::string> found;
        bool behindAWindow = false;
        for (std::size_t later = at + 1; later < nodes.size() && !behindAWindow; ++later) {
            const Node& over = *nodes[later].node;
            if (isWithin(text, over)) continue;
            if (over.isModal()) {
                behindAWindow = true;
                continue;
            }
            // Figures walk in front of each other's names; and a window's own texts meet each other's letters in the
            // check of the window.
            if (figure && enclosingFigure(over)) continue;
            if (const std::optional<Rect> overLetters = lettersOf(over); overLetters && isWithin(over, window)) {
                // The check of the window leaves the names over figures out, and sees no signs: a name or a sign
                // that meets one of its texts is found here.
                const bool meets = sign ? paintedOver(nodes[later], shown, sign) > COVERED_AREA
                                        : isFigureName(text) != isFigureName(over) && overlap(shown, *overLetters);
                if (meets) found.push_back(lying(over, *overLetters));
                continue;
            }
            if (isMeantToLieOver(nodes[later])) continue;
            if (paintedOver(nodes[later], shown, sign) > COVERED_AREA) found.push_back(lying(over, nodes[later].seen));
        }
        if (!behindAWindow) faults.insert(faults.end(), found.begin(), found.end());
    }
    return faults;
}

std::vector<const Node*> drawingOrder(const Node& tree) {
    DrawingOrder order;
    order.walk(tree, std::nullopt, 1);
    std::vector<const Node*> nodes;
    nodes.reserve(order.nodes.size());
    for (const DrawnNode& drawn : order.nodes) nodes.push_back(drawn.node);
    return nodes;
}

std::vector<std::string> edgeFaults(const Node& window) {
    EdgeWalk walk(window);
    walk.walk(window, {}, std::nullopt, std::nullopt);
    return walk.faults;
}

std::vector<std::string> letteringFaults(const Node& window) {
    LetteringWalk walk(window);
    walk.walk(window, std::nullopt, std::nullopt);
    return walk.faults;
}

std::vector<std::string> figureNameFaults(const Node& window) {
    struct Name {
        const MapAvatar* figure;
        const Node* node;
        Rect letters;
    };
    std::vector<Name> names;
    /// The titles over the figures' heads, which are pictures: they count where they paint.
    std::vector<std::pair<const MapAvatar*, DrawnNode>> titles;
    DrawingOrder order;
    order.walk(window, std::nullopt, 1);
    for (const DrawnNode& drawn : order.nodes) {
        const MapAvatar* figure = enclosing<MapAvatar>(*drawn.node);
        if (!figure) continue;
        if (isSignOverHead(drawn) && drawn.node->picturePath().starts_with("Effect/")) {
            titles.emplace_back(figure, drawn);
            continue;
        }
        const std::optional<Rect> letters = lettersOf(*drawn.node);
        if (!letters) continue;
        const Rect shown = drawn.clip ? letters->intersection(*drawn.clip) : *letters;
        if (!shown.empty()) names.push_back({figure, drawn.node, shown});
    }
    std::vector<std::string> faults;
    for (std::size_t one = 0; one < names.size(); ++one) {
        for (std::size_t other = one + 1; other < names.size(); ++other) {
            if (names[one].figure == names[other].figure || !overlap(names[one].letters, names[other].letters)) {
                continue;
            }
            faults.push_back(fmt::format("\"{}\" at {} over one figure overlaps \"{}\" at {} over another",
                                         names[one].node->shownText(), box(names[one].letters),
                                         names[other].node->shownText(), box(names[other].letters)));
        }
        for (const auto& [figure, title] : titles) {
            if (figure == names[one].figure || paintedOver(title, names[one].letters) <= COVERED_AREA) continue;
            faults.push_back(fmt::format("\"{}\" at {} over one figure overlaps the title {} at {} over another",
                                         names[one].node->shownText(), box(names[one].letters),
                                         title.node->picturePath(), box(title.seen)));
        }
    }
    return faults;
}

namespace {

/// The count in the corner of an item's icon, which shrinks with the icon where a list shows it small: its digits stay
/// plain at any size.
bool isIconCount(const Node& node) {
    const std::string text = node.shownText();
    return enclosing<QualityFrame>(node) != nullptr &&
           std::ranges::all_of(text, [](char letter) { return isDigit(static_cast<char32_t>(letter)); });
}

}  // namespace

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
        } else if (text.drawnSize > 0 && text.drawnSize < SMALLEST_READABLE_SIZE - 0.01 && !isIconCount(*text.node)) {
            faults.push_back(named(text) + fmt::format(" is drawn at size {:.1f}, below the smallest readable {:.0f}",
                                                       text.drawnSize, SMALLEST_READABLE_SIZE));
        }
        for (std::size_t other = one + 1; other < texts.size(); ++other) {
            if (overlap(text.seen, texts[other].seen)) {
                faults.push_back(named(text) + " overlaps " + named(texts[other]));
            }
        }
    }
    // A window darkens what lies behind it once: a second shade beneath it shows the screen under it near black.
    const auto isShade = [](const Node* child) {
        return dynamic_cast<const ColorLayer*>(child) && child->zOrder() < 0 && child->color().a > 0 &&
               child->size() == SCREEN;
    };
    if (const auto shades = std::ranges::count_if(window.children(), isShade); shades > 1) {
        faults.push_back(fmt::format("the window darkens the screen behind it {} times over", shades));
    }
    return faults;
}

std::vector<std::string> allLayoutFaults(const Node& window) {
    std::vector<std::string> faults = layoutFaults(window);
    for (auto found : {coverFaults(window, {&runningScene(), &director().overlay()}), edgeFaults(window),
                       letteringFaults(window), figureNameFaults(window)}) {
        faults.insert(faults.end(), found.begin(), found.end());
    }
    if (writesWordsApart()) {
        for (auto found : {joinFaults(window), unitCaseFaults(window), scriptFaults(window)}) {
            faults.insert(faults.end(), found.begin(), found.end());
        }
    }
    return faults;
}

}  // namespace ink::test
