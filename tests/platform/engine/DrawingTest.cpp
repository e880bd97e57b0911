#include <future>

#include <SDL.h>

#include "platform/base/Utf8.h"
#include "platform/engine/Canvas.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Label.h"
#include "platform/engine/NineSlice.h"
#include "platform/engine/PictureFile.h"
#include "platform/engine/ProgressTimer.h"
#include "platform/engine/Renderer.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/platform/engine/Pictures.h"

namespace ink::test {
namespace {

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { writeFile(files.path() / "quarters", squares({"RG", "BW"})); }

    Color colorAt(Point point) { return colorAt(*stage.screenshot(), point); }

    static Color colorAt(const Texture& shot, Point point) {
        return shot.pixel(floorToInt(2 * point.x), floorToInt(2 * (SCREEN.height - point.y)));
    }

    /// The colours in the middle of each cell of a grid, from the top left, in the letters of `squares`.
    std::string seenIn(const Rect& area, int columns = 2, int rows = 2) {
        const std::pair<char, Color> letters[] = {
            {'R', Color::RED}, {'G', Color::GREEN}, {'B', Color::BLUE}, {'W', Color::WHITE}, {'.', Color::BLACK}};
        const TexturePtr shot = stage.screenshot();
        std::string seen;
        for (int cell = 0; cell < columns * rows; ++cell) {
            const int row = cell / columns;
            const Color color = colorAt(*shot, {area.x + area.width * (cell % columns + 0.5) / columns,
                                                area.top() - area.height * (row + 0.5) / rows});
            seen += '?';
            for (const auto& [letter, named] : letters) {
                if (testing::Value(color, LooksLike(named))) seen.back() = letter;
            }
        }
        return seen;
    }

    Scene& scene = runningScene();
};

TEST_F(DrawingTest, ASpriteFlipsTurnsAndIsCut) {
    auto& sprite = scene.add<Sprite>("quarters").at(100, 100);
    const Rect area{90, 90, 20, 20};
    EXPECT_EQ(sprite.bounds(), area);
    EXPECT_EQ(seenIn(area), "RGBW");
    sprite.setFlipX(true);
    EXPECT_EQ(seenIn(area), "GRWB");
    sprite.setFlipX(false);
    sprite.setScale(1, -1);
    EXPECT_EQ(seenIn(area), "BWRG");
    sprite.setScale(1);
    sprite.setRotation(90);
    EXPECT_EQ(seenIn(area), "BRWG");
    sprite.setRotation(0);
    sprite.setTextureRect({0, 10, 20, 10});
    EXPECT_EQ(seenIn(area, 2, 4), "..BWBW..");
}

TEST_F(DrawingTest, OpacityReachesChildrenButColourDoesNot) {
    auto& shade = scene.add<ColorLayer>(Color{0, 0, 255, 128});
    auto& sprite = shade.add<Sprite>("quarters").at(100, 100).tinted(Color::YELLOW);
    EXPECT_THAT(colorAt({10, 10}), LooksLike(Color(0, 0, 128)));
    EXPECT_THAT(colorAt({105, 95}), LooksLike(Color::YELLOW));

    shade.setColor(Color::BLACK);
    shade.setOpacity(128);
    EXPECT_THAT(colorAt({105, 95}), LooksLike(Color(128, 128, 0)));

    shade.setOpacity(255);
    sprite.tinted(Color::WHITE).setGrey(true);
    EXPECT_THAT(colorAt({95, 105}), LooksLike(Color(76, 76, 76)));
}

// A field that takes no typing looks it, as a disabled button does.
TEST_F(DrawingTest, ADisabledFieldIsGreyed) {
    auto& field = scene.add<EditBox>(Size{60, 20}).at(100, 100);
    const Color paper = colorAt({80, 95});
    field.setEnabled(false);
    EXPECT_LT(colorAt({80, 95}).r, paper.r - 40);
    field.setEnabled(true);
    EXPECT_THAT(colorAt({80, 95}), LooksLike(paper));
}

TEST_F(DrawingTest, ClipsNestAndEnd) {
    auto& outer = scene.add<ClippingLayer>(Size{30, 10});
    outer.add<ColorLayer>(Color::RED);
    outer.add<ClippingLayer>(Size{100, 10}).at(20, 0).add<ColorLayer>(Color::GREEN).at(-20, 0);
    outer.add<ClippingLayer>(Size{0.1, 0.1}).add<ColorLayer>(Color::WHITE);
    outer.add<ColorLayer>(Color::WHITE).z(-1);
    scene.add<ColorLayer>(Color::BLUE, Size{10, 10}).at(40, 0);
    EXPECT_EQ(seenIn({0, 0, 50, 10}, 5, 1), "RRG.B");
}

TEST_F(DrawingTest, ANineSliceKeepsItsCornersAndItsSize) {
    writeFile(files.path() / "frame", squares({"RGR", "GWG", "BGB"}));
    auto& panel = scene.add<NineSlice>("quarters", Size{50, 40}).at(100, 100);
    panel.setPicture("frame");
    EXPECT_EQ(seenIn(panel.bounds(), 5, 4), "RGGGRGWWWGGWWWGBGGGB");
    panel.setSize({10, 10});
    EXPECT_EQ(seenIn(panel.bounds()), "RRBB");
}

TEST_F(DrawingTest, AProgressTimerShowsItsShare) {
    auto& timer = scene.add<ProgressTimer>("quarters").at(100, 100);
    const std::tuple<Sweep, double, const char*> cases[] = {
        {Sweep::LeftToRight, 50, "R.B."},  {Sweep::RightToLeft, 50, ".G.W"},      {Sweep::BottomToTop, 50, "..BW"},
        {Sweep::TopToBottom, 50, "RG.."},  {Sweep::CounterClockwise, 25, "R..."}, {Sweep::Clockwise, 75, ".GBW"},
        {Sweep::LeftToRight, 250, "RGBW"}, {Sweep::LeftToRight, NAN, "...."},
    };
    for (const auto& [sweep, percent, expected] : cases) {
        timer.setSweep(sweep);
        timer.setPercent(percent);
        EXPECT_EQ(seenIn(timer.bounds()), expected);
    }
}

TEST_F(DrawingTest, ATrimmedAndRotatedFrameIsPutBackInItsPlace) {
    writeFile(files.path() / "walk.pvr.ccz", squares({"WR", "WG"}));
    writeFile(files.path() / "walk.plist",
              frameList(frameEntry("1", "{{20,0},{40,20}}",
                                   "<key>rotated</key><true/><key>offset</key><string>{-10,10}</string>"
                                   "<key>sourceSize</key><string>{60,40}</string>")));
    const SpriteFrame frame = assets().sheet("walk")->frames.at(0);
    EXPECT_THAT(frame.offset(), IsAt(-5, 5));

    auto& sprite = scene.add<Sprite>(frame).at(100, 100);
    EXPECT_EQ(seenIn(sprite.bounds(), 3, 2), "RG....");
    sprite.setFlipX(true);
    EXPECT_EQ(seenIn(sprite.bounds(), 3, 2), ".GR...");
}

TEST_F(DrawingTest, TheScreenIsLetterboxedAndPicturesSurviveAResize) {
    scene.add<Sprite>("quarters").at(SCREEN_CENTER).sized(600, 400);
    stage.screenshot();
    stage.resizeWindow({680, 320});
    const TexturePtr shot = stage.screenshot();
    EXPECT_EQ(shot->pixel(99, 10), Color::BLACK);
    EXPECT_EQ(shot->pixel(100, 10), Color::RED);
    EXPECT_EQ(shot->pixel(579, 310), Color::WHITE);
    EXPECT_EQ(shot->pixel(580, 310), Color::BLACK);
}

TEST_F(DrawingTest, OfAMapLargerThanTheWindowOnlyThePartShownIsCopied) {
    constexpr int WIDE = 1200, HIGH = 800;
    Canvas noise(WIDE, HIGH);
    for (int y = 0; y < HIGH; ++y) {
        for (int x = 0; x < WIDE; ++x)
            noise.blend(x, y, {std::uint8_t(x * 37), std::uint8_t(y * 53), std::uint8_t(x ^ y), 255}, 255);
    }
    const TexturePtr map = noise.toTexture(PICTURE_PIXELS_PER_UNIT);
    auto& sprite = scene.add<Sprite>(SpriteFrame(map)).anchored(Anchor::BottomLeft);
    const std::size_t pixelBytes = 4 * std::size_t{WIDE} * HIGH;
    // Where the picture's corner lies, in window pixels from the top left, pixel for pixel as the picture holds it.
    const auto shows = [&](int left, int top) {
        sprite.setPosition({left / 2.0, SCREEN.height - (top + HIGH) / 2.0});
        const TexturePtr shot = stage.screenshot();
        for (int y = 0; y < 640; y += 7) {
            for (int x = 0; x < 960; x += 11) {
                const bool inside = x >= left && x < left + WIDE && y >= top && y < top + HIGH;
                const Color expected = inside ? map->pixel(x - left, y - top) : Color::BLACK;
                if (shot->pixel(x, y) != expected) return testing::AssertionFailure() << "at " << x << ", " << y;
            }
        }
        return testing::AssertionSuccess();
    };

    EXPECT_TRUE(shows(-200, -60));
    // The copy is of the part shown, columns 200 to 1160 and rows 60 to 700, with a margin of an eighth of the window
    // that the picture's right and top edges cut: columns 80 to 1200, rows 0 to 780. Not of the whole.
    EXPECT_EQ(map->bytesInMemory(), pixelBytes + 4 * std::size_t{1120} * 780);
    // Within the margin the part is not copied again; past it, it is.
    const std::uint64_t copies = Texture::copiesMade();
    EXPECT_TRUE(shows(-180, -50));
    EXPECT_EQ(Texture::copiesMade(), copies);
    EXPECT_TRUE(shows(-40, -150));
    EXPECT_EQ(Texture::copiesMade(), copies + 1);
    // Flipped, it is drawn from a copy of the whole, as before.
    sprite.setFlipX(true);
    stage.screenshot();
    EXPECT_GE(map->bytesInMemory(), 2 * pixelBytes);
}

TEST_F(DrawingTest, AFramePaintedOnlyWhereItChangedLooksLikeOnePaintedWhole) {
    Canvas noise(64, 48);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            noise.blend(x, y, {std::uint8_t(x * 37), std::uint8_t(y * 53), std::uint8_t(x * y), 255}, 200);
        }
    }
    const SpriteFrame picture(noise.toTexture(PICTURE_PIXELS_PER_UNIT));
    // Pictures keep their pixels in the first window; in the second every one is scaled, and shows a shift.
    for (const Size window : {Size{960, 640}, Size{1280, 800}}) {
        scene.removeAllChildren();
        stage.resizeWindow(window);
        for (double x = 0; x < SCREEN.width; x += picture.size.width) {
            for (double y = 0; y < SCREEN.height; y += picture.size.height) {
                scene.add<Sprite>(picture).at(x, y).anchored(Anchor::BottomLeft);
            }
        }
        auto& moving = scene.add<Sprite>(picture).at(100, 100);
        auto& turning = scene.add<Sprite>(picture).at(300, 200);
        auto& fading = scene.add<Sprite>(picture).at(400, 80);
        auto& clipped = scene.add<Node>(Size{50, 50}).at(200, 40);
        clipped.setClipsChildren(true);
        auto& inside = clipped.add<Sprite>(picture).at(10, 10).scaled(1.7);
        auto& far = scene.add<Sprite>(picture).at(30, 30);
        auto& blinking = scene.add<Sprite>(picture).at(150, 150).scaled(0.8);
        // Large scaled pictures, one of them flipped and one reaching past the window, under a spark that moves over
        // them.
        scene.add<Sprite>(picture).at(330, 240).scaled(2.3);
        scene.add<Sprite>(picture).at(120, 250).scaled(1.9).setFlipX(true);
        scene.add<Sprite>(picture).at(470, 300).scaled(2.6);
        auto& spark = scene.add<Sprite>(picture).at(320, 230).scaled(0.3);
        Node* cover = nullptr;
        stage.screenshot();

        const std::function<void()> changes[] = {
            [&] {
                moving.setPosition({101.3, 100.7});
            },
            [&] { turning.setRotation(30); },
            [&] { fading.setOpacity(100); },
            [&] {
                inside.setPosition({30, 20});
            },
            [&] { moving.removeFromParent(); },
            [&] {
                spark.setPosition({352.6, 251.3});
            },
            [&] {
                spark.setPosition({110.2, 262.7});
            },
            [&] {
                spark.setPosition({462.4, 309.1});
            },
            [&] { scene.add<Sprite>(picture).at(50, 250).scaled(0.7); },
            // One shape goes early in the order and another comes late, and what lies between stays.
            [&] {
                blinking.setVisible(false);
                scene.add<Sprite>(picture).at(260, 60).scaled(0.6);
            },
            [&] {
                blinking.setVisible(true);
                spark.setPosition({300, 210});
            },
            // Changes far apart, painted as areas of their own.
            [&] {
                far.setPosition({440, 290});
                turning.setRotation(45);
                fading.setOpacity(60);
            },
            // What an opaque panel covers changes unseen, and shows as it is once the panel goes.
            [&] {
                cover = &scene.add<ColorLayer>(Color::BLUE, Size{250, 200}).at(20, 20);
            },
            [&] {
                far.setPosition({60, 60});
                inside.setPosition({25, 25});
            },
            [&] { cover->removeFromParent(); },
            // A screen that hides all: what lies under it is not even noted, until it goes.
            [&] { cover = &scene.add<ColorLayer>(Color::BLUE); },
            [&] {
                far.setPosition({200, 200});
            },
            [&] {
                far.setPosition({210, 190});
                cover->removeFromParent();
            },
        };
        for (const auto& change : changes) {
            change();
            const TexturePtr partly = stage.screenshot();
            stage.resizeWindow(window);
            const TexturePtr whole = stage.screenshot();
            int differing = 0;
            for (int y = 0; y < window.height; ++y) {
                for (int x = 0; x < window.width; ++x) differing += partly->pixel(x, y) == whole->pixel(x, y) ? 0 : 1;
            }
            EXPECT_EQ(differing, 0) << window.width;
        }
    }
}

// What is written on a panel shows with the panel: not while its picture is decoded, nor while it is on its way.
TEST_F(DrawingTest, WhatLiesOnAPanelWaitsForThePanelsPicture) {
    std::promise<DecodedPixels> decoding;
    std::shared_ptr<SDL_Surface> red(SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32),
                                     SDL_FreeSurface);
    SDL_FillRect(red.get(), nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    auto panel = std::make_shared<const Texture>(decoding.get_future().share(), Size{40, 40}, 2, "panel");
    // The panel spans 90 to 110; the words on it, and those that hang beside it and behind it, lie outside it.
    auto& board = scene.add<Sprite>(SpriteFrame(panel)).at(100, 100);
    board.add<Sprite>("quarters").at(40, 10);
    board.add<Sprite>("quarters").at(-20, 10).z(-1);
    const Rect beside{120, 90, 20, 20}, behind{60, 90, 20, 20};
    EXPECT_EQ(seenIn(beside) + seenIn(behind), "........");
    decoding.set_value({.surface = red, .opaquePart = {0, 0, 40, 40}});
    EXPECT_EQ(seenIn(beside) + seenIn(behind), "RGBWRGBW");
    EXPECT_THAT(colorAt({100, 100}), LooksLike(Color::RED));

    board.setAwaitingPicture(true);
    EXPECT_EQ(seenIn(beside), "....");
    board.setAwaitingPicture(false);
    EXPECT_EQ(seenIn(beside), "RGBW");

    // A box whose backing is a child of its own: the rest of its children wait with the backing.
    auto& box = scene.add<Node>(Size{20, 20}).at(200, 90);
    auto& backing = box.add<Sprite>("quarters").at(10, 10);
    box.add<Sprite>("quarters").at(40, 10);
    box.setFramedBy(backing);
    const Rect onBox{200, 90, 20, 20}, besideBox{230, 90, 20, 20};
    backing.setAwaitingPicture(true);
    EXPECT_EQ(seenIn(onBox) + seenIn(besideBox), "........");
    backing.setAwaitingPicture(false);
    EXPECT_EQ(seenIn(onBox) + seenIn(besideBox), "RGBWRGBW");
    backing.removeFromParent();
    EXPECT_EQ(seenIn(besideBox), "RGBW") << "a backing taken away holds nothing back";
}

TEST_F(DrawingTest, APictureLearnsWhereItIsOpaqueAsItIsDecoded) {
    // In pixels from the top left: the largest rectangle of opaque ones.
    const std::pair<std::string, Rect> cases[] = {
        {squares({"RG", "BW"}), {0, 0, 40, 40}},
        {squares({"..", ".."}), {}},
        {squares({"....", ".RR.", ".RRR", "...."}), {20, 20, 40, 40}},
        {squares({"RRRR", "R..R", "RRRR", "RRRR"}), {0, 40, 80, 40}},
    };
    for (const auto& [bytes, opaque] : cases) EXPECT_EQ(decodePicture(bytes, "case")->opaquePart(), opaque);
}

class CoveringTest : public DrawingTest {
protected:
    CoveringTest() {
        writeFile(files.path() / "red", squares({"R"}));
        // Opaque in its top left quarter alone.
        writeFile(files.path() / "corner", squares({"WW..", "WW..", "....", "...."}));
        stage.setDrawing(Drawing::Everything);
    }

    /// The window pixels painted by one frame, and whether it was painted at all.
    std::pair<std::uint64_t, long> paintedByAFrame(const std::function<void()>& change) {
        const std::uint64_t pixels = pixelsPainted();
        const long frames = stage.framesDrawn();
        change();
        leap(Director::FRAME_SECONDS);
        return {pixelsPainted() - pixels, stage.framesDrawn() - frames};
    }
};

TEST_F(CoveringTest, WhatAnOpaquePartHidesNeitherPaintsNorChanges) {
    // The picture spans 180 to 220 across and 140 to 180 up, and is opaque from 180 to 200 and from 160 to 180.
    auto& hidden = scene.add<Sprite>("red").at(190, 170);
    auto& aside = scene.add<Sprite>("red").at(210, 170);
    auto& corner = scene.add<Sprite>("corner").at(200, 160);
    auto& outside = scene.add<Sprite>("red").at(520, 160);
    leap(0);
    EXPECT_THAT(colorAt({190, 170}), LooksLike(Color::WHITE));
    EXPECT_THAT(colorAt({210, 170}), LooksLike(Color::RED));

    EXPECT_EQ(paintedByAFrame([&] { hidden.setPosition({188, 168}); }), std::pair(std::uint64_t{0}, 0L));
    EXPECT_EQ(paintedByAFrame([&] { outside.setPosition({530, 100}); }), std::pair(std::uint64_t{0}, 0L));
    // Moved half under the opaque part: where it was, and the half that shows.
    EXPECT_EQ(paintedByAFrame([&] { aside.setPosition({200, 170}); }).first, 30u * 20);

    // Flipped, scaled or both, the picture is opaque where it shows opaque, and nowhere else.
    hidden.setPosition({190, 170});
    corner.setFlipX(true);
    EXPECT_THAT(colorAt({190, 170}), LooksLike(Color::RED));
    EXPECT_THAT(colorAt({210, 170}), LooksLike(Color::WHITE));
    // Now 170 to 230 across and 130 to 190 up, opaque from 200 and from 160.
    corner.setScale(1.5);
    EXPECT_THAT(colorAt({190, 170}), LooksLike(Color::RED));
    corner.setFlipX(false);
    hidden.setPosition({180, 176});
    EXPECT_THAT(colorAt({180, 176}), LooksLike(Color::WHITE));
    EXPECT_EQ(paintedByAFrame([&] { hidden.setPosition({185, 178}); }).first, 0u);
}

TEST_F(CoveringTest, ChangedAreasAreJoinedOnlyWhereThatPaintsFewerPixels) {
    // Each moves by a unit, over an area of 22 by 20 pixels; one and the next lie 20 pixels apart.
    auto& one = scene.add<Sprite>("red").at(50, 50);
    auto& next = scene.add<Sprite>("red").at(70, 50);
    auto& overlapping = scene.add<Sprite>("red").at(56, 50);
    leap(0);
    EXPECT_EQ(paintedByAFrame([&] {
                  one.setPosition({51, 50});
                  next.setPosition({71, 50});
              }).first,
              2u * 22 * 20);
    EXPECT_EQ(paintedByAFrame([&] {
                  one.setPosition({50, 50});
                  overlapping.setPosition({55, 50});
              }).first,
              32u * 20);
}

TEST_F(CoveringTest, AShapeThatComesOrGoesPaintsItsOwnPlaceAlone) {
    // Whatever lies between them in the order, here a large picture, is painted neither time: 20 by 20 pixels each.
    auto& going = scene.add<Sprite>("red").at(50, 50);
    scene.add<Sprite>("red").at(240, 160).scaled(8);
    scene.add<Sprite>("red").at(400, 60);
    leap(0);
    Node* coming = nullptr;
    EXPECT_EQ(paintedByAFrame([&] {
                  going.setVisible(false);
                  coming = &scene.add<Sprite>("red").at(430, 280);
              }).first,
              2u * 20 * 20);
    EXPECT_EQ(paintedByAFrame([&] {
                  going.setVisible(true);
                  coming->removeFromParent();
              }).first,
              2u * 20 * 20);
}

TEST_F(CoveringTest, AChangeOverAScaledPicturePaintsItsOwnAreaAlone) {
    // A large scaled picture, plain, flipped or reaching past the window, under a spark that moves by a unit: 22 by 20
    // pixels, not the picture.
    const std::tuple<Point, bool> cases[] = {{{240, 160}, false}, {{240, 160}, true}, {{440, 280}, false}};
    for (const auto& [place, flipped] : cases) {
        scene.removeAllChildren();
        scene.add<Sprite>("quarters").at(place).scaled(6).setFlipX(flipped);
        auto& spark = scene.add<Sprite>("red").at(place);
        awaitPictures();
        leap(0);
        EXPECT_EQ(paintedByAFrame([&] { spark.setPosition(place + Point{1, 0}); }).first, 22u * 20) << place.x;
    }
}

TEST_F(DrawingTest, AFrameInWhichNothingChangedIsNotWorkedOut) {
    auto& deep = scene.add<Node>().add<Node>().add<Sprite>("quarters").at(100, 100);
    auto& label = scene.add<Label>("一").at(200, 200);
    auto& bar = scene.add<ProgressTimer>("quarters").at(300, 100);
    auto& mover = scene.add<Sprite>("quarters").at(50, 50);
    int polls = 0;
    scene.everyFrame([&](double) { ++polls; });
    stage.setDrawing(Drawing::WithoutRasterising);
    leap(0);
    // The loader decodes the picture meanwhile, and the frame after it is ready shows it.
    awaitPictures();
    leap(0);

    const std::pair<std::function<void()>, long> changes[] = {
        {[] {}, 0},
        {[&] {
             deep.setPosition({100, 100});
         },
         0},
        {[&] { label.setText("一"); }, 0},
        {[&] { bar.setPercent(0); }, 0},
        {[&] {
             deep.setPosition({101, 100});
         },
         1},
        {[&] { deep.setScale(2); }, 1},
        {[&] { deep.setRotation(10); }, 1},
        {[&] { deep.setColor(Color::RED); }, 1},
        {[&] { deep.setOpacity(300); }, 0},
        {[&] { deep.setOpacity(100); }, 1},
        {[&] { deep.setVisible(false); }, 1},
        {[&] { deep.setFlipX(true); }, 1},
        {[&] { deep.setGrey(true); }, 1},
        {[&] { deep.setZOrder(3); }, 1},
        {[&] { label.setText("二"); }, 1},
        {[&] { label.aligned(Align::Right); }, 1},
        {[&] { bar.setPercent(40); }, 1},
        {[&] { scene.add<Node>(); }, 1},
        {[&] { deep.parent()->removeFromParent(); }, 1},
        {[&] { stage.overlay().add<Node>(); }, 1},
        // A covered scene waits: what changes in it shows once it is uncovered.
        {[&] { stage.pushScene(std::make_unique<Scene>()); }, 1},
        {[&] {
             mover.setPosition({60, 60});
         },
         0},
        {[&] { stage.popScene(); }, 1},
        {[] {}, 0},
    };
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        const long before = stage.framesDrawn();
        changes[index].first();
        leap(Director::FRAME_SECONDS);
        EXPECT_EQ(stage.framesDrawn() - before, changes[index].second) << "change " << index;
    }
    EXPECT_EQ(polls, static_cast<int>(std::size(changes)) + 2);

    // What moves is worked out every frame, until it stops.
    mover.run(moveBy(0.1, {10, 0}));
    const long before = stage.framesDrawn();
    play(0.5);
    EXPECT_EQ(stage.framesDrawn() - before, 6);

    // A fade is worked out in each of its frames, and in the one after it, which no longer darkens the new scene.
    stage.replaceScene(std::make_unique<Scene>(), 0.1);
    const long beforeTheFade = stage.framesDrawn();
    play(0.5);
    EXPECT_EQ(stage.framesDrawn() - beforeTheFade, 7);
}

/// Rows of labels whose characters none has drawn before: far more text than one frame rasterises.
std::vector<Label*> addNewText(Scene& scene) {
    std::vector<Label*> labels;
    char32_t character = U'\u4E00';
    for (int row = 0; row < 20; ++row) {
        for (int column = 0; column < 6; ++column) {
            const std::u32string text{character, char32_t(character + 1), char32_t(character + 2)};
            character += 3;
            labels.push_back(&scene.add<Label>(toUtf8(text), 10).at(40 + 75 * column, 12 + 15 * row));
        }
    }
    return labels;
}

TEST_F(DrawingTest, AScreenOfNewTextComesOverAFewFramesAndThenTheFramesStop) {
    addNewText(scene);
    stage.setDrawing(Drawing::WithoutRasterising);
    int frames = 0;
    for (; frames < 60; ++frames) {
        const long before = stage.framesDrawn();
        leap(Director::FRAME_SECONDS);
        if (stage.framesDrawn() == before) break;
    }
    EXPECT_GT(frames, 2) << "each frame takes only a share of the text";
    EXPECT_LT(frames, 20) << "and once all is there, a still screen draws no frames";
}

TEST_F(DrawingTest, AScreenshotHoldsAllTheText) {
    const std::vector<Label*> labels = addNewText(scene);
    const TexturePtr shot = stage.screenshot();
    const auto inked = [&](const Label& label) {
        const Rect area = label.bounds();
        for (double x = area.x; x < area.right(); x += 0.5) {
            for (double y = area.y; y < area.top(); y += 0.5) {
                if (colorAt(*shot, {x, y}) != Color::BLACK) return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(inked(*labels.front()));
    EXPECT_TRUE(inked(*labels.back())) << "the last of them too";
}

}  // namespace
}  // namespace ink::test
