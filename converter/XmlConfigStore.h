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
///
/// A run reads its sources once, in list order, on the calling thread, and a source stays parsed until the run
/// ends. So a step asks for the root and nothing else: there are no marks of loaded files to keep, no file to
/// unload after its step (the step that reads a second source finds it held), and no loading in the background
/// behind a progress box, which a tool without a window could not show and which nothing would wait for.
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
