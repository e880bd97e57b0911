#pragma once

#include "game/tables/Table.h"

namespace ink {

/// The words that names, chat lines and gang texts must not hold. They are plain substrings.
extern const Table<List<std::string>> g_regexList;

/// The first word of the list that the text holds, or null.
const std::string* findBannedWord(std::string_view text);

/// The text with a "*" for every character of a banned word.
std::string maskBannedWords(std::string text);

}  // namespace ink
