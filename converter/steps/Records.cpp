/*
 * Small building blocks that the steps combine to turn elements into table values. An empty value
 * or an empty list stands for a part that is absent, so callers can pass a result on without a
 * test. Row readers come in as functions; the helpers choose the elements they see and the keys of
 * the rows.
 */
#include "converter/steps/Records.h"

#include <regex>

namespace ink::convert {

TableValue prefixed(std::string_view prefix, const TableValue& record) {
    TableValue flat = TableValue::table();
    // The names must be text, as `std::get` throws for a numeric key. With the prefix "npc_",
    // `left` becomes `npc_left`.
    for (const auto& [name, value] : record.pairs()) flat.set(std::string(prefix) + std::get<std::string>(name), value);
    return flat;
}

TableValue unlessEmpty(TableValue table) {
    return table.pairs().empty() ? TableValue() : std::move(table);
}

TableValue ifPresent(const Element& parent, std::string_view childName, const RowReader& read) {
    const std::optional<Element> child = parent.optionalChild(childName);
    return child ? read(*child) : TableValue();
}

TableValue ifPresent(const Element& parent, std::string_view childName, std::string_view fields) {
    return ifPresent(parent, childName, [fields](const Element& child) { return child.record(fields); });
}

Elements childrenBelow(const Element& parent, std::initializer_list<std::string_view> path) {
    std::optional<Element> element = parent;
    for (const std::string_view name : path) {
        element = element->optionalChild(name);
        if (!element) return {};
    }
    // An empty path skips the loop and gives the parent's own children.
    return element->children();
}

TableValue mapByText(const Elements& elements, std::string_view key, const RowReader& readRow) {
    TableValue map = TableValue::table();
    for (const Element& element : elements) map.set(element.text(key), readRow(element));
    return map;
}

Elements childrenOfAll(const Elements& parents, std::string_view name) {
    Elements all;
    for (const Element& parent : parents) {
        const Elements children = name.empty() ? parent.children() : parent.children(name);
        // Parents with two and three children give five elements, those of the first parent in
        // front.
        all.insert(all.end(), children.begin(), children.end());
    }
    return all;
}

std::vector<std::string> matchesOf(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    // The iterator yields whole matches, not groups: "[0-9]+" in "3|14" gives "3" and "14". They
    // are copied into strings before `expression` ends.
    return {std::sregex_token_iterator(text.begin(), text.end(), expression), std::sregex_token_iterator()};
}

TableValue textList(const std::vector<std::string>& texts) {
    TableValue list = TableValue::table();
    std::int64_t position = 1;
    for (const std::string& text : texts) list.set(position++, text);
    return list;
}

RowReader textOf(std::string_view value) {
    // The reader holds only a view of the name, so the characters must outlive it, as those of a
    // literal do.
    return [value](const Element& element) { return TableValue(element.text(value)); };
}

TableValue contentOf(const Element& element) {
    return element.content();
}

}  // namespace ink::convert
