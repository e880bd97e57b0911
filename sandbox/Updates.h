#pragma once

#include <string>

namespace ink::sandbox {

/// What the update service offers, which by default is nothing: a newer script version comes with its package, and a
/// newer app bundle sends the player to the store.
struct UpdateOffer {
    std::string scriptVersion;
    std::string bundleVersion;
};

}  // namespace ink::sandbox
