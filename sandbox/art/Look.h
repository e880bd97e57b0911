#pragma once

#include <string>

#include "sandbox/art/Order.h"

namespace ink::sandbox::paint {

/// What one character looks like, the same in head, portrait and figure. The row's `who` seeds whatever its
/// options leave open.
struct Look {
    explicit Look(const Order& order);

    /// The hair that hangs behind the shoulders.
    void drawBackHair(Canvas& canvas, Point centre, double size) const;
    void drawHead(Canvas& canvas, Point centre, double size, bool eyesShut = false) const;

    const Motifs& motifs;
    bool female = false;
    std::string hair, beard, weapon;
    /// The motif of an animal or a thing; empty for a person.
    std::string beast;
    Tints tints;
};

}  // namespace ink::sandbox::paint
