/*
 * Checks the text format of table modules in both directions. The writer is held to its exact
 * text, and the reader gets the writer's own output, free layouts and broken input. Errors must
 * carry the module's name and the line.
 */
#include <gmock/gmock.h>

#include "platform/base/TableText.h"

namespace ink::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(TableText, WritesAPairPerLineWithSortedKeys) {
    // Number keys come first in numeric order, then the texts. The key 1310036_up needs brackets
    // because it starts with a digit, the line break in its value is dropped, and 2.52F is written
    // with 14 digits.
    const TableValue row = TableValue::table({{"upgrade", TableValue::table()},
                                              {"rate", static_cast<double>(2.52F)},
                                              {"1310036_up", "a\n\"b\"\r\\"},
                                              {10, 1020180},
                                              {2, -1}});
    EXPECT_EQ(writeTableModule({{"g_a", TableValue::table({{0, row}})}, {"g_b", TableValue::table()}}),
              "g_a = {\n"
              "\t[0] = {\n"
              "\t\t[2] = -1,\n"
              "\t\t[10] = 1020180,\n"
              // A carriage return stays as it is; a backslash is escaped, or it would escape what follows.
              "\t\t[\"1310036_up\"] = \"a\\\"b\\\"\r\\\\\",\n"
              "\t\trate = 2.5199999809265,\n"
              "\t\tupgrade = {\n"
              "\t\t},\n"
              "\t},\n"
              "}\n"
              "g_b = {\n"
              "}\n");
}

TEST(TableText, AwkwardKeysAndTextsReadBackAsWritten) {
    // The text "1" and the number 1 must stay two keys, and a quote or bracket inside a key must
    // not end it.
    const TableModule module = {{"g_a", TableValue::table({{"1", "ends in \\"},
                                                           {1, "\\n\r\t\"剑\""},
                                                           {"two words", 1e20},
                                                           {"\"] = 1, [\"", -0.07},
                                                           {"", ""},
                                                           {-1, 0}})}};
    EXPECT_EQ(readTableModule(writeTableModule(module), "test"), module);
}

TEST(TableText, HandKeptLayoutIsFree) {
    // Values without a key count from 1 whatever stands between them, and the later b wins.
    EXPECT_EQ(readTableModule(R"(g={b=1,"x",{ "y" },a=2,b=3})", "test"),
              readTableModule(R"(g = { [1] = "x", [2] = { [1] = "y", }, a = 2, b = 3, })", "test"));
}

TEST(TableText, RefusesWhatIsNotDataAndNamesTheLine) {
    for (const std::string body : {"a = run()}", "a = 1 + 1}", "a = \"open}", "a = \"\\q\"}", "a = -inf}", "a = 1e999}",
                                   "[1.5] = 1}", "a = 1 b = 2}", "a = 1,", "} trailing"}) {
        EXPECT_THAT([&] { readTableModule("g = {\n" + body, "xml_g"); },
                    ThrowsMessage<TableError>(HasSubstr("xml_g, line 2")))
            << body;
    }
    // Deep nesting has to end in a TableError, not in an exhausted stack.
    EXPECT_THROW(readTableModule("g = " + std::string(100000, '{'), "xml_g"), TableError);
}

}  // namespace
}  // namespace ink::test
