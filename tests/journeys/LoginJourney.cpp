#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

using LoginJourney = Journey;

TEST_BOTH_EDITIONS(LoginJourney, TheVeteranEntersWithEveryFunctionOpen) {
    enterGameAsVeteran();
    EXPECT_EQ(g_leadHero.roleid, server.player().id);
    for (const auto& [function, row] : *g_funcOpenConfig) EXPECT_TRUE(functionIsOpen(function)) << row.name;
}

}  // namespace
}  // namespace ink::test
