#include "platform/engine/Director.h"

#include <chrono>
#include <stdexcept>
#include <thread>

#include "platform/base/Clock.h"
#include "platform/engine/ActionRunner.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Callback.h"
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
    scenes = std::make_unique<SceneStack>();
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
    if (!window->isHeadless()) pollEvents();

    const double now = Clock::now();
    actionRunner().tick(now);
    scheduler().tick(now);
    if (focusedInput && !(focusedField && focusedField->isShown())) clearTextFocus();
    applySceneChanges();
    scenes->endFrame(now);
    assets().releaseUnusedCopies();

    if (hidden || drawing == Drawing::Nothing) return;
    drawFrame(drawing == Drawing::Everything);
    if (drawing == Drawing::Everything) window->present();
    ++drawnFrames;
}

Scene& Director::runningScene() {
    return scenes->running();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
    scenes->request(SceneStack::Change::Replace, std::move(scene), fadeSeconds);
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
    if (!scenes->hasRequests()) return;
    cancelTouch();
    clearTextFocus();
    scenes->applyRequests();
}

Node& Director::overlay() {
    return scenes->overlay();
}

void Director::drawFrame(bool rasterise) {
    window->renderer().beginFrame(window->pixelSize(), rasterise);
    scenes->draw(window->renderer());
}

void Director::resizeWindow(Size size) {
    window->resize(size);
}

TexturePtr Director::screenshot() {
    drawFrame(true);
    return window->readPixels();
}

void Director::saveScreenshot(const std::string& pngFile) {
    screenshot()->savePng(pngFile);
}

}  // namespace ink
