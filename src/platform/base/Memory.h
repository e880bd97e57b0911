#pragma once

namespace ink {

/// Pictures are large and come and go with the screens that show them. In the shared heap, the room of those that a
/// closed screen let go stays with the process; with pages of their own, it goes back to the system when they are
/// freed. Call once, at the start.
void giveLargeBlocksPagesOfTheirOwn();

}  // namespace ink
