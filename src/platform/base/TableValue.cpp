/*
 * Holds rule-table values and keeps the pairs of a table strictly sorted by key, with no key twice
 * and no nothing stored. The lookup by number and `set` rely on that order for their binary
 * search. A failed lookup gives a shared nothing value, which has no pairs, so a chain such as
 * t["a"]["b"] works where "a" is missing.
 */
#include "platform/base/TableValue.h"

#include <algorithm>

namespace ink {
namespace {

const TableValue& nothing() {
    static const TableValue value;
    return value;
}

bool isStrictlySorted(const std::vector<TablePair>& pairs) {
    // greater_equal also stops at equal neighbours, so a repeated key counts as unsorted and sends
    // the pairs through `set`.
    return std::ranges::adjacent_find(pairs, std::greater_equal{}, &TablePair::key) == pairs.end();
}

}  // namespace

TableValue::TableValue(double number) : content(number) {}
TableValue::TableValue(std::int64_t number) : content(static_cast<double>(number)) {}
TableValue::TableValue(int number) : content(static_cast<double>(number)) {}
TableValue::TableValue(std::string text) : content(std::move(text)) {}
TableValue::TableValue(const char* text) : content(std::string(text)) {}

TableValue TableValue::table() {
    TableValue result;
    result.content.emplace<std::vector<TablePair>>();
    return result;
}

TableValue TableValue::table(std::vector<TablePair> pairs) {
    TableValue result = table();
    const auto holdsNothing = [](const TablePair& pair) { return pair.value.isNothing(); };
    // Written modules are in order already, which keeps loading linear.
    if (isStrictlySorted(pairs) && std::ranges::none_of(pairs, holdsNothing)) {
        result.content = std::move(pairs);
        return result;
    }
    // Taken one by one, a later pair replaces an earlier one with its key, and a later nothing
    // removes it: a = 1 followed by a = nothing leaves no a.
    for (TablePair& pair : pairs) result.set(std::move(pair.key), std::move(pair.value));
    return result;
}

const std::vector<TablePair>& TableValue::pairs() const {
    static const std::vector<TablePair> none;
    const auto* held = std::get_if<std::vector<TablePair>>(&content);
    return held ? *held : none;
}

const TableValue& TableValue::operator[](std::string_view key) const {
    // Named fields live in small records, where a scan that compares lengths first beats a search.
    for (const TablePair& pair : pairs()) {
        const auto* name = std::get_if<std::string>(&pair.key);
        if (name && *name == key) return pair.value;
    }
    return nothing();
}

const TableValue& TableValue::operator[](std::int64_t key) const {
    const TableKey wanted = key;
    const auto found = std::ranges::lower_bound(pairs(), wanted, {}, &TablePair::key);
    return found != pairs().end() && found->key == wanted ? found->value : nothing();
}

TableValue& TableValue::set(TableKey key, TableValue value) {
    auto* held = std::get_if<std::vector<TablePair>>(&content);
    if (!held) throw TableError("only a table can hold pairs");

    // The first key not less than the new one: the pair to replace, or the place to insert before.
    // Inserting and erasing shift the pairs, so references from earlier lookups must not be kept
    // across a call.
    const auto place = std::ranges::lower_bound(*held, key, {}, &TablePair::key);
    const bool exists = place != held->end() && place->key == key;
    if (value.isNothing()) {
        if (exists) held->erase(place);
    } else if (exists) {
        place->value = std::move(value);
    } else {
        held->insert(place, {std::move(key), std::move(value)});
    }
    return *this;
}

TableValue& TableValue::merge(const TableValue& other) {
    // Merges the top level only: a table under a key replaces the whole table held there.
    for (const auto& [key, value] : other.pairs()) set(key, value);
    return *this;
}

bool TableValue::operator==(const TableValue& other) const {
    return content == other.content;
}

}  // namespace ink
