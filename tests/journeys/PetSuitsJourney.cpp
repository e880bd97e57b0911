#include <algorithm>
#include <optional>

#include "game/formulas/Attributes.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/map/FigureMap.h"
#include "game/screens/map/MapAvatar.h"
#include "game/screens/pets/CallSuitLayer.h"
#include "game/screens/pets/CallSuitTab.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/pets/PetPanel.h"
#include "game/screens/pets/PetSuitLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/ChatBus.h"
#include "game/state/ItemStore.h"
#include "game/state/PendingRequest.h"
#include "game/state/PetChoices.h"
#include "game/state/PetStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_pet_suit.h"
#include "game/tables/xml_rareTreasure.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/ScrollView.h"
#include "sandbox/Inventory.h"
#include "sandbox/Pets.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int CHEAP_SUIT = 1, DEAR_SUIT = 2;
/// The first treasure of the chapter, which the veteran can call, and one that asks for suits he lacks.
constexpr int CALLABLE = 1, LACKING = 2;

const RareTreasure& treasureAt(int position) {
    return g_rareTreasureConfig->chapter.at(RARE_TREASURE_CHAPTER).item.at(position);
}

class PetSuitsJourney : public Journey {
protected:
    PetSuitLayer& openSuits() {
        tapMenu(MenuSlot::Pet);
        tap(picture("UI/ui_4_46_1.png").in(a<ExpandMenuLayer>()));
        waitFor<PetLayer>();
        tap(text("pet.label.showAllPet").in(a<PetLayer>()));
        PetSuitLayer& suits = waitFor<PetSuitLayer>();
        settle();
        return suits;
    }

    void showTab(const char* key) {
        tap(text(key).in(a<PetSuitLayer>()));
        settle();
    }

    /// Lets the tip that a tab opens by itself go.
    void dismissTips() { tapAt({6, 6}); }

    /// The veteran, lacking the cheap suit, asks to buy it on the suit tab and waits past the time-out unanswered.
    PetSuitLayer& buyTheCheapSuitUnanswered() {
        server.playerKind = sandbox::RoleKind::Veteran;
        auto& owned = server.player().state<sandbox::PetYard>().suits.own_pet_suits;
        std::erase_if(owned, [](const OwnedPetSuit& suit) { return suit.suit_id == CHEAP_SUIT; });
        enterGame();
        PetSuitLayer& suits = openSuits();
        showTab("pet.label.suitList");
        tap(*suits.cell(CHEAP_SUIT));
        tap(*suits.actionButton(CHEAP_SUIT));
        server.ignore<Packet_C2S_BuyPetSuit>();
        tap("common.label.yes");
        advance(REPLY_TIMEOUT + 1);
        return suits;
    }

    /// The client's suits are the server's.
    void expectSameSuits() {
        const auto& served = server.player().state<sandbox::PetYard>().suits;
        EXPECT_EQ(g_petSuitInfo.own_pet_suits, served.own_pet_suits);
        EXPECT_EQ(g_petSuitInfo.dressed_pet_suit, served.dressed_pet_suit);
    }
};

// The veteran's pet at level 12 has reached its second stage; the third is locked and tells what comes before it.
// Of the bought suits the first is open to him and the second waits for level 21.
TEST_BOTH_EDITIONS(PetSuitsJourney, ShowsTheStagesAndWhatLocksASuit) {
    enterGameAsVeteran();
    PetSuitLayer& suits = openSuits();
    ASSERT_EQ(suits.shownTab(), PetSuitLayer::Tab::Stages);
    screenshot("pets/suitStages");
    ASSERT_NE(suits.cell(3), nullptr);
    tap(*suits.cell(2));
    EXPECT_EQ(countOf(a<TipLayer>()), 0);
    EXPECT_TRUE(suits.isChosen(2)) << "a stage reached is marked, with no tip";
    tap(*suits.cell(3));
    ASSERT_EQ(countOf(a<TipLayer>()), 1);
    EXPECT_TRUE(suits.isChosen(3));
    EXPECT_FALSE(suits.isChosen(2));
    EXPECT_TRUE(shows(containing(joinWords(
        {petStageName(2), uncapitalized(fillPlaceholders(g_combatPet->evolutionTip, {TextValue("10"), TextValue("")})),
         petStageName(3)}))));
    // Just above the cell, which leaves the locked stage's own name in sight.
    const Node* stageTip = Target(a<TipLayer>()).find();
    const Node* banner = text(petStageName(3)).in(*suits.grid()).find();
    ASSERT_TRUE(stageTip && banner);
    EXPECT_FALSE(stageTip->screenBounds().intersects(banner->screenBounds()));
    EXPECT_GE(stageTip->screenBounds().y, banner->screenBounds().top()) << "above the cell";
    screenshot("pets/stageTip");
    dismissTips();

    showTab("pet.label.suitList");
    ASSERT_EQ(suits.shownTab(), PetSuitLayer::Tab::Suits);
    // Every bought suit, every owned one below the called suits, and none of these.
    for (const int id : {CHEAP_SUIT, DEAR_SUIT, sandbox::VETERAN_RAISED_SUIT}) EXPECT_NE(suits.cell(id), nullptr) << id;
    EXPECT_EQ(suits.cell(sandbox::VETERAN_CALLED_SUIT), nullptr);
    screenshot("pets/suitList");

    tap(*suits.cell(DEAR_SUIT));
    EXPECT_TRUE(shows(commonText("pet.tip.unlockCondtion", "", petStageName(3), "1")));
    EXPECT_FALSE(suits.actionButton(DEAR_SUIT)->isVisible());
    dismissTips();
    tap(*suits.cell(CHEAP_SUIT));
    EXPECT_TRUE(shows("BIRD_89"));
    EXPECT_TRUE(suits.actionButton(CHEAP_SUIT)->isVisible());
    dismissTips();
    // The raised suit tells its level and what the next one gives: 20 speed is 30 at level 3.
    tap(*suits.cell(sandbox::VETERAN_RAISED_SUIT));
    EXPECT_TRUE(shows(commonText("BIRD_88") + "2/10"));
    EXPECT_TRUE(shows("BIRD_90"));
    EXPECT_TRUE(shows(containing(joinWords({": ", 30}))));
    screenshot("pets/suitInfo");
}

// A pet of level 0 has reached no stage: its panel shows no stage's head, and even the first stage is locked and
// tells how it is reached. The suits that items raise ask for no level, and each goes up to level 10.
TEST_F(PetSuitsJourney, APetOfLevelZeroHasReachedNoStage) {
    server.playerKind = sandbox::RoleKind::Veteran;
    server.player().state<sandbox::PetYard>().pet->pet_lvl = 0;
    enterGame();
    PetSuitLayer& suits = openSuits();
    ASSERT_NE(suits.cell(1), nullptr);
    EXPECT_EQ(countOf(picture("UI/pet_suit_lock.png").in(*suits.cell(1))), 1);
    tap(*suits.cell(1));
    ASSERT_EQ(countOf(a<TipLayer>()), 1);
    EXPECT_TRUE(shows(containing(
        joinWords({fillPlaceholders(g_combatPet->evolutionTip, {TextValue("10"), TextValue("")}), petStageName(1)}))));
    dismissTips();

    showTab("pet.label.suitList");
    const int raised = sandbox::VETERAN_FIRST_CALL_NEEDS[0];
    ASSERT_NE(suits.cell(raised), nullptr);
    EXPECT_EQ(countOf(picture("UI/pet_suit_lock.png").in(*suits.cell(raised))), 0);
    tap(*suits.cell(raised));
    EXPECT_TRUE(suits.actionButton(raised)->isVisible());
    EXPECT_TRUE(shows(commonText("BIRD_88") + "1/10"));
}

// A suit that he owns is dressed and taken off with no reply; the suit tab opens on the dressed one's bonuses, and the
// map's notices dress the pet of his figure and take the suit off again.
TEST_BOTH_EDITIONS(PetSuitsJourney, DressesASuitAndTakesItOff) {
    enterGameAsVeteran();
    PetSuitLayer& suits = openSuits();
    showTab("pet.label.suitList");
    tap(*suits.cell(CHEAP_SUIT));
    ASSERT_EQ(suits.actionButton(CHEAP_SUIT)->caption().text(), commonText("pet.label.dressSuit"));
    tap(*suits.actionButton(CHEAP_SUIT));
    EXPECT_EQ(server.last<Packet_C2S_DressPetSuit>().pet_suit_id, CHEAP_SUIT);
    EXPECT_EQ(g_petSuitInfo.dressed_pet_suit, CHEAP_SUIT);
    // The tab is built again, with the dressed suit chosen and its bonuses open.
    ASSERT_TRUE(suits.actionButton(CHEAP_SUIT)->isVisible());
    EXPECT_EQ(suits.actionButton(CHEAP_SUIT)->caption().text(), commonText("common.label.cancel"));
    EXPECT_TRUE(shows("pet.label.totslAttrUp"));
    expectSameSuits();
    settle();
    const auto ownFigure = [] {
        const FigureMap* map = FigureMap::current();
        const MapAvatar* own = map ? map->ownAvatar() : nullptr;
        return own ? own->info.pet_suit_id : -1;
    };
    EXPECT_EQ(g_leadHero.pet_suit_id, CHEAP_SUIT);
    EXPECT_EQ(ownFigure(), CHEAP_SUIT);
    screenshot("pets/suitDressed");

    tap(*suits.actionButton(CHEAP_SUIT));
    EXPECT_EQ(server.count<Packet_c2s_ResetPetSuit>(), 1);
    EXPECT_EQ(g_petSuitInfo.dressed_pet_suit, 0);
    EXPECT_FALSE(suits.actionButton(CHEAP_SUIT)->isVisible());
    expectSameSuits();
    settle();
    EXPECT_EQ(g_leadHero.pet_suit_id, 0);
    EXPECT_EQ(ownFigure(), 0);
}

// The raised reward suit's tip is long, with its next level's bonuses: it leaves the button that the tap brought up in
// sight, and a tap on the button dresses the suit.
TEST_BOTH_EDITIONS(PetSuitsJourney, TheSuitsTipLeavesItsButtonInSight) {
    enterGameAsVeteran();
    PetSuitLayer& suits = openSuits();
    showTab("pet.label.suitList");
    tap(*suits.cell(sandbox::VETERAN_RAISED_SUIT));
    const Button& action = *suits.actionButton(sandbox::VETERAN_RAISED_SUIT);
    ASSERT_TRUE(action.isVisible());
    EXPECT_TRUE(shows("BIRD_90"));
    const Node* tip = Target(a<TipLayer>()).find();
    ASSERT_TRUE(tip);
    EXPECT_FALSE(tip->screenBounds().intersects(action.screenBounds()));
    screenshot("pets/raisedSuitTip");
    tap(action);
    EXPECT_EQ(g_petSuitInfo.dressed_pet_suit, sandbox::VETERAN_RAISED_SUIT);
}

// A bought suit that he lacks costs gold after a question; the gold falls, the suit is his and each attribute that it
// adds is told. A refusal keeps the books as they were.
TEST_BOTH_EDITIONS(PetSuitsJourney, BuysASuitForGold) {
    server.playerKind = sandbox::RoleKind::Veteran;
    auto& owned = server.player().state<sandbox::PetYard>().suits.own_pet_suits;
    std::erase_if(owned, [](const OwnedPetSuit& suit) { return suit.suit_id == CHEAP_SUIT; });
    enterGame();
    PetSuitLayer& suits = openSuits();
    showTab("pet.label.suitList");
    tap(*suits.cell(CHEAP_SUIT));
    Button& action = *suits.actionButton(CHEAP_SUIT);
    ASSERT_EQ(action.caption().text(), commonText("pet.label.activeSuit"));

    const double golds = g_leadHero.golds;
    const int count = g_petSuitInfo.suit_count;
    const PetSuitConfig& suit = g_buySuit.at(CHEAP_SUIT);
    tap(action);
    const Target question = containing(commonText("pet.tip.isActiveSuit"));
    EXPECT_TRUE(shows(question));
    for (const TextRun& run : dynamic_cast<Label&>(waitFor(question)).runs())
        EXPECT_EQ(run.color, Color::WHITE) << run.text << ": the question is plain text";
    screenshot("pets/suitQuestion");
    tap("common.label.yes");
    waitWhileBusy();
    screenshot("pets/suitBought");
    EXPECT_EQ(server.last<Packet_C2S_BuyPetSuit>().pet_suit_id, CHEAP_SUIT);
    EXPECT_EQ(g_leadHero.golds, golds - suit.gold);
    EXPECT_EQ(g_petSuitInfo.suit_count, count + 1);
    EXPECT_TRUE(tipped("pet.tip.openSuitSuccessed"));
    for (const auto& [type, value] : suit.attr) EXPECT_TRUE(tipped(attrName(type) + " + " + std::to_string(value)));
    ASSERT_NE(suits.actionButton(CHEAP_SUIT), nullptr);
    EXPECT_EQ(suits.actionButton(CHEAP_SUIT)->caption().text(), commonText("pet.label.dressSuit"));
    expectSamePurse();
    expectSameSuits();

    // The server refuses a suit that is owned already; nothing changes, and the pet screen's gold does not blink.
    const PetLayer& pets = *runningScene().findChild<PetLayer>();
    advance(1);
    ASSERT_FALSE(pets.goldLabel().hasActions()) << "the blink of the purchase before is over";
    server.answerWith<Packet_C2S_BuyPetSuit>(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::AlreadyOwned});
    const double after = g_leadHero.golds;
    buyPetSuit(DEAR_SUIT, Asker(suits));
    settle();
    EXPECT_TRUE(tipped("pet.tip.alreadyHaveSuit"));
    EXPECT_EQ(g_leadHero.golds, after);
    EXPECT_EQ(g_petSuitInfo.suit_count, count + 1);
    EXPECT_FALSE(pets.goldLabel().hasActions());
}

// A suit bought only after the player gave up the wait and closed the suits is booked, and its purchase is told where
// he went: the screen that asked has gone. The suits opened again show it owned.
TEST_F(PetSuitsJourney, ASuitBoughtAfterTheSuitsClosedIsToldWhereThePlayerWent) {
    buyTheCheapSuitUnanswered();
    tapClose(a<PetSuitLayer>());
    waitUntilGone(a<PetSuitLayer>());
    dismissTips();

    push(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = g_leadHero.golds});
    EXPECT_TRUE(ownedPetSuit(CHEAP_SUIT));
    EXPECT_TRUE(tipped("pet.tip.openSuitSuccessed"));

    tap(text("pet.label.showAllPet").in(a<PetLayer>()));
    PetSuitLayer& again = waitFor<PetSuitLayer>();
    settle();
    showTab("pet.label.suitList");
    ASSERT_NE(again.actionButton(CHEAP_SUIT), nullptr);
    EXPECT_EQ(again.actionButton(CHEAP_SUIT)->caption().text(), commonText("pet.label.dressSuit"));
}

// A refusal answered once the wait gave up and the suits closed changes nothing, and is told where he went.
TEST_F(PetSuitsJourney, ARefusalAfterTheSuitsClosedIsToldWhereThePlayerWent) {
    buyTheCheapSuitUnanswered();
    tapClose(a<PetSuitLayer>());
    waitUntilGone(a<PetSuitLayer>());
    dismissTips();

    push(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Limit, .gold = g_leadHero.golds});
    EXPECT_FALSE(ownedPetSuit(CHEAP_SUIT));
    EXPECT_TRUE(tipped("pet.tip.suitLimit"));
}

// A purchase answered once the wait gave up is booked on the screen the player stayed on, but told there no more.
TEST_F(PetSuitsJourney, ASuitBoughtAfterTheWaitIsShownOwnedUntold) {
    PetSuitLayer& suits = buyTheCheapSuitUnanswered();
    dismissTips();

    push(Packet_S2C_BuyPetSuitResult{.result = BuyPetSuitResult::Ok, .gold = g_leadHero.golds});
    EXPECT_TRUE(ownedPetSuit(CHEAP_SUIT));
    EXPECT_FALSE(tipped("pet.tip.openSuitSuccessed"));
    for (const auto& [type, value] : g_buySuit.at(CHEAP_SUIT).attr)
        EXPECT_FALSE(tipped(attrName(type) + " + " + std::to_string(value)));
    ASSERT_NE(suits.actionButton(CHEAP_SUIT), nullptr);
    EXPECT_EQ(suits.actionButton(CHEAP_SUIT)->caption().text(), commonText("pet.label.dressSuit"));
}

// The question comes before the gold is counted, and a "don't ask again" ticked holds only with a yes; from then on the
// purchase counts the gold at once, and too little of it sends nothing.
TEST_F(PetSuitsJourney, TheQuestionComesBeforeTheGoldIsCounted) {
    server.playerKind = sandbox::RoleKind::Veteran;
    auto& owned = server.player().state<sandbox::PetYard>().suits.own_pet_suits;
    std::erase_if(owned, [](const OwnedPetSuit& suit) { return suit.suit_id == CHEAP_SUIT; });
    server.player().state<sandbox::RoleRecord>().golds = g_buySuit.at(CHEAP_SUIT).gold - 1;
    enterGame();
    PetSuitLayer& suits = openSuits();
    showTab("pet.label.suitList");
    tap(*suits.cell(CHEAP_SUIT));
    dismissTips();

    tap(*suits.actionButton(CHEAP_SUIT));
    EXPECT_FALSE(tipped("common.label.notEnoughGold"));
    tap("common.alert.notip");
    tap("common.label.no");
    EXPECT_TRUE(g_avtiveSuitTip.asks()) << "the tick holds only with a yes";

    tap(*suits.actionButton(CHEAP_SUIT));
    tap("common.alert.notip");
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_FALSE(g_avtiveSuitTip.asks());

    tap(*suits.actionButton(CHEAP_SUIT));
    EXPECT_FALSE(shows(containing(commonText("pet.tip.isActiveSuit")))) << "asked no more";
    EXPECT_TRUE(tipped("common.label.notEnoughGold")) << "the gold is counted at once";
    EXPECT_EQ(server.count<Packet_C2S_BuyPetSuit>(), 0);
}

// The called suits: one that he owns is dressed in place; one that he lacks leads to calling, which takes the place of
// both pet screens without the pet screen's leave message.
TEST_BOTH_EDITIONS(PetSuitsJourney, TheCalledSuitsLeadToCalling) {
    enterGameAsVeteran();
    PetSuitLayer& suits = openSuits();
    showTab("BIRD_83");
    CallSuitTab* called = suits.callSuits();
    ASSERT_NE(called, nullptr);
    screenshot("pets/calledSuits");
    // Six called suits, two to a view: the arrows turn a whole view.
    EXPECT_TRUE(called->view().isAtStart());
    tap(called->previousArrow());
    EXPECT_TRUE(called->view().isAtStart());
    tap(called->nextArrow());
    advance(0.5);
    EXPECT_DOUBLE_EQ(called->view().offset().x, -CallSuitTab::VIEW_WIDTH);
    tap(called->nextArrow());
    advance(0.5);
    EXPECT_TRUE(called->view().isAtEnd());

    const int dressed = sandbox::VETERAN_CALLED_SUIT;
    tap(*called->cell(dressed));
    EXPECT_TRUE(shows("BIRD_86"));
    dismissTips();
    ASSERT_EQ(called->actionButton(dressed)->caption().text(), commonText("BIRD_84"));
    tap(*called->actionButton(dressed));
    EXPECT_EQ(server.last<Packet_C2S_DressPetSuit>().pet_suit_id, dressed);
    EXPECT_EQ(called->actionButton(dressed)->caption().text(), commonText("common.label.cancel"));
    expectSameSuits();

    for (int view = 0; view < 2; ++view) {
        tap(called->previousArrow());
        advance(0.5);
    }
    EXPECT_TRUE(called->view().isAtStart());
    const int lacking = g_items.at(treasureAt(CALLABLE).itemId).petSuitId.value_or(0);
    tap(*called->cell(lacking));
    dismissTips();
    ASSERT_EQ(called->actionButton(lacking)->caption().text(), commonText("BIRD_85"));
    tap(*called->actionButton(lacking));
    waitFor<CallSuitLayer>();
    EXPECT_FALSE(findOpen<PetSuitLayer>());
    EXPECT_FALSE(findOpen<PetLayer>());
    EXPECT_EQ(server.count<Packet_c2s_LeaveCombatpet>(), 0);
}

// From the pet popup of the main screen: the first treasure asks for what the veteran has, and he calls it. It is his
// at once, the items that it took are gone, and its row says so.
TEST_BOTH_EDITIONS(PetSuitsJourney, CallsARareTreasure) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Pet);
    tap(picture("UI/ui_4_249_1.png").in(a<ExpandMenuLayer>()));
    CallSuitLayer& calling = waitFor<CallSuitLayer>();
    settle();
    ASSERT_EQ(calling.chosenTreasure(), CALLABLE);
    const RareTreasure& treasure = treasureAt(CALLABLE);
    const std::string name = g_items.at(treasure.itemId).itemName;
    EXPECT_EQ(calling.title().text(), name);
    EXPECT_TRUE(calling.callButton().isVisible());
    EXPECT_TRUE(calling.callButton().isEnabled());
    EXPECT_FALSE(calling.hadMark().isVisible());
    screenshot("pets/calling");
    // The panel reaches nearly to the window's right edge; its close button stays whole within the window.
    const Node* closing = Target(a<CloseButton>().in(calling)).find();
    ASSERT_TRUE(closing);
    EXPECT_EQ(closing->screenBounds().intersection(Rect{{}, SCREEN}), closing->screenBounds());

    tap(calling.preview());
    EXPECT_TRUE(shows("BIRD_86"));
    // The suit's tip lies on its figure and leaves the call button in sight.
    const Node* suitTip = Target(a<TipLayer>()).find();
    ASSERT_TRUE(suitTip);
    EXPECT_TRUE(suitTip->screenBounds().contains(calling.preview().screenBounds().center()));
    EXPECT_FALSE(suitTip->screenBounds().intersects(calling.callButton().screenBounds()));
    dismissTips();
    tap(*calling.requirementCell(1));
    EXPECT_TRUE(shows(containing(commonText("RARE_TREASURE_5"))));
    screenshot("pets/callingNeed");
    dismissTips();

    tap(calling.callButton());
    waitWhileBusy();
    EXPECT_EQ(server.last<Packet_c2s_exchange_item>().itemID, treasure.itemId);
    EXPECT_TRUE(tipped(commonText("RARE_TREASURE_13", name)));
    // The world hears of it, in a line that names him and links the treasure.
    settle();
    ASSERT_FALSE(g_chatMsg.empty());
    std::string told;
    for (const ChatMessagePart& part : g_chatMsg.back().msg) told += part.text;
    EXPECT_EQ(told, commonText("RARE_TREASURE_14", g_leadHero.rolename, "[" + name + "]*1"));
    EXPECT_EQ(getCurrentItemCount(treasure.itemId), 1);
    for (const RareTreasureNeed& need : treasure.exchangeItem) {
        if (need.type != RareTreasureNeedType::Item) continue;
        EXPECT_EQ(getCurrentItemCount(need.itemId), server.player().state<sandbox::Inventory>().countOf(need.itemId));
    }
    expectSameItems();
    EXPECT_FALSE(calling.callButton().isVisible());
    EXPECT_TRUE(calling.hadMark().isVisible());
    EXPECT_TRUE(shows(containing(joinWords({name, "(", commonText("RARE_TREASURE_5"), ")"}))));
    screenshot("pets/called");

    // A treasure once had asks for nothing more: its cells tell nothing, though the one tapped is marked alone.
    tap(*calling.requirementCell(2));
    EXPECT_FALSE(shows(containing(commonText("RARE_TREASURE_9"))));
    EXPECT_TRUE(calling.isChosenRequirement(2));
    EXPECT_FALSE(calling.isChosenRequirement(1));
}

// A call answered once the busy indicator gave up finds the player still on the calling screen: a refusal tells
// nothing, and a treasure granted is his and its row says so, but the screen tells of it no more.
TEST_F(PetSuitsJourney, ACallAnsweredAfterTheWaitIsShownButToldNowhere) {
    enterGameAsVeteran();
    CallSuitLayer::show();
    CallSuitLayer& calling = waitFor<CallSuitLayer>();
    settle();
    ASSERT_EQ(calling.chosenTreasure(), CALLABLE);
    const auto callUnanswered = [&] {
        server.holdReplies();
        tap(calling.callButton());
        advance(REPLY_TIMEOUT + 1);
        server.releaseReplies();
        settle();
    };
    server.answerWith<Packet_c2s_exchange_item>(Packet_s2c_exchange_item{.result = ExchangeItemResult{3}});
    callUnanswered();
    EXPECT_FALSE(tipped("RESULT_8312_3"));
    EXPECT_TRUE(calling.callButton().isVisible());

    server.restore<Packet_c2s_exchange_item>();
    callUnanswered();
    const std::string name = g_items.at(treasureAt(CALLABLE).itemId).itemName;
    EXPECT_EQ(getCurrentItemCount(treasureAt(CALLABLE).itemId), 1);
    EXPECT_TRUE(calling.hadMark().isVisible());
    EXPECT_FALSE(calling.callButton().isVisible());
    EXPECT_TRUE(shows(containing(joinWords({name, "(", commonText("RARE_TREASURE_5"), ")"}))));
    EXPECT_FALSE(tipped(commonText("RARE_TREASURE_13", name)));
}

// The menu's pet choice: closing the menu hides it, and each of its buttons hides it as it opens its screen. The suits'
// button ends a walk under way before the scene hears of the tap.
TEST_F(PetSuitsJourney, ThePetChoiceOfTheMenu) {
    enterGameAsVeteran();
    findOpen<ExpandMenuLayer>()->removeFromParent();
    std::optional<bool> walkOnAtTheScene;
    runningScene().add<ExpandMenuLayer>([&] { walkOnAtTheScene = g_autoFindWayInfo.isAutoFindTask; });
    const Target choice = picture("UI/ui_13_744_2.png").in(a<ExpandMenuLayer>());

    tapMenu(MenuSlot::Pet);
    EXPECT_TRUE(shows(choice));
    tap(picture("UI/ui_7_25_1.png"));
    advance(1);
    EXPECT_FALSE(shows(choice));
    openMenu();
    EXPECT_FALSE(shows(choice)) << "opening leaves it hidden";
    tap(*findOpen<ExpandMenuLayer>()->item(MenuSlot::Pet));
    ASSERT_TRUE(shows(choice));

    tap(picture("UI/ui_4_46_1.png").in(choice));
    waitFor<PetLayer>();
    EXPECT_TRUE(walkOnAtTheScene.has_value());
    EXPECT_FALSE(shows(choice));
    tapClose(a<PetLayer>());
    settle();

    walkOnAtTheScene.reset();
    g_autoFindWayInfo.isAutoFindTask = true;
    tap(*findOpen<ExpandMenuLayer>()->item(MenuSlot::Pet));
    tap(picture("UI/ui_4_249_1.png").in(choice));
    waitFor<CallSuitLayer>();
    EXPECT_EQ(walkOnAtTheScene, false);
    EXPECT_FALSE(shows(choice));
}

// The requirements go six to a page, row by row in three columns 51 apart; the seventh begins a page 162 further on.
TEST(CallSuitGrid, SixRequirementsToAPage) {
    const struct {
        int position;
        Point place;
    } cases[] = {{1, {30, 71}}, {3, {132, 71}}, {4, {30, 25}}, {6, {132, 25}}, {7, {192, 71}}, {10, {192, 25}}};
    for (const auto& [position, place] : cases) EXPECT_EQ(requirementPlace(position), place) << position;
}

// A treasure whose suits he lacks cannot be called; a group that closes leaves the chosen one shown, and a refusal by
// the server is told by its code. A late reply tells nothing on the screen that stayed, nor after the screen has closed
// on one opened since.
TEST_BOTH_EDITIONS(PetSuitsJourney, WhatCannotBeCalled) {
    enterGameAsVeteran();
    CallSuitLayer::show();
    CallSuitLayer& calling = waitFor<CallSuitLayer>();
    settle();
    tap(*calling.treasureRow(LACKING));
    ASSERT_EQ(calling.chosenTreasure(), LACKING);
    EXPECT_FALSE(calling.callButton().isEnabled());
    EXPECT_FALSE(calling.isChosenRequirement(1));
    tap(*calling.requirementCell(1));
    EXPECT_TRUE(shows(containing(commonText("RARE_TREASURE_6"))));
    EXPECT_TRUE(calling.isChosenRequirement(1)) << "the cell tapped is marked";
    // The kind of what is asked for follows its caption directly, with no colon between them.
    const bool isItem = treasureAt(LACKING).exchangeItem.at(1).type == RareTreasureNeedType::Item;
    EXPECT_TRUE(shows(containing(
        joinWords({commonText("battle.label.type"), commonText(isItem ? "item.text.prop" : "RARE_TREASURE_11")}))));
    screenshot("pets/callNeedTip");
    dismissTips();

    const std::string shown = calling.title().text();
    tap(*calling.groupToggle(1));
    EXPECT_EQ(calling.treasureRow(LACKING), nullptr);
    EXPECT_EQ(calling.title().text(), shown);
    screenshot("pets/callingClosed");
    tap(*calling.groupToggle(1));
    ASSERT_NE(calling.treasureRow(LACKING), nullptr);
    EXPECT_EQ(calling.chosenTreasure(), LACKING);

    server.answerWith<Packet_c2s_exchange_item>(Packet_s2c_exchange_item{.result = ExchangeItemResult{3}});
    tap(*calling.treasureRow(CALLABLE));
    tap(calling.callButton());
    waitWhileBusy();
    EXPECT_TRUE(tipped("RESULT_8312_3"));
    EXPECT_TRUE(calling.callButton().isVisible());
    // A code without words of its own is told as an unknown error.
    server.answerWith<Packet_c2s_exchange_item>(Packet_s2c_exchange_item{.result = ExchangeItemResult{9}});
    tap(calling.callButton());
    waitWhileBusy();
    EXPECT_TRUE(tipped("common.label.unknowError"));

    server.ignore<Packet_c2s_exchange_item>();
    tap(calling.callButton());
    advance(REPLY_TIMEOUT + 1);
    push(Packet_s2c_exchange_item{.result = ExchangeItemResult{3}});
    EXPECT_FALSE(tipped("RESULT_8312_3"));
    EXPECT_TRUE(calling.callButton().isVisible());

    tap(calling.callButton());
    advance(REPLY_TIMEOUT + 1);
    tapClose(a<CallSuitLayer>());
    waitUntilGone(a<CallSuitLayer>());
    CallSuitLayer::show();
    waitFor<CallSuitLayer>();
    settle();
    push(Packet_s2c_exchange_item{.result = ExchangeItemResult::Ok, .item_id = treasureAt(CALLABLE).itemId});
    EXPECT_FALSE(tipped(commonText("RARE_TREASURE_13", g_items.at(treasureAt(CALLABLE).itemId).itemName)));
}

}  // namespace
}  // namespace ink::test
