#pragma once

namespace ink {

class Owner;

/// What every screen relies on: the channel, and its edition's texts, art and tables. Throws when the run cannot go on.
void prepareGame(Owner& app);

/// The entry into the game logic, called once the engine runs.
void UpdateLayerShow();

}  // namespace ink
