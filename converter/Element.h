#pragma once

#include <functional>
#include <optional>

#include "platform/base/TableValue.h"

namespace pugi {
struct xml_node_struct;
}

namespace ink::convert {

class XmlConfigStore;
class Element;

using Elements = std::vector<Element>;

/// An element of an XML source. A value that it lacks reads as the empty text; a missing child is an
/// error that names the file and the element. Texts arrive in the language of the run.
class Element {
public:
    Element(XmlConfigStore& owner, pugi::xml_node_struct* xmlNode) : store(&owner), node(xmlNode) {}

    std::string_view name() const;

    /// The leading whole number of a value, or 0: "0.07" reads 0.
    std::int64_t integer(std::string_view value) const;
    /// The leading decimal number of a value in single precision, or 0.
    double real(std::string_view value) const;
    /// The whole value as a number, or nothing.
    TableValue number(std::string_view value) const;
    std::string text(std::string_view value) const;
    /// The text inside the element, white space included.
    std::string content() const;

    /// The first child of that name.
    Element child(std::string_view childName) const;
    std::optional<Element> optionalChild(std::string_view childName) const;
    Elements children() const;
    Elements children(std::string_view childName) const;

    /// A record of the values that `fields` lists, separated by blanks: "id name:text modelID=model:text".
    /// A field is `[stored=]value[:reading]`; the value "." is the content text. The readings are
    /// integer (the default), real, number, text, line (text without line breaks) and digits (a digit list).
    TableValue record(std::string_view fields) const;

    /// The root of another source, for the few steps that read two.
    Element source(std::string_view sourceName) const;

    /// Stops the run with an error that names the file and this element.
    [[noreturn]] void fail(std::string_view problem) const;

private:
    std::string_view untranslated(std::string_view value) const;
    std::string untranslatedContent() const;
    TableValue read(std::string_view value, std::string_view reading) const;

    XmlConfigStore* store;
    pugi::xml_node_struct* node;
};

using RowReader = std::function<TableValue(const Element&)>;

/// A row per element under its value `key` as integer. A later row replaces an earlier one.
TableValue mapOf(const Elements& elements, std::string_view key, const RowReader& readRow);
TableValue mapOf(const Elements& elements, std::string_view key, std::string_view fields);

/// A row per element in document order, counted from `first`.
TableValue listOf(const Elements& elements, const RowReader& readRow, int first = 1);
TableValue listOf(const Elements& elements, std::string_view fields, int first = 1);

/// For rows that are a bare value and no record: `mapOf(levels, "id", integerOf("exp"))`.
RowReader integerOf(std::string_view value);

}  // namespace ink::convert
