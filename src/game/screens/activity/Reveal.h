#pragma once

#include <functional>
#include <string>

#include "platform/engine/Node.h"

namespace ink {

/// Fetches an animation ahead of its use.
void prepareReveal(const std::string& animation);

/// Plays an animation once in the middle of `stage`, then calls `done`. What follows it never waits for the resource
/// host: an animation that is not on this machine yet is left out.
void playReveal(Node& stage, const std::string& animation, double frameSeconds, std::function<void()> done);

}  // namespace ink
