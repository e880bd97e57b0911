#pragma once

#include <filesystem>
#include <iosfwd>

#include "platform/base/TableText.h"

namespace ink::convert {

struct Source;
class XmlConfigStore;

struct RunInput {
    /// The folder of the XML sources. Its folder `modules/` holds the hand-kept modules.
    std::filesystem::path sources;
    /// The folder of a glossary to translate the texts with; empty for none.
    std::filesystem::path glossary = {};
};

/// Runs the steps of one entry.
TableModule convertSource(const Source& source, XmlConfigStore& store);

/// The writer run: replaces the folder `output` by one with a module per entry and the hand-kept
/// modules. A run that fails throws and leaves the old folder whole: the game is never given the modules of half a
/// run, some new and the rest missing.
void XML_TO_DATA_2(const RunInput& input, const std::filesystem::path& output, std::ostream& log);

/// The print run: the text of every module that the writer run would write goes to the log, and no file is touched.
void XML_TO_DATA(const RunInput& input, std::ostream& log);

}  // namespace ink::convert
