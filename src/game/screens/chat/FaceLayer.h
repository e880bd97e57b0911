#pragma once

#include <functional>

#include "game/toolkit/TipLayer.h"
#include "platform/base/Signal.h"

namespace ink {

/// The faces that a chat line can hold. It stays open for further faces until a touch begins outside it.
class FaceLayer : public FloatingBox {
public:
    explicit FaceLayer(const std::function<void(const std::string& code)>& onChosen);

    Signal<> closed;

private:
    void onExit() override { closed.emit(); }
};

}  // namespace ink
