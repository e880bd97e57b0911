/*
 * Checks how XML sources are read, how the glossary translates and what a whole converter run
 * leaves behind. The Reading tests write small XML files through SourceTest and compare the
 * converted tables with tables parsed from module text. ConverterRun gives each test its own copy
 * of the sample rules, so a test may spoil them before it calls XML_TO_DATA_2 and looks at the
 * output folder, the log and the error. The failing runs also compare the folder with its state
 * before the call.
 */
#include <sstream>

#include "converter/Glossary.h"
#include "tests/converter/SourceTest.h"

namespace ink::test {
namespace {

namespace fs = std::filesystem;
using namespace convert;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

using Reading = SourceTest;

TEST_F(Reading, ValuesReadAsIntegerRealNumberOrText) {
    writeFile(folder.path() / "a.xml",
              "<r i=' -12x' s='+-3' f='0.07' r='2.52' w='1\n2' d='3,4, 5'>\n\ta<b/><![CDATA[<br>]]></r>");
    XmlConfigStore store(folder.path());
    const Element root = store.XML("a");

    // An entry is a member, with =attribute and :type where they differ from the defaults. A bare
    // name reads an integer and gives 0 when it is absent, while :number takes only a whole number
    // text, so ' -12x' leaves out none. The part ' 5' is missing from d because of its blank.
    EXPECT_EQ(root.record("i f absent n=f:number none=i:number empty=absent:text w:line d:digits"),
              table(R"({ i = -12, f = 0, absent = 0, n = 0.07, empty = "", w = "12", d = { 3, 4 } })"));
    // real() goes through a float, so 2.52 comes back as the double nearest to 2.52F and would not
    // equal 2.52.
    EXPECT_EQ(root.real("r"), static_cast<double>(2.52F));
    EXPECT_EQ(root.integer("s"), 0);
    EXPECT_EQ(root.real("s"), 0);
    // The line break in the attribute survives here, while the line type above drops it and joins
    // the text to 12.
    EXPECT_EQ(root.text("w"), "1\n2");
    EXPECT_EQ(root.content(), "\n\ta<br>");
    // An empty part between two commas is kept, but the one after the last comma is not.
    EXPECT_THAT(splitAt("1,2,,3,"), testing::ElementsAre("1", "2", "", "3"));
}

TEST_F(Reading, ANumberIsReadFromTheValueAsWrittenNotFromItsTranslation) {
    writeFile(folder.path() / "glossary" / "a.txt", "%d层 => Tầng %d\n");
    writeFile(folder.path() / "a.xml", "<r floor='3层'>12人</r>");
    Glossary glossary(folder.path() / "glossary");
    XmlConfigStore store(folder.path(), &glossary);

    // Read from the translation, floor would be 0, as "Tầng 3" starts with no digit. The dot in
    // count=.:integer stands for the element's own content, and 12人 has no line in the glossary.
    EXPECT_EQ(store.XML("a").record("floor name=floor:text count=.:integer"),
              table(R"({ floor = 3, name = "Tầng 3", count = 12 })"));
    // Only the text that is shown asks for words.
    EXPECT_NO_THROW(glossary.requireComplete());
}

TEST_F(Reading, ASplitSourceIsJoinedAndTheLaterRowWins) {
    // The order is exp.xml, then a, then b, although b is written first: id 3 goes from 1 to 30,
    // and id 2 from 20 to 22.
    write("exp/b", "<l id='2' exp='22'/>");
    write("exp/a", "<l id='2' exp='20'/><l id='3' exp='30'/>");
    EXPECT_EQ(converted("exp", "<l id='1' exp='10'/><l id='3' exp='1'/>"), table("{ 10, 22, 30 }"));
}

TEST_F(Reading, ErrorsNameTheFileAndTheElement) {
    EXPECT_THAT(
        [&] { converted("heroes", "<hero id='7'><cost/></hero>"); },
        ThrowsMessage<TableError>(AllOf(HasSubstr("heroes.xml"), HasSubstr("hero[id=7]"), HasSubstr("<skills>"))));
    EXPECT_THAT([&] { converted("exp", "<l>"); }, failsWith("exp.xml"));
    EXPECT_THAT([&] { XmlConfigStore(folder.path()).XML("vip"); }, failsWith("vip.xml"));
}

/// The shipped rule constants with their formation rules replaced.
std::string ruleConstants(std::string_view formation) {
    std::string xml = readFile(INK_CONTENT "/rules/rulecfg.xml").value();
    // Keeps only what lies inside <rules>, because write() puts a root element of its own around
    // it.
    xml = xml.substr(xml.find("<common>"), xml.rfind("</rules>") - xml.find("<common>"));
    const auto begin = xml.find("<heroformat>");
    // The end lies behind the closing tag, so the replacement has to bring its own <heroformat>
    // element.
    const auto end = xml.find("</heroformat>") + std::string_view("</heroformat>").size();
    return xml.replace(begin, end - begin, formation);
}

TEST_F(Reading, RuleConstantsKeepRealsAndTextsAndFormationRulesTheirOrder) {
    const TableValue rules = converted(
        "rulecfg", ruleConstants("<heroformat><hero_condition value='5' level='80' chapterid='2' taskid='3' "
                                 "prestige='9'/><note value='1'/><hero_condition value='4' level='70' chapterid='0' "
                                 "taskid='0' prestige='600000'/></heroformat>"));
    // Compared with the plain double 0.27, so this constant must not pass through a float as
    // real() does.
    EXPECT_EQ(rules["common"]["speed"]["character"], TableValue(0.27));
    EXPECT_EQ(rules["module"]["intruder"]["back_city"], TableValue("700004|700002"));
    EXPECT_EQ(rules["module"]["copy"]["free_losecount"], TableValue(3));
    EXPECT_EQ(rules["module"]["heroformat"],
              table("{ { value = 5, level = 80, chapterid = 2, taskid = 3, prestige = 9 }, "
                    "{ value = 4, level = 70, chapterid = 0, taskid = 0, prestige = 600000 } }"));
    EXPECT_EQ(converted("rulecfg", ruleConstants("<heroformat/>"))["module"]["heroformat"], TableValue::table());

    std::string withoutConstant = ruleConstants("<heroformat/>");
    withoutConstant.erase(withoutConstant.find("<invite_count"), std::string_view("<invite_count").size());
    EXPECT_THAT([&] { converted("rulecfg", withoutConstant); }, failsWith("invite_count"));
}

TEST_F(Reading, APriceIsANumberAndTheLaterRowOfAnIdWins) {
    // The later row of 206 is no number, and it also takes away the 7 before it, so the id is
    // missing. The <x> row is skipped.
    EXPECT_EQ(converted("goldconfig",
                        "<type id='202' value='0.5'/><type id='204' value='40'/><x id='1' value='2'/>"
                        "<type id='205' value='1'/><type id='205' value='3'/>"
                        "<type id='206' value='7'/><type id='206' value='many'/>"),
              table("{ [202] = 0.5, [204] = 40, [205] = 3 }"));
    EXPECT_EQ(converted("goldconfig", ""), TableValue::table());
}

TEST(Glossary, TranslatesByLineAndReportsWhatItLacks) {
    const TemporaryFolder folder;
    writeFile(folder.path() / "a.txt", "# Words\n剑 => Kiếm\n第%d层%d人 => Tầng %d, %d người\n第1层1人 => Một mình\n");
    Glossary glossary(folder.path());

    // Each line is looked up without its surrounding blanks, which are put back afterwards. A line
    // of digits and commas needs no entry.
    EXPECT_EQ(glossary.translate("\n\t剑 \n1,2\n"), "\n\tKiếm \n1,2\n");
    EXPECT_EQ(glossary.translate("第12层3人"), "Tầng 12, 3 người");
    // The exact line wins over the pattern with %d, which would fit as well.
    EXPECT_EQ(glossary.translate("第1层1人"), "Một mình");
    EXPECT_NO_THROW(glossary.requireComplete());

    // An unknown text does not throw here; it is remembered until requireComplete() is called.
    glossary.translate("刀");
    EXPECT_THAT([&] { glossary.requireComplete(); }, ThrowsMessage<TableError>(HasSubstr("刀")));
}

/// Runs over a copy of the sample world.
class ConverterRun : public testing::Test {
protected:
    ConverterRun() { fs::copy(INK_CONTENT "/rules", sources, fs::copy_options::recursive); }

    std::map<Path, std::string> outputFiles() const {
        std::map<Path, std::string> files;
        for (const auto& entry : fs::directory_iterator(output)) files[entry.path().filename()] = *readFile(entry);
        return files;
    }

    // Must stay before sources and output, whose initialisers call folder.path().
    TemporaryFolder folder;
    Path sources = folder.path() / "rules";
    Path output = folder.path() / "out";
    std::ostringstream log;
};

TEST_F(ConverterRun, WritesEveryEntryAndPrintsTheSameText) {
    // A module left from an earlier run has to vanish, which the exact file count below proves.
    writeFile(output / "xml_stale.table", "");
    XML_TO_DATA_2({sources}, output / "", log);
    EXPECT_THAT(log.str(), HasSubstr("---XML_TO_DATA--:pkelite.xml xml_pkelite.table\n"));

    const auto files = outputFiles();
    constexpr std::size_t HAND_KEPT_MODULES = 8;
    // Positions 1 to 79 give 79 modules, and the 8 kept by hand make 87.
    EXPECT_EQ(files.size(), static_cast<std::size_t>(XML_END - XML_START + 1) + HAND_KEPT_MODULES);

    std::string expected = "---XML_TO_DATA---\n--XML_START--XML_END\t1\t79\n";
    int position = XML_START;
    for (const Source* source : xml_table_list()) {
        EXPECT_EQ(source->position, position++) << source->name;
        expected += files.at("xml_" + std::string(source->name) + ".table");
    }
    EXPECT_EQ(position, XML_END + 1);
    // The hand-kept modules follow, as the writer puts them beside the others.
    for (const Path& file : filesIn(sources / "modules", ".table")) expected += files.at(file.filename());
    std::ostringstream printed;
    XML_TO_DATA({sources}, printed);
    // Compared inside EXPECT_TRUE so that a failure does not print both long texts.
    EXPECT_TRUE(printed.str() == expected);
}

TEST_F(ConverterRun, LogsTheOutputFolderPlainAndWithItsBlanksEscaped) {
    const Path spaced = folder.path() / "out put";
    XML_TO_DATA_2({sources}, spaced, log);
    const std::string plain = spaced.string();
    std::string escaped = plain;
    escaped.replace(escaped.rfind(' '), 1, "\\ ");
    EXPECT_THAT(log.str(),
                StartsWith("---INIT_XML_OUTPUT_DIR---\n" + plain + "\n" + escaped + "\n---XML_TO_DATA---\n"));
    EXPECT_TRUE(fs::exists(spaced / "xml_items.table"));
}

TEST_F(ConverterRun, AFailedRunLeavesTheOldOutputWhole) {
    writeFile(output / "xml_items.table", "old");
    const auto before = outputFiles();

    // The glossary has no line for this tip, so the first run fails on a missing translation. The
    // second run fails because the source itself is gone.
    writeFile(sources / "loadingTip.xml", "<r><tip>无人译过</tip></r>");
    EXPECT_THROW(XML_TO_DATA_2({sources, sources / "glossary"}, output, log), TableError);
    fs::remove(sources / "loadingTip.xml");
    EXPECT_THROW(XML_TO_DATA_2({sources}, output, log), TableError);

    EXPECT_EQ(outputFiles(), before);
    // Only rules and out may remain, so a failed run leaves no working folder beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), {}), 2);
}

TEST_F(ConverterRun, DoesNotReplaceAFolderOfOtherFiles) {
    writeFile(folder.path() / "notes" / "plan.txt", "mine");
    EXPECT_THAT([&] { XML_TO_DATA_2({sources}, folder.path() / "notes", log); },
                ThrowsMessage<TableError>(HasSubstr("plan.txt is no module")));
    EXPECT_EQ(readFile(folder.path() / "notes" / "plan.txt"), "mine");
    EXPECT_THROW(XML_TO_DATA_2({sources}, sources, log), TableError);
    EXPECT_TRUE(fs::exists(sources / "heroes.xml"));

    // The hand-kept modules are a folder of modules too, and the output would put another edition in their place.
    const auto handKept = readFile(sources / "modules" / "xml_KeyWord.table");
    // This folder holds nothing but modules and would pass the check that stops plan.txt, so its
    // place inside the sources has to be tested too.
    EXPECT_THAT(
        [&] {
            XML_TO_DATA_2({sources, sources / "glossary"}, sources / "modules", log);
        },
        ThrowsMessage<TableError>(HasSubstr("lies in the sources")));
    EXPECT_EQ(readFile(sources / "modules" / "xml_KeyWord.table"), handKept);
}

TEST_F(ConverterRun, AHandKeptModuleMayNotTakeThePlaceOfAConvertedOne) {
    // A source already makes xml_items.table, and the clash must be found before the output folder
    // appears.
    writeFile(sources / "modules" / "xml_items.table", "g_items = {\n}\n");
    EXPECT_THAT([&] { XML_TO_DATA_2({sources}, output, log); },
                ThrowsMessage<TableError>(HasSubstr("xml_items.table is made by a source")));
    EXPECT_FALSE(fs::exists(output));
}

}  // namespace
}  // namespace ink::test
