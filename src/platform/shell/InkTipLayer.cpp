#include "platform/shell/InkTipLayer.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/engine/Director.h"
#include "platform/engine/Palette.h"

namespace ink {
namespace {

constexpr int TIP_Z = 100;
constexpr double WIDEST_TEXT = 400;
constexpr double HIGHEST_TEXT = 160;
/// What a tip may hold, so that even a long text from a server or a service is laid out at once and stays legible
/// in the tip's box.
constexpr std::size_t MOST_CHARACTERS = 300;
constexpr std::size_t MOST_LINES = 8;
constexpr Size PADDING{20, 6};
constexpr double GAP = 2;
constexpr double READING_SECONDS_PER_LINE = 1.8;
constexpr double FADE_SECONDS = 0.4;
constexpr double RISE = 10;

/// The centre nearest to `center` at which a stretch of that length lies between 0 and `limit`.
double keptInside(double center, double length, double limit) {
    return std::clamp(center, length / 2, limit - length / 2);
}

}  // namespace

InkTipLayer& InkTipLayer::sharedTip() {
    Node& overlay = director().overlay();
    if (auto* layer = overlay.findChild<InkTipLayer>()) return *layer;
    return overlay.add<InkTipLayer>().z(TIP_Z);
}

void InkTipLayer::showText(std::string_view text, Color color, Point center) {
    showText(text, DEFAULT_FONT_SIZE, color, center);
}

void InkTipLayer::showText(std::string_view text, double fontSize, Color color, Point center) {
    show(std::make_unique<Label>(boundedText(text, MOST_CHARACTERS, MOST_LINES), fontSize, color), center);
}

void InkTipLayer::showColorLabel(std::vector<TextRun> parts, Point center) {
    std::size_t characters = MOST_CHARACTERS, lines = MOST_LINES;
    for (auto part = parts.begin(); part != parts.end(); ++part) {
        std::string bounded = boundedText(part->text, characters, lines);
        if (bounded != part->text) {
            part->text = std::move(bounded);
            parts.erase(part + 1, parts.end());
            break;
        }
        characters -= static_cast<std::size_t>(ink_stringLength(part->text));
        lines -= static_cast<std::size_t>(std::ranges::count(part->text, '\n'));
    }
    show(std::make_unique<Label>(std::move(parts)), center);
}

void InkTipLayer::show(std::unique_ptr<Label> label, Point center) {
    const std::string text = label->text();
    if (text.empty()) return;

    if (label->width() > WIDEST_TEXT) label->wrapped(WIDEST_TEXT, Align::Center);
    if (label->height() > HIGHEST_TEXT) label->boxed({WIDEST_TEXT, HIGHEST_TEXT});
    const Size size{label->width() + PADDING.width, label->height() + PADDING.height};
    const double seconds = READING_SECONDS_PER_LINE * static_cast<double>(label->layout().lines.size());

    center = {keptInside(center.x, size.width, SCREEN.width), keptInside(center.y, size.height, SCREEN.height)};
    // When the screen is full, or the room left of it would put the tip on a node kept clear, the oldest tips make
    // room.
    const auto crowded = [&] {
        const Point free = freePlace(center, size);
        return free.y < size.height / 2 || meetsKeptClear({free - size.center(), size});
    };
    while (crowded() && !children().empty()) children().front()->removeFromParent();
    std::optional<Rect> above;
    const Point place = freePlace(center, size, nullptr, &above);

    Node& tip = add<RoundedBox>(size, Palette::INK_WASH).at(place);
    tip.addChild(std::move(label)).at(size.center());
    tip.run(sequence(delay(seconds), spawn(fadeOut(FADE_SECONDS), moveBy(FADE_SECONDS, {0, RISE})), removeSelf()));
    if (above) liftOver(tip, *above);
    shown.emit(text);
}

void InkTipLayer::liftOver(const Node& newest, const Rect& area) {
    const Rect strip = newest.bounds();
    std::vector<Node*> column;
    for (Node* tip : children()) {
        const Rect box = tip->bounds();
        const bool sameColumn = box.x < strip.right() && strip.x < box.right();
        if (tip != &newest && sameColumn && box.top() > area.top()) column.push_back(tip);
    }
    // The lowest first: each stands on the one below it, which came after it.
    std::ranges::sort(column, {}, [](const Node* tip) { return tip->position().y; });
    double floor = strip.top();
    for (Node* tip : column) {
        const double lowest = floor + GAP + tip->height() / 2;
        if (tip->position().y < lowest) tip->setPosition({tip->position().x, lowest});
        floor = tip->bounds().top();
    }
    for (Node* tip : column) {
        if (tip->bounds().top() > SCREEN.height) tip->removeFromParent();
    }
}

void InkTipLayer::keepClearOf(const Node& node, Side side) {
    std::erase_if(keptClear, [](const Kept& kept) { return !kept.node; });
    keptClear.push_back({node, side});
    std::vector<Node*> tips = children();
    std::ranges::sort(tips, std::greater{}, [](const Node* tip) { return tip->position().y; });
    // The oldest first, so that one that goes above the node is lifted by those that came after it.
    for (Node* tip : tips) {
        if (tip->isRemoved()) continue;
        std::optional<Rect> above;
        tip->setPosition(freePlace(tip->position(), tip->size(), tip, &above));
        if (above) liftOver(*tip, *above);
    }
}

bool InkTipLayer::leavesRoom(const Kept& kept, Size size) {
    if (!kept.node || kept.node->isRemoved()) return false;
    // A node that a tip of this size fits neither above nor below, such as a box that fills the screen, it may cover.
    const Rect area = kept.node->screenBounds();
    return area.top() + GAP + size.height <= SCREEN.height || area.y - GAP - size.height >= 0;
}

bool InkTipLayer::meetsKeptClear(const Rect& box) const {
    return std::ranges::any_of(keptClear, [&box](const Kept& kept) {
        return leavesRoom(kept, box.size()) && kept.node->screenBounds().intersects(box);
    });
}

Point InkTipLayer::freePlace(Point center, Size size, const Node* self, std::optional<Rect>* above) const {
    std::vector<Rect> taken, over;
    for (const Node* tip : children()) {
        if (tip != self) taken.push_back(tip->bounds());
    }
    for (const Kept& kept : keptClear) {
        if (!leavesRoom(kept, size)) continue;
        const Rect area = kept.node->screenBounds();
        const bool fitsAbove = area.top() + GAP + size.height <= SCREEN.height;
        (kept.side == Side::Above && fitsAbove ? over : taken).push_back(area);
    }
    for (const Rect& area : over) {
        if (!area.intersects({center - size.center(), size})) continue;
        // Just above it: the tips that are there already make room by rising, so that the column reads from the top
        // in the order the tips came.
        if (above) *above = area;
        return {center.x, area.top() + GAP + size.height / 2};
    }
    std::ranges::sort(taken, std::greater{}, &Rect::top);
    for (const Rect& area : taken) {
        if (area.intersects({center - size.center(), size})) center.y = area.y - GAP - size.height / 2;
    }
    return center;
}

}  // namespace ink
