/*
 * Loads XML sources from a folder, joins the pieces of a split one into a single document, and
 * holds the documents by source name. Elements handed out point into these documents, so they are
 * usable only while the store lives. The way back from an element to a file name searches the same
 * map.
 */
#include "converter/XmlConfigStore.h"

#include <algorithm>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "converter/Glossary.h"

namespace ink::convert {
namespace fs = std::filesystem;
namespace {

/// Line breaks in values and white space in content are data.
constexpr unsigned PARSE_OPTIONS = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

void parseFile(pugi::xml_document& document, const fs::path& file) {
    const pugi::xml_parse_result result = document.load_file(file.c_str(), PARSE_OPTIONS);
    if (result) return;
    throw TableError(fmt::format("{}, byte {}: {}", file.string(), result.offset, result.description()));
}

}  // namespace

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) files.push_back(entry.path());
    }
    // A directory is iterated in no fixed order, so the order of joining rests on this sort.
    std::ranges::sort(files);
    return files;
}

XmlConfigStore::XmlConfigStore(fs::path sourceFolder, Glossary* runGlossary)
    : folder(std::move(sourceFolder)), glossary(runGlossary) {}

// Defined here, where the document type is complete, because deleting the held documents needs
// that.
XmlConfigStore::~XmlConfigStore() = default;

std::unique_ptr<pugi::xml_document> XmlConfigStore::load(const std::string& name) const {
    std::vector<fs::path> files = filesIn(folder / name, ".xml");
    const fs::path mainFile = folder / (name + ".xml");
    // The main file goes first, however its name sorts. With no files at all it is added too, so
    // that the parse error names it.
    if (files.empty() || fs::exists(mainFile)) files.insert(files.begin(), mainFile);

    auto document = std::make_unique<pugi::xml_document>();
    parseFile(*document, files.front());
    for (std::size_t i = 1; i < files.size(); ++i) {
        pugi::xml_document piece;
        parseFile(piece, files[i]);
        // The children are copied because `piece` and its nodes end with this round. The
        // attributes of its root are not taken over.
        for (const pugi::xml_node child : piece.document_element()) document->document_element().append_copy(child);
    }
    return document;
}

Element XmlConfigStore::XML(std::string_view name) {
    const std::string key(name);
    // A load that throws enters nothing, so a held document is a complete one.
    if (!documents.contains(key)) documents.emplace(key, load(key));
    return {*this, documents.at(key)->document_element().internal_object()};
}

std::string XmlConfigStore::translate(std::string_view text) {
    return glossary ? glossary->translate(text) : std::string(text);
}

std::string XmlConfigStore::fileOf(pugi::xml_node_struct* node) const {
    const pugi::xml_node root = pugi::xml_node(node).root();
    // The element must come from this store. For a joined source the result is the name of the
    // main file, also for a child that came from a piece.
    const auto held = std::ranges::find_if(documents, [&](const auto& entry) { return entry.second->root() == root; });
    return held->first + ".xml";
}

}  // namespace ink::convert
