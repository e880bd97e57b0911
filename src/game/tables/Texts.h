#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/tables/Edition.h"
#include "platform/base/Files.h"
#include "platform/base/Numbers.h"
#include "platform/base/Signal.h"

namespace ink {

/// What fills a placeholder: a text, or a number in plain decimal.
struct TextValue {
    TextValue(std::string value) : text(std::move(value)) {}
    TextValue(std::string_view value) : text(value) {}
    TextValue(const char* value) : text(value) {}
    TextValue(std::integral auto value) : text(std::to_string(value)) {}
    TextValue(double value) : text(wholeOrNumber(value)) {}

    std::string text;

private:
    /// A whole number keeps all of its digits, with no exponent: "1000000000000000", not "1e+15".
    static std::string wholeOrNumber(double value);
};

using TextValues = std::initializer_list<TextValue>;

/// Puts the edition's table in force. The first of `folders` that has a readable one serves, so name the cache before
/// the app package. Throws when none has.
void loadTexts(Edition edition, const std::vector<Path>& folders);

/// Null when the table has no such key.
const std::string* findText(std::string_view key);

/// Tells of each lookup of a key that the table lacks.
extern Signal<std::string_view> textMissing;

/// The first value fills "{0}" and "#1#", the second "{1}" and "#2#", and so on. It is one pass: a value that looks
/// like a placeholder stays as it is, and so does a placeholder without a value.
std::string fillPlaceholders(std::string_view pattern, TextValues values);

/// A piece of a text that was cut at its placeholders.
struct TextPiece {
    static constexpr int WORDING = -1;

    std::string_view text;
    /// Which value belongs here, from 0.
    int valueIndex = WORDING;
};

/// For callers that show each value in a colour of its own. The pieces point into `pattern`.
std::vector<TextPiece> cutAtPlaceholders(std::string_view pattern);

/// The text of a key, or "nil" when the table lacks it.
std::string commonText(std::string_view key);

template <typename... Values>
std::string commonText(std::string_view key, const Values&... values) {
    return fillPlaceholders(commonText(key), {TextValue(values)...});
}

/// A text of a numbered family: `numberedText("chat.tip.msgRetType", code)`.
template <typename... Values>
std::string numberedText(std::string_view stem, std::int64_t number, const Values&... values) {
    return commonText(std::string(stem) + std::to_string(number), values...);
}

/// The key of the words for a refusal code that the server gave, in the family `stem` ("TOWER_ERROR_"). A code that
/// the table has no words for is told as an unknown error rather than as the lookup's "nil".
std::string refusalKey(std::string_view stem, std::int64_t code);

}  // namespace ink
