#include "converter/XMLToData.h"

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

/// A folder beside the output that takes its place once it is complete.
class StagedFolder {
public:
    explicit StagedFolder(fs::path outputFolder) : output(std::move(outputFolder)), staged(output.string() + ".new") {
        fs::remove_all(staged);
        fs::create_directories(staged);
    }

    StagedFolder(const StagedFolder&) = delete;

    ~StagedFolder() {
        std::error_code ignored;
        fs::remove_all(staged, ignored);
    }

    void write(const fs::path& fileName, std::string_view text) const {
        if (!writeFile(staged / fileName, text)) {
            throw TableError(fmt::format("{} cannot be written", (staged / fileName).string()));
        }
    }

    void swapIntoPlace() const {
        const fs::path old = output.string() + ".old";
        fs::remove_all(old);
        if (fs::exists(output)) fs::rename(output, old);
        fs::rename(staged, output);
        fs::remove_all(old);
    }

private:
    fs::path output;
    fs::path staged;
};

/// The output folder is replaced as a whole, so a mistyped path must not cost anybody's files.
void requireOnlyModules(const fs::path& output) {
    if (!fs::exists(output)) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(output)) {
        if (entry.path().extension() == TABLE_MODULE_EXTENSION) continue;
        throw TableError(fmt::format("{} is no module, so its folder is not replaced", entry.path().string()));
    }
}

void logStart(std::ostream& log) {
    log << "---XML_TO_DATA---\n--XML_START--XML_END\t1\t" << xml_table_list().size() << '\n';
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
    const fs::path target = fs::weakly_canonical(fs::absolute(output) / ".").append("").parent_path();
    log << "---INIT_XML_OUTPUT_DIR---\n" << target.string() << '\n';
    requireOnlyModules(target);
    const StagedFolder folder(target);

    logStart(log);
    Run run(input);
    for (const Source* source : xml_table_list()) {
        const std::string text = run.moduleText(*source);
        const std::string fileName = fmt::format("xml_{}{}", source->name, TABLE_MODULE_EXTENSION);
        log << fmt::format("---XML_TO_DATA--:{}.xml {}\n", source->name, fileName);
        folder.write(fileName, text);
    }
    for (const fs::path& file : filesIn(input.sources / "modules", TABLE_MODULE_EXTENSION)) {
        folder.write(file.filename(), run.handKeptText(file));
    }
    run.finish();
    folder.swapIntoPlace();
}

void XML_TO_DATA(const RunInput& input, std::ostream& log) {
    logStart(log);
    Run run(input);
    for (const Source* source : xml_table_list()) log << run.moduleText(*source);
    run.finish();
}

}  // namespace ink::convert
