/*
 * Tests the layout checks on small trees of nodes built with a known fault, or with none, and
 * compares what a check returns with the expected words. Most tests run a table of cases, where a
 * null fault means that the check must stay silent, so those cases guard against false alarms as
 * the others guard against misses. Positions are in units with y growing upwards, and pictures are
 * drawn in memory so that where they paint is known to the pixel. Some results also depend on the
 * loaded texts or on the run spacing, which a test sets before it checks.
 */
#include <functional>
#include <span>

#include <SDL.h>
#include <gmock/gmock.h>

#include "game/screens/chat/ChatLineView.h"
#include "game/tables/Texts.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "platform/base/Files.h"
#include "platform/engine/Button.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSlice.h"
#include "platform/engine/RoundedBox.h"
#include "platform/engine/RunSpacing.h"
#include "platform/engine/Scene.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

/// One fault that names `fault`, or none when it is null.
void expectFault(const std::vector<std::string>& faults, const char* fault) {
    // One matcher in `ElementsAre` asks for exactly one fault, so a second one that the case did
    // not mean to cause fails it too. `fault` need only be a part of the message, which lets a
    // case leave out boxes that depend on the font.
    if (fault) {
        EXPECT_THAT(faults, ElementsAre(HasSubstr(fault)));
    } else {
        EXPECT_THAT(faults, IsEmpty());
    }
}

/// A scene for the cover check, and the fault that it must find there.
struct CoverCase {
    const char* what;
    /// Builds what the check looks at, then what lies around the window.
    std::function<void(Node& looked, Node& scene)> build;
    const char* fault;  ///< Null for none.
};

/// Builds each case on a window of its own, on what `looked` gives of it, and checks what covers the window's texts.
void expectCoverFaults(std::span<const CoverCase> cases, const std::function<Node&(Node& window)>& looked) {
    for (const CoverCase& each : cases) {
        SCOPED_TRACE(each.what);
        // A new tree for each case, so that nothing one case adds can cover a text of the next.
        Node scene(SCREEN);
        // The window is the scene's first child, so what a case adds to `scene` is drawn later and
        // lies over the window.
        Node& window = scene.add<Node>(SCREEN);
        // `looked` runs first and may add a node to the window, such as the figure of the sign
        // cases. The case then builds on the node it returns.
        each.build(looked(window), scene);
        // The scene holds the window, so passing the scene alone gives the check the window's own
        // nodes and those around it in one drawing order.
        expectFault(coverFaults(window, {&scene}), each.fault);
    }
}

TEST(LayoutCheck, NamesTheTextsOfEachFaultAndPassesTheRest) {
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        const char* fault;  ///< Null for none.
    };
    const Case cases[] = {
        {"apart",
         [](Node& window) {
             // Labels stand with their centre at their position, so these two lie 100 units apart
             // on one line.
             window.add<Label>("left").at(100, 100);
             window.add<Label>("right").at(200, 100);
         },
         nullptr},
        {"on top of each other",
         [](Node& window) {
             // The letters take x 90 to 109 and y 94 to 106 for the first text, x 86 to 121 and y
             // 96 to 108 for the second. They share an area, though neither box holds the other.
             window.add<Label>("first").at(100, 100);
             window.add<Label>("second").at(104, 102);
         },
         R"("first" at (90, 94) 19x12 in Node overlaps "second" at (86, 96) 35x12 in Node)"},
        {"one line under the other",
         [](Node& window) {
             // Two lines of size 12 whose centres are 15 units apart. A check that kept too wide a
             // margin around the letters would fail here.
             window.add<Label>("upper", 12).at(100, 115);
             window.add<Label>("lower", 12).at(100, 100);
         },
         nullptr},
        {"past the edge", [](Node& window) { window.add<Label>("edge").at(2, 100); }, "lies outside the window"},
        {"too long for its box",
         [](Node& window) {
             window.add<Label>(std::string(400, 'm')).at(100, 100).boxed({20, 4});
         },
         "spills out of its box"},
        {"scrolled out of its list",
         [](Node& window) {
             // At y -30 both texts lie below the lower edge of the list and are clipped away. They
             // share one position, so a check that ignored the clipping would report an overlap.
             auto& list = window.add<ClippingLayer>(Size{100, 40}).at(100, 100);
             list.add<Label>("gone").at(50, -30);
             list.add<Label>("gone too").at(50, -30);
         },
         nullptr},
        {"blank", [](Node& window) { window.add<Label>("  ").at(-50, -50); }, nullptr},
        {"shrunk to fit, still readable",
         [](Node& window) { window.add<Label>("Hiện tên", 8).at(100, 100).fitted(30); }, nullptr},
        {"shrunk too far to fit", [](Node& window) { window.add<Label>("Hiện thanh máu", 8).at(100, 100).fitted(37); },
         "is drawn at size 5.6, below the smallest readable 6"},
        {"made small by what holds it",
         [](Node& window) {
             // The label asks for size 10 and its parent's scale of 0.5 brings that to 5.0, under
             // the limit of 6. The size has to be judged as drawn, through the scales of what
             // holds the text.
             window.add<Node>(Size{50, 50}).scaled(0.5).at(100, 100).add<Label>("Lượt", 10);
         },
         "is drawn at size 5.0"},
        {"the count of a small icon",
         [](Node& window) { window.add<QualityFrame>(1).scaled(0.6).at(100, 100).addCount(14000, Color::WHITE); },
         nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Node window(SCREEN);
        each.build(window);
        expectFault(layoutFaults(window), each.fault);
    }
}

/// A square picture, opaque in a border of that many pixels and transparent inside it.
TexturePtr framePicture(int side, int border) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < side; ++y) {
        // The pitch is the length of a row in bytes, padding included, hence the division by 4 to
        // step in pixels.
        auto* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
        for (int x = 0; x < side; ++x) {
            // A border of half the side leaves no inside: with side 20 and border 10, x would have
            // to be at least 10 and below 10. So `framePicture(20, 10)` is opaque throughout,
            // while `framePicture(80, 4)` keeps an open middle of 72 pixels.
            const bool inside = x >= border && y >= border && x < side - border && y < side - border;
            // All bits set is opaque white and zero is fully transparent, whatever the order of
            // the channels.
            row[x] = inside ? 0 : 0xffffffff;
        }
    }
    // Two pixels make one unit here: in the edge cases below, a button whose picture has a side of
    // 160 measures 80x80.
    return std::make_shared<Texture>(surface);
}

TEST(LayoutCheck, FindsWhatIsDrawnOverAText) {
    const CoverCase cases[] = {
        {"an icon over a price",
         [](Node& window, Node&) {
             window.add<Label>("20000").at(100, 100);
             // The picture is 10 units wide, from x 101 to 111, so it hides the right-hand part of
             // a text centred at 100.
             window.add<Sprite>(SpriteFrame(framePicture(20, 10))).at(106, 100);
         },
         "lies under Sprite"},
        {"a frame whose middle is open",
         [](Node& window, Node&) {
             window.add<Label>("row").at(100, 100);
             // The box of this picture, 40 units square, takes in the whole text, but it paints
             // just a border 2 units thick. The check must go by the picture's transparent pixels,
             // not by its box.
             window.add<Sprite>(SpriteFrame(framePicture(80, 4))).at(100, 100);
         },
         nullptr},
        {"the face of its own button",
         [](Node& window, Node&) {
             // The face is opaque behind the whole caption but is drawn before it, so an overlap
             // alone must not count.
             window.add<Button>(std::make_unique<Sprite>(SpriteFrame(framePicture(80, 40))), [] {})
                 .at(100, 100)
                 .captioned("ok");
         },
         nullptr},
        {"another window's button drawn after it",
         [](Node& window, Node& scene) {
             window.add<Label>("title").at(100, 100);
             // A `ColorLayer` takes its position as its lower left corner, so this one spans x 95
             // to 125 and y 95 to 115.
             scene.add<ColorLayer>(Color::RED, Size{30, 20}).at(95, 95);
         },
         "lies under ColorLayer"},
        {"a tip over a dialog's title",
         [](Node& window, Node& scene) {
             window.add<Label>("title").at(100, 100);
             scene.add<RoundedBox>(Size{60, 14}, BoxStyle{.top = Color::BLACK}).at(100, 102);
         },
         "lies under RoundedBox"},
        {"a modal window over it",
         [](Node& window, Node& scene) {
             window.add<Label>("behind").at(100, 100);
             // The box added next is the same one that covers the title in the case before. The
             // modal layer drawn between text and box is what turns the fault into none.
             scene.add<ColorLayer>(Color::BLACK.withAlpha(110)).setModal(true);
             scene.add<RoundedBox>(Size{60, 14}, BoxStyle{.top = Color::BLACK}).at(100, 102);
         },
         nullptr},
        {"a line that strikes an old price through",
         [](Node& window, Node&) {
             window.add<Label>("20").at(100, 100);
             // Opaque and drawn later, it crosses the text from y 99 to 101. So thin a stroke
             // leaves the price readable and must pass.
             window.add<ColorLayer>(Color::WHITE, Size{30, 2}).at(85, 99);
         },
         nullptr},
        {"a name over a figure that meets the map's name",
         [](Node& window, Node&) {
             window.add<Label>("Thành Lạc Xuyên").at(100, 100);
             // The two texts share x 88 to 119 and y 97 to 106. The fault names both boxes in
             // full, so a change of font or of the size of names changes the expected string.
             window.add<RoleName>(RoleNameInfo{.name = "YếnQuy"}).at(104, 102);
         },
         "\"Thành Lạc Xuyên\" at (58, 94) 84x12 in Node lies under Label \"YếnQuy\" at (88, 97) 31x10 in Node > "
         "RoleName"},
        {"a name over a figure clear of the map's name",
         [](Node& window, Node&) {
             window.add<Label>("Thành Lạc Xuyên").at(100, 100);
             window.add<RoleName>(RoleNameInfo{.name = "YếnQuy"}).at(104, 130);
         },
         nullptr},
        {"a faded picture",
         [](Node& window, Node& scene) {
             window.add<Label>("seen").at(100, 100);
             // The same box as the red layer that covers a title above, but at alpha 60 of 255 the
             // text still shows through.
             scene.add<ColorLayer>(Color::BLACK.withAlpha(60), Size{30, 20}).at(95, 95);
         },
         nullptr},
    };
    expectCoverFaults(cases, [](Node& window) -> Node& { return window; });
}

/// A figure of a map, 40 by 80 units, standing with its lower left corner at (100, 100).
class StandingNpc : public Node {
public:
    // The expected fault below names this class, so renaming it means changing that string too.
    StandingNpc() : Node(Size{40, 80}) { at(100, 100); }
};

TEST(LayoutCheck, FindsWhatIsDrawnOverASignOverAFiguresHead) {
    // What the figure shows, then what lies around the map.
    const CoverCase cases[] = {
        {"a bar's button over its sign",
         [](Node& figure, Node& scene) {
             // The sign is 20 units square and stands on (20, 84), just over the head of the 80
             // unit figure. On screen it takes x 110 to 130 and y 184 to 204, so a layer that
             // starts at (125, 190) overlaps its right side by 5 units.
             figure.add<Sprite>(SpriteFrame(framePicture(40, 20))).anchored(Anchor::Bottom).at(20, 84);
             scene.add<ColorLayer>(Color::RED, Size{30, 30}).at(125, 190);
         },
         "StandingNpc over a figure lies under ColorLayer at (125, 190) 30x30 in the scene"},
        {"a button beside its sign",
         [](Node& figure, Node& scene) {
             figure.add<Sprite>(SpriteFrame(framePicture(40, 20))).anchored(Anchor::Bottom).at(20, 84);
             // Moved 10 units to the right, the layer starts 5 units past the sign's edge at x
             // 130.
             scene.add<ColorLayer>(Color::RED, Size{30, 30}).at(135, 190);
         },
         nullptr},
        {"a button over the open middle of its sign",
         [](Node& figure, Node& scene) {
             figure.add<Sprite>(SpriteFrame(framePicture(80, 4))).anchored(Anchor::Bottom).at(20, 84);
             // This sign spans x 100 to 140 and y 184 to 224 with a border of 2, so a layer at x
             // 115 to 125 and y 199 to 209 meets none of its paint.
             scene.add<ColorLayer>(Color::RED, Size{10, 10}).at(115, 199);
         },
         nullptr},
        {"a text of the window over its sign",
         [](Node& figure, Node&) {
             figure.add<Sprite>(SpriteFrame(framePicture(40, 20))).anchored(Anchor::Bottom).at(20, 84);
             // Added to the window after the figure, and so drawn over it. Its centre is the
             // centre of the sign.
             figure.parent()->add<Label>("title").at(120, 194);
         },
         "over a figure lies under Label \"title\""},
        {"a panel over its body, which walks",
         [](Node& figure, Node& scene) {
             // This picture stands at the figure's feet, x 110 to 130 and y 100 to 120. The panel
             // hides all of it and still counts for nothing, unlike a sign over the head.
             figure.add<Sprite>(SpriteFrame(framePicture(40, 20))).anchored(Anchor::Bottom).at(20, 0);
             scene.add<ColorLayer>(Color::RED, Size{30, 30}).at(110, 100);
         },
         nullptr},
    };
    expectCoverFaults(cases, [](Node& window) -> Node& { return window.add<StandingNpc>(); });
}

TEST(LayoutCheck, FindsTextsThatReachTheEdgeOfTheirCellOrButton) {
    const auto cell = [](Node& window, double x) {
        auto& picture = window.add<NineSlice>();
        picture.setFrame(SpriteFrame(framePicture(24, 4)));
        // Centred at (x, 100), the cell spans y 85 to 115, and with x 100 it runs from 60 to 140.
        // The cases place their texts against these edges.
        picture.setSize({80, 30});
        picture.at(x, 100);
        return &picture;
    };
    struct Case {
        const char* what;
        std::function<void(Node&)> build;
        const char* fault;  ///< Null for none.
    };
    const Case cases[] = {
        {"in the middle of its cell",
         [&](Node& window) {
             cell(window, 100);
             window.add<Label>("name").at(100, 100);
         },
         nullptr},
        {"against the right side of its cell",
         [&](Node& window) {
             cell(window, 100);
             // The text ends at x 139, one unit short of the cell's edge. That already counts as
             // reaching it: the letters need not cross the border.
             window.add<Label>("a long name").anchored(Anchor::Right).at(139, 100);
         },
         "reaches the edge of its cell or button (60, 85) 80x30"},
        {"on a button, against its left side",
         [](Node& window) {
             auto& button =
                 window.add<Button>(std::make_unique<Sprite>(SpriteFrame(framePicture(160, 4))), [] {}).at(100, 100);
             // The position counts from the button's lower left corner, so the text starts one
             // unit inside the left edge and halfway up the 80 unit face.
             button.add<Label>("price").anchored(Anchor::Left).at(1, 40);
         },
         "reaches the edge of its cell or button (60, 60) 80x80"},
        {"in the corner of an item's icon",
         [](Node& window) {
             auto& icon =
                 window.add<Button>(std::make_unique<Sprite>(SpriteFrame(framePicture(80, 4))), [] {}).at(100, 100);
             // The gap to the right edge is again one unit, but the picture is an icon 40 units
             // square and the text sits in its corner, which must pass.
             icon.add<Label>("20").anchored(Anchor::BottomRight).at(39, 1);
         },
         nullptr},
        {"on a button that is only its text",
         [](Node& window) {
             // A button made from a size alone shows no picture, so there is no border to touch,
             // though the text starts one unit from its side.
             auto& button = window.add<Button>(Size{60, 20}, [] {}).at(100, 100);
             button.add<Label>("price").anchored(Anchor::Left).at(1, 10);
         },
         nullptr},
        {"beside a cell, not in it",
         [&](Node& window) {
             cell(window, 100);
             window.add<Label>("beside").at(200, 100);
         },
         nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Node window(SCREEN);
        each.build(window);
        expectFault(edgeFaults(window), each.fault);
    }
}

/// An opaque picture of that many pixels, under the path that the catalogue draws it for.
TexturePtr solidPicture(int width, int height, const std::string& path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, 0xffffffff);
    // The path decides whether the picture counts as lettering: below, a caption and an icon of
    // the same 60x18 units give different results.
    return std::make_shared<Texture>(surface, PICTURE_PIXELS_PER_UNIT, path);
}

TEST(LayoutCheck, FindsTheCaptionPictureThatSpillsOutOfItsButton) {
    struct Case {
        const char* what{};
        const char* picture{};  ///< A caption in the catalogue, or an icon.
        // In units, as the button's face of 58x16 is, and turned into pixels when the picture is
        // made.
        Size lettering;
        bool ownFace = true;  ///< A button that shows a picture, or an area that shows only what it holds.
        const char* fault{};  ///< Null for none.
    };
    // The button spans (71, 92) to (129, 108). Centred on it, lettering of 52x16 just fits in
    // height, while 60x18 starts at (70, 91) and sticks out by one unit on each side.
    const Case cases[] = {
        {"narrower than its button", "UI/669.png", {52, 16}, true, nullptr},
        {"wider than its button",
         "UI/669.png",
         {60, 18},
         true,
         "\"UI/669.png\" at (70, 91) 60x18 in Node > Button spills"},
        {"a title over the top edge", "UI/254.png", {40, 30}, true, "spills out of its button (71, 92) 58x16"},
        {"an icon wider than its button", "UI/306_1.png", {60, 18}, true, nullptr},
        {"on a button that is only an area", "UI/669.png", {60, 18}, false, nullptr},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Node window(SCREEN);
        // Both kinds of button measure 58x16 units, since the picture's 116x32 pixels are halved.
        // They differ just in whether there is a face to spill out of.
        auto& button =
            each.ownFace ? window.add<Button>(
                               std::make_unique<Sprite>(SpriteFrame(solidPicture(116, 32, "UI/ui_7_90_1.png"))), [] {})
                         : window.add<Button>(Size{58, 16}, [] {});
        button.at(100, 100);
        const auto pixels = [](double units) { return static_cast<int>(units * PICTURE_PIXELS_PER_UNIT); };
        button.middle().add<Sprite>(
            SpriteFrame(solidPicture(pixels(each.lettering.width), pixels(each.lettering.height), each.picture)));
        expectFault(letteringFaults(window), each.fault);
    }
}

TEST(LayoutCheck, FindsVietnameseTextsWhosePiecesRunTogether) {
    // A mark is judged by both its neighbours: digits on either side pass, as in `00:02:05` and
    // `1,000`, while `đào:20` and `1:Thạch` do not. `VIP3` passes but `VIP3a` does not, so a form
    // written joined has to end with its number.
    const std::pair<const char*, const char*> cases[]{
        {"3200000 Bạc để qua cầu", nullptr},
        {"3200000 Bạcđể", nullptr},  // two words of an alphabet that meet are beyond a look at the letters
        {"40 Vàng", nullptr},
        {"Tốn 5Vàng", "runs a letter and a digit together at \"Tốn 5Vàng\""},
        {"Nhận2400 điểm", "runs a letter and a digit together"},
        {"Ngọc lông vũ*15Lông vàng*0", "runs a letter and a digit together"},
        {"Thẻ đào:20", "has no space after a colon at \" đào:20\""},
        {"Trận 1:Thạch", "has no space after a colon"},
        {"2000 Bạc,Tiếp tục?", "has no space after a comma"},
        {"sau 1 phút , các hiệp sĩ", "has a space before a comma"},
        {"Đã xong .", "has a space before a stop"},
        {"Hồi chiêu: 00:02:05", nullptr},
        {"Lượt hồi sinh:", nullptr},
        {"1,000 Bạc, VIP1, V6, Lv5, LV13～30, x2, X3, S1", nullptr},
        {"Cần VIP3 để tự tu luyện", nullptr},
        {"VIP3a", "runs a letter and a digit together"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        if (fault) {
            // `Optional` also fails on an empty result, so a missed fault cannot pass here.
            EXPECT_THAT(joinFault(text), testing::Optional(HasSubstr(fault)));
        } else {
            EXPECT_EQ(joinFault(text), std::nullopt);
        }
    }
}

TEST(LayoutCheck, NamesEachTextOfAWindowThatRunsItsPiecesTogether) {
    setRunSpacing({});  // the runs as they stand, as no edition joins them
    Node window(SCREEN);
    window.add<Label>("Thẻ đào: 20").at(100, 200);
    // Each run joins well by itself and the fault lies at the seam, so the check has to read the
    // runs as one text.
    window.add<Label>(std::vector<TextRun>{{"Tốn 5", Color::WHITE}, {"Vàng", Color::YELLOW}}).at(100, 150);
    // This text would be a fault if it showed, and the single entry expected below proves that
    // hidden texts are left out.
    auto& hidden = window.add<Label>("Thẻ đào:20").at(100, 100);
    hidden.setVisible(false);
    // Two substrings leave out the numbers of the box between them, which depend on the font.
    EXPECT_THAT(joinFaults(window),
                ElementsAre(AllOf(HasSubstr(R"("Tốn 5Vàng" at ()"),
                                  HasSubstr(R"( in Node runs a letter and a digit together at "Tốn 5Vàng")"))));
}

TEST(LayoutCheck, FindsAUnitWrittenWithACapitalAfterItsNumber) {
    // The texts come first, because what `unitCaseFault` finds depends on the loaded edition, as
    // the end of this test shows.
    loadTexts(Edition::Vietnamese, {appPackageFolder()});
    // A number before the unit is not enough for a fault: in `Kinh nghiệm +90 Bạc +510` the 90
    // belongs to the caption before it. A word of scale in between, as in `+2 vạn Bạc`, does not
    // hide one.
    const std::pair<const char*, const char*> cases[]{
        {"Tốn 50 Vàng để đốt lửa hiệu?", "writes the unit \"Vàng\" with a capital after its number"},
        {"Bạn có muốn dùng 5000 Bạc", "\"Bạc\""},
        {"+2 vạn Bạc", "\"Bạc\""},
        {"Hạng 3: 1,200 Điểm", "\"Điểm\""},
        {"Nhận 20 Kinh nghiệm", "\"Kinh nghiệm\""},
        {"Tốn 50 vàng để đốt lửa hiệu?", nullptr},
        {"Vàng: 50", nullptr},
        {"Vàng 50, Bạc 2 vạn", nullptr},
        {"Kinh nghiệm +90 Bạc +510", nullptr},  // each caption before its own value
        {"Vàng*328 Bạc*80000", nullptr},
        {"Vàng 20 Bạc 80000", nullptr},
        {"Cống hiến*7 Điểm tàn quyển*4", nullptr},  // the count is the caption's before it
        {"Nhận 5 Đan Kinh Nghiệm", nullptr},        // an item's name keeps its capitals
        {"10 Xuân", nullptr},                       // a word that starts with a unit is not the unit
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        if (fault) {
            EXPECT_THAT(unitCaseFault(text), testing::Optional(HasSubstr(fault)));
        } else {
            EXPECT_EQ(unitCaseFault(text), std::nullopt);
        }
    }
    // Loaded after the loop, since the cases above need the Vietnamese units. This edition is the
    // one loaded when the test ends, so a test that needs the other has to load it itself.
    loadTexts(Edition::Chinese, {appPackageFolder()});
    EXPECT_EQ(unitCaseFault("Tốn 50 Vàng"), std::nullopt);  // Chinese has no case to mind
}

TEST(LayoutCheck, FindsChineseCharactersAndWideMarksInVietnameseTextsButNotInWhatPlayersWrite) {
    // The wide `～` is a fault while the plain `~` passes, and of two Chinese characters the
    // message names the first. The character of the last case takes four bytes in UTF-8, so a
    // check that looked just for the common three byte ones would miss it.
    const std::pair<const char*, const char*> cases[]{
        {"Mừng trở lại, Giang", nullptr},
        {"[Đăng nhập] x2 (VIP3) 50%", nullptr},
        {"【Đăng nhập】", "shows the wide mark \"【\""},
        {"Bạn khiêu chiến Phong】", "shows the wide mark \"】\""},
        {"Mừng trở lại，", "shows the wide mark \"，\" of Chinese"},
        {"Tiếp tục？", "shows the wide mark \"？\""},
        {"Thẻ đào：20", "shows the wide mark \"：\""},
        {"Đồng ý（3）", "shows the wide mark \"（\""},
        {"Xong。", "shows the wide mark"},
        {"Vàng、Bạc", "shows the wide mark"},
        {"Thắng！", "shows the wide mark"},
        {"LV61～80", "shows the wide mark \"～\""},
        {"LV61~80", nullptr},
        {"Sắc Bén 锋锐", "shows the Chinese character \"锋\""},
        {"𠀀", "shows the Chinese character"},
    };
    for (const auto& [text, fault] : cases) {
        SCOPED_TRACE(text);
        if (fault) {
            EXPECT_THAT(scriptFault(text), testing::Optional(HasSubstr(fault)));
        } else {
            EXPECT_EQ(scriptFault(text), std::nullopt);
        }
    }

    Node window(SCREEN);
    window.add<Label>("Mừng trở lại，").at(100, 200);
    window.add<Label>("Đồng ý").at(100, 150);
    auto& hidden = window.add<Label>("确定").at(100, 100);
    hidden.setVisible(false);
    // What a player writes in chat or types into a box is his own.
    ChatMessage chat{.channel_id = ChatChannel::World, .sender_type = ChatSender::Player, .sender_name = "江湖客"};
    // Both the sender's name and the message hold Chinese, so either would add a fault if the line
    // were judged like the window's own labels.
    chat.msg = {{.text = "你好！"}};
    window.add<ChatLineView>(chat, ChatLineView::Style::Banner).at(100, 50);
    window.add<EditBox>(Size{100, 20}).at(300, 50).setText("新月楼阁");
    // One entry is expected from four texts with Chinese in them or around them: the hidden label,
    // the chat line and the typed text must add nothing.
    EXPECT_THAT(scriptFaults(window), ElementsAre(AllOf(HasSubstr(R"("Mừng trở lại，" at ()"),
                                                        HasSubstr(R"( in Node shows the wide mark "，" of Chinese)"))));
}

}  // namespace
}  // namespace ink::test
