/*
 * Checks how numbers, dates, prices, captions and names become shown text, and how levels, maps
 * and attributes fall into bands. The wording tests call loadTexts first, because the edition
 * loaded last decides the marks, blanks and letter case that the formatters use. That edition is
 * shared state: a test that compares two editions loads the second one midway, and the checks
 * after that point run under it. Tables of input and expected text carry most tests, often with
 * the input printed on failure. The band tests put their inputs on both sides of each edge, since
 * that is where such formulas slip.
 */
#include <array>
#include <limits>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/formulas/Attributes.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/MapIds.h"
#include "game/formulas/OfflineReward.h"
#include "game/formulas/PartyTypes.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/questText.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_partytypeName.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "tests/support/TimeZone.h"

namespace ink::test {
namespace {

using testing::ElementsAre;

// Brings in inZone, which fixes the local zone so that the same timestamp falls on the same day
// and hour on whatever machine the test runs.
class Dates : public TimeZoneTest {};

// A date is written one way wherever it is shown: with or without its year and its time of day, padded or bare, in
// the edition's words or in numbers alone. Chinese writes the year first, Vietnamese the day.
TEST_F(Dates, ADateTakesTheWordsAndTheOrderOfItsEdition) {
    // With no offset from UTC the timestamp below reads 08:05 on 7 March. In another zone the
    // hour, and near midnight the day, would shift and each expected text would fail.
    inZone("UTC0");
    constexpr std::int64_t MORNING = 1772870700;  // 2026-03-07 08:05
    struct Case {
        const char* where;
        DateStyle style;
        const char* chinese;
        const char* vietnamese;
    };
    // Fields left out keep the defaults of DateStyle: padded, with year and time, in words, time
    // joined on. Named fields must follow their declaration order, or the table does not compile.
    // The timeApart rows matter for Chinese, where the time otherwise touches the last word; the
    // Vietnamese texts have a blank there either way.
    const Case cases[]{
        {"the event tips", {}, "2026年03月07日08:05", "07/03/2026 08:05"},
        {"the drop tip", {.withYear = false}, "03月07日08:05", "07/03 08:05"},
        {"a mail's sent line", {.padded = false, .timeApart = true}, "2026年3月7日 08:05", "7/3/2026 08:05"},
        {"the online-time plate", {.padded = false, .withYear = false, .withTime = false}, "3月7日", "7/3"},
        {"the mail list", {.numbers = true, .withTime = false}, "2026/03/07", "07/03/2026"},
        {"the VIP tip", {.padded = false, .numbers = true, .timeApart = true}, "2026/3/7 08:05", "7/3/2026 08:05"},
        {"numbers without a year", {.withYear = false, .numbers = true, .withTime = false}, "03/07", "07/03"},
    };
    // The edition must be loaded before wordedDate is called, so it forms the outer loop and each
    // style is then checked twice, once per edition.
    for (const auto edition : {Edition::Chinese, Edition::Vietnamese}) {
        loadTexts(edition, {appPackageFolder()});
        for (const Case& date : cases) {
            EXPECT_EQ(wordedDate(MORNING, date.style), edition == Edition::Chinese ? date.chinese : date.vietnamese)
                << date.where;
        }
    }
}

// Nothing is dropped, so n breaks give n + 1 lines: two breaks in a row leave an empty line
// between them, and a lone break leaves an empty line on each side of it.
TEST(Formatting, ARulesTextIsCutIntoItsLinesAtEachBreak) {
    EXPECT_THAT(splitAtBreaks("a<br>b<br><br>c"), ElementsAre("a", "b", "", "c"));
    EXPECT_THAT(splitAtBreaks("plain"), ElementsAre("plain"));
    EXPECT_THAT(splitAtBreaks("<br>"), ElementsAre("", ""));
}

// Covers two ways to read a countdown that has run out. CDTime goes below zero, 30 - 45 = -15, and
// so tells how long ago it ended, while left() stops at 0.
TEST(Formatting, CountdownsAndClockTexts) {
    // The time is driven through static calls and not on an object of this test, so the release
    // after the last reading is needed to keep it from carrying over into later tests.
    Clock::drive(1000);
    const Countdown countdown = Countdown::startingNow(30);
    Clock::advance(45);
    EXPECT_EQ(CDTime(countdown.seconds, countdown.timeStamp), -15);
    EXPECT_EQ(countdown.left(), 0);
    Clock::release();

    // A negative time shows as zero. Hours do not wrap at a day: 360125 is 100 * 3600 + 125, so it
    // reads 100:02:05. The short format leaves the hours out altogether, so 3725 seconds, one hour
    // and 02:05, shows just 02:05.
    EXPECT_EQ(dateFormate(-5), "00:00:00");
    EXPECT_EQ(dateFormate(360'125), "100:02:05");
    EXPECT_EQ(dateFormate(3'725, ClockFormat::MinutesSeconds), "02:05");
}

TEST(Formatting, LargeAmountsTakeAUnit) {
    loadTexts(Edition::Chinese, {appPackageFolder()});
    // Amounts are cut, not rounded, so a player is never shown more than is held: 9999.7 stays
    // 9999, and 250000000 is 2.5 of the largest unit and shows 2. The unit changes exactly at
    // 10000 and at 10000000, which is why the value just below each is listed too.
    const std::pair<double, const char*> cases[]{{9'999, "9999"},      {9'999.7, "9999"},     {10'000, "1万"},
                                                 {9'999'999, "999万"}, {10'000'000, "1千万"}, {250'000'000, "2亿"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(displayNum(amount), text);

    // The Vietnamese words count millions, whose zeros the table writes before them.
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    // Vietnamese shares the step at 10000 but counts in millions from 10000000 on and has no
    // larger unit, so 1234000000 reads as 1234 of them. Here too the rest is cut: 15700000 gives
    // 15.
    const std::pair<double, const char*> vietnamese[]{
        {9'999, "9999"},          {10'000, "1 vạn"},          {9'999'999, "999 vạn"},       {10'000'000, "10 triệu"},
        {15'700'000, "15 triệu"}, {250'000'000, "250 triệu"}, {1'234'000'000, "1234 triệu"}};
    for (const auto& [amount, text] : vietnamese) EXPECT_EQ(displayNum(amount), text);
}

// The blank depends on how the unit begins. A letter gets one, also when it takes several bytes in
// UTF-8 as Đ and Ấ do; a mark such as the star does not; and an empty unit must not leave a blank
// hanging at the end.
TEST(Formatting, AnAmountStandsApartFromItsUnitOnlyInVietnamese) {
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    const std::pair<const char*, const char*> vietnamese[]{
        {"Vàng", "30 Vàng"}, {"Đồng", "30 Đồng"}, {"Ấn", "30 Ấn"}, {"*2", "30*2"}, {"", "30"}};
    for (const auto& [unit, text] : vietnamese) EXPECT_EQ(amountWithUnit(30, unit), text);
    // Inside a sentence or a row a unit that the texts name as a caption is written in small letters.
    EXPECT_EQ(amountOfUnit(30, "common.label.gold"), "30 vàng");
    // amountOfUnit takes the key of a text and not the word itself, then lowers the first letter
    // of what it finds before joining it to the amount.
    EXPECT_EQ(amountOfUnit(1500, "dailytask.label.score"), "1500 điểm");

    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(amountWithUnit(30, "元宝"), "30元宝");
    EXPECT_EQ(amountOfUnit(30, "common.label.gold"), "30元宝");
    EXPECT_EQ(amountWithUnit(30, "VIP"), "30VIP");
}

// The blank is added after a word or a colon, but not where the caption already ends in one, so a
// text table may carry the blank or leave it out. An empty caption stays empty, and the value then
// starts the line.
TEST(Formatting, ACaptionStandsApartFromItsValueOnlyInVietnamese) {
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    const std::pair<const char*, const char*> cases[]{{"khai chiến sau", "khai chiến sau "},
                                                      {"kết thúc sau ", "kết thúc sau "},
                                                      {"Hồi chiêu: ", "Hồi chiêu: "},
                                                      {"Lượt hồi sinh:", "Lượt hồi sinh: "},
                                                      {"", ""}};
    for (const auto& [caption, text] : cases) EXPECT_EQ(captionBeforeValue(caption), text);

    // The loaded edition decides and not the language of the caption: the Vietnamese caption comes
    // back without a blank while the Chinese texts are in force.
    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(captionBeforeValue("距开战"), "距开战");
    EXPECT_EQ(captionBeforeValue("Lượt:"), "Lượt:");
}

// spaceWords edits a list of pieces in place so that they read correctly when set side by side,
// and joinWords also takes numbers and returns the finished text. Both must add a missing blank
// and take away a surplus one.
TEST(Formatting, VietnameseJoinsItsPiecesWithOneSpaceWhereWordsMeet) {
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    // Digits that meet stay together, so 10 and 00 make 1000. A star, a slash or a plus sign binds
    // to its number, while a word after a number gets a blank. A blank that ends up before a comma
    // is removed, blanks on both sides of a joint shrink to one, and pieces that are empty or
    // blank are looked through to their neighbours.
    const std::pair<std::vector<std::string>, const char*> cases[]{
        {{"3200000 Bạc", "để qua cầu"}, "3200000 Bạc để qua cầu"},
        {{"Tốn", "5", "Vàng"}, "Tốn 5 Vàng"},
        {{"Ngọc lông vũ*", "15", "Lông vàng*", "0"}, "Ngọc lông vũ*15 Lông vàng*0"},
        {{"2000 Bạc", ",", "Tiếp tục", "?"}, "2000 Bạc, Tiếp tục?"},
        {{"Thẻ đào:", "20"}, "Thẻ đào: 20"},
        {{"Nguyễn", ":", "Xin chào"}, "Nguyễn: Xin chào"},
        {{"sau 1 phút ", ", các hiệp sĩ"}, "sau 1 phút, các hiệp sĩ"},
        {{"Bạn có muốn dùng ", "20 Vàng"}, "Bạn có muốn dùng 20 Vàng"},
        {{"Đã xong ", " lượt"}, "Đã xong lượt"},
        {{"Thính Vũ", "(sơn trang)"}, "Thính Vũ (sơn trang)"},
        {{"12", "/", "50"}, "12/50"},
        {{"10", "00"}, "1000"},
        {{"+", "10", "%"}, "+10%"},
        {{"", "Trận", "", "1"}, "Trận 1"},
        {{"Cấp", "  ", "5"}, "Cấp 5"},
        {{"bạc ", "  ", "25 vạn"}, "bạc 25 vạn"},
    };
    // The pieces are copied because spaceWords writes into its argument and the table is const.
    // Joining with an empty separator means that the blanks in the result come from the pieces
    // themselves.
    for (const auto& [pieces, joined] : cases) {
        std::vector<std::string> spaced = pieces;
        spaceWords(spaced);
        EXPECT_EQ(fmt::format("{}", fmt::join(spaced, "")), joined);
    }
    EXPECT_EQ(joinWords({"Cấp", ":", 30}), "Cấp: 30");
    EXPECT_EQ(joinWords({1, " phút "}), "1 phút") << "a duration filled in before a comma";
    // Full-width marks in the pieces come out as their narrow forms, followed by a blank when more
    // text comes after them. The list comma 、 becomes an ordinary comma in the same way.
    EXPECT_EQ(joinWords({"Cấp bang", "：", 7, "，", "xong", "。"}), "Cấp bang: 7, xong.");
    EXPECT_EQ(joinWords({"Đổi Mồi Cao Cấp", " * ", 2, "？"}), "Đổi Mồi Cao Cấp * 2?");
    EXPECT_EQ(joinWords({"Xong", "！"}), "Xong!");
    EXPECT_EQ(joinWords({"Bạc*2000", "、", "Linh Khoáng*20"}), "Bạc*2000, Linh Khoáng*20") << "a list's comma";
    EXPECT_EQ(joinWords({"Tốn", 5.5, "Vàng", "."}), "Tốn 5.5 Vàng.");

    // Looks at the pieces one by one, since a joined text would hide where a blank went. The list
    // keeps its length, and a new blank is put at the end of the earlier piece, even across an
    // empty one. The lone blank before the comma is emptied, not erased, so the pieces keep their
    // indices.
    std::vector<std::string> runs{"Cá Trắm", "", "KN thú +10", " ", ",", "xong"};
    spaceWords(runs);
    EXPECT_EQ(runs, (std::vector<std::string>{"Cá Trắm ", "", "KN thú +10", "", ", ", "xong"}));
}

// Runs the small helpers for captions, brackets and names under both editions. Vietnamese expects
// narrow marks, blanks around words and changed first letters; Chinese expects full-width marks
// and otherwise leaves the text alone.
TEST(Formatting, CaptionsNamesAndTalkLinesTakeTheMarksAndSpacesOfTheEdition) {
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    EXPECT_EQ(withColon("Số lượng"), "Số lượng:");
    // A colon already there is not doubled. The same holds for withPlainColon, which accepts a
    // full-width colon as present and does not swap it for a narrow one.
    EXPECT_EQ(withColon("Hệ số:"), "Hệ số:");
    EXPECT_EQ(joinWords({withPlainColon("Số lượng"), 3}), "Số lượng: 3") << "the blank still follows the colon";
    EXPECT_EQ(withPlainColon("Hệ số："), "Hệ số：");
    EXPECT_EQ(inBrackets("Thiết Chưởng"), "[Thiết Chưởng]");
    // The first letters listed take two or three bytes in UTF-8, which a byte-wise toupper would
    // miss. Leading blanks are dropped, so a text of one blank becomes empty, and a text that
    // starts with a digit is returned as it is.
    const std::pair<const char*, const char*> sentences[]{{"đổi nhận: Mồi", "Đổi nhận: Mồi"},
                                                          {"ổn", "Ổn"},
                                                          {"ưu", "Ưu"},
                                                          {"ơn", "Ơn"},
                                                          {"ăn", "Ăn"},
                                                          {"ĩ", "Ĩ"},
                                                          {"Đã", "Đã"},
                                                          {"5 lần", "5 lần"},
                                                          {" thể lực: 8", "Thể lực: 8"},
                                                          {" ", ""},
                                                          {"", ""}};
    for (const auto& [text, sentence] : sentences) EXPECT_EQ(capitalized(text), sentence) << text;
    // The way back for the same letters. Texts already in small letters, starting with a digit or
    // empty must pass through unchanged.
    const std::pair<const char*, const char*> words[]{{"Thành công", "thành công"},
                                                      {"Đã", "đã"},
                                                      {"Ổn", "ổn"},
                                                      {"Ưu", "ưu"},
                                                      {"Ơn", "ơn"},
                                                      {"Ĩ", "ĩ"},
                                                      {"Ằ", "ằ"},
                                                      {"đổi", "đổi"},
                                                      {"5 lần", "5 lần"},
                                                      {"", ""}};
    for (const auto& [caption, word] : words) EXPECT_EQ(uncapitalized(caption), word) << caption;
    // An opening bracket gets its blank in front and a closing one behind, with none inside,
    // whether the brackets come as pieces of their own or are already around the name.
    EXPECT_EQ(joinWords({"Bang hội", "[", "Thính Lan", "]"}), "Bang hội [Thính Lan]");
    EXPECT_EQ(joinWords({inBrackets("Phong"), "đánh", inBrackets("Lan")}), "[Phong] đánh [Lan]");
    EXPECT_TRUE(spaceBetween("[Thắng]", "Bạn khiêu chiến"));
    EXPECT_TRUE(spaceBetween("Phong", "Thành công"));
    EXPECT_FALSE(spaceBetween("Phong", ", thua"));
    EXPECT_FALSE(spaceBetween("", "Phong"));
    // A blank is added where the name would touch a word and not where a mark follows. Where the
    // line already has blanks around the placeholder, no second one appears.
    const std::pair<const char*, const char*> vietnamese[]{{"Cuối cùng[name]cũng tới!", "Cuối cùng Lan cũng tới!"},
                                                           {"Nếu [name] mệt thì về", "Nếu Lan mệt thì về"},
                                                           {"[name], đi thôi", "Lan, đi thôi"},
                                                           {"Chào [name]!", "Chào Lan!"}};
    for (const auto& [line, said] : vietnamese) {
        EXPECT_EQ(withRoleName(line, "Lan"), said);
        EXPECT_EQ(talkLineWithRoleName(line, "Lan"), said) << "a talk box joins the name as any text does";
    }

    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(withColon("数量"), "数量：");
    EXPECT_EQ(joinWords({withPlainColon("数量"), 3}), "数量:3");
    EXPECT_EQ(withPlainColon("当前："), "当前：") << "a caption's own colon stays";
    EXPECT_EQ(inBrackets("铁掌"), "【铁掌】");
    EXPECT_EQ(capitalized("兑换获取：x"), "兑换获取：x");
    EXPECT_EQ(uncapitalized("成功"), "成功");
    EXPECT_FALSE(spaceBetween("[胜]", "你"));
    EXPECT_EQ(withRoleName("少侠[name]你总算来了！", "沈听澜"), "少侠沈听澜你总算来了！");
    // A talk box sets the name off from the words that run together around it, at every mark.
    const std::pair<const char*, const char*> talks[]{{"少侠[name]你总算来了！", "少侠 沈听澜 你总算来了！"},
                                                      {"[name]，[name]！", " 沈听澜 ， 沈听澜 ！"},
                                                      {"无名", "无名"},
                                                      {"", ""}};
    // The blanks go around each placeholder without regard to what stands next to it, so a line
    // that opens with the name also opens with a blank. A line without a placeholder is not
    // touched.
    for (const auto& [line, said] : talks) EXPECT_EQ(talkLineWithRoleName(line, "沈听澜"), said) << line;
}

// Pairs capitalized and uncapitalized on the same inputs, as one text may open a line or follow
// other words. They treat a leading blank differently: the first drops it, the second keeps it.
// VIP5 keeps its capitals in both. The tracker check below shows the use: the last bracketed name
// is picked with the word before it, which is then capitalized.
TEST(Formatting, AVietnameseTextTakesTheCaseOfWhereItStands) {
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    const std::tuple<const char*, const char*, const char*> cases[]{
        // text, at the start of a line, after other words
        {"gặp", "Gặp", "gặp"},
        {" đã mở", "Đã mở", " đã mở"},
        {"Nhận được", "Nhận được", "nhận được"},
        {"Ủy thác", "Ủy thác", "ủy thác"},
        {"ấn", "Ấn", "ấn"},
        {"Ở đây", "Ở đây", "ở đây"},
        {"VIP5", "VIP5", "VIP5"},
        {"5 vàng", "5 vàng", "5 vàng"},
        {"", "", ""},
    };
    for (const auto& [text, first, after] : cases) {
        EXPECT_EQ(capitalized(text), first) << text;
        EXPECT_EQ(uncapitalized(text), after) << text;
    }
    // The tracker shows the last goal of a task's line, which starts it.
    EXPECT_EQ(goalOfTrackText("Đến [Thôn Liễu Độ] gặp [Thợ rèn Thạch]"), (TaskGoal{"Gặp ", "Thợ rèn Thạch"}));

    // Under the Chinese texts neither function changes anything, so here even the leading blank
    // survives capitalized.
    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(capitalized(" 获得"), " 获得");
    EXPECT_EQ(uncapitalized("VIP特权"), "VIP特权");
}

// The pieces are joined with nothing added, removed or converted: the blank before the full stop,
// the mix of narrow and full-width marks and the blank at the end of the last piece all stay.
TEST(Formatting, ChineseJoinsItsPiecesAsTheyStand) {
    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(joinWords({"花费", "5", "元宝", "，", "VIP", "3", " ", ".", "：", "1"}), "花费5元宝，VIP3 .：1");
    EXPECT_EQ(joinWords({"银两*2000", "、", "灵矿*20"}), "银两*2000、灵矿*20");
    std::vector<std::string> runs{"VIP", "3", "a "};
    spaceWords(runs);
    EXPECT_EQ(runs, (std::vector<std::string>{"VIP", "3", "a "}));
}

TEST(Formatting, RoundingAndSplitting) {
    // Halves go towards positive infinity, so -2.5 gives -2 where std::round would give -3. The
    // second argument counts places from the ones: 1 rounds to whole numbers, 3 to hundreds, and
    // -2 to hundredths.
    EXPECT_EQ(roundOff(2.5, 1), 3);
    EXPECT_EQ(roundOff(-2.5, 1), -2);
    EXPECT_EQ(roundOff(1234, 3), 1200);
    EXPECT_DOUBLE_EQ(roundOff(0.126, -2), 0.13);

    // Empty parts at the start and in the middle are kept, but one after a final separator is not,
    // and an empty text gives no parts at all. The separator uses a percent sign as an escape, so
    // "%." splits at a dot and "%%" at a percent sign.
    EXPECT_THAT(compomentsSepByString("<br>a<br><br>b<br>", "<br>"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(compomentsSepByString("", ","), ElementsAre());
    EXPECT_THAT(compomentsSepByString("1.2..3", "%."), ElementsAre("1", "2", "", "3"));
    EXPECT_THAT(compomentsSepByString("a%b", "%%"), ElementsAre("a", "b"));
    // Unlike the function above, splitString keeps the empty part after a final separator, so the
    // two cannot be swapped freely. It splits at commas when no separator is given.
    EXPECT_THAT(splitString("a,,b,"), ElementsAre("a", "", "b", ""));
    // Lines cut after each comma keep it, and lose the blank after it.
    EXPECT_THAT(linesAfterCommas("每献祭一个，有10%几率，当前：20"),
                ElementsAre("每献祭一个，", "有10%几率，", "当前：20"));
    // The narrow comma cuts as the full-width one does, and a run of several blanks after it is
    // dropped whole. A comma at the very end opens no further line.
    EXPECT_THAT(linesAfterCommas("Mỗi viên, có 10%,  khi đó"), ElementsAre("Mỗi viên,", "có 10%,", "khi đó"));
    EXPECT_THAT(linesAfterCommas("a,"), ElementsAre("a,"));
}

TEST(Formatting, ColoursGoToTextAndBack) {
    const Color orange{255, 128, 0};
    EXPECT_EQ(colorToHex(orange, true), "#ff8000");
    EXPECT_EQ(colorToHex(orange), "0xff8000");
    // Both prefixes are optional and read in either case, while colorToHex writes small letters.
    for (const char* text : {"#FF8000", "0XFF8000", "ff8000"}) EXPECT_EQ(colorToccc3Type(text), orange) << text;
    // Two kinds of bad text are told apart. A wrong number of digits gives red as a fallback, but
    // six characters that are not all hex digits give no colour, so a caller has to handle the
    // empty result.
    for (const char* text : {"", "ff800", "0x0ff8000"}) EXPECT_EQ(colorToccc3Type(text), Color::RED) << text;
    EXPECT_EQ(colorToccc3Type("#ff80zz"), std::nullopt);
}

// A party restriction is a mask that is split into its set bits, lowest first, and then into
// names. The bit number is the key of the name table: 2 is bit 1 and 4 is bit 2.
TEST(Formatting, PartyRestrictions) {
    EXPECT_THAT(getPartyrestrictArray(2 + 8 + 2048), ElementsAre(2, 8, 2048));
    EXPECT_THAT(getPartyrestrictArray(0), ElementsAre());
    // A mask below 0 other than -1 still holds its bits.
    constexpr int TOP_BIT = std::numeric_limits<int>::min();
    // The sign bit comes last although its value is the smallest, because the order follows the
    // bits. It has no name, so getPartyNameString passes over it, as it does over 1 << 30, and
    // adds no blank for it.
    EXPECT_THAT(getPartyrestrictArray(TOP_BIT + 6), ElementsAre(2, 4, TOP_BIT));
    EXPECT_EQ(getPartyNameString(getPartyrestrictArray(TOP_BIT + 6)),
              " " + g_kPartyTypeName.at(1) + " " + g_kPartyTypeName.at(2));
    EXPECT_EQ(getPartyNameString({1, 1 << 30, 4}), " " + g_kPartyTypeName.at(0) + " " + g_kPartyTypeName.at(2));
    // -1 has all bits set but is not split up for naming: it has an entry of its own in the name
    // table.
    EXPECT_EQ(getPartyNameString(getPartyrestrictArray(-1)), " " + g_kPartyTypeName.at(-1));
}

TEST(RoleFormulas, InnerForceLevelsSplitIntoGradeAndStep) {
    // The first number is the step within ten levels, the second the grade, which stops at 4.
    // Counting starts at level 1, so 20 is step 10 of grade 1 and not step 0 of grade 2. Level 57
    // would be grade 5 but is held at 4 with step 7. Level 0 has neither. The shown text names the
    // grade before the step.
    const std::pair<int, InnerForceStage> cases[]{{0, {0, 0}},   {10, {10, 0}}, {11, {1, 1}},
                                                  {20, {10, 1}}, {57, {7, 4}},  {100, {10, 4}}};
    for (const auto& [level, stage] : cases) EXPECT_EQ(getInnerMeg(level), stage) << level;

    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(innerForceStageText(1, 57), "1转4重7层");
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    EXPECT_EQ(innerForceStageText(1, 57), "chuyển 1, trọng 4, tầng 7");
}

TEST(RoleFormulas, TheCompanionFirstChangesHerLooksAtFeeling100) {
    // The row taken is the last one whose openlvl does not exceed the feeling: 199 still gets the
    // row of 150. A feeling of 0 lies below the first row but gets it all the same.
    const std::pair<int, int> cases[]{{0, 1}, {75, 1}, {100, 100}, {199, 150}, {300, 200}};
    for (const auto& [feeling, row] : cases) EXPECT_EQ(getBeautyInfoByfeelingLevel(feeling)->openlvl, row) << feeling;
}

// The flat part is 100 attack plus 20 inner defence at one and a half, 130. The scaled part is 60
// / 20 = 3 for the crit and another 3 for the fixed damage, and 6 * 121 * 1.1 / 6 is 133.1. A
// tenth of the sum is the power. The 999 of ATTR_GROW_ATK adds nothing, and level 0 gives 0
// whatever the attributes are.
TEST(RoleFormulas, CombatPowerWeighsFlatAndScaledAttributes) {
    // At level 11 a chance counts per 20 points, and the scaled sum is weighed by 121 * 1.1 / 6.
    const AttrMap attrs{
        {ATTR_ATK, 100}, {ATTR_GROW_ATK, 999}, {ATTR_INNER_DEF, 20}, {ATTR_CRIT, 60}, {ATTR_FIXED_DAMAGE, 66}};
    EXPECT_NEAR(getPotentialByAttr(attrs, 11), (130 + 133.1) / 10, 1e-9);
    EXPECT_EQ(getPotentialByAttr(attrs, 0), 0);
}

TEST(RoleFormulas, OfflineGainsStopAtTwentyDays) {
    EXPECT_EQ(calOfflineRewardExpAndMoney(2, 5).money, 98);
    // 25 days away earn what 20 do, at 165 experience a day.
    EXPECT_EQ(calOfflineRewardExpAndMoney(25, 5).exp, 165 * 20);
}

// Each start is exclusive, so 900000 still belongs to the story instances and only 900001 opens
// the next kind. The alliance range also has an upper end: 199999 is inside and 200000 is of no
// kind.
TEST(RoleFormulas, AMapKindBeginsAboveItsStart) {
    const std::vector<std::tuple<int, MapKind>> cases{
        {900001, MapKind::OpenMap},
        {900000, MapKind::StoryInstance},
        {800001, MapKind::StoryInstance},
        {800000, MapKind::City},
        {700001, MapKind::City},
        {700000, MapKind::None},
        {200000, MapKind::None},
        {199999, MapKind::Alliance},
        {100002, MapKind::Alliance},
        {100000, MapKind::None},
        {0, MapKind::None},
    };
    for (const auto& [mapId, kind] : cases) EXPECT_EQ(mapKindOf(mapId), kind) << mapId;
}

// The role's own map counts every id past the alliances' start and up to the cities as an alliance map.
TEST(RoleFormulas, TheRolesMapIsAnAllianceMapUpToTheCities) {
    // 200000 and 700000 are where this differs from mapKindOf, which gives None for both. The
    // starts themselves stay exclusive, so 100000 is no alliance map here either.
    const std::vector<std::tuple<int, MapKind>> cases{
        {700001, MapKind::City},          {700000, MapKind::Alliance}, {250000, MapKind::Alliance},
        {200000, MapKind::Alliance},      {100005, MapKind::Alliance}, {100000, MapKind::None},
        {800001, MapKind::StoryInstance}, {900001, MapKind::OpenMap},  {0, MapKind::None},
    };
    for (const auto& [mapId, kind] : cases) EXPECT_EQ(roleMapKindOf(mapId), kind) << mapId;
}

TEST(RoleFormulas, TheLastQualityIsWhiteLikeTheFirst) {
    EXPECT_EQ(qualityColor(7), qualityColor(0));
    EXPECT_EQ(qualityColor(0), Color::WHITE);
    EXPECT_EQ(qualityColor(6), (Color{255, 204, 0}));
}

TEST(RoleFormulas, ANameTakesTheColourOfItsInnerForceTier) {
    // A level that fills a tier stays in it; the top tier holds every level above 40.
    const std::array<std::tuple<int, int, Color>, 7> cases{{{0, 0, {255, 255, 255}},
                                                            {10, 0, {255, 255, 255}},
                                                            {11, 1, {51, 204, 255}},
                                                            {21, 2, {102, 255, 51}},
                                                            {40, 3, {128, 0, 255}},
                                                            {41, 4, {255, 128, 0}},
                                                            {100, 4, {255, 128, 0}}}};
    // Tier and colour come from separate functions. Checking both on one row keeps them in step
    // when a tier's edge is moved in one of them.
    for (const auto& [level, tier, color] : cases) {
        EXPECT_EQ(InnerQuality(level), tier) << level;
        EXPECT_EQ(colorByInnerLevel(level), color) << level;
    }
}

TEST(RoleFormulas, AFractionShowsAsTheNearestWholePercentage) {
    // 0.29, 0.57 and 0.58 are held a little below themselves, and cut they would show one less.
    const std::pair<double, int> cases[]{{0, 0}, {0.03, 3}, {0.05, 5}, {0.1, 10}, {0.29, 29}, {0.57, 57}, {0.58, 58}};
    for (const auto& [fraction, shown] : cases) EXPECT_EQ(nearestPercent(fraction), shown) << fraction;
}

}  // namespace

}  // namespace ink::test
