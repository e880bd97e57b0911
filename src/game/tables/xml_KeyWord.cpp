/*
 * Looks for banned words as plain, case-sensitive substrings, skipping empty entries. One function
 * reports the first entry in list order that occurs, wherever it stands in the text; the other
 * masks the entries one after another.
 */
#include "game/tables/xml_KeyWord.h"

#include "game/tables/Cell.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"

namespace ink {

const Table<List<std::string>> g_regexList{"xml_KeyWord", "g_regexList"};

const std::string* findBannedWord(std::string_view text) {
    // An empty entry would bar every text.
    for (const std::string& word : g_regexList) {
        if (!word.empty() && text.find(word) != std::string_view::npos) return &word;
    }
    return nullptr;
}

std::string maskBannedWords(std::string text) {
    for (const std::string& word : g_regexList) {
        // Each pass searches the text as the earlier passes left it, so what is already masked no
        // longer matches.
        if (!word.empty()) text = replaceAll(text, word, std::string(ink_stringLength(word), '*'));
    }
    return text;
}

}  // namespace ink
