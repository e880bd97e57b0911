#include "converter/XMLToData.h"

#include <algorithm>
#include <ostream>

#include <fmt/format.h>

#include "converter/Glossary.h"
#include "converter/Source.h"
#include "converter/XmlConfigStore.h"
#include "platform/base/Files.h"

namespace ink::convert {
namespace fs = std::filesystem;
namespace {

/// The state of one run, which starts empty.
class Run {
public:
    explicit Run(const RunInput& input)
        : glossary(input.glossary.empty() ? nullptr : std::make_unique<Glossary>(input.glossary)),
          store(input.sources, glossary.get()) {}

    std::string moduleText(const Source& source) { return writeTableModule(convertSource(source, store)); }

    std::string handKeptText(const fs::path& file) {
        const std::optional<std::string> text = readFile(file);
        if (!text) throw TableError(fmt::format("{} cannot be read", file.string()));

        TableModule module = readTableModule(*text, file.string());
        if (glossary) {
            for (NamedTable& each : module) each.table = glossary->translateAll(each.table);
        }
        return writeTableModule(module);
    }

    void finish() const {
        if (glossary) glossary->requireComplete();
    }

private:
    std::unique_ptr<Glossary> glossary;
    XmlConfigStore store;
};

/// Puts `staged` in the place of `output`, whose old content moves to `retired`.
void swapIntoPlace(const fs::path& staged, const fs::path& output, const fs::path& retired) {
    const bool replacing = fs::exists(output);
    if (replacing) fs::rename(output, retired);
    try {
        fs::rename(staged, output);
    } catch (const fs::filesystem_error&) {
        if (replacing) fs::rename(retired, output);
        throw;
    }
}

/// The output folder is replaced as a whole, so a mistyped path must not cost anybody's files.
void requireOnlyModules(const fs::path& output) {
    if (!fs::exists(output)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
        if (entry.path().extension() == TABLE_MODULE_EXTENSION) continue;
        throw TableError(fmt::format("{} is no module, so its folder is not replaced", entry.path().string()));
    }
}

/// The output is built from the sources and then replaces its folder, so inside the sources it would replace what it
/// was built from: the hand-kept modules, in another edition's words.
void requireOutsideSources(const fs::path& sources, const fs::path& output) {
    const fs::path root = (fs::weakly_canonical(fs::absolute(sources)) / "").parent_path();
    if (std::mismatch(root.begin(), root.end(), output.begin(), output.end()).first != root.end()) return;
    throw TableError(fmt::format("{} lies in the sources {}, so it is not replaced", output.string(), root.string()));
}

/// The modules without a source, which a run writes beside the converted ones. A hand-kept module must not silently
/// take the place of one that a source makes.
std::vector<fs::path> handKeptModules(const RunInput& input) {
    std::vector<fs::path> files = filesIn(input.sources / "modules", TABLE_MODULE_EXTENSION);
    for (const fs::path& file : files) {
        const auto madeBySource = [&](const Source* source) {
            return file.filename() == fmt::format("xml_{}{}", source->name, TABLE_MODULE_EXTENSION);
        };
        if (std::ranges::any_of(xml_table_list(), madeBySource))
            throw TableError(fmt::format("{} is made by a source", file.string()));
    }
    return files;
}

void logStart(std::ostream& log) {
    log << fmt::format("---XML_TO_DATA---\n--XML_START--XML_END\t{}\t{}\n", XML_START, XML_END);
}

}  // namespace

TableModule convertSource(const Source& source, XmlConfigStore& store) {
    TableModule module;
    for (const TableStep& step : source.tables) {
        const Element root = store.XML(step.file.empty() ? source.name : step.file);
        module.push_back({std::string(step.table), step.parse(root)});
    }
    return module;
}

void XML_TO_DATA_2(const RunInput& input, const fs::path& output, std::ostream& log) {
    const fs::path target = (fs::weakly_canonical(fs::absolute(output)) / "").parent_path();
    // The folder is logged also as a command line would write it, each blank escaped.
    std::string escaped;
    for (const char c : target.string()) escaped += c == ' ' ? std::string("\\ ") : std::string(1, c);
    log << "---INIT_XML_OUTPUT_DIR---\n" << target.string() << '\n' << escaped << '\n';
    requireOutsideSources(input.sources, target);
    requireOnlyModules(target);
    fs::create_directories(target.parent_path());
    const TemporaryFolder workspace(target.parent_path());
    const fs::path staged = workspace.path() / "new";
    fs::create_directory(staged);

    logStart(log);
    Run run(input);
    for (const Source* source : xml_table_list()) {
        const std::string text = run.moduleText(*source);
        const std::string fileName = fmt::format("xml_{}{}", source->name, TABLE_MODULE_EXTENSION);
        log << fmt::format("---XML_TO_DATA--:{}.xml {}\n", source->name, fileName);
        writeFile(staged / fileName, text);
    }
    for (const fs::path& file : handKeptModules(input)) writeFile(staged / file.filename(), run.handKeptText(file));
    run.finish();
    swapIntoPlace(staged, target, workspace.path() / "old");
}

void XML_TO_DATA(const RunInput& input, std::ostream& log) {
    logStart(log);
    Run run(input);
    for (const Source* source : xml_table_list()) log << run.moduleText(*source);
    for (const fs::path& file : handKeptModules(input)) log << run.handKeptText(file);
    run.finish();
}

}  // namespace ink::convert
