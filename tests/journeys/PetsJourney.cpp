#include <functional>

#include <gmock/gmock.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/pets.h"
#include "game/formulas/skills.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/city/MainCityLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/pets/BaitPurchase.h"
#include "game/screens/pets/FishingLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/pets/PetPanel.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/PendingRequest.h"
#include "game/state/PetAttributes.h"
#include "game/state/PetChoices.h"
#include "game/state/PetStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_sects.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/NumberKeypad.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "platform/shell/InkTipLayer.h"
#include "sandbox/Inventory.h"
#include "sandbox/Pets.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

/// A key of the open keypad, by its place in the pad's grid; OK has a picture of its own.
Target key(NumberKeypad::Key which) {
    if (which == NumberKeypad::Key::Ok) return picture("UI/ui_7_229_1.png");
    return picture("UI/ui_7_228_1.png").nth(static_cast<int>(which));
}

class PetsJourney : public Journey {
protected:
    /// The floating tip of that text, while it shows.
    static const Node* tipShowing(const std::string& text) {
        for (const Node* tip : InkTipLayer::sharedTip().children()) {
            for (const Node* part : tip->children()) {
                const auto* label = dynamic_cast<const Label*>(part);
                if (label && label->text() == text) return tip;
            }
        }
        return nullptr;
    }

    FishingLayer& openFishing() {
        openPets();
        tap("pet.label.gotoFishing");
        FishingLayer& fishing = waitFor<FishingLayer>();
        settle();
        return fishing;
    }

    PetLayer& openPets() {
        tapMenu(MenuSlot::Pet);
        tap(picture("UI/ui_4_46_1.png").in(a<ExpandMenuLayer>()));
        PetLayer& pets = waitFor<PetLayer>();
        settle();
        return pets;
    }

    /// Before the login: the server holds these baits of the rows in order, and no others.
    void holdBaits(std::initializer_list<int> counts) {
        auto& bag = server.player().state<sandbox::Inventory>();
        int row = 1;
        for (const int count : counts) {
            const int type = g_bait->at(row++).type;
            const int held = bag.countOf(type);
            if (held > 0) {
                ASSERT_TRUE(bag.consumeModel(type, held));
            }
            if (count > 0) bag.create(type, count);
        }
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
    // The skill's name and the halo's level follow their captions, however long the edition writes them.
    const std::array<std::pair<const char*, const Label*>, 2> followers{
        {{"pet.label.skill", &pets.panel().skill()}, {"pet.label.teamPro", &pets.panel().halo()}}};
    for (const auto& [caption, value] : followers) {
        const Rect captionBox = waitFor(text(caption).in(a<PetPanel>())).screenBounds();
        EXPECT_NEAR(value->screenBounds().x, captionBox.right(), 8) << caption;
        EXPECT_FALSE(value->text().empty()) << caption;
    }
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
    // The fish tapped stays outlined, over its cell's frames.
    const DynamicSprite& chosen = pets.chosenFish();
    EXPECT_TRUE(chosen.isVisible());
    EXPECT_EQ(chosen.position(), pets.fishCell(1).position());
    EXPECT_EQ(chosen.parent(), pets.fishCell(1).parent());
    EXPECT_GT(chosen.zOrder(), pets.fishCell(1).zOrder()) << "drawn over the cell";
    const std::string fedTip = commonText("pet.label.feedPetSuccessed", "", g_fish->at(1).pet_exp,
                                          g_fish->at(1).skill_exp, g_fish->at(1).group_attr);
    EXPECT_TRUE(tipped(fedTip));
    const Node* fedTipBox = tipShowing(fedTip);
    ASSERT_TRUE(fedTipBox);
    EXPECT_GT(fedTipBox->bounds().center().y, InkTipLayer::DEFAULT_PLACE.y) << "higher than the usual tips";
    expectSamePet();
    expectSameItems();
    screenshot("pets/fed");

    const int level = usedPet()->pet_lvl;
    tap(pets.autoFeedButton());
    waitWhileBusy();
    for (int row = 1; row <= g_fish->size(); ++row) EXPECT_EQ(getCurrentItemCount(g_fish->at(row).id), 0) << row;
    EXPECT_GT(usedPet()->pet_lvl, level);
    EXPECT_EQ(petStage(usedPet()->pet_lvl), petStage(level));
    EXPECT_EQ(g_leadHero.pet_lvl, usedPet()->pet_lvl) << "the own figure's pet follows each level, not only a stage";
    EXPECT_FALSE(pets.autoFeedButton().isEnabled());
    expectSamePet();
    expectSameItems();
    screenshot("pets/allFed");

    tapClose(a<PetLayer>());
    EXPECT_EQ(server.count<Packet_c2s_LeaveCombatpet>(), 1);
}

// Each part of the pet panel opens its own tip: the level with the speeds, the skill with its levels, the halo with
// what it and the suits give, a bar's experience against its need, and the stage that the flames lead to.
TEST_BOTH_EDITIONS(PetsJourney, ThePanelsPartsTellWhatTheyHold) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    const PetInfo pet = *usedPet();
    const CombatPetConfig& config = g_combatPet->petList.at(pet.pet_id);
    const int stage = petStage(pet.pet_lvl);
    const PetBonus suits = petSuitsBonus(ownPetSuitLevels());
    ASSERT_GT(suits.speed, 0) << "the veteran's suits raise the speed";
    const auto dismiss = [this] {
        tapAt({6, 6});
        ASSERT_EQ(countOf(a<TipLayer>()), 0);
    };

    tap(picture("HeroHeads/" + config.heads.at(stage) + ".png").in(a<PetPanel>()));
    EXPECT_TRUE(shows(petStageName(stage) + " LV." + std::to_string(petLevelInStage(pet.pet_lvl))));
    EXPECT_TRUE(shows(joinWords({commonText("pet.label.fixSpeed"), " ", formatNumber(petSpeed(pet.pet_lvl))})));
    EXPECT_TRUE(shows(joinWords({commonText("pet.label.fixSpeedUp"), " ", formatNumber(suits.speed)})));
    EXPECT_TRUE(shows(text("pet.label.speedDesc").in(a<TipLayer>())));
    screenshot("pets/levelTip");
    dismiss();

    tap(pets.panel().bar(PetPanel::PET_BAR));
    EXPECT_TRUE(shows(text(std::to_string(pet.pet_exp) + "/" + std::to_string(config.lvl_exp.at(pet.pet_lvl)))));
    dismiss();
    tap(pets.panel().bar(PetPanel::HALO_BAR));
    EXPECT_TRUE(shows(text(std::to_string(pet.halo_exp) + "/" + std::to_string(config.assist_lvl.at(pet.halo_lvl)))));
    dismiss();

    tap(picture("SkillIcon/" + config.assissIcon + ".png").in(a<PetPanel>()));
    EXPECT_TRUE(shows(commonText("pet.label.teamPro") + " LV." + std::to_string(pet.halo_lvl)));
    // The base by halo level, then what the suits add, each under the same captions.
    const AttrMap base = petHaloGains(pet.halo_lvl);
    for (const auto& [caption, value] : {std::pair{"item.atk.grow", attrValue(base, ATTR_ATK)},
                                         {"item.life.grow", attrValue(base, ATTR_LIFE)},
                                         {"item.life.grow", attrValue(suits.attributes, ATTR_LIFE)}}) {
        EXPECT_TRUE(shows(commonText(caption) + ": " + formatNumber(value))) << caption;
    }
    EXPECT_TRUE(shows("pet.label.totslAttrUp"));
    screenshot("pets/haloTip");
    dismiss();

    tap(picture(g_skillconfig.at(petSkillId(pet.skill_lvl)).iconPath()).in(a<PetPanel>()));
    EXPECT_TRUE(shows(joinWords({commonText("pet.label.skill"), pets.panel().skill().text()})));
    EXPECT_TRUE(shows(joinWords({commonText("pet.label.skillLvl"), " ", pet.skill_lvl})));
    EXPECT_TRUE(shows(text("pet.label.skillLvlDesc").in(a<TipLayer>())));
    screenshot("pets/skillTip");
    dismiss();

    // The fruits still to be eaten: the uses left of each, as far as the bag holds them.
    int usable = 0;
    for (const auto& [model, left] : g_leadHero.Zhuguo) {
        if (g_items.find(model)) usable += std::min(getCurrentItemCount(model), left);
    }
    tap("pet.label.fruit");
    EXPECT_TRUE(shows(usable > 0 ? commonText("FRUIT_0", usable) : commonText("FRUIT_1")));
    screenshot("pets/fruitTip");
    dismiss();
}

// A pet that the pet table does not know, as a newer server may send, opens the screen without its panel.
TEST_F(PetsJourney, APetThatTheTableDoesNotKnowShowsNoPanel) {
    enterGameAsVeteran();
    PetInfo unknown = *usedPet();
    unknown.pet_id = 99;
    ASSERT_FALSE(g_combatPet->petList.find(unknown.pet_id));
    g_petInfo->pet_info = {{unknown.pet_id, unknown}};
    g_petInfo->used_pet_id = unknown.pet_id;
    PetLayer::show();
    PetLayer& pets = waitFor<PetLayer>();
    EXPECT_FALSE(pets.panel().isVisible());
    EXPECT_EQ(pets.fishCount(1).text(), std::to_string(getCurrentItemCount(g_fish->at(1).id)));
}

// A feeding answered only after the player gave up waiting is booked: the pet screen that he stayed on, and one that
// he closed that one for and opened again, show the fish and the pet as they are now, but tell nothing of it.
TEST_F(PetsJourney, AFeedingAnsweredLateIsToldOnNoPetScreen) {
    enterGameAsVeteran();
    PetLayer& first = openPets();
    const PetGains gains{.pet_exp = 7};
    const auto answerLate = [&](const std::function<PetLayer&()>& goOn) {
        const int held = getCurrentItemCount(g_fish->at(1).id);
        server.ignore<Packet_C2S_PetFeedFish>();
        tap(waitFor<PetLayer>().fishCell(1));
        advance(REPLY_TIMEOUT + 1);
        PetLayer& shown = goOn();
        const int experience = usedPet()->pet_exp;
        push(Packet_S2C_PetFeedFishResult{
            .result = PetFeedResult::Ok, .pet_id = usedPet()->pet_id, .fish_cost_count = 1, .gains = gains});
        EXPECT_EQ(shown.fishCount(1).text(), std::to_string(held - 1));
        EXPECT_NE(usedPet()->pet_exp, experience);
        EXPECT_FALSE(tipped(commonText("pet.label.feedPetSuccessed", "", gains.pet_exp, 0, 0)));
    };
    answerLate([&]() -> PetLayer& { return first; });
    answerLate([&]() -> PetLayer& {
        tapClose(a<PetLayer>());
        waitUntilGone(a<PetLayer>());
        return openPets();
    });
}

// A feeding answered once the busy indicator gave up finds the player still on the pet screen: the fish and the pet are
// booked and shown, but neither the feeding nor its levels are told. An auto feeding answered so tells nothing either,
// not even that there was nothing to feed.
TEST_F(PetsJourney, AFeedingAnsweredAfterTheWaitIsShownButToldNowhere) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    const FishConfig& carp = g_fish->at(1);
    const int held = getCurrentItemCount(carp.id);
    const int experience = usedPet()->pet_exp;
    server.holdReplies();
    tap(pets.fishCell(1));
    advance(REPLY_TIMEOUT + 1);
    server.releaseReplies();
    settle();
    EXPECT_EQ(getCurrentItemCount(carp.id), held - 1);
    EXPECT_EQ(pets.fishCount(1).text(), std::to_string(held - 1));
    EXPECT_NE(usedPet()->pet_exp, experience);
    expectSamePet();
    EXPECT_FALSE(tipped(commonText("pet.label.feedPetSuccessed", "", carp.pet_exp, carp.skill_exp, carp.group_attr)));

    server.ignore<Packet_C2S_PetAutoFeedFish>();
    tap(pets.autoFeedButton());
    advance(REPLY_TIMEOUT + 1);
    push(Packet_S2C_PetAutoFeedFishResult{.result = PetFeedResult::Ok, .pet_id = usedPet()->pet_id});
    EXPECT_FALSE(tipped("BIRD_79"));
    EXPECT_TRUE(shows(a<PetLayer>()));
}

// A level gained inside a stage is carried to the own figure on the map, as a new stage would be.
TEST_F(PetsJourney, ALevelWithinTheStageReachesTheOwnFigure) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    const int level = usedPet()->pet_lvl;
    ASSERT_EQ(petStage(level + 1), petStage(level));
    const int needed = g_combatPet->petList.at(usedPet()->pet_id).lvl_exp.at(level);
    usedPet()->pet_exp = needed - 1;
    server.player().state<sandbox::PetYard>().pet->pet_exp = needed - 1;
    tap(pets.fishCell(1));
    waitWhileBusy();
    ASSERT_EQ(usedPet()->pet_lvl, level + 1);
    EXPECT_TRUE(tipped(commonText("pet.label.petLvlUpTip", "", petLevelInStage(level + 1))));
    EXPECT_EQ(g_leadHero.pet_lvl, level + 1);
    expectSamePet();
}

// A level that reaches a new stage tells the evolution, with the new stage's name, and the level within that stage; a
// halo at its top tells so at each feeding.
TEST_F(PetsJourney, ANewStageAndAHaloAtItsTopAreTold) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    PetInfo pet = *usedPet();
    const CombatPetConfig& config = g_combatPet->petList.at(pet.pet_id);
    const int topHalo = config.assist_lvl.size();
    pet.pet_lvl = PET_LEVELS_PER_STAGE;
    pet.pet_exp = config.lvl_exp.at(PET_LEVELS_PER_STAGE) - 1;
    pet.halo_lvl = static_cast<std::int16_t>(topHalo);
    pet.halo_exp = 0;
    *usedPet() = pet;
    server.player().state<sandbox::PetYard>().pet = pet;
    tap(pets.fishCell(1));
    waitWhileBusy();
    ASSERT_EQ(usedPet()->pet_lvl, PET_LEVELS_PER_STAGE + 1);
    EXPECT_TRUE(tipped(commonText("pet.label.petEvolveTip", "", petStageName(2))));
    EXPECT_TRUE(tipped(commonText("pet.label.petLvlUpTip", "", 1)));
    EXPECT_TRUE(tipped(commonText("pet.label.teamUpMaxTip", "", topHalo)));
    expectSamePet();
}

// Experience reported past its need draws its bar beyond the track's end, the fill stretched by as much; a bar with
// less stays inside its track.
TEST_F(PetsJourney, ABarPastItsNeedRunsBeyondItsTrack) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    PetInfo& pet = *usedPet();
    const CombatPetConfig& config = g_combatPet->petList.at(pet.pet_id);
    pet.pet_exp = config.lvl_exp.at(pet.pet_lvl) * 2;
    pet.skill_exp = config.skill_lvl.at(pet.skill_lvl) / 2;
    pets.updatePetInfo();
    settle();
    const PictureBar& overfull = pets.panel().bar(PetPanel::PET_BAR);
    EXPECT_DOUBLE_EQ(overfull.fraction(), 2);
    const Rect track = overfull.screenBounds();
    const Rect fill = overfull.children().back()->children().front()->screenBounds();
    EXPECT_NEAR(fill.x, track.x, 1);
    EXPECT_NEAR(fill.width, 2 * track.width, 2);
    const PictureBar& half = pets.panel().bar(PetPanel::SKILL_BAR);
    EXPECT_NEAR(half.fraction(), 0.5, 0.01);
    EXPECT_LE(half.children().back()->screenBounds().width, half.screenBounds().width / 2 + 1);
}

// Each refusal of a feeding tells its reason and takes no fish; the feeding of all fish knows only the first three.
// A success that gave nothing is silent for one fish and told for all of them.
TEST_F(PetsJourney, ARefusedFeedingTellsWhyAndKeepsTheFish) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    const int carp = g_fish->at(1).id;
    const int held = getCurrentItemCount(carp);
    const PetInfo pet = *usedPet();
    const std::array<std::pair<int, const char*>, 8> cases{{{1, "pet.label.feedPetError1"},
                                                            {2, "pet.label.feedPetError2"},
                                                            {3, "pet.label.feedPetError3"},
                                                            {4, "BIRD_79"},
                                                            {5, "pet.label.petSkillMaxPro"},
                                                            {6, "pet.label.petTeamMaxPro"},
                                                            {7, "common.label.unknowError"},
                                                            {0, nullptr}}};
    for (const auto& [result, tip] : cases) {
        server.answerWith<Packet_C2S_PetFeedFish>(Packet_S2C_PetFeedFishResult{
            .result = PetFeedResult{static_cast<std::int8_t>(result)}, .pet_id = pet.pet_id, .fish_cost_count = 1});
        tips.clear();
        tap(pets.fishCell(1));
        waitWhileBusy();
        if (tip) {
            EXPECT_TRUE(tipped(tip)) << result;
        } else {
            EXPECT_THAT(tips, testing::IsEmpty()) << "a feeding that gave nothing is not told";
        }
        EXPECT_EQ(getCurrentItemCount(carp), held) << result;
        EXPECT_EQ(pets.fishCount(1).text(), std::to_string(held)) << result;
        EXPECT_EQ(*usedPet(), pet) << result;
    }
    const std::array<std::pair<int, const char*>, 6> automatic{{{1, "pet.label.feedPetError1"},
                                                                {3, "pet.label.feedPetError3"},
                                                                {4, "common.label.unknowError"},
                                                                {5, "common.label.unknowError"},
                                                                {6, "common.label.unknowError"},
                                                                {0, "BIRD_79"}}};
    for (const auto& [result, tip] : automatic) {
        server.answerWith<Packet_C2S_PetAutoFeedFish>(Packet_S2C_PetAutoFeedFishResult{
            .result = PetFeedResult{static_cast<std::int8_t>(result)}, .pet_id = pet.pet_id});
        tap(pets.autoFeedButton());
        waitWhileBusy();
        EXPECT_TRUE(tipped(tip)) << result;
        EXPECT_EQ(getCurrentItemCount(carp), held) << result;
    }
    server.restore<Packet_C2S_PetFeedFish>();
    server.restore<Packet_C2S_PetAutoFeedFish>();

    // A pet whose every level is at its top and full is refused a fish by the server itself.
    const CombatPetConfig& config = g_combatPet->petList.at(pet.pet_id);
    PetInfo top = pet;
    top.pet_lvl = static_cast<std::int16_t>(config.lvl_exp.size());
    top.pet_exp = config.lvl_exp.at(config.lvl_exp.size());
    top.skill_lvl = static_cast<std::int16_t>(config.skill_lvl.size());
    top.skill_exp = config.skill_lvl.at(config.skill_lvl.size());
    top.halo_lvl = static_cast<std::int16_t>(config.assist_lvl.size());
    top.halo_exp = config.assist_lvl.at(config.assist_lvl.size());
    *usedPet() = top;
    server.player().state<sandbox::PetYard>().pet = top;
    tap(pets.fishCell(1));
    waitWhileBusy();
    EXPECT_TRUE(tipped("BIRD_79"));
    EXPECT_EQ(getCurrentItemCount(carp), held);
    expectSamePet();
    expectSameItems();
}

// The purse blinks and then shows what the role holds when the blink ends, also when it changed during the blink.
TEST_F(PetsJourney, ThePurseShowsWhatIsHeldWhenItsBlinkEnds) {
    enterGameAsVeteran();
    PetLayer& pets = openPets();
    const double golds = g_leadHero.golds, money = g_leadHero.money;
    pets.updateProfit(true, true);
    advance(0.1);
    g_leadHero.golds = golds - 7;
    g_leadHero.money = money - 9;
    advance(1);
    EXPECT_EQ(pets.goldLabel().text(), formatWhole(golds - 7));
    EXPECT_EQ(pets.moneyLabel().text(), formatWhole(money - 9));
    EXPECT_EQ(pets.goldLabel().color(), Color::YELLOW);
    g_leadHero.golds = golds;
    g_leadHero.money = money;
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
    // What the fish would give shows in the middle of the screen.
    const Rect told = waitFor<TipLayer>().screenBounds();
    EXPECT_NEAR(told.center().x, SCREEN_CENTER.x, 0.5);
    EXPECT_NEAR(told.center().y, SCREEN_CENTER.y, 0.5);
}

// Offline fishing opens the pets and fishing after the first scene. A run with catches left goes on; one with nothing
// left opens them idle, once: its record goes.
TEST_F(PetsJourney, OfflineFishingOpensThePetsAndFishingOnce) {
    server.answerWith<Packet_c2s_finish_offline_hangup>(Packet_s2c_Fishing_Offline_Hangup{{2}});
    enterGameAsVeteran();
    advance(2.5);
    waitFor<PetLayer>();
    FishingLayer& resumed = waitFor<FishingLayer>();
    EXPECT_TRUE(resumed.isFishing());
    EXPECT_TRUE(resumed.speedUpButton().isVisible());
    // Two catches of five seconds, less the moment that the screens took to open.
    EXPECT_THAT(resumed.countdown().text(), testing::AnyOf("00:00:08", "00:00:09"));
    EXPECT_FALSE(g_isOfflineFish);

    server.answerWith<Packet_c2s_finish_offline_hangup>(Packet_s2c_Fishing_Offline_Hangup{{0}});
    restart();
    enterGameAsVeteran();
    advance(2.5);
    FishingLayer& idle = waitFor<FishingLayer>();
    EXPECT_FALSE(idle.isFishing());
    EXPECT_FALSE(g_isOfflineFish) << "nothing reopens it";
}

// Fishing and a sect hang-up that both ran while away open two seconds after the arrival, fishing first: the sect's
// screen ends on top of the pets.
TEST_F(PetsJourney, OfflineFishingOpensBeforeAnOfflineSectHangUp) {
    server.answerWith<Packet_c2s_finish_offline_hangup>(Packet_s2c_Fishing_Offline_Hangup{{2}});
    server.answerWith<Packet_C2S_SECTS_OFFLINE_HANGUP_QUERY>(Packet_S2C_Scene_Offline_Hangup_Info{
        .scene_id = 1, .subscene_id = 1, .difficulty = SECT_NORMAL, .total_count = 3, .left_count = 2});
    enterGameAsVeteran();
    ASSERT_TRUE(g_isOfflineFish && g_isOfflineSect);
    EXPECT_FALSE(findOpen<PetLayer>() || findOpen<SectsHangUpLayer>());
    advance(2);
    const std::vector<Node*> layers = runningScene().children();
    const auto placeOf = [&layers](const Node* layer) { return std::ranges::find(layers, layer) - layers.begin(); };
    ASSERT_TRUE(findOpen<PetLayer>() && findOpen<SectsHangUpLayer>());
    EXPECT_LT(placeOf(findOpen<PetLayer>()), placeOf(findOpen<SectsHangUpLayer>()));
    EXPECT_FALSE(g_isOfflineFish || g_isOfflineSect);
}

// The pets wait for the city that was built for them: a player who has gone on to the world map meanwhile finds them
// over no other scene, and at the next arrival in a city.
TEST_F(PetsJourney, OfflineFishingWaitsForACityThatThePlayerHasLeft) {
    server.answerWith<Packet_c2s_finish_offline_hangup>(Packet_s2c_Fishing_Offline_Hangup{{2}});
    enterGameAsVeteran();
    tap(picture("UI/ui_13_743.png"));
    waitFor<WorldMapLayer>();
    advance(3);
    EXPECT_FALSE(findOpen<PetLayer>());
    EXPECT_FALSE(findOpen<FishingLayer>());
    ASSERT_TRUE(g_isOfflineFish) << "the run still waits";

    tap(picture(fmt::format("Map/{}.png", g_worldConfig.at(MAIN_CITY_MAP).iconID)));
    waitUntil([] { return g_leadHero.map_id == MAIN_CITY_MAP && findOpen<SceneLayer>(); });
    EXPECT_FALSE(findOpen<PetLayer>());
    advance(2.5);
    waitFor<PetLayer>();
    EXPECT_TRUE(waitFor<FishingLayer>().isFishing());
    EXPECT_FALSE(g_isOfflineFish);
}

// Without the first bait one catch is refused on the client, but a continuous run starts and takes the most precious
// bait held first. A catch frees the screen from a wait that another request opened.
TEST_F(PetsJourney, AContinuousRunNeedsAnyBaitAndTakesTheRarestFirst) {
    server.playerKind = sandbox::RoleKind::Veteran;
    holdBaits({0, 1, 2});
    enterGame();
    FishingLayer& fishing = openFishing();
    tap(fishing.onceButton());
    EXPECT_TRUE(tipShowing(commonText("pet.label.noBait")));
    EXPECT_EQ(server.count<Packet_c2s_FishStart>(), 0);

    tap(fishing.continuousButton());
    waitWhileBusy();
    ASSERT_TRUE(fishing.isFishing());
    // Five seconds for each bait held, the first of them taken at once by the first run of the opening.
    EXPECT_EQ(fishing.secondsLeft(), FishingLayer::SECONDS_PER_CATCH * 3 - 1);
    // A stop whose answer does not come yet: the catch ends its wait, and the run goes on.
    server.ignore<Packet_c2s_FishStop>();
    tap(picture("UI/217.png").in(a<FishingLayer>()));
    EXPECT_TRUE(ProgressHUD::isOpen());
    advance(FishingLayer::SECONDS_PER_CATCH);
    EXPECT_FALSE(ProgressHUD::isOpen()) << "the catch closes the wait";
    EXPECT_TRUE(fishing.isFishing());
    EXPECT_EQ(getCurrentItemCount(g_bait->at(3).type), 1);
    EXPECT_EQ(getCurrentItemCount(g_bait->at(2).type), 1);
    advance(2 * FishingLayer::SECONDS_PER_CATCH + 1.5);
    EXPECT_FALSE(fishing.isFishing());
    EXPECT_TRUE(fishing.onceButton().isVisible()) << "idle after the last catch";
    EXPECT_EQ(totalBait(), 0);
    expectSameItems();
}

// Each catch of a run names its fish on the banner, and the bag does not tell it again; the catches of a speed-up have
// no banner, and the bag tells them.
TEST_F(PetsJourney, ACatchIsNamedOnceAndASpeedUpsCatchesByTheBag) {
    server.playerKind = sandbox::RoleKind::Veteran;
    holdBaits({3, 0, 0});
    enterGame();
    FishingLayer& fishing = openFishing();
    tap(fishing.continuousButton());
    waitWhileBusy();
    tips.clear();
    advance(FishingLayer::SECONDS_PER_CATCH);
    const ItemConfig& first = g_items.at(g_fish->at(1).id);
    EXPECT_TRUE(text(first.itemName + "  * 1").in(a<FishingLayer>()).find()) << "the banner names the catch";
    EXPECT_FALSE(tipped(first.itemName)) << "the bag's gain tip would say it again";

    g_fastFishTip.setAsks(false);
    tap("estate.workshop.speedup");
    waitWhileBusy();
    EXPECT_FALSE(fishing.isFishing());
    EXPECT_TRUE(tipped(first.itemName + " * 2")) << "a speed-up shows no catch of its own";
}

// A continuous run left going at a logout has fished on: the next login resumes it with the catches still to come,
// which the server makes, and the screen turns idle after the last.
TEST_F(PetsJourney, ARunLeftAtALogoutGoesOnAtTheNextLogin) {
    server.playerKind = sandbox::RoleKind::Veteran;
    holdBaits({2, 0, 0});
    enterGame();
    FishingLayer& fishing = openFishing();
    tap(fishing.continuousButton());
    waitWhileBusy();
    ASSERT_TRUE(fishing.isFishing());

    restart();
    enterGameAsVeteran();
    advance(2.5);
    FishingLayer& resumed = waitFor<FishingLayer>();
    EXPECT_TRUE(resumed.isFishing());
    EXPECT_TRUE(resumed.speedUpButton().isVisible());
    advance(2 * FishingLayer::SECONDS_PER_CATCH + 1.5);
    EXPECT_FALSE(resumed.isFishing());
    EXPECT_EQ(totalBait(), 0);
    expectSameItems();
}

// Three baits stand centred on the panel; a table of more puts them in a strip that scrolls sideways, from its start.
TEST_F(PetsJourney, MoreThanThreeBaitsScrollInAStrip) {
    launchBare();
    Node three, five;
    const BaitRow centred = baitRow(three, 3);
    EXPECT_EQ(&centred.node, &three);
    EXPECT_EQ(centred.first.x, -70);
    const BaitRow scrolled = baitRow(five, 5);
    const auto* strip = dynamic_cast<const ScrollView*>(scrolled.node.parent());
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->parent(), &five);
    EXPECT_EQ(strip->size().width, 3 * 70);
    EXPECT_EQ(scrolled.node.size().width, 5 * 70);
    EXPECT_TRUE(strip->isAtStart());
    EXPECT_GT(scrolled.first.x, 0) << "the first bait stands at the strip's left end";
}

// One catch with the first bait, then a continuous run that the player finishes at once for gold.
// A continuous run's stop and speed-up that the server refuses once their waits gave up tell nothing over the screen
// the player stayed on, and the run goes on there.
TEST_F(PetsJourney, RefusalsAfterTheWaitGaveUpTellNothingWhileTheRunGoesOn) {
    enterGameAsVeteran();
    FishingLayer& fishing = openFishing();
    tap(fishing.continuousButton());
    waitWhileBusy();
    ASSERT_TRUE(fishing.isFishing());
    const double patience = 11;
    ASSERT_GT(totalBait(), 3 * patience / FishingLayer::SECONDS_PER_CATCH);
    answerAfterThePlayerWentOn<Packet_c2s_FishStop>([&] { tap(picture("UI/217.png").in(a<FishingLayer>())); }, patience,
                                                    [] {}, Packet_s2c_FishStop{.result = FishResult::Over});
    answerAfterThePlayerWentOn<Packet_c2s_fish_speedUp>(
        [&] {
            tap(fishing.speedUpButton());
            tap("common.label.yes");
        },
        patience, [] {}, Packet_s2c_Fishing_SpeedUp_Result{.result = FishResult::Failed});
    settle();
    EXPECT_FALSE(tipped("pet.label.fishOver"));
    EXPECT_FALSE(tipped("common.label.unknowError"));
    EXPECT_TRUE(fishing.isFishing());
    EXPECT_TRUE(fishing.speedUpButton().isVisible());
}

TEST_BOTH_EDITIONS(PetsJourney, FishesOnceThenOnUntilSpedUp) {
    enterGameAsVeteran();
    openPets();
    tap("pet.label.gotoFishing");
    FishingLayer& fishing = waitFor<FishingLayer>();
    settle();
    screenshot("pets/fishing");

    const int bait = g_bait->at(1).type;
    const int baits = getCurrentItemCount(bait);
    // The banner's picture comes late, after the catch is shown.
    server.web.hold("UI/218.png");
    tap(fishing.onceButton());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_FishStart>().is_continue, 0);
    EXPECT_EQ(server.last<Packet_c2s_FishStart>().bait_type, bait);
    ASSERT_TRUE(fishing.isFishing());
    EXPECT_FALSE(fishing.speedUpButton().isVisible());
    advance(FishingLayer::SECONDS_PER_CATCH + 0.2);
    server.web.release();
    advance(0.3);
    EXPECT_EQ(getCurrentItemCount(bait), baits - 1);
    {
        const Rect banner = waitFor(picture("UI/218.png").in(a<FishingLayer>())).screenBounds();
        std::string caught;
        for (const FishConfig& kind : *g_fish) {
            const std::string told = g_items.at(kind.id).itemName + "  * 1";
            if (countOf(text(told).in(a<FishingLayer>())) > 0) caught = told;
        }
        ASSERT_FALSE(caught.empty()) << "the catch is named";
        const Rect caption = waitFor(text(caught).in(a<FishingLayer>())).screenBounds();
        EXPECT_GT(banner.width, caption.width) << "the banner has its picture";
        EXPECT_NEAR(caption.center().x, banner.center().x, 1) << "the caption stands in the banner's middle";
        EXPECT_NEAR(caption.center().y, banner.center().y, 1);
    }
    advance(1.5);
    EXPECT_FALSE(fishing.isFishing());
    ASSERT_NE(fishing.baitCount(1), nullptr);
    EXPECT_EQ(fishing.baitCount(1)->text(), std::to_string(baits - 1));
    expectSameItems();

    tap(fishing.continuousButton());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_FishStart>().is_continue, 1);
    // The countdown of the first run still ticks, so this one starts at its full length.
    EXPECT_EQ(fishing.secondsLeft(), FishingLayer::SECONDS_PER_CATCH * totalBait());
    advance(FishingLayer::SECONDS_PER_CATCH + 0.2);
    screenshot("pets/fishingOn");
    const double golds = g_leadHero.golds;
    const int cost = fastFishCost();
    tap(fishing.speedUpButton());
    // The button's caption goes on inside the question, so in Vietnamese it starts small.
    EXPECT_TRUE(shows(
        containing(joinWords({uncapitalized(commonText("estate.workshop.speedup")), "?"})).in(a<InkAlertLayer>())));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_EQ(totalBait(), 0);
    EXPECT_EQ(g_leadHero.golds, golds - cost);
    EXPECT_FALSE(fishing.isFishing());
    expectSameItems();
    expectSamePurse();

    tap(text("pet.label.feadPet").in(a<FishingLayer>()));
    EXPECT_FALSE(findOpen<FishingLayer>());
    EXPECT_TRUE(findOpen<PetLayer>());
}

}  // namespace
}  // namespace ink::test

namespace ink::test {
namespace {

// One common bait for money with no question; then a batch typed on the keypad, with the max of one row and another
// row set back to 0, which asks about the gold alone and still sends the row of 0.
// A purchase answered after the wait gave up, on the fishing screen the player stayed on: its cost is taken, but no tip
// tells of it there.
TEST_F(PetsJourney, ABaitPurchaseAnsweredAfterTheWaitGaveUpIsPaidButToldNowhere) {
    enterGameAsVeteran();
    openFishing();
    const double money = g_leadHero.money;
    answerAfterThePlayerWentOn<Packet_c2s_FishBuyBait>(
        [&] { tap(text("common.label.buy").in(a<FishingLayer>()).nth(0)); }, REPLY_TIMEOUT + 1, [] {},
        Packet_s2c_FishBuyBait{.result = FishResult::Ok, .money_cost = 10'000, .gold_cost = 0});
    settle();
    EXPECT_EQ(g_leadHero.money, money - 10'000);
    EXPECT_FALSE(tipped("common.label.buySuccessed"));
}

TEST_BOTH_EDITIONS(PetsJourney, BuysBaitOneAtATimeAndInABatch) {
    using Key = NumberKeypad::Key;
    enterGameAsVeteran();
    FishingLayer& fishing = openFishing();
    const int common = g_bait->at(1).type, fine = g_bait->at(2).type, rare = g_bait->at(3).type;
    const int commons = getCurrentItemCount(common);
    const double money = g_leadHero.money;
    tap(text("common.label.buy").in(a<FishingLayer>()).nth(0));
    waitWhileBusy();
    EXPECT_EQ(getCurrentItemCount(common), commons + 1);
    EXPECT_EQ(g_leadHero.money, money - baitUnitPrice(1));
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    ASSERT_NE(fishing.baitCount(1), nullptr);
    EXPECT_EQ(fishing.baitCount(1)->text(), std::to_string(commons + 1));

    tap("common.label.batchBuy");
    BatchBaitDialog& batch = waitFor<BatchBaitDialog>();
    screenshot("pets/batch-open");
    tap(batch.countField(2));
    tap(key(Key::One));
    tap(key(Key::Two));
    tap(key(Key::Ok));
    tap(batch.countField(3));
    tap(key(Key::Four));
    tap(key(Key::Ok));
    tap(batch.countField(3));
    tap(key(Key::Delete));
    tap(key(Key::Ok));
    EXPECT_EQ(batch.goldCost().text(), formatNumber(12 * baitUnitPrice(2)));
    tap(batch.maxButton(1));
    EXPECT_EQ(batch.moneyCost().text(), formatNumber(MAX_BUY_BAIT_COUNT * baitUnitPrice(1)));
    screenshot("pets/batch");
    // Too much money for 999 common baits: the funds tip, and nothing sent.
    tap(text("common.label.ok").in(a<BatchBaitDialog>()));
    tap("common.label.yes");
    EXPECT_EQ(server.count<Packet_c2s_FishBuyBait>(), 1);

    tap(batch.countField(1));
    tap(key(Key::Delete));
    tap(key(Key::Delete));
    tap(key(Key::Delete));
    tap(key(Key::Three));
    tap(key(Key::Ok));
    const double golds = g_leadHero.golds;
    tap(text("common.label.ok").in(a<BatchBaitDialog>()));
    tap("common.label.yes");
    waitWhileBusy();
    const auto& sent = server.last<Packet_c2s_FishBuyBait>();
    EXPECT_EQ(sent.bait_type_count, 3);
    EXPECT_THAT(sent.baits,
                testing::UnorderedElementsAre(BaitPurchase{fine, 12}, BaitPurchase{rare, 0}, BaitPurchase{common, 3}));
    EXPECT_DOUBLE_EQ(g_leadHero.golds, golds - 12 * baitUnitPrice(2));
    expectSameItems();
    expectSamePurse();

    // A refusal that names costs takes nothing, and the pet screen's money and gold do not blink.
    tapClose(a<BatchBaitDialog>());
    const PetLayer& pets = *runningScene().findChild<PetLayer>();
    advance(1);
    ASSERT_FALSE(pets.goldLabel().hasActions()) << "the blink of the purchase before is over";
    server.answerWith<Packet_c2s_FishBuyBait>(
        Packet_s2c_FishBuyBait{.result = FishResult::Failed, .money_cost = 10000, .gold_cost = 28});
    const double held = g_leadHero.money;
    tap(text("common.label.buy").in(a<FishingLayer>()).nth(0));
    waitWhileBusy();
    EXPECT_EQ(g_leadHero.money, held);
    EXPECT_FALSE(pets.moneyLabel().hasActions());
    EXPECT_FALSE(pets.goldLabel().hasActions());
}

// The veteran's day holds the discount event: the status bar shows its button, whose tip tells of it, and a gold bait
// costs its share of the usual price, on the screen and in the server's books alike.
TEST_BOTH_EDITIONS(PetsJourney, TheDiscountEventLowersTheGoldBait) {
    enterGameAsVeteran();
    EXPECT_DOUBLE_EQ(baitUnitPrice(2), baitPrice(2, 0.75));
    EXPECT_LT(baitUnitPrice(2), baitPrice(2, 1));
    openFishing();
    const double golds = g_leadHero.golds;
    tap(text("common.label.buy").in(a<FishingLayer>()).nth(1));
    EXPECT_TRUE(shows(containing(joinWords({uncapitalized(commonText("common.label.buy")), g_bait->at(2).name}))
                          .in(a<InkAlertLayer>())));
    tap("common.label.yes");
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.buySuccessed"));
    EXPECT_DOUBLE_EQ(g_leadHero.golds, golds - baitUnitPrice(2));
    expectSamePurse();
    // The pet screen's gold, after its blink, shows the few gold paid.
    advance(1);
    const PetLayer& pets = *runningScene().findChild<PetLayer>();
    EXPECT_EQ(pets.goldLabel().text(), formatWhole(g_leadHero.golds));
    EXPECT_EQ(pets.moneyLabel().text(), formatWhole(g_leadHero.money));

    // A bar settles the button as it is built: the city's next one, after the reply, shows it.
    MainCityLayer::loadMainCity();
    settle();
    advance(1);
    tap(picture("UI/ui_7_252_1.png"));
    EXPECT_TRUE(shows(text("DISCOUNT_1").in(a<TipLayer>())));
    screenshot("pets/discount-tip");
}

}  // namespace
}  // namespace ink::test
