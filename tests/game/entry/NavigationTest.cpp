#include <gtest/gtest.h>

#include "game/entry/Navigation.h"

namespace ink {
namespace {

// A feature that forgets to say how it is entered leaves every shortcut to it dead.
TEST(Navigation, EveryDestinationHasAnEntrance) {
    for (int destination = 0; destination < DESTINATION_COUNT; ++destination) {
        EXPECT_TRUE(hasEntrance(static_cast<Destination>(destination))) << "destination " << destination;
    }
}

}  // namespace
}  // namespace ink
