#pragma once

namespace ink {

/// Starts a purchase in the channel's way. Its outcome reaches the client only through the game server.
void recharge();

}  // namespace ink
