#pragma once

#include "converter/Element.h"

namespace ink::convert {

/// The members of `record` with `prefix` before each name, for sources that store a child's values flat.
TableValue prefixed(std::string_view prefix, const TableValue& record);

/// Nothing in place of a table without pairs, for sources that do not store empty lists.
TableValue unlessEmpty(TableValue table);

/// What `read` makes of the first child of that name, or nothing when there is none.
TableValue ifPresent(const Element& parent, std::string_view childName, const RowReader& read);
TableValue ifPresent(const Element& parent, std::string_view childName, std::string_view fields);

/// The children of the element at the end of a path of first children; none when the path breaks off.
Elements childrenBelow(const Element& parent, std::initializer_list<std::string_view> path);

/// A row per element under its value `key` as text.
TableValue mapByText(const Elements& elements, std::string_view key, const RowReader& readRow);

/// The children of all parents in document order: those of one name, or all when the name is empty.
Elements childrenOfAll(const Elements& parents, std::string_view name = {});

/// Every run of `pattern` in a text, from left to right.
std::vector<std::string> matchesOf(const std::string& text, const char* pattern);

/// Texts as a list from 1.
TableValue textList(const std::vector<std::string>& texts);

/// For rows that are a bare text: a named value, or the content text.
RowReader textOf(std::string_view value);
TableValue contentOf(const Element& element);

}  // namespace ink::convert
