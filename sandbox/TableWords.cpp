/*
 * Translates table texts between the Chinese and Vietnamese editions. The first request for a
 * module reads both files, walks their trees in step and stores each differing pair in both
 * directions. Later requests search that store, which all callers share under one mutex.
 */
#include "sandbox/TableWords.h"

#include <map>
#include <mutex>

#include "game/tables/TableFolders.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/base/TableText.h"

namespace ink::sandbox {
namespace {

/// From each edition's text to the other's.
using Words = std::map<std::string, std::string, std::less<>>;

struct ModuleWords {
    Words toVietnamese, toChinese;
};

/// Both editions' modules come from one source and differ in their texts alone, so their trees pair up.
void pairTexts(const TableValue& chinese, const TableValue& vietnamese, ModuleWords& words) {
    if (chinese.text() && vietnamese.text()) {
        // Equal texts need no entry, as the lookup gives back a text it does not find.
        if (*chinese.text() == *vietnamese.text()) return;
        // The first pairing wins when one text is worded in several ways on the other side.
        words.toVietnamese.try_emplace(*chinese.text(), *vietnamese.text());
        words.toChinese.try_emplace(*vietnamese.text(), *chinese.text());
        return;
    }
    const auto& ours = chinese.pairs();
    const auto& theirs = vietnamese.pairs();
    // Entries are paired by position, so tables of different sizes are skipped whole and their
    // texts get no pairs from here.
    if (ours.size() != theirs.size()) return;
    for (std::size_t index = 0; index < ours.size(); ++index) {
        if (ours[index].key == theirs[index].key) pairTexts(ours[index].value, theirs[index].value, words);
    }
}

ModuleWords readWords(std::string_view module) {
    ModuleWords words;
    const std::string file = std::string(module) + std::string(TABLE_MODULE_EXTENSION);
    const auto chinese = readFile(packagedTables("zh") / file);
    const auto vietnamese = readFile(packagedTables("vi") / file);
    if (!chinese || !vietnamese) {
        logWarning("sandbox: {} is not in both editions' tables", module);
        // The empty result is kept by `tableWord` too, so the files are not read again and the
        // module's texts come back unchanged.
        return words;
    }
    const TableModule ours = readTableModule(*chinese, module);
    const TableModule theirs = readTableModule(*vietnamese, module);
    for (std::size_t index = 0; index < ours.size() && index < theirs.size(); ++index) {
        if (ours[index].name == theirs[index].name) pairTexts(ours[index].table, theirs[index].table, words);
    }
    return words;
}

}  // namespace

std::string tableWord(Edition edition, const TableBase& table, const std::string& text) {
    static std::mutex guard;
    static std::map<std::string, ModuleWords, std::less<>> modules;
    const std::scoped_lock lock(guard);
    auto held = modules.find(table.module());
    if (held == modules.end()) held = modules.emplace(std::string(table.module()), readWords(table.module())).first;
    // `edition` is the wanted wording, so the map is chosen by its target, not by the language of
    // `text`.
    const Words& words = edition == Edition::Vietnamese ? held->second.toVietnamese : held->second.toChinese;
    const auto found = words.find(text);
    return found == words.end() ? text : found->second;
}

}  // namespace ink::sandbox
