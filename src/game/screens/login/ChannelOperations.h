#pragma once

namespace ink {

class Scene;

/// The alert of a channel with its own anti-addiction rules, while they limit the player.
void antiAddiction(Scene& scene);

}  // namespace ink
