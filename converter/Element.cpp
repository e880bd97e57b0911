/*
 * Gives the conversion steps typed access to elements of an XML source and turns them into table
 * rows. Values are read raw from an attribute or from the content, then parsed as numbers or sent
 * through the store for translation. `record` builds a row from a short field description, and
 * `mapOf` and `listOf` apply such a row reader to many elements. An element is a light handle of a
 * store and a node, so both must outlive it.
 */
#include "converter/Element.h"

#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "converter/Readings.h"
#include "converter/XmlConfigStore.h"

namespace ink::convert {
namespace {

constexpr std::string_view CONTENT = ".";

// The reader keeps a view and no copy of `fields`, so it must not outlive that text. `mapOf` and
// `listOf` use it up before they return.
RowReader recordOf(std::string_view fields) {
    return [fields](const Element& element) { return element.record(fields); };
}

}  // namespace

std::string_view Element::name() const {
    return pugi::xml_node(node).name();
}

std::string_view Element::untranslated(std::string_view value) const {
    // pugixml wants a null-terminated name, hence the temporary string. The result points into the
    // document and not into that string, and an attribute that does not exist gives an empty text.
    return pugi::xml_node(node).attribute(std::string(value).c_str()).value();
}

std::int64_t Element::integer(std::string_view value) const {
    return asInteger(untranslated(value));
}

double Element::real(std::string_view value) const {
    return asReal(untranslated(value));
}

TableValue Element::number(std::string_view value) const {
    return asNumber(untranslated(value));
}

std::string Element::text(std::string_view value) const {
    return store->translate(untranslated(value));
}

std::string Element::untranslatedContent() const {
    std::string joined;
    // Joins only the text and CDATA pieces directly under the element. Comments and the text of
    // nested elements are left out: `a<b>c</b>d` gives "ad".
    for (const pugi::xml_node piece : pugi::xml_node(node)) {
        if (piece.type() == pugi::node_pcdata || piece.type() == pugi::node_cdata) joined += piece.value();
    }
    return joined;
}

std::string Element::content() const {
    return store->translate(untranslatedContent());
}

Element Element::child(std::string_view childName) const {
    if (const auto found = optionalChild(childName)) return *found;
    fail(fmt::format("the child <{}> is missing", childName));
}

std::optional<Element> Element::optionalChild(std::string_view childName) const {
    const pugi::xml_node found = pugi::xml_node(node).child(std::string(childName).c_str());
    if (!found) return std::nullopt;
    return Element(*store, found.internal_object());
}

Elements Element::children() const {
    Elements all;
    for (const pugi::xml_node each : pugi::xml_node(node)) {
        // Comments and text between the elements are nodes too and are skipped here.
        if (each.type() == pugi::node_element) all.emplace_back(*store, each.internal_object());
    }
    return all;
}

Elements Element::children(std::string_view childName) const {
    Elements named = children();
    std::erase_if(named, [&](const Element& each) { return each.name() != childName; });
    return named;
}

TableValue Element::read(std::string_view value, std::string_view reading) const {
    if (reading == "text" || reading == "line") {
        const std::string source = value == CONTENT ? content() : text(value);
        return reading == "text" ? TableValue(source) : TableValue(withoutLineBreaks(source));
    }
    // A number is read from the value as written, as `integer` reads it: its translation may have moved or lost
    // the digits, and a text that is only counted needs no words in the glossary.
    const std::string source = value == CONTENT ? untranslatedContent() : std::string(untranslated(value));
    if (reading == "integer") return asInteger(source);
    if (reading == "real") return asReal(source);
    if (reading == "number") return asNumber(source);
    if (reading == "digits") return digitList(source);
    // The reading is checked only when a value is read, so a misspelt one stops the run at the
    // first element it is applied to and goes unnoticed if there are no elements.
    fail(fmt::format("'{}' is no reading", reading));
}

TableValue Element::record(std::string_view fields) const {
    TableValue row = TableValue::table();
    std::istringstream words{std::string(fields)};
    for (std::string field; words >> field;) {
        // "modelID=model:text" splits at the colon into the reading "text" and the names
        // "modelID=model", then at the equals sign into the key "modelID" and the value "model". A
        // plain "id" has neither sign: `substr` up to npos keeps the whole word, so key and value
        // are both "id" and the reading is integer.
        const std::size_t colon = field.find(':');
        const std::string reading = colon == std::string::npos ? "integer" : field.substr(colon + 1);
        const std::string names = field.substr(0, colon);
        const std::size_t equals = names.find('=');
        const std::string value = equals == std::string::npos ? names : names.substr(equals + 1);
        row.set(names.substr(0, equals), read(value, reading));
    }
    return row;
}

Element Element::source(std::string_view sourceName) const {
    return store->XML(sourceName);
}

void Element::fail(std::string_view problem) const {
    std::string path;
    // Climbs from the element to the root and puts each step in front, which gives a path such as
    // /items/item[id=5]. The loop ends at the document node, which is not an element.
    for (pugi::xml_node step(node); step.type() == pugi::node_element; step = step.parent()) {
        const pugi::xml_attribute id = step.attribute("id");
        path.insert(0, id ? fmt::format("/{}[id={}]", step.name(), id.value()) : fmt::format("/{}", step.name()));
    }
    throw TableError(fmt::format("{}, element {}: {}", store->fileOf(node), path, problem));
}

TableValue mapOf(const Elements& elements, std::string_view key, const RowReader& readRow) {
    TableValue map = TableValue::table();
    // An element without the key reads as 0, so several of them share row 0 and the last one
    // stays.
    for (const Element& element : elements) map.set(element.integer(key), readRow(element));
    return map;
}

TableValue mapOf(const Elements& elements, std::string_view key, std::string_view fields) {
    return mapOf(elements, key, recordOf(fields));
}

TableValue listOf(const Elements& elements, const RowReader& readRow, int first) {
    TableValue list = TableValue::table();
    // Positions have no gaps, since each element gets a row: with `first` 0, three elements land
    // at 0, 1 and 2.
    std::int64_t position = first;
    for (const Element& element : elements) list.set(position++, readRow(element));
    return list;
}

TableValue listOf(const Elements& elements, std::string_view fields, int first) {
    return listOf(elements, recordOf(fields), first);
}

RowReader integerOf(std::string_view value) {
    // Unlike `recordOf`, this copies the name into the reader, which can therefore be stored and
    // used after the caller's text is gone.
    return [name = std::string(value)](const Element& element) { return element.integer(name); };
}

}  // namespace ink::convert
