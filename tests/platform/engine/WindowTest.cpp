#include <chrono>
#include <cstdlib>
#include <functional>

#include <SDL.h>

#include "platform/engine/PictureFile.h"
#include "platform/engine/Sprite.h"
#include "tests/platform/engine/EngineTest.h"
#include "tests/platform/engine/Pictures.h"

namespace ink::test {
namespace {

/// The desktop's side of the director, on SDL's driver that shows nothing.
class WindowTest : public testing::Test {
protected:
    static DisplayOptions wideWindow() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        return {.window = {1160, 640}};
    }

    void deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        stage.step();
    }

    Director stage{wideWindow()};
};

TEST_F(WindowTest, ClicksArriveInScreenCoordinatesAndEscapeIsBack) {
    struct Recorder : Layer {
        Claim onTouchBegan(const Touch& touch) override {
            touches.push_back(touch.location);
            return Claim::Pass;
        }
        std::vector<Point> touches;
    };
    auto& recorder = runningScene().add<Recorder>();
    for (const int x : {50, 120}) {
        deliver({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = 40}});
    }
    EXPECT_THAT(recorder.touches, testing::ElementsAre(IsAt(10, 300)));

    int backs = 0;
    stage.backPressed.connect(recorder, [&] { ++backs; });
    for (const Uint8 held : {0, 1}) {
        deliver({.key = {.type = SDL_KEYDOWN, .repeat = held, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowTest, WhileMinimisedTheLoopDrawsNothingAndKeepsItsPace) {
    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    int frames = 0;
    runningScene().everyFrame([&](double) {
        if (++frames == 12) stage.quit();
    });
    const auto start = std::chrono::steady_clock::now();
    stage.run();
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(stage.framesDrawn(), 0);

    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(stage.framesDrawn(), 1);
}

TEST_F(WindowTest, AFrameIsPaintedOnlyWhenItLooksDifferent) {
    auto& square = runningScene().add<ColorLayer>(Color::RED, Size{40, 40});
    runningScene().every(0, [] {});
    stage.step();
    // Two window pixels to a unit.
    const std::pair<std::function<void()>, long> changes[] = {
        {[] {}, 0},
        {[&] {
             square.setPosition({0.2, 0});
         },
         0},
        {[&] {
             square.setPosition({0.3, 0});
         },
         1},
        {[&] { square.setColor(Color::RED.withAlpha(254)); }, 1},
        {[&] { square.setOpacity(0); }, 1},
        {[&] {
             square.setPosition({100, 100});
         },
         0},
        {[&] { square.setOpacity(255); }, 1},
    };
    for (const auto& [change, painted] : changes) {
        const long before = stage.framesDrawn();
        change();
        stage.step();
        EXPECT_EQ(stage.framesDrawn() - before, painted) << square.position().x;
    }
}

TEST_F(WindowTest, APictureThatArrivesFromTheLoaderIsShownThoughNothingElseChanges) {
    const TemporaryFolder files;
    writeFile(files.path() / "backdrop", squares({"RGBWRGBWRGBW", "BWRGBWRGBWRG", "RGBWRGBWRGBW", "BWRGBWRGBWRG"}));
    assets().setSearchFolders({files.path()});
    stage.step();
    runningScene().add<Sprite>("backdrop").at(SCREEN_CENTER);
    const long before = stage.framesDrawn();
    // The first frame leaves it out while it is decoded, or shows it at once if it is ready.
    stage.step();
    awaitPictures();
    stage.step();
    stage.step();
    EXPECT_EQ(stage.framesDrawn() - before, 1);
    assets().setSearchFolders({});
}

}  // namespace
}  // namespace ink::test
