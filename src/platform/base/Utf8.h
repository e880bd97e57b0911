#pragma once

#include <string>
#include <string_view>

/// UTF-8 text by characters. A byte that belongs to no character counts as one replacement character.
namespace ink {

std::u32string toCodePoints(std::string_view text);
std::string toUtf8(std::u32string_view codePoints);

int ink_stringLength(std::string_view text);
/// `count` characters from character `start`, counted from 0.
std::string ink_subString(std::string_view text, int start, int count);

/// The longest start of `text` that fits into `maxBytes` and splits no character.
std::string_view cutToBytes(std::string_view text, std::size_t maxBytes);

/// At most `maxCharacters` characters on at most `maxLines` lines, ending in "…" where the text was cut: how a text
/// from outside is bounded before it is laid out. Only the bytes that so many characters can take are read.
std::string boundedText(std::string_view text, std::size_t maxCharacters, std::size_t maxLines);

}  // namespace ink
