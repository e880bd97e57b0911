#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Color.h"

namespace ink {

/// A piece of an estate table's text: its words, and the colour that its markup gives, if any.
struct VillaPiece {
    std::string text;
    std::optional<Color> color;
};

/// The estate table's texts hold font colours and "<br>" breaks. Their placeholders are filled with plain values,
/// escaped first, so that a player's name or estate name cannot bring markup of its own. One list of pieces a line.
std::vector<std::vector<VillaPiece>> villaPieces(std::string_view pattern,
                                                 std::initializer_list<std::string> values = {});

/// The same as one line of words, for a tip.
std::string villaPlainText(std::string_view pattern, std::initializer_list<std::string> values = {});

}  // namespace ink
