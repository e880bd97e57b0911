/*
 * The call ends in notBuilt, and the callback is neither kept nor run.
 */
#include "game/screens/later/Costumes.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void FashionLayer::show(const std::function<void()>&) {
    notBuilt("costumes");
}

}  // namespace ink
