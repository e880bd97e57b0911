/*
 * Drives a Director through SDL's event queue, one step at a time, and compares the touches,
 * signals and painted frames that come out. An event is queued by deliver() and taken up by the
 * step that follows, so its effect can be checked straight after. Painting is judged there by the
 * change in framesDrawn(), not by pixels. The last test needs no director: it paints through a
 * FrameTexture into a surface in memory and reads a pixel back.
 */
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <functional>
#include <memory>
#include <tuple>

#include <SDL.h>

#include "platform/engine/FrameTexture.h"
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
        // SDL reads these variables when it starts, so they must be set before the Director is
        // built. The initialiser of stage calls this function first.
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
    // At 2 pixels to a unit the 320 units of height fill the 640 pixels, and 480 units of width
    // leave bars of (1160 - 960) / 2 = 100 pixels at the sides. The click at 50 falls in the left
    // bar and reaches no layer. The one at 120 gives x = (120 - 100) / 2 = 10 and y = 320 - 40 / 2
    // = 300, as y counts upwards.
    EXPECT_THAT(recorder.touches, testing::ElementsAre(IsAt(10, 300)));

    int backs = 0;
    stage.backPressed.connect(recorder, [&] { ++backs; });
    // The second event is the key's automatic repeat: holding Escape must not go back twice.
    for (const Uint8 held : {0, 1}) {
        deliver({.key = {.type = SDL_KEYDOWN, .repeat = held, .keysym = {.sym = SDLK_ESCAPE}}});
    }
    EXPECT_EQ(backs, 1);
}

TEST_F(WindowTest, WhileMinimisedTheLoopDrawsNothingAndKeepsItsPace) {
    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}});
    int frames = 0;
    // Frame callbacks go on while the window is minimised, which is what lets the twelfth one end
    // run().
    runningScene().everyFrame([&](double) {
        if (++frames == 12) stage.quit();
    });
    const auto start = std::chrono::steady_clock::now();
    stage.run();
    // Twelve frames at 60 a second take 200 ms. With nothing to draw, a loop without its own
    // pacing would be through far sooner.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(200));
    EXPECT_EQ(stage.framesDrawn(), 0);

    deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    EXPECT_EQ(stage.framesDrawn(), 1);
}

TEST_F(WindowTest, AFrameIsPaintedOnlyWhenItLooksDifferent) {
    auto& square = runningScene().add<ColorLayer>(Color::RED, Size{40, 40});
    // A timer that fires but changes nothing visible must not cause a frame. The step after it
    // paints the square, so the table starts from a settled picture.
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
    // The rows build on one another, so their order matters. A shift of 0.2 units is 0.4 pixels
    // and rounds to none, while 0.3 is 0.6 pixels and rounds to one. The move to (100, 100)
    // happens at opacity 0 and shows up only when the opacity returns.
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
    // Paints the scene without the sprite first, so that the frame counted below can come from the
    // picture alone.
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

// An accelerated device's frame, on a device that paints into a picture of 400 by 100 pixels, which takes frames of
// 400 by 300 at most.
TEST(FrameTexture, AWindowBeyondTheLargestFrameIsPaintedDirectlyAndItsFrameComesBackWithItsSize) {
    using Target = FrameTexture::Target;
    // RGBA32 lays the bytes out as red, green, blue, alpha on any machine, which shown() relies
    // on. The renderer draws into the surface without owning it, so the surface is declared first
    // and outlives it.
    const std::shared_ptr<SDL_Surface> window(SDL_CreateRGBSurfaceWithFormat(0, 400, 100, 32, SDL_PIXELFORMAT_RGBA32),
                                              SDL_FreeSurface);
    const std::shared_ptr<SDL_Renderer> device(SDL_CreateSoftwareRenderer(window.get()), SDL_DestroyRenderer);
    FrameTexture frames(device, {400, 300});
    const auto fill = [&](Uint8 red, Uint8 green, Uint8 blue) {
        SDL_SetRenderDrawColor(device.get(), red, green, blue, 255);
        SDL_RenderFillRect(device.get(), nullptr);
    };
    const auto shown = [&] {
        // SDL may hold drawing commands back in a batch; without the flush the pixel could still
        // show the previous colour.
        SDL_RenderFlush(device.get());
        constexpr std::ptrdiff_t AT = 50;
        const auto* pixel = static_cast<const Uint8*>(window->pixels) + AT * window->pitch + AT * 4;
        return std::tuple(pixel[0], pixel[1], pixel[2]);
    };

    EXPECT_EQ(frames.prepare({400, 100}), Target::Made);
    fill(255, 0, 0);
    frames.copyToWindow();
    EXPECT_EQ(frames.prepare({400, 100}), Target::Kept);
    EXPECT_EQ(shown(), std::tuple(255, 0, 0));

    // Too wide for a frame: painted straight into the window, as the renderer does, in its letterboxed middle.
    EXPECT_EQ(frames.prepare({400, 301}), Target::Window);
    // The clip covers x from 350 to 399. The pixel that shown() reads, at x = 50, lies outside it,
    // so the last check turns green only if this clip does not limit the later frame or its copy.
    const SDL_Rect middle{350, 0, 50, 100};
    SDL_RenderSetClipRect(device.get(), &middle);
    fill(0, 0, 255);
    frames.copyToWindow();

    EXPECT_EQ(frames.prepare({400, 100}), Target::Made);
    fill(0, 255, 0);
    frames.copyToWindow();
    EXPECT_EQ(shown(), std::tuple(0, 255, 0));
}

}  // namespace
}  // namespace ink::test
