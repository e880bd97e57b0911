#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Color.h"
#include "platform/base/List.h"

namespace ink {

/// By quality: white, blue, green, purple, orange, dark red, gold, white.
extern const List<Color, 0> ItemColorList;

/// A gang totem's colour, by the gang's relation to the lead role: none, allied, own, hostile.
extern const List<Color, 0> GangColorList;

/// For where a name has to show whatever its quality: an unknown one is white.
Color qualityColor(int quality);

/// The tier of an inner-force level: 0 up to level 10, 1 up to 20, and so on up to 4.
int InnerQuality(int innerForceLevel);
Color colorByInnerLevel(int innerForceLevel);

/// "0xff8000", or "#ff8000" for markup.
std::string colorToHex(Color color, bool forMarkup = false);

/// Reads six digits, bare or after "#" or "0x". Any other length gives red; nothing when they are not hexadecimal.
std::optional<Color> colorToccc3Type(std::string_view text);

}  // namespace ink
