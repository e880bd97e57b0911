#pragma once

namespace ink {

/// Pictures are large and come and go with the screens that show them. In the shared heap, the room of those that a
/// closed screen let go stays with the process; with pages of their own, it goes back to the system when they are
/// freed. Call once, at the start.
void giveLargeBlocksPagesOfTheirOwn();

/// A screen or a scene that goes frees its nodes and texts all at once, and leaves holes among what stays in the heap,
/// which the process would otherwise hold from then on. This asks for the pages of those holes to go back to the
/// system once the frame's freed nodes are gone: a millisecond or so, after a change that a player waits for anyway.
void giveBackFreedPagesSoon();
/// Gives them back, when asked to since the last call. The frame loop calls it after the frame's nodes are freed.
void giveBackFreedPagesIfAsked();

}  // namespace ink
