/*
 * Measures the engine's frame loop: 2,000 moving sprites against the same scene drawn with bare
 * SDL, the allocations of steady frames, and the pace of a loop that is idle or minimised.
 * Operator new is replaced for the whole program, so only differences of the counter mean
 * anything. The first benchmark drives the clock and steps each frame itself, while the other two
 * let the Director run until a callback quits at the sixtieth frame.
 */
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "bench/Budget.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Director.h"
#include "platform/engine/Sprite.h"

namespace {

std::atomic<long> allocations = 0;

}  // namespace

// The default array and nothrow forms end up here too and are counted. Direct calls of malloc, as
// C libraries make them, are not.
[[gnu::noinline]] void* operator new(std::size_t bytes) {
    ++allocations;
    if (void* memory = std::malloc(bytes)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

// Compilers may call this form when they know the size. It has to match the malloc above just as
// the unsized one does.
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace ink::bench {
namespace {

constexpr int SPRITES = 2000;
constexpr int SPRITE_PIXELS = 64;
constexpr int WIDTH = 960;
constexpr int HEIGHT = 640;
constexpr int FRAMES = 240;
constexpr Point STRIDE{40, 20};

template <class Work>
double secondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

SDL_Surface* makePicture() {
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, SPRITE_PIXELS, SPRITE_PIXELS, 0, SDL_PIXELFORMAT_RGBA32);
    // An alpha of 180 leaves the picture translucent, so that drawing it takes blending and not a
    // plain copy.
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 120, 40, 180));
    return picture;
}

Point homeOf(int sprite) {
    // Scatters the sprites without randomness, so that both loops get the same places: sprite 11
    // stands at 407 % 400 = 7 and 583 % 260 = 63.
    return {sprite * 37 % 400, sprite * 53 % 260};
}

void addMovingSprites() {
    const SpriteFrame frame(std::make_shared<const Texture>(makePicture()));
    for (int sprite = 0; sprite < SPRITES; ++sprite) {
        runningScene()
            .add<Sprite>(frame)
            .at(homeOf(sprite))
            .anchored(Anchor::BottomLeft)
            .run(repeatForever(sequence(moveBy(1, STRIDE), moveBy(1, -STRIDE))));
    }
}

/// The same picture in the same places, with nothing but SDL.
class BareLoop {
public:
    void drawFrame(double time) {
        // A triangle wave with a period of two seconds: at 0.5 s the sprites are half a stride
        // out, at 1 s a full one, at 1.5 s half again on the way back. It has to change along with
        // the moves in addMovingSprites.
        const Point travelled = STRIDE * (1 - std::abs(std::fmod(time, 2) - 1));
        SDL_RenderClear(renderer.get());
        for (int sprite = 0; sprite < SPRITES; ++sprite) {
            const Point corner = (homeOf(sprite) + travelled) * PICTURE_PIXELS_PER_UNIT;
            // SDL counts y downwards from the top, while the corner is the bottom left one counted
            // upwards: a corner at height 0 gives 640 - 64 = 576.
            const SDL_Rect target{floorToInt(corner.x), HEIGHT - SPRITE_PIXELS - floorToInt(corner.y), SPRITE_PIXELS,
                                  SPRITE_PIXELS};
            SDL_RenderCopy(renderer.get(), texture, nullptr, &target);
        }
        SDL_RenderPresent(renderer.get());
    }

private:
    // The order of these members matters: the renderer draws on the canvas, and the texture needs
    // both renderer and picture. Destruction runs backwards, so the renderer goes before its
    // canvas, and it frees the texture, which is why that is a plain pointer.
    std::shared_ptr<SDL_Surface> picture{makePicture(), SDL_FreeSurface};
    std::shared_ptr<SDL_Surface> canvas{SDL_CreateRGBSurfaceWithFormat(0, WIDTH, HEIGHT, 0, SDL_PIXELFORMAT_RGB888),
                                        SDL_FreeSurface};
    std::shared_ptr<SDL_Renderer> renderer{SDL_CreateSoftwareRenderer(canvas.get()), SDL_DestroyRenderer};
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.get(), picture.get());
};

void movingSprites(benchmark::State& state) {
    Clock::drive(0);
    Director stage({.window = {WIDTH, HEIGHT}, .headless = true});
    stage.setDrawing(Drawing::Everything);
    addMovingSprites();
    // An empty timer, so that the steady frames include the work of a recurring callback.
    runningScene().every(0.5, [] {});
    BareLoop bare;
    // One step outside the loop keeps the work of the first frame out of the ratios and the
    // allocation count.
    stage.step();

    // Frame by frame in turn, so that the machine's other work weighs on both alike.
    std::vector<double> ratios;
    long allocated = 0;
    for ([[maybe_unused]] auto frame : state) {
        Clock::advance(Director::FRAME_SECONDS);
        // Read right around the step, so that the bare loop and the growth of `ratios` are not
        // counted.
        const long before = allocations;
        const double ours = secondsOf([&] { stage.step(); });
        allocated += allocations - before;
        // Both draw the same moment of the clock. A step of 2.1 ms against 2.0 ms gives 1.05,
        // within the limit of 1.10.
        ratios.push_back(ours / secondsOf([&] { bare.drawFrame(Clock::now()); }));
        state.SetIterationTime(ours);
    }
    budget("2,000 moving sprites against a bare SDL loop", percentile(ratios, 0.5), 1.10, "times");
    budget("allocations in steady frames", static_cast<double>(allocated), 0, "calls");
    Clock::release();
}
BENCHMARK(movingSprites)->Iterations(FRAMES)->UseManualTime()->Unit(benchmark::kMillisecond);

void frameRate(benchmark::State& state) {
    Director stage({.headless = true});
    int frames = 0;
    runningScene().everyFrame([&](double) {
        if (++frames == 60) stage.quit();
    });
    for ([[maybe_unused]] auto once : state) {
        const double seconds = secondsOf([&] { stage.run(); });
        // The limit is a ceiling: a loop that did not wait between frames would exceed it. 60
        // frames in 1.2 s give 50.
        budget("frame rate of an idle loop", frames / seconds, 60, "a second");
    }
}
BENCHMARK(frameRate)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A real window, on SDL's driver that shows nothing, told that it has been minimised.
void minimisedLoop(benchmark::State& state) {
    // SDL reads these when its video and audio start, so they are set before the Director is made.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Director stage({.window = {WIDTH, HEIGHT}});
    addMovingSprites();
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
    stage.step();
    int frames = 0;
    runningScene().everyFrame([&](double) {
        if (++frames == 60) stage.quit();
    });
    for ([[maybe_unused]] auto once : state) {
        // Taken after the step above, so that a frame drawn before the loop took in the event does
        // not count.
        const long before = stage.framesDrawn();
        const double seconds = secondsOf([&] { stage.run(); });
        budget("frames drawn while minimised", static_cast<double>(stage.framesDrawn() - before), 0, "frames");
        budget("frame rate while minimised", frames / seconds, 60, "a second");
    }
}
BENCHMARK(minimisedLoop)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ink::bench
