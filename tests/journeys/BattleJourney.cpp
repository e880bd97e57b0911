/*
 * Drives the battle screens through whole fights: a report is recorded on the sandbox server, a
 * layer loads it by its id or address, and the test then taps, waits and compares what is shown
 * with the game's state. The fixture supplies the steps that tests share, and the callbacks of its
 * requests write into one list of outcomes, so the list's order and length tell which endings were
 * reported. Time passes through the journey's clock, which is why waits and measured durations are
 * in game seconds. Tests with hand-built reports choose small round numbers for life and damage,
 * so that the life left over shows exactly which blows landed. State that a test compares later,
 * such as money or gold, is read before the fight that changes it.
 */
#include <ranges>

#include <gmock/gmock.h>

#include "game/channel/ChannelRecord.h"
#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_chat.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/screens/battle/BattleField.h"
#include "game/screens/battle/BattleStage.h"
#include "game/screens/battle/ChallengeResults.h"
#include "game/screens/battle/FighterFigure.h"
#include "game/screens/battle/InstancePassPopup.h"
#include "game/screens/battle/NPCInfoNode.h"
#include "game/screens/battle/PetFigure.h"
#include "game/screens/battle/ResultRows.h"
#include "game/screens/battle/RewardBoxRow.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/battle/TeamBattleLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/state/BattleSettings.h"
#include "game/state/GodWeaponStore.h"
#include "game/state/GraveStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HeroSummary.h"
#include "game/state/MapSettings.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_godWeapon.h"
#include "game/tables/xml_herobeauty.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_npc.h"
#include "game/toolkit/LoadingNode.h"
#include "platform/base/Clock.h"
#include "platform/engine/Director.h"
#include "platform/shell/InkTipLayer.h"
#include "sandbox/Fights.h"
#include "tests/support/Journey.h"
#include "tests/support/LayoutCheck.h"

namespace ink::test {
namespace {

using sandbox::Fight;
using sandbox::Rival;

// Upper limit, in seconds, for waiting on something that may come late in a fight. The measuring
// loops use it too, so a moment that fails to come ends in a failed expectation instead of an
// endless loop.
constexpr double LONG_FIGHT = 180;
// These ids serve both as the hero of a recorded fighter and as keys of the NPC table, where the
// tests look up the names they expect on the field.
constexpr int BANDIT = 200001, PIRATE = 200002, WOLF = 200003;
// Attackers stand from position 1 on and defenders from 11 on, so position 18 in a later test
// belongs to the defending side as well.
constexpr int FIRST_DEFENDER = 11;
// Four items fill a whole row of reward boxes. Their order matters: the team test opens the box at
// index 2 and expects the icon of the entry at index 2 here.
const std::vector<WonItem> LOOT{{402010, 1, 1}, {400220, 3, 5}, {402301, 4, 1}, {402100, 2, 3}};

// Holds the shared steps and the list of outcomes. Helpers that start a fight leave it running or
// leave its popup open, so the calling test must close it before it counts on being back outside
// the viewer.
class BattleJourney : public Journey {
protected:
    /// A player who fights beside or against the role, named in the edition's words.
    std::string traveller() const { return worded("旅客", "Lữ Khách"); }

    // Takes a fight described in broad terms and leaves its steps to the sandbox. The overload for
    // a BattleReport stores a report spelt out by the test, which is what exact timings and
    // malformed reports need.
    ReportID record(const Fight& fight) { return sandbox::recordFight(server.player(), fight); }
    ReportID record(const BattleReport& report) { return sandbox::recordReport(server, report); }

    // Builds a request whose three callbacks append a word apiece to the outcomes. They capture
    // the fixture, so they must not run after the test has ended. Options such as isPass or
    // isGetReward are set by the caller on the returned copy, before it is played.
    ReportRequest requestFor(ReportID id) {
        return {.id = id,
                .winCallback = [this] { outcomes.emplace_back("won"); },
                .failedCallback = [this] { outcomes.emplace_back("lost"); },
                .successedCallback = [this] { outcomes.emplace_back("team won"); }};
    }

    // Starts the report and waits until its field is open. The reference belongs to this playback:
    // after a replay the tests ask for the field again instead of using the one returned here.
    BattleField& watch(const ReportRequest& request) {
        SingleBattleLayer::playReport(request);
        return waitFor<BattleField>();
    }

    // Records a team fight, loads it and skips straight to its end. It returns with the result
    // popup still open, so the caller picks the way out, and that choice is what adds the outcome.
    void skipTeamFight(const sandbox::TeamFightPlan& plan) {
        TeamBattleLayer::loadTeamReport(requestFor(sandbox::recordTeamFight(server.player(), plan)));
        tap("battle.label.result");
    }

    /// Waits for a moment of the fight, and lets it unfold a little.
    void catchMoment(const Target& sign, double seconds, const std::string& name) {
        // The long limit applies to the sign's appearance; the extra seconds then carry the
        // animation to a frame worth a picture. They are kept short, since a sign may be gone
        // again soon after.
        waitFor(sign, LONG_FIGHT);
        advance(seconds);
        screenshot("battle/" + name);
    }

    // Waits for the alert, dismisses it, and checks that neither the loading node nor a battle
    // viewer is left behind. A caller can therefore start the next request at once.
    void expectFailureAlert() {
        waitFor("battle.label.downloadReportFailed");
        tap("common.label.ok");
        EXPECT_FALSE(shows(a<LoadingNode>()));
        EXPECT_FALSE(BattleViewer::isOpen());
    }

    // The sandbox prepares the offer for the player and the packet carries it to the client. Tests
    // read passGateReward only after this push, because that is where the client keeps the offer.
    void offerBoxes(const PassGateReward& reward) {
        push(Packet_S2C_PassGateRewardNtf{sandbox::offerBoxes(server.player(), reward)});
    }

    // Counts figures that are still visible, so a fallen fighter drops out although his figure may
    // still exist. With every bit set, the mask yields all positions; the test for a null figure
    // has to come before the call to isVisible, as a position may be empty.
    static int standingOn(const BattleField& field, BattleSide side) {
        return static_cast<int>(std::ranges::count_if(positionsIn(~0U), [&](int position) {
            return sideOfPosition(position) == side && field.fighter(position) && field.fighter(position)->isVisible();
        }));
    }

    // Words in the order in which callbacks ran. ElementsAre checks the exact list, so a callback
    // that runs twice fails a test just as a missing one does.
    std::vector<std::string> outcomes;
};

// Follows one rich fight from line-up to payment, then replays it. The rival and four opponents
// make five defenders; money must rise by 1050 once, and the second ending must leave it there.
TEST_BOTH_EDITIONS(BattleJourney, WinsAFightThatPaysOnceThoughItIsReplayed) {
    enterGameAsVeteran();
    const double money = g_leadHero.money;
    ReportRequest request = requestFor(record(Fight{.opponents = {100005, 100006, 100007, 100008},
                                                    .rival = Rival{.name = traveller()},
                                                    .money = 1050,
                                                    .exp = 320,
                                                    .items = LOOT,
                                                    .rounds = 5}));
    // Asks for the fight's reward to be paid at its end. The replay runs under this same request,
    // which makes it the case where a second payment could slip in.
    request.isGetReward = true;
    BattleField& field = watch(request);
    // The tap switches automatic fighting off. It also matters much later: the won popup is still
    // looked at three seconds after it opened, and has to be there for the replay button.
    tap(picture("UI/ui_15_1.png").in(a<SingleBattleLayer>()));
    EXPECT_FALSE(g_autoFightTip);
    // Its caption keeps to one line, clear of the pet below it.
    const auto& caption =
        dynamic_cast<const Label&>(waitFor(text("battle.label.autoFight").in(a<SingleBattleLayer>())));
    EXPECT_EQ(caption.layout().lines.size(), 1);
    EXPECT_THAT(allLayoutFaults(*findOpen<SingleBattleLayer>()), testing::IsEmpty());
    screenshot("battle/lineUp");
    EXPECT_DOUBLE_EQ(picture("UI/012.png").find()->screenBounds().center().y, SCREEN.height * 0.81);

    // The rival stands at the first defending position. His state is taken by reference, so the
    // life compared further down is the current one and not the value at the time of the tap.
    tapAt(NPC_FORMATION_POSITION(FIRST_DEFENDER));
    const BattleFigure& rival = field.fighter(FIRST_DEFENDER)->state();
    EXPECT_TRUE(shows(text(traveller()).in(a<NPCInfoNode>())));
    EXPECT_TRUE(shows(text(fmt::format("Lv{}", rival.level)).in(a<NPCInfoNode>())));
    // Waiting for the first wound makes the next check tell something: the open panel must show
    // the lowered life, not the full figures it was opened with.
    waitUntil([&] { return rival.life < rival.max_life; });
    EXPECT_TRUE(shows(fmt::format("{}/{}", rival.life, rival.max_life)));
    // The pull is long enough to push the panel past the window, so an exact match of its right
    // edge with the screen width shows that dragging is held at the border.
    drag(a<NPCInfoNode>(), {230, 0});
    EXPECT_EQ(a<NPCInfoNode>().find()->screenBounds().right(), SCREEN.width);
    tapAt({240, 10});
    EXPECT_FALSE(shows(a<NPCInfoNode>()));

    // From here the signs are awaited in the order in which the fight brings them. Swapping two of
    // them could let one pass unseen while the test waits for the other, and then run into the
    // long limit.
    catchMoment(picture("UI/339_02.png"), 0.2, "combo");
    catchMoment(picture("SkillName/065.png"), 0.25, "critical");
    catchMoment(picture("Effect/1310037"), 0.4, "trick");
    // The banner flies over the whole window, its switch too, and keeps still while the field shakes.
    EXPECT_EQ(picture("Effect/1310037").find()->findAncestor<BattleField>(), nullptr);
    const PetFigure& pet = *field.pets().front();
    // The pet's resting place is computed from its side, so any difference means that it has left
    // for its attack. This needs no picture of the attack itself.
    waitUntil([&] { return pet.position() != PET_FORMATION_POSITION(pet.side()); }, LONG_FIGHT);
    advance(0.2);
    screenshot("battle/pet");
    catchMoment(picture(fmt::format("TaskHead/{}.png", data_Utils_xmlUtils_getGodWeaponById(1)->head)), 0.3,
                "godWeapon");
    tapAt(WEAPON_FORMATION_POSITION(BattleSide::Attacker));
    EXPECT_TRUE(shows(data_Utils_xmlUtils_getGodWeaponById(1)->name));
    // The weapon that follows the role, at the level of the weapon window.
    ASSERT_TRUE(godWeaponInfo);
    // The panel's level is compared with the weapon the player owns, found through the id of the
    // weapon that follows him. A null result would make the lines below unusable, hence the
    // assertion instead of an expectation.
    const OwnedGodWeapon* followed = findOwnedGodWeapon(godWeaponInfo->followGodWeaponId);
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->god_weapon_id, 1);
    EXPECT_TRUE(shows(commonText("common.text.suitLevel", followed->gold_weapon_level)));
    tapAt(PET_FORMATION_POSITION(BattleSide::Attacker));
    EXPECT_TRUE(shows(text("pet.label.actionValue").in(a<PetInfoNode>())));
    EXPECT_TRUE(shows(containing(joinWords({commonText("ATTR_5"), ":"})).in(a<PetInfoNode>())));
    screenshot("battle/petPanel");
    // Finds the buff's picture first and climbs to the figure that carries it, because which
    // fighter receives the buff is up to the recorded fight.
    const auto* poisoned = waitFor(picture("Buff/3.png"), LONG_FIGHT).findAncestor<FighterFigure>();
    tapAt(poisoned->position());
    EXPECT_TRUE(shows(containing(captionBeforeValue(commonText("buff.tip.life")) + "+").in(a<NPCInfoNode>())));
    // A panel moved on to another fighter writes his level in small letters.
    EXPECT_TRUE(shows(text(fmt::format("lv{}", poisoned->state().level)).in(a<NPCInfoNode>())));
    catchMoment(a<NPCInfoNode>(), 0.1, "fighterPanel");
    tapAt({240, 10});
    waitUntil(
        [&] {
            // Looks for the skill's name over the attackers alone, and a position without a
            // fighter is skipped. Searching inside the figure, not the whole screen, ties the name
            // to the side that uses the skill.
            for (int position = 1; position <= POSITIONS_PER_SIDE; ++position) {
                const FighterFigure* fighter = field.fighter(position);
                if (fighter && shows(picture("SkillName/600008.png").in(*fighter))) return true;
            }
            return false;
        },
        LONG_FIGHT);
    advance(0.45);
    screenshot("battle/heal");

    const FightWonPopup& won = waitFor<FightWonPopup>(LONG_FIGHT);
    advance(1);
    // The tip of the silver that the fight paid stands clear of the popup's rows.
    EXPECT_THAT(tips, testing::Contains(testing::HasSubstr(commonText("common.label.money"))));
    // Both the running scene and the overlay are searched for things covering the popup, since
    // tips may lie outside the scene that holds the fight.
    EXPECT_THAT(coverFaults(won, {&runningScene(), &director().overlay()}), testing::IsEmpty());
    advance(2);
    screenshot("battle/won");
    // The recorded outcome and the drawn one must agree: in a won fight no defender is left
    // visible, while at least one attacker is.
    EXPECT_EQ(standingOn(field, BattleSide::Defender), 0);
    EXPECT_GT(standingOn(field, BattleSide::Attacker), 0);
    EXPECT_EQ(g_leadHero.money, money + 1050);

    tap("battle.label.replayReport");
    // Five standing defenders prove that the replay begins from the full line-up, although the
    // field before it ended with none.
    EXPECT_EQ(standingOn(waitFor<BattleField>(), BattleSide::Defender), 5);
    tap("battle.label.result");
    tap("common.label.conform");
    EXPECT_EQ(g_leadHero.money, money + 1050);
    // One entry after two endings: opening the result does not call the callback, nor does
    // choosing the replay. It runs when the popup is confirmed.
    EXPECT_THAT(outcomes, testing::ElementsAre("won"));
    EXPECT_FALSE(BattleViewer::isOpen());
}

// Skips and replays one fight at several moments, to show that pending animations of a playback
// end with it. It then plays the same report as a fight that cannot be skipped.
TEST_F(BattleJourney, SkipsReplaysAndClosesAtAnyMoment) {
    enterGame();
    const ReportID id = record(Fight{.opponents = {BANDIT, WOLF}, .money = 70});
    ReportRequest request = requestFor(id);
    // With a scene of its own the fight lies on top of the city, which gives the two scenes
    // counted below. Going back must bring the count to one again.
    request.showType = ReportShowType::OwnScene;
    const Scene* city = &runningScene();
    // Compares scenes at the moment the callback runs, so \"back\" states an order: the city is
    // the running scene again before the caller hears of the win. The lambda refers to the local
    // pointer, so the test must see it called before it returns.
    request.winCallback = [&] { outcomes.emplace_back(&runningScene() == city ? "back" : "still away"); };
    watch(request);
    EXPECT_EQ(director().sceneCount(), 2);
    // After the first pass these waits come on top of the 0.6 seconds already played at the end of
    // the loop. The second skip, for example, falls no earlier than 0.6 + 0.95 = 1.55 seconds into
    // its playback.
    for (const double moment : {0.0, 0.95, 1.15, 1.5, 2.6}) {
        advance(moment);
        tap("battle.label.result");
        tap("battle.label.replayReport");
        // Nothing of the playback before reaches the new one.
        const BattleFigure& bandit = waitFor<BattleField>().fighter(FIRST_DEFENDER)->state();
        // Long enough for a leftover blow or popup of the previous playback to show up, yet short
        // of the 0.8 seconds before a first step that the timing test measures. Full life is
        // therefore expected of a clean start.
        advance(0.6);
        EXPECT_EQ(bandit.life, bandit.max_life) << moment;
        EXPECT_FALSE(shows(a<ResultPopup>()));
    }
    tap("battle.label.result");
    tap("common.label.conform");
    advance(5);
    EXPECT_EQ(director().sceneCount(), 1);

    // A newcomer's first fight cannot be skipped, and its popup closes by itself.
    const double money = g_leadHero.money;
    // A new request replaces the one whose callback compared scenes, so the plain word \"won\" is
    // what the second ending adds.
    request = requestFor(id);
    request.isPass = false;
    request.isGetReward = true;
    watch(request);
    EXPECT_FALSE(shows("battle.label.result"));
    waitFor<FightWonPopup>(LONG_FIGHT);
    // No button is tapped here. The callback and the 70 silver must both have come about through
    // the popup closing on its own.
    advance(2.1);
    EXPECT_THAT(outcomes, testing::ElementsAre("back", "won"));
    EXPECT_EQ(g_leadHero.money, money + 70);
}

// A request that passes its fight over plays no step of it: the result opens a second after the start.
TEST_F(BattleJourney, AFightPassedOverOpensItsResultAfterASecond) {
    enterGame();
    ReportRequest request = requestFor(record(Fight{.opponents = {BANDIT, WOLF}, .money = 70}));
    request.passReport = true;
    // Keeps the bandit's state from the start, so that the check at the end can show that he was
    // not hurt, even though the fight counts as decided.
    const BattleFigure& bandit = watch(request).fighter(FIRST_DEFENDER)->state();
    const double start = Clock::now();
    while (!shows(a<ResultPopup>()) && Clock::now() < start + LONG_FIGHT) advance(1.0 / 60);
    // The loop moves in steps of a sixtieth of a second, so the measured time can overshoot by a
    // frame. The tolerance of 0.05 leaves room for three.
    EXPECT_NEAR(Clock::now() - start, 1, 0.05);
    advance(3);
    EXPECT_EQ(bandit.life, bandit.max_life);
}

// A fight that the request does not let be skipped offers the skip once it has ended, and to a VIP from the start.
TEST_F(BattleJourney, OnlyAVipMaySkipAFightThatIsNotToBeSkipped) {
    enterGame();
    ReportRequest request = requestFor(record(Fight{.opponents = {BANDIT, WOLF}}));
    request.isPass = false;
    // Set outright, so the missing skip button can be traced to isPass alone and not to the rank
    // the sandbox player happens to have.
    g_leadHero.vip_level = 0;
    watch(request);
    EXPECT_FALSE(shows("battle.label.result"));
    waitFor<FightWonPopup>(LONG_FIGHT);
    EXPECT_TRUE(shows("battle.label.result"));
    tap("battle.label.replayReport");
    waitFor<BattleField>();
    EXPECT_FALSE(shows(a<ResultPopup>()));
    // The fight has been seen to its end once, so its replay may be skipped even without the rank.
    // The test then uses that skip to get out.
    EXPECT_TRUE(shows("battle.label.result"));
    tap("battle.label.result");
    tap("common.label.conform");
    // Gives the closed fight time to go before the next one starts; otherwise the search for a
    // field might find the old one.
    advance(5);

    g_leadHero.vip_level = 1;
    watch(request);
    EXPECT_TRUE(shows("battle.label.result"));
}

TEST_F(BattleJourney, APaidWinThatIsSharedStaysOpen) {
    enterGame();
    g_platform.sns = {{.name = "sina"}};
    // Switched on because this is the setting in which staying open means something. The first
    // journey switches it off and can look at its popup for as long as it likes.
    g_autoFightTip = true;
    ReportRequest request = requestFor(record(Fight{.opponents = {BANDIT}, .money = 70}));
    request.isGetReward = true;
    watch(request);
    tap("battle.label.result");
    waitFor<FightWonPopup>(LONG_FIGHT);
    // Shares half a second after the popup opens, before it would have closed by itself. The three
    // seconds waited later go well beyond the 2.1 after which another test finds its popup closed.
    advance(0.5);
    tap("battle.label.shareReport");
    tapClose(a<SNSLayer>());
    advance(3);
    EXPECT_TRUE(shows(a<FightWonPopup>()));
    // An empty list shows that sharing did not count as leaving: the win is reported once the
    // popup is confirmed.
    EXPECT_THAT(outcomes, testing::IsEmpty());
    tap("common.label.conform");
    EXPECT_THAT(outcomes, testing::ElementsAre("won"));
}

// Goes through the lost popup, the championship's verdict and the popup of a passed instance. The
// outcomes are collected over all three, so the final list also shows that they ended in this
// order.
TEST_BOTH_EDITIONS(BattleJourney, EachEndingHasItsPopup) {
    enterGameAsVeteran();
    g_platform.sns = {{.name = "sina"}};
    const ReportID defeat = record(Fight{.won = false, .rival = Rival{.name = traveller(), .level = 9}});
    watch(requestFor(defeat));
    tap("battle.label.result");
    tap("battle.label.sendreport");
    advance(2);
    screenshot("battle/lost");
    // A second sending two seconds after the first is answered with a tip. The count of chat
    // messages is what proves that the refusal happens before anything goes to the server.
    tap("battle.label.sendreport");
    EXPECT_TRUE(tipped("action.tip.timeStamp"));
    EXPECT_EQ(server.count<Packet_C2S_ChatMsg>(), 1);
    tap("battle.label.shareReport");
    tapClose(a<SNSLayer>());
    tap(picture("UI/ui_4_81.png"));
    tapClose(a<BaseLayer>());
    tapAt({20, 160});
    EXPECT_THAT(outcomes, testing::ElementsAre("lost"));

    // The id is 0 because the address below names the report instead. It points to the same defeat
    // that was just watched, now shown from the view of a championship.
    ReportRequest championship = requestFor(0);
    championship.reportURL = fmt::format("http://champion.test{}{}&server_id=3", BATTLE_QUERY_PATH, defeat);
    championship.isChampion = true;
    watch(championship);
    // Searching the server's requests for the extra parameter shows that the given address was
    // used as it stands and was asked for once.
    EXPECT_EQ(server.web.count("&server_id=3"), 1);
    tap("battle.label.result");
    catchMoment(a<ChampionResultPopup>(), 1, "champion");
    // Like the other endings of a fight, it is found by the tag of a fight's result.
    EXPECT_EQ(a<ChampionResultPopup>().find()->tag(), FIGHT_RESULT_LAYER_TAG);
    EXPECT_LT(text(traveller()).in(a<ResultPopup>()).find()->position().x, text("FIGHT_5").find()->position().x);
    // The mark that ends the verdict stands against the name in Vietnamese, and on its own in Chinese.
    EXPECT_TRUE(shows(text(edition == Edition::Vietnamese ? "Lan!" : "FIGHT_6").in(a<ResultPopup>())));
    if (edition == Edition::Chinese) {
        // Chinese leaves no gap between the words of the verdict and the names.
        const Rect words = text("FIGHT_5").find()->screenBounds();
        const Rect loser = text(g_leadHero.rolename).in(a<ResultPopup>()).find()->screenBounds();
        EXPECT_NEAR(words.x + words.width, loser.x, 0.5);
    }
    // Leaving a championship fight reports \"won\" even though the role lost it. The outcomes at
    // the end of this test depend on that.
    tap("battle.label.exit");

    const double money = g_leadHero.money;
    // The companion has grown close enough to change her looks; the row keeps the head of her hero row.
    if (!g_leadHero.beauty) g_leadHero.beauty.emplace();
    g_leadHero.beauty->feeling_level = 120;
    // Two items and a hero entry give the popup both a hero row and item frames. The push must
    // come before the popup is shown, since the next line dereferences the reward.
    offerBoxes({.estimate = 0x88, .money = 900, .hero = {{g_leadHero.hero_id, 45}}, .item = {LOOT[0], LOOT[1]}});
    InstancePassPopup::show(runningScene(), *passGateReward, [this] { outcomes.emplace_back("passed"); });
    catchMoment(a<InstancePassPopup>(), 3, "passed");
    // The veteran's four heroes of the formation, the companion among them, stand a cell apart: the fourth is
    // scrolled to.
    const auto& row = dynamic_cast<const ScrollView&>(*a<HeroRow>().in(a<InstancePassPopup>()).find());
    auto formation = allHeros | std::views::filter(&OwnedHero::isInFormation);
    EXPECT_EQ(std::ranges::distance(formation), 4);
    // Content wider than the row is what makes it scroll. With four heroes in the formation the
    // last one would not fit otherwise.
    EXPECT_GT(row.content().width(), row.width());
    EXPECT_THAT(allLayoutFaults(*findOpen<InstancePassPopup>()), testing::IsEmpty());
    const std::string companionHead = g_heroes.find(BEAUTY_HERO_ID)->head;
    // Guards the check after it: if the looks at this level shared the hero row's head, finding
    // that head would prove nothing about which of the two was chosen.
    EXPECT_NE(getBeautyInfoByfeelingLevel(120)->headID, companionHead);
    EXPECT_TRUE(shows(picture(fmt::format("HeroHeads/{}.png", companionHead)).in(a<InstancePassPopup>())));
    tap(a<QualityFrame>().in(a<InstancePassPopup>()));
    EXPECT_TRUE(shows(a<ItemsInformationLayer>()));
    tapAt({5, 160});
    EXPECT_THAT(outcomes, testing::ElementsAre("lost", "won", "passed"));
    EXPECT_EQ(g_leadHero.money, money + 900);
    // The offer is used up once the popup has closed. Together with the money above, this shows
    // that the reward was taken exactly when the stored one was cleared.
    EXPECT_FALSE(passGateReward);
}

// Three attackers meet two defenders in three fights. The test follows the order of fights, the
// strips of fighters, and the boxes through a free opening, a paid one, a refusal and a lack of
// gold.
TEST_BOTH_EDITIONS(BattleJourney, ATeamFightPlaysInListOrderAndEndsInBoxes) {
    enterGameAsVeteran();
    const double money = g_leadHero.money, gold = g_leadHero.golds;
    Owner map;
    int logouts = 0;
    // Stands in for the map's own listener on this packet. The counter shows whether the packet
    // gets through while a fight is on, and again after it.
    s2c_dispatch_all.listen<Packet_S2C_MapRoleLogoutNtf>(map, [&](const auto&) { ++logouts; });
    offerBoxes(
        {.money = 500, .hero = {{g_leadHero.hero_id, 0}, {100159, 7}}, .item = {LOOT[0], LOOT[1], LOOT[2], LOOT[3]}});
    const ReportID id = sandbox::recordTeamFight(
        server.player(),
        {.mates = {{traveller(), 0, 20}, {worded("小龙", "Tiểu Long"), 0, 22}}, .defenders = {BANDIT, PIRATE}});

    // The three fights were recorded just before the team's report. The last one answers first.
    server.web.hold(std::to_string(id - 3));
    // Holding back the first two fights lets the third arrive alone. The loading node must then
    // stay, and playback must still begin with the bandit, so the list decides the order and not
    // the arrival of answers.
    server.web.hold(std::to_string(id - 2));
    ReportRequest request = requestFor(id);
    request.isGetReward = true;
    TeamBattleLayer::loadTeamReport(request);
    advance(2);
    EXPECT_TRUE(shows(a<LoadingNode>()));
    server.web.release();

    waitFor(text(g_npcList.at(BANDIT).name).in(a<BattleField>()));
    // Three attackers 48 apart from the left strip's start; two defenders spread over the right strip. Whoever
    // fights first on each side stands at full size.
    const double boxes[] = {40, 88, 136, 344 + 64 / 3.0, 344 + 64 / 3.0 * 2 + 32};
    for (int box = 0; box < 5; ++box) {
        const Node* frame = picture("UI/ui_4_115.png").nth(box).find();
        ASSERT_NE(frame, nullptr) << box;
        EXPECT_NEAR(frame->position().x, boxes[box], 0.01) << box;
        EXPECT_DOUBLE_EQ(frame->scaleX(), box == 0 || box == 3 ? 1 : 0.81) << box;
    }
    // Sent in the middle of the fight on purpose. The listener must not hear it now, and the count
    // at the end of the test tells whether it was dropped or merely put off.
    push(Packet_S2C_MapRoleLogoutNtf{});
    EXPECT_EQ(logouts, 0);
    waitFor(text(g_npcList.at(PIRATE).name).in(a<BattleField>()), LONG_FIGHT);
    EXPECT_TRUE(shows(text(g_leadHero.rolename).in(a<BattleField>())));
    catchMoment(text(traveller()).in(a<BattleField>()), 1.3, "team");
    // Two fights are decided when the third begins, and the mark is on the strips twice. The
    // replay further down must start without it.
    EXPECT_EQ(countOf(picture("UI/ui_4_91.png")), 2);

    waitFor<TeamInstanceWonPopup>(LONG_FIGHT);
    // The team's result comes over its last fight as that fight stands, with its round.
    const Node* round = picture("UI/012.png").in(a<BattleField>()).find();
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->isVisible());
    // There is no way out before the free box has been chosen, so the player cannot leave it
    // behind by mistake.
    EXPECT_FALSE(shows("battle.label.leaveInstance"));
    // The third box counted from zero, and the server is told the same number, 2. Display and
    // packet share one numbering.
    tap(picture("UI/072.png").nth(2));
    EXPECT_EQ(server.last<Packet_C2S_RevPassGateRewardNtf>().box_id, 2);
    // The open box shows the item's icon in its own frame, without the item's quality frames.
    const ItemConfig& piece = g_items.at(LOOT[2].id);
    EXPECT_TRUE(shows(picture(piece.iconPath()).in(a<RewardBoxRow>())));
    for (const int frame : {15 - LOOT[2].quality, 16 + LOOT[2].quality}) {
        EXPECT_FALSE(shows(picture(fmt::format("Equipment/11000{}.png", frame)).in(a<RewardBoxRow>()))) << frame;
    }
    // A full row of four boxes starts at the left of the well, 87 apart.
    for (const int box : {0, 3}) {
        // The positions follow from 54.5 + 87 per box: the first button is at 54.5, the fourth at
        // 54.5 + 3 * 87 = 315.5.
        const Node* button = a<Button>().in(a<RewardBoxRow>()).nth(box).find();
        ASSERT_NE(button, nullptr);
        EXPECT_DOUBLE_EQ(button->position().x, 54.5 + box * 87);
    }
    waitUntilGone(a<Label>().in(a<InkTipLayer>()));  // the tips of what the free box held
    tap(picture("UI/072.png").nth(0));
    screenshot("battle/boxPrice");
    tap("common.label.yes");
    // The paid opening names the reward by its id. Ten gold are gone afterwards, the price of the
    // first box beyond the free one.
    EXPECT_EQ(server.last<Packet_C2S_ForceApplyReward>().id, passGateReward->id);
    EXPECT_EQ(g_leadHero.golds, gold - 10);

    tap("battle.label.replayReport");
    EXPECT_EQ(countOf(picture("UI/ui_4_91.png")), 0);
    tap("battle.label.result");
    // The popup after the replay has to remember the boxes: a free one and a paid one are open, so
    // two closed pictures remain and the next price is 20, not 10.
    catchMoment(a<TeamInstanceWonPopup>(), 3, "boxes");
    // Makes the server refuse the next purchase. Gold must stay at ten below its starting value,
    // which shows that the client does not take the price on its own before the answer.
    server.answerWith<Packet_C2S_ForceApplyReward>(Packet_S2C_ForceApplyRewardResult{ForceApplyResult::Refused});
    tap(picture("UI/072.png"));
    // A unit that is spelt in letters stands apart from its amount.
    EXPECT_TRUE(shows(containing(edition == Edition::Vietnamese ? "20 vàng" : "20元宝")));
    tap("common.label.yes");
    EXPECT_TRUE(tipped("battle.label.forceOpenBoxFailed"));
    EXPECT_EQ(g_leadHero.golds, gold - 10);
    // 15 gold would have paid for the first box but not for the second at 20. The purchase fails
    // with a different tip, and both closed boxes stay closed.
    setGold(15);
    tap(picture("UI/072.png"));
    tap("common.label.yes");
    EXPECT_TRUE(tipped("common.label.notEnoughGold"));
    EXPECT_EQ(countOf(picture("UI/072.png")), 2);

    tap("battle.label.leaveInstance");
    EXPECT_EQ(server.count<Packet_C2S_LeaveRewardGUINtf>(), 1);
    EXPECT_EQ(g_leadHero.money, money + 500);
    EXPECT_THAT(outcomes, testing::ElementsAre("team won"));
    push(Packet_S2C_MapRoleLogoutNtf{});
    // One logout heard after two were sent: the one during the fight was dropped, not kept for
    // later, or the count would be 2.
    EXPECT_EQ(logouts, 1);
}

// Runs five team fights to their popups in turn, and leaves each one by its own button. The
// grave's two globals are set just before a fight, as they decide which popup ends it.
TEST_F(BattleJourney, EveryTeamResultHasAWayOut) {
    enterGame();
    // With no reward at all, and with one that has no boxes.
    skipTeamFight({});
    tap("battle.label.leaveInstance");
    offerBoxes({.money = 5});
    skipTeamFight({});
    // Each ending of a team fight is found by the tag of a fight's result, as those of a single fight are.
    EXPECT_EQ(a<TeamInstanceWonPopup>().find()->tag(), FIGHT_RESULT_LAYER_TAG);
    tap("battle.label.leaveInstance");

    // The last seal of the first weapon.
    godWeaponInfoTemp = GraveSealState{2, 0};
    // Together with the seal state above, this turns a won team fight into a grave victory. Both
    // must be in place before the fight is loaded.
    resultObj = GraveBattleResult{2, BattleResult::BATTLE_RESULT_ATTACKER_WIN, 0};
    skipTeamFight({});
    catchMoment(a<GraveWonPopup>(), 1.5, "grave");
    EXPECT_EQ(a<GraveWonPopup>().find()->tag(), FIGHT_RESULT_LAYER_TAG);
    EXPECT_TRUE(shows(formatWhole(data_Utils_xmlUtils_getGodWeaponById(1)->sealRewards.at(5).money)));
    tap("battle.label.leaveInstance");
    EXPECT_TRUE(tipped("GOD_WEAPON_23"));
    // The freed weapon is looked for after the popup was left. The assertions come first because
    // the last check reads the first element, which a missing store or an empty list would not
    // have.
    ASSERT_TRUE(godWeaponInfo);
    ASSERT_EQ(godWeaponInfo->godWeapons.size(), 1U);
    EXPECT_EQ(godWeaponInfo->godWeapons[0].god_weapon_id, 1);

    // The last seal of a weapon that the table lacks frees nothing, and the grave stays as it was; its fight is over.
    godWeaponInfoTemp = GraveSealState{1, 0};
    resultObj = GraveBattleResult{1, BattleResult::BATTLE_RESULT_ATTACKER_WIN, 0};
    skipTeamFight({});
    tap("battle.label.leaveInstance");
    // Still the one weapon from the fight before. The line after it matters as much: leftovers of
    // the seal state or the result would make the next team fight end as a grave's.
    EXPECT_EQ(godWeaponInfo->godWeapons.size(), 1U);
    EXPECT_FALSE(godWeaponInfoTemp || resultObj);

    // Sets the seal state without a result, as for a grave fight that was lost. Leaving the lost
    // popup must clear it too.
    godWeaponInfoTemp = GraveSealState{2, 1};
    skipTeamFight({.won = false});
    EXPECT_EQ(a<ChallengeLostPopup>().find()->tag(), FIGHT_RESULT_LAYER_TAG);
    EXPECT_FALSE(shows("battle.label.sendreport"));
    tap("common.label.conform");
    EXPECT_FALSE(godWeaponInfoTemp);
    EXPECT_THAT(outcomes, testing::ElementsAre("team won", "team won", "team won", "team won", "lost"));
}

// Sends a series of unusable reports through both entry points, then lets two requests overlap.
// Nothing is added to the outcomes until the last fight, so failed requests call none of their
// callbacks.
TEST_F(BattleJourney, OnlyASoundReportOfTheLatestRequestPlays) {
    enterGame();
    // One sound report and one whose version is not accepted. They also serve as parts of the team
    // reports below, so a team's failure can be traced to a part of it.
    const ReportID single = record(Fight{.opponents = {BANDIT}}), broken = record(SingleReport{.head = {.ver = 2}});
    for (const ReportID id :
         {broken, ReportID{-1}, record(TeamReport{.reportList = {single}}), record(CityWarReport{})}) {
        SingleBattleLayer::playReport(requestFor(id));
        expectFailureAlert();
    }
    // A single fight is no team report, an empty list has nothing to play, and one broken part
    // spoils the whole. The third case has two broken parts, which is why the loop checks that no
    // second alert follows the first.
    for (const ReportID id :
         {single, record(TeamReport{}), record(TeamReport{.reportList = {broken, single, broken}})}) {
        TeamBattleLayer::loadTeamReport(requestFor(id));
        expectFailureAlert();
        EXPECT_FALSE(shows("battle.label.downloadReportFailed"));
    }
    // Matches requests by the report's id and lets them fail, so the very report that is playable
    // a moment later is used for a failed download.
    server.web.fail(std::to_string(single));
    SingleBattleLayer::playReport(requestFor(single));
    expectFailureAlert();
    server.web.release();
    // A championship request without an address fails, even though its id names a sound report:
    // the id is no substitute here.
    SingleBattleLayer::playReport({.id = single, .isChampion = true});
    expectFailureAlert();
    server.web.release();

    const ReportID later = record(Fight{.won = false, .opponents = {WOLF}});
    server.web.hold(std::to_string(later));
    // The first request is answered while the second is held. The viewer staying shut for two
    // seconds shows that the earlier answer was discarded, not played for want of a better one.
    SingleBattleLayer::playReport(requestFor(single));
    SingleBattleLayer::playReport(requestFor(later));
    advance(2);
    EXPECT_FALSE(BattleViewer::isOpen());
    server.web.release();
    waitFor(g_npcList.at(WOLF).name);
    tap("battle.label.result");
    tap("common.label.conform");
    EXPECT_THAT(outcomes, testing::ElementsAre("lost"));
    EXPECT_FALSE(BattleViewer::isOpen());
}

// The internal test build asks for its reports at a port and a path of its own.
TEST_F(BattleJourney, TheInternalTestBuildPlaysTheReportsOfItsOwnPath) {
    constexpr int CHANNEL_INT = 1;
    channel = CHANNEL_INT;
    enterGame();
    // The path is put directly behind the host's name, as the championship address above shows, so
    // a leading colon is what brings in a port. Without it the rest of the test would pass on the
    // ordinary path.
    ASSERT_THAT(BATTLE_QUERY_PATH, testing::StartsWith(":"));
    watch(requestFor(record(Fight{.opponents = {BANDIT}})));
    tap("battle.label.result");
    tap("common.label.conform");
    EXPECT_THAT(outcomes, testing::ElementsAre("won"));
}
// Plays one report of five differing steps with effects shown and then hidden, and expects the
// same times in both runs. Hiding effects must change the pictures, not the pace.
TEST_F(BattleJourney, EachKindOfStepTakesItsOwnTimeWithOrWithoutEffects) {
    enterGame();
    constexpr int PLAIN = 600120, FOE = FIRST_DEFENDER;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    // Steps name fighters by bits, whereas the maps of fighters and of damage use plain positions.
    // Mixing up the two would address someone else.
    const std::uint32_t self = positionBit(1), foe = positionBit(FOE);
    // Each step carries a round of its own, so that the round plate tells when it begins.
    SingleReport report{
        .head = {.bg_id = 1220001},
        .pk_hero = {{1, fighter}, {FOE, fighter}},
        .main_hero = {{1, {.name = "甲", .weapon_id = 1}}},
        .steps = {{.attacker = self, .target = self, .round = 2},
                  {.attacker = self, .target = PKProcessHead::NO_TARGET, .round = 3, .skill_id = PLAIN},
                  {.attacker = self, .target = foe, .round = 4, .skill_id = PLAIN, .skill_leave_chargeround = 2},
                  {.attacker = PKProcessHead::godWeaponBit(BattleSide::Attacker),
                   .target = foe,
                   .round = 5,
                   .skill_id = PLAIN,
                   .effects = {{.damage = {.value = {{FOE, 10}}}}}},
                  {.attacker = self, .target = self, .round = 6}}};
    const ReportID fight = record(report), empty = record(SingleReport{.head = {.bg_id = 1220001}});
    // Tests the condition before moving time on, so something already true counts as zero seconds.
    // When the limit is reached it returns about 180, which no expected value comes near.
    const auto secondsUntil = [this](const std::function<bool()>& condition) {
        const double start = Clock::now();
        while (!condition() && Clock::now() < start + LONG_FIGHT) advance(1.0 / 60);
        return Clock::now() - start;
    };
    // Waits until the viewer is really gone. A result popup or a field still closing would
    // otherwise satisfy the next measurement at once.
    const auto closeResult = [this] {
        waitFor<ResultPopup>(LONG_FIGHT);
        tap("common.label.conform");
        waitUntilGone(a<BattleViewer>());
    };

    for (const bool effectsShown : {true, false}) {
        SCOPED_TRACE(effectsShown);
        g_isNotShowReportEffect = !effectsShown;
        const BattleField& field = watch(requestFor(fight));
        const auto roundShown = [&](int round) {
            // The round is captured by value because the returned function outlives the parameter
            // it came from. The field is a local of the loop and lives longer, so a reference is
            // enough for it.
            return [&, round] { return bool(shows(picture(fmt::format("UI/011_0{}.png", round)).in(field))); };
        };
        // The turn without a skill and the one without a target take their buff tick and a beat; the charging one
        // waits half a second with its countdown, and the god weapon two seconds after its strike.
        const std::pair<int, double> starts[] = {{2, 0.8}, {3, 0.2}, {4, 0.2}, {5, 0.6}, {6, 2.2}};
        // A time is counted from the previous plate, so it is the length of the step before. Round
        // 6 begins 2.2 seconds after round 5, the time of the weapon's step; with 0.8 + 0.2 + 0.2
        // + 0.6 before that, it starts 4 seconds in.
        for (const auto& [round, seconds] : starts)
            EXPECT_NEAR(secondsUntil(roundShown(round)), seconds, 0.05) << round;
        // The charging turn leaves its countdown of 2 standing, since no later step with a skill
        // came from this fighter. He has not left his place either, and the 10 points taken from
        // the foe are the weapon's.
        EXPECT_TRUE(shows(text("2").in(*field.fighter(1))));
        EXPECT_EQ(field.fighter(1)->position(), NPC_FORMATION_POSITION(1));
        EXPECT_EQ(field.fighter(FOE)->state().life, 90);
        EXPECT_NEAR(secondsUntil([this] { return bool(shows(a<ResultPopup>())); }), 0.2, 0.05);
        closeResult();

        // A fight without steps opens its result after the opening pause.
        watch(requestFor(empty));
        EXPECT_NEAR(secondsUntil([this] { return bool(shows(a<ResultPopup>())); }), 0.8, 0.05);
        closeResult();
    }
}

// Life is the yardstick here: every blow takes 10, so 90, 80 and 50 mark the pet's step, the
// weapon's step and the three blows of the combo step. A fourth step that was wrongly played would
// leave 40.
TEST_F(BattleJourney, TheFirstNamedPetAndTheDefendersWeaponActAndASkipLetsTheComboSkillsFinish) {
    enterGame();
    constexpr int PLAIN = 600120, FOE = FIRST_DEFENDER;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    // Both pets start from the same action value of 20, so whichever of them acts gives itself
    // away by the change.
    const PKPet pet{.pet_id = COMBAT_PET_ID, .pet_level = 25, .skill_level = 24, .action_val = 20};
    const PKEffect blow{.damage = {.value = {{FOE, 10}}}};
    const std::uint32_t self = positionBit(1), foe = positionBit(FOE);
    const std::uint32_t bothWeapons =
        PKProcessHead::godWeaponBit(BattleSide::Attacker) | PKProcessHead::godWeaponBit(BattleSide::Defender);
    // A combo skill claims one effect from the step's list. Two of them and the main skill account
    // for the three blows given to that step.
    const PKProcessHeadSubSkill combo{.skill_id = PLAIN, .effect_count = 1};
    // The first step names pets with 0x11, binary 10001, which sets the bits of slots 1 and 5.
    // These are the two slots filled in pk_pet.
    SingleReport report{
        .head = {.bg_id = 1220001},
        .pk_hero = {{1, fighter}, {FOE, fighter}},
        .pk_pet = {{1, pet}, {5, pet}},
        .main_hero = {{1, {.name = "甲", .weapon_id = 1}}, {FOE, {.name = "乙", .weapon_id = 2}}},
        .steps = {{.atk_pet = 0x11, .target = foe, .round = 1, .skill_id = PLAIN, .effects = {blow}},
                  {.attacker = bothWeapons, .target = foe, .round = 2, .skill_id = PLAIN, .effects = {blow}},
                  {.attacker = self,
                   .target = foe,
                   .round = 3,
                   .skill_id = PLAIN,
                   .combo_skills = {combo, combo},
                   .effects = {blow, blow, blow}},
                  {.attacker = self, .target = foe, .round = 4, .skill_id = PLAIN, .effects = {blow}}}};
    const BattleField& field = watch(requestFor(record(report)));
    ASSERT_EQ(field.pets().size(), 2U);
    const PetFigure& ours = *field.pets()[0];
    const PetFigure& theirs = *field.pets()[1];
    ASSERT_EQ(theirs.state().slot, 5);
    const BattleFigure& target = field.fighter(FOE)->state();

    // Of two pets named at once, the one of the lower slot pounces.
    waitUntil([&] { return ours.position() != PET_FORMATION_POSITION(BattleSide::Attacker); }, LONG_FIGHT);
    waitUntil([&] { return target.life == 90; }, LONG_FIGHT);
    EXPECT_EQ(theirs.position(), PET_FORMATION_POSITION(BattleSide::Defender));
    // The pet that struck has spent 10 of its 20, and the other still holds the full 20. So the
    // second name in the step was passed over, not postponed.
    EXPECT_EQ(ours.state().value, 10);
    EXPECT_EQ(theirs.state().value, 20);

    // Of the two weapons, the defender's strikes.
    const auto head = [](int weapon) {
        return picture(fmt::format("TaskHead/{}.png", data_Utils_xmlUtils_getGodWeaponById(weapon)->head));
    };
    waitFor(head(2), LONG_FIGHT);
    EXPECT_FALSE(shows(head(1)));
    EXPECT_EQ(target.life, 80);

    // A skip as the combo step begins lets both combo skills strike, and the step after it never starts.
    waitFor(picture("UI/011_03.png").in(field), LONG_FIGHT);
    // The round plate has only just appeared, so no blow of this step has landed. What follows is
    // therefore owed to the rule that a combo is finished despite the skip.
    tap("battle.label.result");
    waitFor(picture("UI/339_02.png"), LONG_FIGHT);
    // Far more time than a further step would need. Life standing at 80 - 3 * 10 = 50 afterwards
    // means that the fourth step was left out.
    advance(10);
    EXPECT_EQ(target.life, 50);
    EXPECT_EQ(ours.state().value, 11);
}

// Compares three name labels: one with a badge on its right, one with a picture on its left, and a
// plain one. The plain one stays at 0 and shows what the others moved away from.
TEST_F(BattleJourney, NamesStepAsideForTheirBadgesAndTheSkipButtonLiesUnderTheFighters) {
    enterGame();
    constexpr int GOD_HERO = 100165;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    SingleReport report{
        .head = {.bg_id = 1220001},
        .pk_hero = {{1, fighter}, {2, {.hero_id = GOD_HERO, .life = 100, .max_life = 100}}, {FIRST_DEFENDER, fighter}},
        .main_hero = {{1, {.name = "甲", .innerForceRound = 1}}},
        .steps = {{.attacker = positionBit(1), .target = positionBit(FIRST_DEFENDER)}}};
    // The hero table must class this id as expected, or the name would have no reason to move and
    // the failure would be misleading.
    ASSERT_TRUE(isGodHero(GOD_HERO));
    const BattleField& field = watch(requestFor(record(report)));

    const Node& role = *text("甲").in(*field.fighter(1)).find();
    const Node& badge = *picture("UI/ui_4_183_1.png").in(*field.fighter(1)).find();
    // The name moves 10 to the left and the badge is placed 10 beyond its right edge, so the
    // badge's place depends on the width of the name.
    EXPECT_DOUBLE_EQ(role.position().x, -10);
    EXPECT_DOUBLE_EQ(badge.position().x, role.bounds().right() + 10);
    const Node& god = *text(g_heroes.find(GOD_HERO)->name).in(*field.fighter(2)).find();
    EXPECT_DOUBLE_EQ(god.position().x, 5);
    // Measured on the screen, because picture and label need not share a parent. The picture ends
    // exactly where the name begins.
    EXPECT_DOUBLE_EQ(picture("UI/566.png").in(*field.fighter(2)).find()->screenBounds().right(), god.screenBounds().x);
    EXPECT_DOUBLE_EQ(
        text(field.fighter(FIRST_DEFENDER)->state().name).in(*field.fighter(FIRST_DEFENDER)).find()->position().x, 0);
    // Skill effects and lower rows of fighters are drawn over it.
    EXPECT_LT(text("battle.label.result").find()->findAncestor<Button>()->zOrder(), fighterOrder(3));
}

// One label counts the charge down over the fighter's turns, and gives way to the skill's name where that shows.
TEST_F(BattleJourney, AChargeIsCountedDownAndGivesWayToTheSkillsName) {
    enterGame();
    constexpr int PLAIN = 600120;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    const std::uint32_t charger = positionBit(1), foe = positionBit(FIRST_DEFENDER);
    // Three turns of one fighter: two that leave 2 and then 1 on the countdown, and one that
    // strikes. The middle turn exists to show that the number is replaced and not joined by
    // another.
    SingleReport report{.head = {.bg_id = 1220001},
                        .pk_hero = {{1, fighter}, {FIRST_DEFENDER, fighter}},
                        .steps = {
                            {.attacker = charger, .target = foe, .skill_id = PLAIN, .skill_leave_chargeround = 2},
                            {.attacker = charger, .target = foe, .skill_id = PLAIN, .skill_leave_chargeround = 1},
                            {.attacker = charger,
                             .target = foe,
                             .skill_id = PLAIN,
                             .effects = {{.damage = {.value = {{FIRST_DEFENDER, 10}}}}}},
                        }};
    const BattleField& field = watch(requestFor(record(report)));
    const FighterFigure& charging = *field.fighter(1);
    waitFor(text("2").in(charging), LONG_FIGHT);
    waitFor(text("1").in(charging), LONG_FIGHT);
    // Counted while the second number is showing. A label left over from the first turn would make
    // it three.
    EXPECT_EQ(countOf(a<Label>().in(charging)), 2) << "the name and one countdown";
    waitFor(picture(fmt::format("SkillName/{}.png", PLAIN)).in(charging), LONG_FIGHT);
    EXPECT_FALSE(shows(text("1").in(charging)));
}

// A fighter's state follows its animations: an attack holds until the next one, so a blow taken meanwhile does not
// make it reel, and a counter-attack does.
TEST_F(BattleJourney, AFightersActionFollowsItsAnimations) {
    enterGame();
    constexpr int PLAIN = 600120, FOE = FIRST_DEFENDER;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    // The step holds a blow of 10 and a counter-attack of 5, so both fighters are hit once. The
    // attacker's life of 95 at the end confirms that the counter-attack landed.
    SingleReport report{.head = {.bg_id = 1220001},
                        .pk_hero = {{1, fighter}, {FOE, fighter}},
                        .steps = {{.attacker = positionBit(1),
                                   .target = positionBit(FOE),
                                   .skill_id = PLAIN,
                                   .reaction_value = 5,
                                   .effects = {{.damage = {.value = {{FOE, 10}}}}}}}};
    const BattleField& field = watch(requestFor(record(report)));
    std::vector<ACTION> attacker{field.fighter(1)->action()}, target{field.fighter(FOE)->action()};
    // Adds an action only when it differs from the last one seen. The lists thus give the order of
    // changes, whatever the number of frames in between.
    const auto follow = [](std::vector<ACTION>& seen, const FighterFigure& figure) {
        if (seen.back() != figure.action()) seen.push_back(figure.action());
    };
    // Looks at both figures after each sixtieth of a second. A coarser step could miss a short
    // action and break the exact sequences expected below.
    for (double start = Clock::now(); !shows(a<ResultPopup>()) && Clock::now() < start + LONG_FIGHT;) {
        advance(1.0 / 60);
        follow(attacker, *field.fighter(1));
        follow(target, *field.fighter(FOE));
    }
    using enum ACTION;
    // The SJ between GJ and the second CY is the blow from the counter-attack. The target's list
    // has no GJ although it struck back.
    EXPECT_THAT(attacker, testing::ElementsAre(NONE, CY, GJ, SJ, CY, DJ));
    EXPECT_THAT(target, testing::ElementsAre(NONE, SJ, DJ));
    EXPECT_EQ(field.fighter(1)->state().life, 95);
}

// A step that names a pet the field does not hold, and no fighter, is the turn of the fighter who acted before it.
TEST_F(BattleJourney, AStepOfAPetNotOnTheFieldIsPlayedByTheFighterBeforeIt) {
    enterGame();
    constexpr int PLAIN = 600120, FOE = FIRST_DEFENDER;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    const PKEffect blow{.damage = {.value = {{FOE, 10}}}};
    const std::uint32_t foe = positionBit(FOE);
    SingleReport report{.head = {.bg_id = 1220001},
                        .pk_hero = {{1, fighter}, {FOE, fighter}},
                        .steps = {{.attacker = positionBit(1), .target = foe, .skill_id = PLAIN, .effects = {blow}},
                                  {.atk_pet = positionBit(2), .target = foe, .skill_id = PLAIN, .effects = {blow}}}};
    const BattleField& field = watch(requestFor(record(report)));
    // Counts entries into GJ, not frames spent in it. The action is read before and after the time
    // step, so an attack that lasts many frames counts once.
    int attacks = 0;
    for (double start = Clock::now(); !shows(a<ResultPopup>()) && Clock::now() < start + LONG_FIGHT;) {
        const ACTION before = field.fighter(1)->action();
        advance(1.0 / 60);
        if (before != ACTION::GJ && field.fighter(1)->action() == ACTION::GJ) ++attacks;
    }
    EXPECT_EQ(attacks, 2);
    // Both blows of 10 landed, so the step naming the absent pet did its damage and not just its
    // animation.
    EXPECT_EQ(field.fighter(FOE)->state().life, 80);
}

// Mixes ids that the tables lack, empty positions and fighters who die at awkward moments. The
// fight must still reach its popup with the damage added up as if nothing were amiss.
TEST_F(BattleJourney, StepsThatCannotBeDrawnDoNotStopTheFight) {
    enterGame();
    constexpr int PLAIN = 600120, UNKNOWN = 999'999;
    const PKHero fighter{.hero_id = BANDIT, .life = 100, .max_life = 100};
    // Hits the first defender and, with the same effect, position 18, where nobody stands. The
    // buff has an unknown id, so the damage must not depend on the buff being found.
    const PKEffect blow{.damage = {.value = {{FIRST_DEFENDER, 10}, {18, 10}}},
                        .buff = {UNKNOWN, 2, {{FIRST_DEFENDER, {}}}}};
    const std::uint32_t foe = positionBit(FIRST_DEFENDER);
    g_isNotShowReportEffect = true;
    SingleReport report{
        .head = {.bg_id = 1220001},
        .pk_hero = {{1, fighter}, {2, fighter}, {3, {.hero_id = UNKNOWN, .life = 1}}, {FIRST_DEFENDER, fighter}},
        .pk_pet = {{1, {.pet_id = UNKNOWN}}, {3, {.pet_id = 100000}}},
        .main_hero = {{1, {.weapon_id = UNKNOWN}}, {FIRST_DEFENDER, {.weapon_id = 2}}},
        .steps = {
            {.target = foe, .skill_id = PLAIN, .effects = {blow}},
            {.attacker = positionBit(9), .target = foe, .skill_id = PLAIN, .effects = {blow}},
            {.atk_pet = 1, .target = foe, .skill_id = PLAIN, .effects = {blow}},
            {.attacker = PKProcessHead::godWeaponBit(BattleSide::Attacker),
             .target = foe,
             .skill_id = PLAIN,
             .effects = {blow}},
            {.attacker = positionBit(3), .target = positionBit(18), .skill_id = UNKNOWN, .effects = {blow}},
            // Killed by the counter-attack with a combo to come, and then named again.
            {.attacker = positionBit(1),
             .target = foe,
             .skill_id = PLAIN,
             .reaction_value = 500,
             .combo_skills = {{.skill_id = PLAIN, .effect_count = 1}},
             .effects = {blow, blow}},
            {.attacker = positionBit(1), .target = foe, .skill_id = PLAIN, .effects = {blow}},
            // Dodges in the middle of its own blow, which goes on to its end.
            {.attacker = positionBit(2),
             .target = foe,
             .skill_id = PLAIN,
             .effects = {{.damage = {.dodge_bit = positionBit(2)}}}},
            // Killed by its own blow, with a counter-attack due.
            {.attacker = positionBit(2),
             .target = foe,
             .skill_id = PLAIN,
             .reaction_value = 5,
             .effects = {{.damage = {.dodge_bit = positionBit(2), .value = {{2, 100}}}}}},
        }};
    const BattleField& field = watch(requestFor(record(report)));
    EXPECT_TRUE(shows(picture("Effect/1320302")));
    // Neither pet gets a figure, so the step that names slot 1 has nobody to carry it out. Its
    // blow is still part of the sum below.
    EXPECT_EQ(countOf(a<PetFigure>()), 0);
    waitFor<FightLostPopup>(LONG_FIGHT);
    advance(1);
    // Eight blows of 10 reach him, 100 - 80 = 20: one from each of the first five steps, two from
    // the combo step and one from the step that names the dead fighter again. The second blow of
    // the combo counts although its attacker had already fallen.
    EXPECT_EQ(field.fighter(FIRST_DEFENDER)->state().life, 20);
    // Fighters 1 and 2 have died, so the one still standing is at position 3. A hero whose id the
    // table lacks therefore has a visible figure all the same.
    EXPECT_EQ(standingOn(field, BattleSide::Attacker), 1);
    EXPECT_TRUE(shows("battle.label.fightAgain"));
    // The unknown skill must not send the client looking for its files on the server; no request
    // with that path was made during the whole fight.
    EXPECT_EQ(server.web.count("/Skill/"), 0);
}

}  // namespace
}  // namespace ink::test
