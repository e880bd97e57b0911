#include "sandbox/art/Order.h"

#include <algorithm>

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

void Order::drawCaption(Canvas& canvas, Box box, Color fallback) const {
    if (caption.empty()) return;
    const Color color = this->color("pen", fallback);
    const auto lines = split(caption, '\n');
    const double lineHeight = box.h / static_cast<double>(lines.size());
    double size = std::min(number("size", lineHeight), lineHeight * 0.8);
    const double edge = std::clamp(size * 0.2, 1.6, 3.6);
    for (const std::string& fellow : fellows) {
        for (const std::string_view text : split(fellow, '\n'))
            size = std::min(size, canvas.largestSize(std::string(text), box.w - edge));
    }
    const double step = std::min(lineHeight, size * 1.35);
    Box line{box.x + edge / 2, box.centre().y - step * static_cast<double>(lines.size()) / 2, box.w - edge, step};
    for (const std::string_view text : lines) {
        canvas.text(std::string(text), line, size);
        if (color.r + color.g + color.b > 0.8) canvas.stroke(INK.alpha(0.92), edge);
        canvas.stroke(color, size * 0.025).shade({color.lighter(0.5), color, color.darker(0.08)});
        line.y += step;
    }
}

}  // namespace ink::sandbox::paint
