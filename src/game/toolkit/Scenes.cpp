#include "game/toolkit/Scenes.h"

#include "game/state/Store.h"
#include "platform/engine/Director.h"

namespace ink {
namespace {

auto& delaysOfTheRole = roleStore<std::unique_ptr<Owner>>();

}  // namespace

void runAppScene(std::function<void(Scene&)> build, double fadeSeconds) {
    const bool isFirst = runningScene().children().empty();
    director().replaceScene(std::move(build), isFirst ? 0 : fadeSeconds);
}

void runFunctionAfeterDelay(std::function<void()> callback, double delay) {
    if (!delaysOfTheRole) delaysOfTheRole = std::make_unique<Owner>();
    scheduler().after(*delaysOfTheRole, delay, std::move(callback));
}

}  // namespace ink
