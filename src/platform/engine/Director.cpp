#include "platform/engine/Director.h"

#include <chrono>
#include <span>
#include <stdexcept>
#include <thread>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/Memory.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Callback.h"
#include "platform/engine/PictureFile.h"
#include "platform/engine/SceneStack.h"
#include "platform/engine/TouchDispatcher.h"
#include "platform/engine/Window.h"

namespace ink {
namespace {

Director* current = nullptr;

}  // namespace

Director& director() {
    if (!current) throw std::logic_error("there is no director");
    return *current;
}

void applySceneChanges() {
    if (current) current->applySceneChanges();
}

Director::Director(const DisplayOptions& options) : drawing(options.headless ? Drawing::Nothing : Drawing::Everything) {
    if (current) throw std::logic_error("there is a director already");
    window = std::make_unique<Window>(options);
    scenes = std::make_unique<SceneStack>([this](Node& scene) { return photograph(scene); });
    touches = std::make_unique<TouchDispatcher>();
    if (!options.headless) audio().open();
    current = this;
}

Director::~Director() {
    scenes->shutDown();
    scheduler().clear();
    audio().close();
    current = nullptr;
}

void Director::run() {
    using Pace = std::chrono::steady_clock;
    const auto frame = std::chrono::ceil<Pace::duration>(std::chrono::duration<double>(FRAME_SECONDS));
    for (auto next = Pace::now(); !quitting; std::this_thread::sleep_until(next)) {
        step();
        next = std::max(next + frame, Pace::now());
    }
}

void Director::step() {
    applySceneChanges();
    // Input may change what no node marks, such as the window's size.
    if (!window->isHeadless() && pollEvents()) exposed = true;

    const double now = Clock::now();
    actionRunner().tick(now);
    scheduler().tick(now);
    if (focusedInput && !(focusedField && focusedField->isShown())) clearTextFocus();
    applySceneChanges();
    scenes->endFrame(now);
    assets().releaseUnusedCopies(drawnFrames);
    giveBackFreedPagesIfAsked();

    if (hidden || drawing == Drawing::Nothing) return;
    // A frame in which nothing can have changed is not even worked out; one that looks like the last one is neither
    // painted nor shown. So a still screen costs next to nothing.
    const bool changed = scenes->takeChanges();
    const bool shownAgain = std::exchange(exposed, false);
    const Renderer& renderer = window->renderer();
    if (!changed && !shownAgain && !renderer.awaitsPictures() && !renderer.awaitsText()) return;
    const bool drawn = drawFrame(drawing == Drawing::Everything ? Painting::Changes : Painting::Nothing);
    if (drawing == Drawing::Everything && (drawn || shownAgain)) {
        window->present(drawn ? renderer.paintedAreas() : std::span<const SDL_Rect>{});
    }
    if (drawn) ++drawnFrames;
}

Scene& Director::runningScene() {
    return scenes->running();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
    scenes->request(SceneStack::Change::Replace, std::move(scene), fadeSeconds);
}

void Director::replaceScene(std::function<void(Scene&)> build, double fadeSeconds) {
    scenes->request(std::move(build), fadeSeconds);
}

void Director::pushScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
    scenes->request(SceneStack::Change::Push, std::move(scene), fadeSeconds);
}

void Director::popScene() {
    scenes->request(SceneStack::Change::Pop);
}

int Director::sceneCount() const {
    return scenes->depth();
}

bool Director::isFading() const {
    return scenes->isFading();
}

void Director::applySceneChanges() {
    if (scenes->hasRequests()) {
        cancelTouch();
        clearTextFocus();
    }
    scenes->applyRequests();
}

void Director::buildSceneChanges() {
    if (!scenes->hasRequests()) return;
    cancelTouch();
    clearTextFocus();
    scenes->buildRequests();
}

Node& Director::overlay() {
    return scenes->overlay();
}

bool Director::drawFrame(Painting amount) {
    Renderer& renderer = window->renderer();
    const bool kept = amount != Painting::Nothing && window->prepareTarget();
    renderer.beginFrame(window->pixelSize(), amount == Painting::Current);
    scenes->draw(renderer);
    renderer.endFrame();
    switch (amount) {
        case Painting::Nothing: return true;
        // Where the last frame is not kept, a changed one is painted whole.
        case Painting::Changes: return kept ? renderer.paint(false) : renderer.hasChanged() && renderer.paint(true);
        case Painting::Current: return renderer.paint(!kept);
    }
    return false;
}

TexturePtr Director::photograph(Node& scene) {
    // Without a window on the desktop a frame is painted only for a screenshot, which may come mid-fade.
    if (hidden || drawing == Drawing::WithoutRasterising) return nullptr;
    Renderer& renderer = window->renderer();
    window->prepareTarget();
    renderer.beginFrame(window->pixelSize(), true);
    renderer.drawTree(scene);
    renderer.endFrame();
    renderer.paint(true);
    TexturePtr still = window->readScreen();
    // The target now shows the still alone, and the next frame is painted whole over it.
    renderer.forgetPainted();
    return still;
}

void Director::setDrawing(Drawing amount) {
    drawing = amount;
    exposed = true;
}

void Director::resizeWindow(Size size) {
    window->resize(size);
    exposed = true;
}

TexturePtr Director::screenshot() {
    // What is read is the whole state, big pictures included.
    awaitPictures();
    drawFrame(Painting::Current);
    // The next frame is painted against this one, which the window has not shown.
    window->forgetShown();
    return window->readPixels();
}

void Director::saveScreenshot(const std::string& pngFile) {
    screenshot()->savePng(pngFile);
}

}  // namespace ink
