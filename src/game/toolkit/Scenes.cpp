#include "game/toolkit/Scenes.h"

#include "game/state/Store.h"
#include "platform/engine/Director.h"

namespace ink {
namespace {

auto& delaysOfTheRole = roleStore<std::unique_ptr<Owner>>();

}  // namespace

Scene& runAppScene(std::unique_ptr<Scene> scene, double fadeSeconds) {
    Scene& incoming = *scene;
    const bool isFirst = runningScene().children().empty();
    director().replaceScene(std::move(scene), isFirst ? 0 : fadeSeconds);
    return incoming;
}

void runFunctionAfeterDelay(std::function<void()> callback, double delay) {
    if (!delaysOfTheRole) delaysOfTheRole = std::make_unique<Owner>();
    scheduler().after(*delaysOfTheRole, delay, std::move(callback));
}

}  // namespace ink
