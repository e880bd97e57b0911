#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/pets/PetPanel.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/PetStore.h"
#include "game/tables/xml_fish.h"
#include "game/toolkit/Buttons.h"
#include "sandbox/Pets.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

class PetsJourney : public Journey {
protected:
    PetLayer& openPets() {
        tapMenu(MenuSlot::Pet);
        tap(picture("UI/ui_4_46_1.png").in(a<ExpandMenuLayer>()));
        PetLayer& pets = waitFor<PetLayer>();
        settle();
        return pets;
    }

    /// The client's pet is the server's.
    void expectSamePet() {
        const auto& served = server.player().state<sandbox::PetYard>().pet;
        ASSERT_TRUE(served);
        ASSERT_TRUE(usedPet());
        EXPECT_EQ(*usedPet(), *served);
    }
};

// The veteran feeds one fish, then all the rest; the bars and the fish counts follow, and his pet stays the server's.
TEST_BOTH_EDITIONS(PetsJourney, FeedsTheVeteransPetOneFishThenAll) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    EXPECT_EQ(server.count<Packet_c2s_EnterCombatpet>(), 1);
    ASSERT_TRUE(pets.panel().isVisible());
    expectSamePet();
    screenshot("pets/pet");

    const int carp = g_fish->at(1).id;
    const int held = getCurrentItemCount(carp);
    tap(pets.fishCell(1));
    waitWhileBusy();
    const auto& fed = server.last<Packet_C2S_PetFeedFish>();
    EXPECT_EQ(fed.type, carp);
    EXPECT_EQ(fed.count, 1);
    EXPECT_EQ(getCurrentItemCount(carp), held - 1);
    EXPECT_EQ(pets.fishCount(1).text(), std::to_string(held - 1));
    EXPECT_TRUE(tipped(commonText("pet.label.feedPetSuccessed", "", g_fish->at(1).pet_exp, g_fish->at(1).skill_exp,
                                  g_fish->at(1).group_attr)));
    expectSamePet();
    expectSameItems();
    screenshot("pets/fed");

    tap(pets.autoFeedButton());
    waitWhileBusy();
    for (int row = 1; row <= g_fish->size(); ++row) EXPECT_EQ(getCurrentItemCount(g_fish->at(row).id), 0) << row;
    EXPECT_FALSE(pets.autoFeedButton().isEnabled());
    expectSamePet();
    expectSameItems();
    screenshot("pets/allFed");

    tapClose(a<PetLayer>());
    EXPECT_EQ(server.count<Packet_c2s_LeaveCombatpet>(), 1);
}

// A new player has no pet: the panel stays hidden and a fish only tells what it would give.
TEST_F(PetsJourney, WithoutAPetNothingIsFed) {
    enterGame();
    // The menu has no pet button before the function opens.
    PetLayer::show();
    PetLayer& pets = waitFor<PetLayer>();
    EXPECT_FALSE(pets.panel().isVisible());
    tap(pets.autoFeedButton());
    tap(pets.fishCell(1));
    EXPECT_EQ(server.count<Packet_C2S_PetFeedFish>() + server.count<Packet_C2S_PetAutoFeedFish>(), 0);
}

// Offline fishing with nothing left opens the pet screen after the first scene, once: its record goes.
TEST_F(PetsJourney, AnOfflineRunWithNothingLeftOpensThePetsOnce) {
    server.answerWith<Packet_c2s_finish_offline_hangup>(Packet_s2c_Fishing_Offline_Hangup{{0}});
    enterGameAsVeteran();
    advance(2.5);
    waitFor<PetLayer>();
    EXPECT_FALSE(g_isOfflineFish);
}

}  // namespace
}  // namespace ink::test
