#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "sandbox/art/Catalogue.h"
#include "sandbox/art/Dice.h"
#include "sandbox/art/Motifs.h"

namespace ink::sandbox::paint {

/// All that a recipe works from: the row, its caption in the edition's language, and the motif library.
struct Order {
    Row row;
    std::string caption;
    const Motifs& motifs;
    /// The captions drawn at one size with this one, its own among them; none where it takes the size that fits it.
    std::vector<std::string> fellows{};

    bool has(std::string_view name) const { return row.options.contains(name); }

    std::string option(std::string_view name, std::string_view fallback = {}) const {
        return has(name) ? row.options.find(name)->second : std::string(fallback);
    }
    double number(std::string_view name, double fallback) const {
        return has(name) ? std::stod(option(name)) : fallback;
    }
    Color color(std::string_view name, Color fallback) const {
        return has(name) ? Color::parse(option(name)) : fallback;
    }
    /// One entry of an option that lists several: "a,b,c".
    std::string oneOf(std::string_view name, Dice& chance) const;
    Dice dice() const { return Dice(option("seed", row.path)); }

    /// The entry of the table that the option names; an unknown name throws.
    template <class Table>
    const auto& choose(std::string_view name, std::string_view fallback, const Table& table) const {
        const auto found = table.find(option(name, fallback));
        if (found == table.end()) throw std::runtime_error("unknown " + std::string(name) + " " + option(name));
        return found->second;
    }

    /// Draws the row's `motif`, if any, in its `tint`.
    void drawMotif(Canvas& canvas, Point centre, double size) const;
    /// Letters the caption, if any, with an ink edge: as large as fits, or at most the row's `size`; with fellows, as
    /// large as the widest of them fits at its full height.
    void drawCaption(Canvas& canvas, Box box, Color fallback) const;
};

}  // namespace ink::sandbox::paint
