#pragma once

namespace ink {

class Scene;

/// Starts a purchase in the channel's way. Its outcome reaches the client only through the game server.
void recharge();

/// The alert of a channel with its own anti-addiction rules, while they limit the player.
void antiAddiction(Scene& scene);

}  // namespace ink
