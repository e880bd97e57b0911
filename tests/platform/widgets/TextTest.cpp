/*
 * Checks how text becomes lines, glyphs and coloured pieces. The layout tests call layoutText()
 * and textWidth() directly with a font size of 10, where a Chinese character is 10 units wide. The
 * label tests draw into the stage and count pixels of a pure colour, and the markup tests compare
 * the pieces that parseMarkup() returns.
 */
#include "platform/base/Files.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Assets.h"
#include "platform/engine/BitmapLabel.h"
#include "platform/engine/Canvas.h"
#include "platform/shell/InkColorLabel.h"
#include "platform/shell/MarkupParser.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace ink::test {
namespace {

using Text = WidgetTest;

// Only exact matches count. Pixels blended at the edge of a stroke are left out, so tests compare
// against a lower bound or zero.
int countPixels(const Texture& picture, Color color) {
    int count = 0;
    for (int y = 0; y < picture.pixelSize().height; ++y) {
        for (int x = 0; x < picture.pixelSize().width; ++x) count += picture.pixel(x, y) == color;
    }
    return count;
}

TEST(TextLayout, BreaksLinesWhereEachLanguageAllows) {
    // Forty units hold four characters, but a comma may not open a line and 《 may not close one,
    // so a character moves down with them. A width of 0 means no wrapping. A word is split only
    // when it is longer than a whole line, and a line takes at least one character however narrow
    // it is.
    const struct {
        std::string text;
        double width;
        std::vector<std::string> lines;
    } cases[] = {
        {"", 40, {""}},
        {"一二三四五六", 40, {"一二三四", "五六"}},
        {"一二三四，五", 40, {"一二三", "四，五"}},
        {"一二三《四》", 40, {"一二三", "《四》"}},
        {"一二 12345", 40, {"一二", "12345"}},
        {"一\n\n二", 0, {"一", "", "二"}},
        {"  một hiệp khách", textWidth("  một hiệp kh", 10), {"  một hiệp", "khách"}},
        {"aaaaaaa", textWidth("aaaa", 10), {"aaaa", "aaa"}},
        {"一二", 3, {"一", "二"}},
    };
    for (const auto& [text, width, expected] : cases) {
        const std::u32string characters = toCodePoints(text);
        std::vector<std::string> lines;
        // Lines are ranges of code points, with end not included, so they have to be cut from the
        // decoded text and not from its bytes.
        for (const auto& line : layoutText(characters, 10, width).lines) {
            lines.push_back(toUtf8(characters.substr(line.begin, line.end - line.begin)));
        }
        EXPECT_EQ(lines, expected) << text;
    }
}

TEST(TextLayout, ATabLeavesTheRoomOfACharacter) {
    EXPECT_DOUBLE_EQ(textWidth("攻\t+12", 10), textWidth("攻+12", 10) + 10);
    EXPECT_DOUBLE_EQ(textWidth("\r\n", 10), 0);
}

TEST_F(Text, LongTextShrinksToItsRoomAndShortTextDoesNot) {
    Label label("Mua thêm một lượt khiêu chiến", 12);
    EXPECT_NEAR(label.fitted(60).width(), 60, 0.001);
    label.setText("购买");
    // Two characters of 12 give 24: the limit of 60 stays in force but never stretches a short
    // text, and the earlier shrinking leaves no trace.
    EXPECT_EQ(label.size(), Size(24, 15));

    label.boxed({50, 24}).setText("Mua thêm một lượt khiêu chiến");
    // A boxed label reports the size of its box. The text inside shrinks until it fits without
    // breaking a word.
    EXPECT_EQ(label.size(), Size(50, 24));
    EXPECT_LE(label.layout().width, 50.01);
    EXPECT_EQ(label.layout().lines.size(), 2u);
    EXPECT_FALSE(label.layout().splitsWord);
}

TEST_F(Text, PartsKeepTheirColoursAndAreRasterisedAnewForALargerWindow) {
    auto& label =
        runningScene().add<InkColorLabel>(std::vector<TextRun>{{"山", Color::YELLOW}, {"", Color::GREEN}}, 16);
    label.at(SCREEN_CENTER);
    stage.resizeWindow({240, 160});
    EXPECT_EQ(countPixels(*stage.screenshot(), Color::GREEN), 0);

    // The stray byte is not valid UTF-8 and must not spoil the character before it. The part keeps
    // the green it was given while empty. Index 2 lies past the two parts the label began with.
    label.setStringAtIndex("水\xff", 1);
    label.setStringAtIndex("火", 2);
    stage.screenshot();
    stage.resizeWindow({960, 640});
    // Strokes are thinner than a pixel in the small window: only a new raster has pixels of the pure colour.
    const TexturePtr picture = stage.screenshot();
    EXPECT_GT(countPixels(*picture, Color::YELLOW), 40);
    EXPECT_GT(countPixels(*picture, Color::GREEN), 40);
}

TEST_F(Text, BitmapFontIsDrawnFromItsPageAndABrokenOneStillShowsTheNumber) {
    Canvas page(20, 10);
    // The left half of the page is red and the right half blue, so a glyph cut from the wrong
    // place shows in the colour.
    for (int pixel = 0; pixel < 200; ++pixel)
        page.blend(pixel % 20, pixel / 20, pixel % 20 < 10 ? Color::RED : Color::BLUE, 255);
    page.toTexture(2)->savePng(files.path() / "digits.png");
    // The page is named with a folder in front, but the picture is saved right beside the font
    // file and has to be found there.
    const std::string head = "common lineHeight=12 base=10\r\npage id=0 file=\"../digits.png\"\r\n";
    writeFile(files.path() / "good.fnt",
              head + "char id=49 x=10 y=0 width=10 height=10 xoffset=0 yoffset=2 xadvance=12\r\n");
    writeFile(files.path() / "broken.fnt", head + "char id=49 x=ten");

    // The font has no "?", so it takes no room. Two advances of 12 pixels at 2 pixels to the unit
    // make 12 units, and the line height of 12 pixels makes 6.
    EXPECT_EQ(runningScene().add<BitmapLabel>("1?1", "good.fnt").at(SCREEN_CENTER).size(), Size(12, 6));
    EXPECT_GE(countPixels(*stage.screenshot(), Color::BLUE), 180);

    std::string reported;
    assets().missing.connect(runningScene(), [&](const std::string& path) { reported = path; });
    EXPECT_GT(runningScene().add<BitmapLabel>("77", "broken.fnt").width(), 0);
    EXPECT_TRUE(showing("77"));
    EXPECT_EQ(reported, "broken.fnt");
}

TEST(Markup, PiecesTakeTheNearestColourAndLink) {
    // A piece holds its text, its link and its colour. The inner font without a colour inherits
    // the red, and the space after the link keeps the red but loses the link.
    const std::vector<ChatCont> expected{{"甲 ", "", ""},
                                         {"乙", "event:1", "#ff0000"},
                                         {"丙", "event:1", "#00ff00"},
                                         {" ", "", "#ff0000"},
                                         {"<&", "", ""}};
    EXPECT_EQ(parseMarkup("甲 <font color='#ff0000'><a href='event:1'><font face='x'><u>乙</u></font>"
                          "<font color='#00ff00'>丙</font></a> </font>&lt;&amp;"),
              expected);
    EXPECT_TRUE(parseMarkup("").empty());
}

TEST(Markup, BrokenMarkupKeepsItsWords) {
    // One unclosed tag spoils the markup as a whole, so colour and link are dropped too and the
    // words come back as one piece.
    EXPECT_EQ(parseMarkup("<font color='#fff'>1 < 2 <a href='x'>链接"),
              std::vector<ChatCont>({{"1 < 2 链接", "", ""}}));
    EXPECT_FALSE(MarkupParser().parseChatXMLContent("<Chat>"));
}

}  // namespace
}  // namespace ink::test
