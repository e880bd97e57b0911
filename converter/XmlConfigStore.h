#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "converter/Element.h"

namespace pugi {
class xml_document;
}

namespace ink::convert {

class Glossary;

/// The XML sources of one run. The source `items` is `items.xml`, every file of the folder `items/`,
/// or both: the children of their roots are joined, in the order of the file names.
class XmlConfigStore {
public:
    /// With a glossary, every text that is read is translated.
    explicit XmlConfigStore(std::filesystem::path sourceFolder, Glossary* runGlossary = nullptr);
    ~XmlConfigStore();

    /// The root element of a source, which is loaded at the first call.
    Element XML(std::string_view name);

    std::string translate(std::string_view text);

    /// The name of the source file that holds an element.
    std::string fileOf(pugi::xml_node_struct* node) const;

private:
    std::unique_ptr<pugi::xml_document> load(const std::string& name) const;

    std::filesystem::path folder;
    Glossary* glossary;
    std::map<std::string, std::unique_ptr<pugi::xml_document>> documents;
};

/// The files of a folder with that ending, sorted by name; none when there is no such folder.
std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view extension);

}  // namespace ink::convert
