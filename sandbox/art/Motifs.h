#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/Edition.h"
#include "sandbox/art/Canvas.h"

namespace ink::sandbox::paint {

/// The colours that a motif leaves to its user, such as "tint" or "hair".
using Tints = std::map<std::string, Color, std::less<>>;

/// The line drawings of `content/art/motifs/`, each in a square of 100; docs/art.md describes the format. A layer may
/// be one edition's: its words, which the other edition writes in its own.
class Motifs {
public:
    Motifs(const std::filesystem::path& folder, Edition edition);

    bool has(std::string_view name) const { return motifs.contains(name); }
    /// Throws for a name that no file defines.
    void draw(Canvas& canvas, std::string_view name, Point centre, double size, const Tints& tints = {},
              double degrees = 0) const;

private:
    /// Draws one layer: a paint such as "gold" or "ink/2" and a path, or "+name" and a placement.
    void drawLayer(Canvas& canvas, const std::string& layer, Tints& tints) const;

    std::map<std::string, std::vector<std::string>, std::less<>> motifs;
};

}  // namespace ink::sandbox::paint
