#pragma once

#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "converter/Source.h"
#include "converter/XMLToData.h"
#include "converter/XmlConfigStore.h"
#include "game/tables/TableFolders.h"
#include "platform/base/Files.h"

namespace ink::test {

/// For tests of one source, given as the XML inside its root element.
class SourceTest : public testing::Test {
public:
    ~SourceTest() override { setTableFolders({}, packagedTables("zh")); }

protected:
    void write(std::string_view file, std::string_view xml) const {
        writeFile(folder.path() / fmt::format("{}.xml", file), fmt::format("<root {}>{}</root>", rootValues, xml));
    }

    /// The first table of the source's module.
    TableValue converted(std::string_view name, std::string_view xml) const {
        return moduleOf(name, xml).front().table;
    }

    /// Puts the source's module in force in place of the sample's.
    void install(std::string_view name, std::string_view xml) const {
        writeFile(folder.path() / fmt::format("xml_{}{}", name, TABLE_MODULE_EXTENSION),
                  writeTableModule(moduleOf(name, xml)));
        setTableFolders(folder.path(), packagedTables("zh"));
        resetTables();
    }

    /// Matches a call that throws a `TableError` with that text in its message.
    static auto failsWith(const std::string& text) {
        return testing::ThrowsMessage<TableError>(testing::HasSubstr(text));
    }

    /// A table in the module format, such as "{ id = 1 }".
    static TableValue table(const std::string& text) { return readTableModule("t = " + text, "test").front().table; }

    TableModule moduleOf(std::string_view name, std::string_view xml) const {
        write(name, xml);
        const auto& sources = convert::xml_table_list();
        const auto source = std::ranges::find(sources, name, &convert::Source::name);
        if (source == sources.end()) throw std::invalid_argument(fmt::format("there is no source {}", name));
        convert::XmlConfigStore store(folder.path());
        return convert::convertSource(**source, store);
    }

    TemporaryFolder folder;
    /// Values of the root element, such as "id='1'".
    std::string rootValues;
};

}  // namespace ink::test
