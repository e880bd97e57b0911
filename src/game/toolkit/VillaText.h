#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "game/state/VillaTexts.h"
#include "platform/engine/Label.h"

namespace ink {

/// An estate table's text as coloured runs, one list a line, with the placeholders filled by plain values
/// (`villaPieces`). What the markup does not colour is `plain`.
std::vector<std::vector<TextRun>> villaLines(std::string_view pattern, std::initializer_list<std::string> values = {},
                                             Color plain = Color::WHITE);

/// The lines stacked and centred, each at most `width` wide.
std::unique_ptr<Node> villaLabel(std::string_view pattern, std::initializer_list<std::string> values, double fontSize,
                                 double width, Color plain = Color::WHITE);

}  // namespace ink
