/*
 * Loads the motifs as lists of text layers and interprets those layers anew at each drawing. The
 * constructor keeps only the layers that suit the edition. Drawing maps the square of 100 onto the
 * requested place and runs the layers in order, so later ones cover earlier ones. A layer either
 * draws another motif, sets a default colour, or traces a path on the canvas and then paints it.
 * Errors in a layer are rethrown with the motif's name in front.
 */
#include "sandbox/art/Motifs.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "platform/base/Strings.h"
#include "sandbox/art/SourceLines.h"

namespace ink::sandbox::paint {
namespace {

constexpr double SIDE = 100;

std::istream& operator>>(std::istream& input, Point& point) {
    return input >> point.x >> point.y;
}

/// Adds the path's mirror image about the middle of the square.
void mirrorPath(Canvas& canvas) {
    // The copy must be taken before the flip, because cairo hands out and takes in paths in the
    // current coordinates. Appended under the flipped ones, a point at x 30 lands at 70, beside
    // the original path. The copy belongs to the caller and has to be destroyed.
    cairo_path_t* path = cairo_copy_path(canvas.cairo());
    const Placed placed(canvas, {SIDE, 0});
    cairo_scale(canvas.cairo(), -1, 1);
    cairo_append_path(canvas.cairo(), path);
    cairo_path_destroy(path);
}

void traceStep(Canvas& canvas, char command, std::istream& input) {
    Point a, b, c;
    double radius = 0;
    std::string text;
    switch (command) {
        case 'M':
            input >> a;
            canvas.move(a);
            break;
        case 'L':
            input >> a;
            canvas.line(a);
            break;
        case 'Q':
            input >> a >> b;
            canvas.curve(a, b);
            break;
        case 'C':
            input >> a >> b >> c;
            cairo_curve_to(canvas.cairo(), a.x, a.y, b.x, b.y, c.x, c.y);
            break;
        case 'O':
            input >> a >> radius;
            canvas.circle(a, radius);
            break;
        case 'V':
            input >> a >> b;
            canvas.ellipse(a, b.x, b.y);
            break;
        case 'R':
            input >> a >> b >> radius;
            canvas.rect({a.x, a.y, b.x, b.y}, radius);
            break;
        case 'T':
            // The text ends at the next blank, so it is a single word; its box is a full side wide
            // and centred on the given x.
            input >> a >> radius >> text;
            canvas.text(text, {a.x - SIDE / 2, a.y, SIDE, 0}, radius);
            break;
        case 'Z': canvas.close(); break;
        case 'S': mirrorPath(canvas); break;
        default: input.setstate(std::ios::failbit);
    }
}

void trace(Canvas& canvas, std::istream& input) {
    char command = 0;
    for (char next = 0; input >> next;) {
        if (next >= 'A' && next <= 'Z') {
            command = next;
        } else {
            // More numbers repeat the last command; after a move they are lines.
            input.unget();
            if (command == 'M') command = 'L';
            // These two read no numbers, so repeating them would put the same character back
            // forever. Command 0 makes traceStep fail instead, as it does for a path that starts
            // with a number.
            if (command == 'Z' || command == 'S') command = 0;
        }
        traceStep(canvas, command, input);
        if (input.fail()) throw std::runtime_error("bad path");
    }
}

Color colorOf(std::string_view name, const Tints& tints) {
    // Suffixes stack and the last is applied last: "gold--" is darkened twice. A tint is looked up
    // before a colour of the same name.
    if (name.ends_with('-')) return colorOf(name.substr(0, name.size() - 1), tints).darker(0.3);
    if (name.ends_with('+')) return colorOf(name.substr(0, name.size() - 1), tints).lighter(0.4);
    const auto tint = tints.find(name);
    return tint != tints.end() ? tint->second : Color::parse(name);
}

/// Outlines thin as a motif grows, so that icons stay crisp and portraits delicate.
double outlineWidth(const Canvas& canvas) {
    Point step{1, 0};
    cairo_user_to_device_distance(canvas.cairo(), &step.x, &step.y);
    // On the device the width still grows, but only with the fourth root of the scale: 1.5 at
    // scale 1 and 3 at scale 16. The hypotenuse keeps a turned motif's width the same.
    return 1.5 / std::pow(std::hypot(step.x, step.y), 0.75);
}

}  // namespace

Motifs::Motifs(const std::filesystem::path& folder, Edition edition) {
    const std::string_view own = edition == Edition::Vietnamese ? "vi:" : "zh:";
    const std::string_view other = edition == Edition::Vietnamese ? "zh:" : "vi:";
    std::vector<std::string>* current = nullptr;
    forEachLine(folder, ".motif", [&](const std::string&, std::string line) {
        if (line.front() != ' ') {
            const auto colon = line.find(':');
            if (colon == line.npos) throw std::runtime_error("a motif starts with its name and a colon");
            // Indented lines that follow add to this motif. The pointer stays valid as the map
            // grows.
            current = &motifs[line.substr(0, colon)];
            if (!current->empty()) throw std::runtime_error("this motif is defined twice");
            line.erase(0, colon + 1);
        }
        if (!current) throw std::runtime_error("layers without a motif");
        for (std::string_view layer : split(line, ';')) {
            layer = trim(layer);
            if (layer.starts_with(other)) continue;
            if (layer.starts_with(own)) layer.remove_prefix(own.size());
            current->emplace_back(layer);
        }
    });
}

void Motifs::draw(Canvas& canvas, std::string_view name, Point centre, double size, const Tints& tints,
                  double degrees) const {
    const auto motif = motifs.find(name);
    if (motif == motifs.end()) throw std::runtime_error("unknown motif " + std::string(name));
    const Placed placed(canvas, centre, size / SIDE, degrees);
    cairo_translate(canvas.cairo(), -SIDE / 2, -SIDE / 2);
    // A copy, so that defaults set by this motif's layers reach the motifs nested in it but not
    // the caller.
    Tints own = tints;
    for (const std::string& layer : motif->second) {
        try {
            drawLayer(canvas, layer, own);
        } catch (const std::exception& error) {
            throw std::runtime_error("motif " + motif->first + ": " + error.what());
        }
    }
}

void Motifs::drawLayer(Canvas& canvas, const std::string& layer, Tints& tints) const {
    std::istringstream input(layer);
    std::string paint;
    if (!(input >> paint)) return;

    if (paint.front() == '+') {
        Point centre{SIDE / 2, SIDE / 2};
        // Values missing at the end keep these defaults: "+name 30 40" is centred there at full
        // size, unturned. Nesting must not lead back to the same motif, as nothing else ends the
        // recursion.
        double size = SIDE, degrees = 0;
        input >> centre >> size >> degrees;
        return draw(canvas, paint.substr(1), centre, size, tints, degrees);
    }
    if (const auto equals = paint.find('='); equals != paint.npos) {
        // Emplace leaves an existing entry alone, so the user's tint wins over the default. The
        // layer has to come before those that use the colour.
        tints.emplace(paint.substr(0, equals), Color::parse(paint.substr(equals + 1)));
        return;
    }

    trace(canvas, input);
    const auto mark = paint.find_first_of("!/");
    const Color color = colorOf(std::string_view(paint).substr(0, mark), tints);
    const std::string style = mark == paint.npos ? "" : paint.substr(mark);
    if (style.empty()) {
        canvas.stroke(INK, 2 * outlineWidth(canvas)).shade({color.lighter(0.22), color, color.darker(0.2)});
    } else if (style == "!") {
        canvas.fill(color);
    } else {
        // The number follows the last slash, so "ink/2" and "ink//2" both give 2. Two slashes add
        // an ink edge on either side: at scale 1 a stroke of 5 lies under one of 2.
        const double width = std::stod(style.substr(style.rfind('/') + 1));
        if (style.starts_with("//")) canvas.stroke(INK, width + 2 * outlineWidth(canvas));
        canvas.stroke(color, width);
    }
}

}  // namespace ink::sandbox::paint
