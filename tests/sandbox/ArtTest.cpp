/*
 * Draws game art through `Art` and checks the result, mostly as the engine would load it. A test
 * either writes a few catalogue rows of its own with `artOf` or opens the content folder, then
 * `fetch` writes the drawn files to the folder from which `assets()` reads textures and sheets.
 * Other tests compare the bytes of two drawings, or look only at the rows in a `Catalogue` and
 * draw nothing. Drawing comes before loading throughout, since the engine can load a path only
 * once its file has been written.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <future>
#include <map>
#include <string>
#include <tuple>

#include <fmt/format.h>

#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_items.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Audio.h"
#include "platform/engine/BitmapLabel.h"
#include "sandbox/Sandbox.h"
#include "sandbox/art/Art.h"
#include "sandbox/art/Catalogue.h"
#include "tests/platform/engine/EngineTest.h"

namespace ink::test {
namespace {

using sandbox::Art;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two folders are in play: `content` holds what the art is drawn from, and the inherited `files`
// receives what was drawn. An `Art` does not write to `files` by itself; `fetch`, `letterHeight`
// or the test does that.
class ArtTest : public EngineTest {
protected:
    /// The real motifs with a catalogue of these rows.
    Art artOf(std::string_view rows) {
        writeFile(content.path() / "art/test.art", rows);
        // The only text key that these catalogues can name, with its Chinese and then its
        // Vietnamese wording. Any other key, such as `odd` among the faulty rows, has no text.
        writeFile(content.path() / "language/test.txt", "test.ok | 确定 | Đồng ý\n");
        // A test may call `artOf` repeatedly, as the one for faulty rows does for each case. The
        // rows are then written anew, while `skip_existing` lets the copy pass over motifs that
        // are already there instead of throwing.
        std::filesystem::copy(sandbox::contentFolder() / "art/motifs", content.path() / "art/motifs",
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
        return Art(content.path());
    }

    /// Puts the files where the engine finds them.
    void fetch(const Art& art, std::initializer_list<std::string> paths) {
        // `file` gives an empty optional for a path that has no picture, so `value()` throws and
        // ends the test at once, before the engine looks for a file that was not written.
        for (const std::string& path : paths) writeFile(files.path() / path, art.file(path, Edition::Chinese).value());
    }

    /// How many rows of the picture hold letters.
    int letterHeight(const Art& art, const std::string& path, Edition edition = Edition::Chinese) {
        // Counts pixel rows with at least one pixel of alpha 128 or more. Blank rows between two
        // lines of text are left out, so a caption on two lines counts the rows of both. The
        // texture is not forgotten first, so give every picture measured within a test its own
        // path.
        writeFile(files.path() / path, art.file(path, edition).value());
        const auto picture = assets().texture(path);
        int rows = 0;
        for (int y = 0; y < static_cast<int>(picture->pixelSize().height); ++y) {
            for (int x = 0; x < static_cast<int>(picture->pixelSize().width); ++x) {
                if (picture->pixel(x, y).a < 128) continue;
                ++rows;
                // One such pixel is enough: without the break a row would count once for each of
                // its letter pixels.
                break;
            }
        }
        return rows;
    }

    TemporaryFolder content;
};

TEST_F(ArtTest, PicturesReachTheEngineAtTheirSizeAndColour) {
    // The braces make one row serve both the png and the jpg. The colour reads as 0xc8 = 200, 0x64
    // = 100 and 0x32 = 50, and `%50` makes it half opaque: 255 / 2 = 127.5, hence 128 give or take
    // 1 below.
    fetch(artOf("UI/a.{png,jpg} panel 20.5x10 style=flat color=#c86432\n"
                "UI/veil.png panel 4x4 style=flat color=#c86432%50\n"),
          {"UI/a.png", "UI/a.jpg", "UI/veil.png"});
    for (const char* path : {"UI/a.png", "UI/a.jpg", "UI/veil.png"}) {
        EXPECT_THAT(assets().texture(path)->pixel(3, 3), LooksLike(Color{200, 100, 50})) << path;
    }
    EXPECT_EQ(assets().texture("UI/a.png")->size(), (Size{20.5, 10}));
    EXPECT_NEAR(assets().texture("UI/veil.png")->pixel(3, 3).a, 128, 1);
    // FF D8 opens every JPEG file, so the jpg path holds a real JPEG and not a PNG under another
    // name.
    EXPECT_TRUE(readFile(files.path() / "UI/a.jpg")->starts_with("\xff\xd8"));
}

TEST_F(ArtTest, PanelsAreOpaqueUnlessTheirRowAsksForAVeil) {
    // The window's row names no style, so what a panel looks like by default is checked as well.
    fetch(artOf("UI/box.png panel 32x32 style=box\n"
                "UI/window.png panel 64x64\n"
                "UI/row.png panel 64x16 style=row\n"),
          {"UI/box.png", "UI/window.png", "UI/row.png"});
    for (const char* path : {"UI/box.png", "UI/window.png", "UI/row.png"}) {
        EXPECT_EQ(assets().texture(path)->pixel(10, 10).a, 255) << path;
    }
}

TEST_F(ArtTest, WaterMeetsItsCopyWithoutASeamAndARaftLeansBackOverIt) {
    fetch(artOf("UI/water.png panel 120x60 style=water color=blue\n"
                "UI/ripples.png panel 120x30 style=ripples color=cyan%50\n"
                "UI/raft.png panel 200x40 style=raft lean=0.2 color=wood\n"),
          {"UI/water.png", "UI/ripples.png", "UI/raft.png"});
    // How far two pixels are apart as they are blended over something.
    const auto apart = [](Color one, Color other) {
        // Each channel is weighted by its alpha before the two are compared, so the colour hidden
        // in a clear pixel counts for nothing. Red 200 at alpha 128 and red 100 at alpha 255 give
        // |25600 - 25500| / 255 = 0.
        const auto part = [&](std::uint8_t Color::*channel) {
            return std::abs(one.*channel * one.a - other.*channel * other.a) / 255;
        };
        // The alphas are compared too, as weighted colours alone can hide a difference: in the
        // example above the pixels are still 127 apart, and black at any alpha weighs 0.
        return std::max({part(&Color::r), part(&Color::g), part(&Color::b), std::abs(one.a - other.a)});
    };
    // Laid side by side, a picture's last column runs on into its first about as a column into the next.
    for (const char* path : {"UI/water.png", "UI/ripples.png"}) {
        const auto& picture = *assets().texture(path);
        const int right = static_cast<int>(picture.pixelSize().width) - 1;
        // Adds up how far two columns are apart over the full height, so that a seam in a few rows
        // still shows.
        const auto step = [&](int from, int to) {
            int sum = 0;
            for (int y = 0; y < static_cast<int>(picture.pixelSize().height); ++y) {
                sum += apart(picture.pixel(from, y), picture.pixel(to, y));
            }
            return sum;
        };
        double steps = 0;
        for (int x = 0; x < right; ++x) steps += step(x, x + 1);
        // A picture with `right` + 1 columns has `right` pairs of neighbours, so `steps / right`
        // is the usual change from one column to the next. The wrap from the last column to the
        // first may be up to three times that, which leaves room for waves that are steeper at the
        // edge.
        EXPECT_LE(step(right, 0), 3 * steps / right) << path;
    }
    // The far end of the deck is set back to the right: its near left corner is wood, its far left one water.
    const auto& raft = *assets().texture("UI/raft.png");
    EXPECT_EQ(raft.pixel(4, 4).a, 0);
    // `pixel` counts pixels and not the units of the row: the raft is 40 high in the catalogue,
    // yet row 60 lies inside its picture.
    EXPECT_EQ(raft.pixel(12, 60).a, 255);
    EXPECT_EQ(raft.pixel(200, 40).a, 255);
}

TEST_F(ArtTest, AFighterStandsOnItsMarkStrikesToTheLeftAndFalls) {
    const Art art(sandbox::contentFolder());
    const auto framesOf = [&](const std::string& action) {
        const std::string base = "NPCModel/1020001_" + action;
        fetch(art, {base + ".plist", base + ".pvr.ccz"});
        // Returns a copy of the frames. It is gone at the end of the calling statement, which is
        // why `standing` is held by value and not by reference.
        return assets().sheet(base)->frames;
    };
    const SpriteFrame standing = framesOf("dj").at(0);
    EXPECT_EQ(standing.size, (Size{200, 200}));
    EXPECT_NEAR(standing.trimmed.y, 65, 4);
    EXPECT_NEAR(standing.trimmed.height, 72, 6);
    // A smaller x means that the drawn part of the frame reaches further left: by the fifth frame
    // the blow has to gain more than 10 over the standing figure.
    EXPECT_LT(framesOf("gj").at(4).trimmed.x, standing.trimmed.x - 10);
    // The fallen figure is judged by its height alone: against a standing height of 72, the last
    // frame must be lower than 50.4.
    EXPECT_LT(framesOf("sw").back().trimmed.height, standing.trimmed.height * 0.7);
}

TEST_F(ArtTest, DigitsAndSoundsAreReadByTheEngine) {
    fetch(artOf("Effect/red digits 10x20\nSound/a.mp3 sound\nSound/b.mp3 music\n"),
          {"Effect/red.fnt", "Effect/red.png", "Sound/a.mp3", "Sound/b.mp3"});
    const auto font = BitmapFont::parse(*readFile(files.path() / "Effect/red.fnt"));
    ASSERT_TRUE(font);
    // The digits stand side by side from 0, each 10 wide in the row and 20 pixels in the picture,
    // so the 9 starts at 9 * 20 = 180.
    EXPECT_EQ(font->characters.at('9').source.x, 180);
    // The font names its page without the folder, so `Effect/` is put in front. The picture is a
    // single line of digits, exactly as high as the font's line.
    EXPECT_EQ(assets().texture("Effect/" + font->pageFile)->pixelSize().height, font->lineHeight);

    // SDL reads this variable when audio is opened, so it must be set before `open()`. The dummy
    // driver lets the test run on a machine without a sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(audio().open());
    EXPECT_TRUE(audio().playEffect("Sound/a.mp3"));
    EXPECT_TRUE(audio().playMusic("Sound/b.mp3"));
    audio().close();
}

TEST_F(ArtTest, APathGetsItsOwnRowThenTheLongestPatternAndElseNothing) {
    // Each pattern draws another size, so the width tells which row answered. `UI/a_8.png` is 2
    // wide because the range keeps its leading zero and covers 08, 09 and 10, not 8. `UI/a_09.png`
    // fits all three rows and takes the narrowest, 3.
    const Art art = artOf(
        "UI/*.png blank 1x1\nUI/a_*.png blank 2x2\nUI/a_{08..10}.png blank 3x3\nEffect/* effect 8x8\nLook/1 look\n");
    for (const auto& [path, side] : {std::pair{"UI/b.png", 1}, {"UI/a_8.png", 2}, {"UI/a_09.png", 3}}) {
        fetch(art, {path});
        EXPECT_EQ(assets().texture(path)->size().width, side) << path;
    }
    // The star needs at least one character and does not reach across a folder. A row in the
    // catalogue is not always a file either: `Look/1` and `Effect/1` have rows, yet nothing is
    // drawn under these bare paths.
    for (const char* path : {"", "UI/.png", "UI/b.jpg", "UI/../b.png", "Effect/1", "Effect/1.png", "Look/1"}) {
        EXPECT_FALSE(art.file(path, Edition::Chinese)) << path;
    }
}

TEST_F(ArtTest, PicturesThatLieSideBySideAreToldApartByColour) {
    constexpr std::pair<const char*, const char*> PAIRS[] = {
        {"Equipment/402100.png", "Equipment/402101.png"},  // cold iron and copper in the bag
        {"UI/ui_4_211_1.png", "UI/ui_4_211_2.png"},        // an escort to rob, and one that may not be
    };
    const Art art(sandbox::contentFolder());
    // The mean colour weighted by alpha, so the clear ground around an icon does not pull it
    // towards the colour stored there. A picture that is clear throughout gives 0 / 0, which is
    // not a number, and the comparison below then fails instead of passing.
    const auto meanColour = [&](const char* path) {
        fetch(art, {path});
        const auto picture = assets().texture(path);
        double r = 0, g = 0, b = 0, weight = 0;
        for (int y = 0; y < static_cast<int>(picture->pixelSize().height); ++y) {
            for (int x = 0; x < static_cast<int>(picture->pixelSize().width); ++x) {
                const Color pixel = picture->pixel(x, y);
                r += pixel.r * pixel.a, g += pixel.g * pixel.a, b += pixel.b * pixel.a, weight += pixel.a;
            }
        }
        return std::array{r / weight, g / weight, b / weight};
    };
    for (const auto& [one, other] : PAIRS) {
        const auto first = meanColour(one), second = meanColour(other);
        // The straight distance between the two means in red, green and blue. Means that differ by
        // 12, 16 and 0 are exactly 20 apart, which is not enough.
        const double distance = std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]);
        EXPECT_GT(distance, 20) << one << " and " << other;
    }
}

// The round figures show the lead hero as each round of inner force dresses him, and their hint says that his look
// changes with every round: no two rounds stand in the same clothes.
TEST_F(ArtTest, TheLeadHeroDressesOtherwiseAtEachRoundOfInnerForce) {
    const Art art(sandbox::contentFolder());
    const auto meanColour = [&](const std::string& base) {
        fetch(art, {base + ".plist", base + ".pvr.ccz"});
        // The mean runs over the whole sheet, so every frame of the figure counts and not just the
        // first.
        const auto picture = assets().texture(base + ".pvr.ccz");
        double r = 0, g = 0, b = 0, weight = 0;
        for (int y = 0; y < static_cast<int>(picture->pixelSize().height); ++y) {
            for (int x = 0; x < static_cast<int>(picture->pixelSize().width); ++x) {
                const Color pixel = picture->pixel(x, y);
                r += pixel.r * pixel.a, g += pixel.g * pixel.a, b += pixel.b * pixel.a, weight += pixel.a;
            }
        }
        return std::array{r / weight, g / weight, b / weight};
    };
    const std::vector<std::string> rounds = {"NPCModel/1020000_dj", "NPCModel/1020000_1_dj", "NPCModel/1020000_2_dj",
                                             "NPCModel/1020000_3_dj"};
    for (std::size_t one = 0; one < rounds.size(); ++one) {
        // Starting after `one` compares each pair once and no figure with itself: six pairs for
        // four rounds.
        for (std::size_t other = one + 1; other < rounds.size(); ++other) {
            const auto first = meanColour(rounds[one]), second = meanColour(rounds[other]);
            EXPECT_GT(std::hypot(first[0] - second[0], first[1] - second[1], first[2] - second[2]), 10)
                << rounds[one] << " and " << rounds[other];
        }
    }
}

// Two items whose icons are drawn from the same row cannot be told apart in the bag or a shop, where they may lie side
// by side: each icon of the rule tables has a drawing of its own.
TEST_F(ArtTest, EachItemOfTheRulesHasAnIconOfItsOwn) {
    const sandbox::paint::Catalogue catalogue(sandbox::contentFolder() / "art");
    std::map<std::tuple<std::string, double, double, sandbox::paint::Options>, std::string> drawnFor;
    for (const auto& [id, item] : g_items) {
        const std::string path = item.iconPath();
        const auto row = catalogue.find(path);
        ASSERT_TRUE(row) << path;
        sandbox::paint::Options look = row->options;
        // The seed is left out of the key, so two rows that differ in nothing but their seed count
        // as the same drawing and are reported.
        look.erase("seed");
        const auto [drawn, isNew] =
            drawnFor.try_emplace({row->recipe, row->width, row->height, look}, path + " (" + item.itemName + ")");
        // Items may share one icon path; only different paths with the same look are a fault. The
        // stored value starts with the path of the first item that had this look, and `rfind(path,
        // 0)` gives 0 exactly when the text starts with `path`.
        if (!isNew && drawn->second.rfind(path, 0) != 0) {
            ADD_FAILURE() << path << " (" << item.itemName << ") is drawn as " << drawn->second;
        }
    }
}

// The god-weapon window lists each weapon by a small icon and shows the chosen one's glow in its middle: a sword
// listed as a spear would be read as another weapon.
TEST_F(ArtTest, EachGodWeaponIsListedAsTheWeaponItsGlowShows) {
    const sandbox::paint::Catalogue catalogue(sandbox::contentFolder() / "art");
    for (const GodWeaponConfig& weapon : g_godWeapon->godWeapon) {
        const auto icon = catalogue.find(fmt::format("UI/weaponIcon_{}.png", weapon.id));
        const auto glow = catalogue.find(fmt::format("Effect/{}", weapon.effectId));
        // Both rows must exist before their options are read. `at` throws if a row has no `motif`,
        // so a weapon without one fails the test too.
        ASSERT_TRUE(icon && glow) << weapon.name;
        EXPECT_EQ(icon->options.at("motif"), glow->options.at("motif")) << weapon.name;
    }
}

TEST_F(ArtTest, CaptionsFollowTheEdition) {
    // The braces and the text are paired in order: `zh.png` takes the first wording and `vi.png`
    // the second, whatever the edition.
    const Art art = artOf("UI/key.png caption 40x14 key=test.ok\nUI/{zh,vi}.png caption 40x14 text=\"确定|Đồng ý\"\n");
    // Each fixed wording is asked for in the opposite edition, which shows that only the key
    // follows the edition. The bytes are compared, so drawing the same caption twice must give the
    // same file. Two missing files would be equal as well, but then the last check would fail.
    EXPECT_EQ(art.file("UI/key.png", Edition::Chinese), art.file("UI/zh.png", Edition::Vietnamese));
    EXPECT_EQ(art.file("UI/key.png", Edition::Vietnamese), art.file("UI/vi.png", Edition::Chinese));
    EXPECT_NE(art.file("UI/key.png", Edition::Chinese), art.file("UI/key.png", Edition::Vietnamese));
}

// A caption wider than a round button's foot keeps its size and stands on a ribbon, so none of its letters lies bare
// beside the disc; one that keeps to the disc needs none.
TEST_F(ArtTest, ACaptionWiderThanItsDiscStandsOnARibbon) {
    const Art art = artOf("UI/back.png button 42x42 round motif=back zh=返 vi=\"Trở về\"\n");
    // Beside the disc, at the height of the caption.
    const auto besideTheDisc = [&](Edition edition) {
        writeFile(files.path() / "UI/back.png", art.file("UI/back.png", edition).value());
        // Both editions are drawn to the same path, so the texture of the one before has to be
        // dropped, or the second check could look at the first picture.
        assets().forget("UI/back.png");
        return assets().texture("UI/back.png")->pixel(2, 70).a;
    };
    EXPECT_GT(besideTheDisc(Edition::Vietnamese), 200);
    EXPECT_EQ(besideTheDisc(Edition::Chinese), 0);
}

TEST_F(ArtTest, TheWordsDrawnIntoAMotifAreTheEditions) {
    const Art art = artOf("UI/shop.png icon 40x40 motif=shop\nUI/house.png icon 40x40 motif=house\n");
    EXPECT_NE(art.file("UI/shop.png", Edition::Chinese), art.file("UI/shop.png", Edition::Vietnamese));
    EXPECT_EQ(art.file("UI/house.png", Edition::Chinese), art.file("UI/house.png", Edition::Vietnamese))
        << "a motif without words is the same in both";

    // Each layer that letters Chinese is the Chinese edition's alone.
    const auto isChinese = [](char32_t letter) { return letter >= 0x3400 && letter <= 0x9FFF; };
    int chineseLayers = 0;
    for (const auto& file : std::filesystem::directory_iterator(sandbox::contentFolder() / "art/motifs")) {
        const std::string drawings = readFile(file.path()).value();
        for (const std::string_view line : split(drawings, '\n')) {
            if (line.starts_with('#')) continue;
            for (std::string_view layer : split(line, ';')) {
                // A layer after a semicolon may start with a blank, which would keep
                // `starts_with("zh:")` from matching.
                layer = trim(layer);
                if (std::ranges::none_of(toCodePoints(layer), isChinese)) continue;
                ++chineseLayers;
                EXPECT_TRUE(layer.starts_with("zh:")) << file.path().filename() << ": " << layer;
            }
        }
    }
    // Without this the test would pass with nothing checked if no Chinese layer were found at all.
    EXPECT_GT(chineseLayers, 0);
}

TEST_F(ArtTest, TheCaptionsOfARowShareOneSizeWhereItAsks) {
    // The words are all capitals of one height, so the rows counted depend on the size of the
    // letters and not on which letters there are.
    const Art art = artOf(
        "UI/even{1,2}.png caption 40x16 evenSize text=\"HAN|HANNAHAN\"\n"
        "UI/free{1,2}.png caption 40x16 text=\"HAN|HANNAHAN\"\n");
    EXPECT_EQ(letterHeight(art, "UI/even1.png"), letterHeight(art, "UI/even2.png"));
    // Left to itself, the long one shrinks to fit.
    EXPECT_GT(letterHeight(art, "UI/free1.png"), letterHeight(art, "UI/free2.png"));
}

TEST_F(ArtTest, ALongCaptionTakesASecondLineWhereItsLettersComeOutLarger) {
    // The same words with no-break spaces, which keep them on one line.
    const Art art = artOf(
        "UI/tall.png caption 60x40 text=\"Tầng cao nhất\"\n"
        "UI/tallOneLine.png caption 60x40 text=\"Tầng\u00a0cao\u00a0nhất\"\n"
        "UI/shop.png caption 60x20 text=\"Cửa hàng Luận Kiếm\"\n"
        "UI/shopOneLine.png caption 60x20 text=\"Cửa\u00a0hàng\u00a0Luận\u00a0Kiếm\"\n"
        "UI/flat.png caption 52x16 text=\"Tiệm danh vọng\"\n"
        "UI/flatOneLine.png caption 52x16 text=\"Tiệm\u00a0danh\u00a0vọng\"\n");
    // The rows of both lines add up, so a second line shows as at least half as many rows again.
    // The multiplication has to come first: in whole numbers 21 * 3 / 2 is 31, while 3 / 2 alone
    // would be 1.
    EXPECT_GT(letterHeight(art, "UI/tall.png"), letterHeight(art, "UI/tallOneLine.png") * 3 / 2);
    EXPECT_GT(letterHeight(art, "UI/shop.png"), letterHeight(art, "UI/shopOneLine.png") * 3 / 2);
    // In a flat box two lines would give smaller letters than the one, which stays.
    EXPECT_EQ(letterHeight(art, "UI/flat.png"), letterHeight(art, "UI/flatOneLine.png"));
}

TEST_F(ArtTest, AFaultyRowIsNamed) {
    const std::pair<std::string, std::string> cases[] = {
        {"pannel 9x9", "test.art:2: unknown recipe pannel"},
        {"panel", "test.art:2: panel needs a size"},
        {"panel 9x99999", "test.art:2: bad size"},
        {"panel 9x9 colour=red", "test.art:2: unknown option colour"},
        {"panel 9x9 text=\"a", "test.art:2: a quote"},
        {"panel 9x9 style=odd", "UI/a.png: unknown style odd"},
        {"panel 9x9 color=odd", "UI/a.png: unknown colour odd"},
        {"icon 9x9 motif=odd", "UI/a.png: unknown motif odd"},
        {"caption 9x9 key=odd", "UI/a.png: no text for the key odd"},
    };
    for (const auto& [row, message] : cases) {
        const auto draw = [&] { artOf("# A comment\nUI/a.png " + row).file("UI/a.png", Edition::Chinese); };
        EXPECT_THAT(draw, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
    }
}

TEST_F(ArtTest, TheCombatPetIsTheSameBeastInItsPanelAsBesideTheRole) {
    const sandbox::paint::Catalogue catalogue(sandbox::contentFolder() / "art");
    // A figure's row says what it looks like, or else the cast's row for its id does.
    const auto beastOf = [&](const std::string& path, const std::string& model) {
        const auto row = catalogue.find(path);
        const auto cast = catalogue.find("Look/" + model);
        if (row && row->options.contains("beast")) return row->options.at("beast");
        return cast && cast->options.contains("beast") ? cast->options.at("beast") : std::string();
    };
    for (const auto& [id, pet] : g_combatPet->petList) {
        // Stages count from 1, and the same number looks up the model in the panel and the one on
        // the map.
        for (int stage = 1; stage <= pet.models.size(); ++stage) {
            const std::string& inPanel = *pet.uiModels.find(stage);
            const std::string& onMap = *pet.runModels.find(stage);
            const std::string beast = beastOf("NPCModel/" + onMap, onMap);
            // Two figures without a beast would be equal, so the comparison below means something
            // only if one was found.
            EXPECT_FALSE(beast.empty()) << onMap;
            EXPECT_EQ(beastOf("Pet/" + inPanel, inPanel), beast) << "stage " << stage << " of pet " << id;
        }
    }
}

TEST_F(ArtTest, EveryRowOfTheCatalogueIsDrawnWhileOthersAre) {
    constexpr std::size_t THREADS = 3;
    const Art art(sandbox::contentFolder());
    const std::vector<std::string> paths = art.samplePaths();
    ASSERT_FALSE(paths.empty());
    std::vector<std::future<void>> workers;
    for (std::size_t first = 0; first < THREADS; ++first) {
        // `launch::async` forces real threads; a deferred task would never run here, as nobody
        // waits on its future by name. The futures are destroyed before `paths` and `art`, and
        // each waits for its thread, so the references stay valid. `first` is copied because the
        // loop goes on changing it.
        workers.push_back(std::async(std::launch::async, [&, first] {
            // The threads share the paths out in turn: of seven, the first takes 0, 3 and 6, the
            // second 1 and 4, the third 2 and 5. Each path is drawn once, all from the one `art`.
            for (std::size_t i = first; i < paths.size(); i += THREADS) {
                // An exception has to be caught here: it would otherwise be stored in a future
                // whose `get` is not called, and be lost.
                EXPECT_NO_THROW(EXPECT_TRUE(art.file(paths[i], Edition::Vietnamese)) << paths[i]);
            }
        }));
    }
}

}  // namespace
}  // namespace ink::test
