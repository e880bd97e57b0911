/*
 * Lets witnesses see that an owner has ended, through a shared flag that outlives the owner.
 */
#include "platform/base/Owner.h"

#include <stdexcept>

namespace ink {

Owner::~Owner() {
    expire();
}

void Owner::expire() {
    isExpired = true;
    if (aliveFlag) *aliveFlag = false;
}

Owner& Owner::forever() {
    static Owner process;
    return process;
}

Witness::Witness(const Owner& owner) {
    // An owner that has already expired gets a flag that starts out false.
    if (!owner.aliveFlag) owner.aliveFlag = std::make_shared<bool>(!owner.isExpired);
    aliveFlag = owner.aliveFlag;
}

void throwOwnerGone() {
    throw std::logic_error("a handle was used after its target had gone");
}

}  // namespace ink
