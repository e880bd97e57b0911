#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Label.h"

namespace ink {

/// The estate table's texts hold font colours and "<br>" breaks. Their placeholders are filled with plain values,
/// escaped first, so that a player's name or estate name cannot bring markup of its own.
std::vector<std::vector<TextRun>> villaLines(std::string_view pattern, std::initializer_list<std::string> values = {},
                                             Color plain = Color::WHITE);

/// The same as one line of words, for a tip.
std::string villaPlainText(std::string_view pattern, std::initializer_list<std::string> values = {});

/// The lines stacked and centred, each at most `width` wide.
std::unique_ptr<Node> villaLabel(std::string_view pattern, std::initializer_list<std::string> values, double fontSize,
                                 double width, Color plain = Color::WHITE);

}  // namespace ink
