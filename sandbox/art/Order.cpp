#include "sandbox/art/Order.h"

#include <algorithm>
#include <optional>

#include "platform/base/Strings.h"

namespace ink::sandbox::paint {

std::string Order::oneOf(std::string_view name, Dice& chance) const {
    const std::string list = option(name);
    return std::string(chance.pick(split(list, ',')));
}

void Order::drawMotif(Canvas& canvas, Point centre, double size) const {
    if (option("motif").empty()) return;
    Dice chance = dice();
    const std::string name = oneOf("motif", chance);
    Tints tints;
    if (!option("tint").empty()) tints["tint"] = Color::parse(oneOf("tint", chance));
    motifs.draw(canvas, name, centre, size * number("scale", 1), tints, number("turn", 0));
}

namespace {

/// How much larger a caption's letters must come out on two lines before it is broken: a break that gains less reads
/// worse than the line it replaces.
constexpr double WORTH_A_BREAK = 1.15;

/// The size of a caption's letters and the width of the ink edge around them.
struct Fit {
    double size, edge;
};

}  // namespace

void Order::drawCaption(Canvas& canvas, Box box, Color fallback) const {
    if (caption.empty()) return;
    const Color color = this->color("pen", fallback);

    const auto fit = [&](const std::vector<std::string>& lines, bool evenLines) {
        const double lineHeight = box.h / static_cast<double>(lines.size());
        double size = std::min(number("size", lineHeight), lineHeight * 0.8);
        const double edge = std::clamp(size * 0.2, 1.6, 3.6);
        for (const std::string& fellow : fellows) {
            for (const std::string_view text : split(fellow, '\n'))
                size = std::min(size, canvas.largestSize(std::string(text), box.w - edge));
        }
        if (evenLines) {
            for (const std::string& text : lines) size = std::min(size, canvas.largestSize(text, box.w - edge));
        }
        return Fit{size, edge};
    };

    std::vector<std::string> lines;
    for (const std::string_view text : split(caption, '\n')) lines.emplace_back(text);
    Fit chosen = fit(lines, false);

    // A caption of several words that the box's width squeezes goes on two lines, broken at the blank that leaves the
    // longer half shortest, where its letters come out clearly larger on them: so the longer words of the Vietnamese
    // edition keep nearly the size of the Chinese ones in square and tall boxes, while a flat box keeps its one line.
    // Both lines share one size. Captions drawn at one size with their fellows keep the line they share.
    if (lines.size() == 1 && fellows.empty()) {
        const double asOneLine = std::min(chosen.size, canvas.largestSize(caption, box.w - chosen.edge));
        // The longer half is the one that fits the smaller size.
        const auto longerHalf = [&](const std::vector<std::string>& halves) {
            return std::min(canvas.largestSize(halves[0], box.w), canvas.largestSize(halves[1], box.w));
        };
        std::optional<std::vector<std::string>> best;
        for (std::size_t blank = caption.find(' '); blank != std::string::npos; blank = caption.find(' ', blank + 1)) {
            std::vector<std::string> halves{caption.substr(0, blank), caption.substr(blank + 1)};
            if (!best || longerHalf(halves) > longerHalf(*best)) best = std::move(halves);
        }
        if (best) {
            const Fit broken = fit(*best, true);
            if (broken.size > asOneLine * WORTH_A_BREAK) {
                lines = std::move(*best);
                chosen = broken;
            }
        }
    }

    const double lineHeight = box.h / static_cast<double>(lines.size());
    const double step = std::min(lineHeight, chosen.size * 1.35);
    Box line{box.x + chosen.edge / 2, box.centre().y - step * static_cast<double>(lines.size()) / 2,
             box.w - chosen.edge, step};
    for (const std::string& text : lines) {
        canvas.text(text, line, chosen.size);
        if (color.r + color.g + color.b > 0.8) canvas.stroke(INK.alpha(0.92), chosen.edge);
        canvas.stroke(color, chosen.size * 0.025).shade({color.lighter(0.5), color, color.darker(0.08)});
        line.y += step;
    }
}

}  // namespace ink::sandbox::paint
