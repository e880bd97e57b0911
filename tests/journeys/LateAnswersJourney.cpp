#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/dailyTasks.h"
#include "game/formulas/equipSlots.h"
#include "game/formulas/tower.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_arena.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_dailyrecharge.h"
#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/protocol/protocol_c2s_driftwar.h"
#include "game/protocol/protocol_c2s_equipment.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_c2s_estate_hall.h"
#include "game/protocol/protocol_c2s_estate_shops.h"
#include "game/protocol/protocol_c2s_estate_visits.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_c2s_fashion.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_fossick.h"
#include "game/protocol/protocol_c2s_fund.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_godweapon.h"
#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_c2s_item.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_c2s_openscene.h"
#include "game/protocol/protocol_c2s_pkelite.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/protocol/protocol_c2s_recharge.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_c2s_roulette.h"
#include "game/protocol/protocol_c2s_scene.h"
#include "game/protocol/protocol_c2s_shakereward.h"
#include "game/protocol/protocol_c2s_status_events.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_c2s_title.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_c2s_travel.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_alliance.h"
#include "game/protocol/protocol_s2c_arena.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/protocol/protocol_s2c_boss.h"
#include "game/protocol/protocol_s2c_champion.h"
#include "game/protocol/protocol_s2c_citytask.h"
#include "game/protocol/protocol_s2c_citywar.h"
#include "game/protocol/protocol_s2c_dailyrecharge.h"
#include "game/protocol/protocol_s2c_dailytask.h"
#include "game/protocol/protocol_s2c_driftwar.h"
#include "game/protocol/protocol_s2c_equipment.h"
#include "game/protocol/protocol_s2c_escapekill.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/protocol/protocol_s2c_estate_hall.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/protocol/protocol_s2c_fashion.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/protocol/protocol_s2c_fund.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/protocol/protocol_s2c_godweapon.h"
#include "game/protocol/protocol_s2c_goldegg.h"
#include "game/protocol/protocol_s2c_hero.h"
#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/protocol/protocol_s2c_instance.h"
#include "game/protocol/protocol_s2c_intruder.h"
#include "game/protocol/protocol_s2c_item.h"
#include "game/protocol/protocol_s2c_map.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/protocol/protocol_s2c_openscene.h"
#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/protocol/protocol_s2c_recharge.h"
#include "game/protocol/protocol_s2c_reward.h"
#include "game/protocol/protocol_s2c_roulette.h"
#include "game/protocol/protocol_s2c_scene.h"
#include "game/protocol/protocol_s2c_shakereward.h"
#include "game/protocol/protocol_s2c_sub_skill.h"
#include "game/protocol/protocol_s2c_team_instance.h"
#include "game/protocol/protocol_s2c_title.h"
#include "game/protocol/protocol_s2c_tower.h"
#include "game/protocol/protocol_s2c_travel.h"
#include "game/protocol/protocol_s2c_treasure.h"
#include "game/protocol/protocol_s2c_wrestwar.h"
#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/screens/accounts/FCMAuthLayer.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/alliance/ChooseAlliancesLayer.h"
#include "game/screens/arena/ArenaExchangeLayer.h"
#include "game/screens/arena/ArenaExchangePopup.h"
#include "game/screens/arena/ArenaLadder.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bag/BagPanel.h"
#include "game/screens/bag/CountPopups.h"
#include "game/screens/bag/HeroFigureBox.h"
#include "game/screens/bag/HeroPanel.h"
#include "game/screens/bag/SwapPopup.h"
#include "game/screens/battle/BattleViewer.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/screens/boards/CityTaskLayer.h"
#include "game/screens/boards/DailyTaskLayer.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveResultPanel.h"
#include "game/screens/bookhouse/ExchangedBooksLayer.h"
#include "game/screens/boss/BossLayer.h"
#include "game/screens/boss/BossPanels.h"
#include "game/screens/championship/BracketReports.h"
#include "game/screens/championship/ChampionRules.h"
#include "game/screens/championship/ChampionScoreLayer.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/championship/UploadPopup.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/city/TransportPoint.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/estate/BoothInfoLayer.h"
#include "game/screens/estate/EstateHallLayer.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/screens/estate/ManageLayer.h"
#include "game/screens/estate/OtherEstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/events/EventPanel.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/screens/fashion/FashionLayer.h"
#include "game/screens/forge/EquipCompositeLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/friends/FriendLayer.h"
#include "game/screens/friends/FriendNoticeLayer.h"
#include "game/screens/friends/InviteFriendLayer.h"
#include "game/screens/friends/PlayerNameCard.h"
#include "game/screens/fund/FundLayer.h"
#include "game/screens/gang/ApplyListPannel.h"
#include "game/screens/gang/CallBossLayer.h"
#include "game/screens/gang/CreateGangPanel.h"
#include "game/screens/gang/GangDonationPanels.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangMembersPage.h"
#include "game/screens/gang/GangTechnologyPage.h"
#include "game/screens/gangwars/TreasureGuardLayer.h"
#include "game/screens/godweapon/GraveStrategyDialog.h"
#include "game/screens/godweapon/MagicArmsLayerGrave.h"
#include "game/screens/halloffame/CelebrityPanel.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/screens/heroes/GeneralListLayer.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/screens/hunt/BuyHammerLayer.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/huntbird/HuntBirdShop.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/instances/StoryInstanceLayer.h"
#include "game/screens/instances/StoryOpponent.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/lotteries/GoldEggLayer.h"
#include "game/screens/mail/MailLayer.h"
#include "game/screens/mail/MailLetter.h"
#include "game/screens/map/FigureMap.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/screens/moneytree/EveryDayChargeLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/screens/pets/FishingLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/rankings/FightRankLayer.h"
#include "game/screens/rankings/RankingLayer.h"
#include "game/screens/recharge/FirstRechargeLayer.h"
#include "game/screens/roulette/RouletteLayer.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/sects/SectsPassLayer.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/screens/shops/DiscountLayer.h"
#include "game/screens/skills/SkillStoneLevelUpLayer.h"
#include "game/screens/skills/SubSkillLayer.h"
#include "game/screens/titles/TitleLayer.h"
#include "game/screens/tower/TowerLayer.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/screens/travel/TravelPostLayer.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/screens/welfare/GiftCodePanel.h"
#include "game/screens/welfare/OnlineActivityLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/screens/xinfa/XinfaAdvanceLayer.h"
#include "game/state/ArenaStore.h"
#include "game/state/ChampionStore.h"
#include "game/state/CityTaskStore.h"
#include "game/state/Cooldowns.h"
#include "game/state/CrystalStore.h"
#include "game/state/DailyTaskStore.h"
#include "game/state/Destination.h"
#include "game/state/DiscountShopStore.h"
#include "game/state/DriftStore.h"
#include "game/state/EstateShops.h"
#include "game/state/EstateStore.h"
#include "game/state/FriendStore.h"
#include "game/state/FundStore.h"
#include "game/state/GangStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/GraveStore.h"
#include "game/state/HallOfFameStore.h"
#include "game/state/HeroStore.h"
#include "game/state/HuntBirdStore.h"
#include "game/state/InstanceStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MailStore.h"
#include "game/state/MapSettings.h"
#include "game/state/MenuSlots.h"
#include "game/state/PendingRequest.h"
#include "game/state/RankActivityStore.h"
#include "game/state/RoleStore.h"
#include "game/state/RouletteStore.h"
#include "game/state/SectStore.h"
#include "game/state/TitleStore.h"
#include "game/state/TowerStore.h"
#include "game/state/WarRewards.h"
#include "game/tables/xml_blacksmithshop.h"
#include "game/tables/xml_driftwar.h"
#include "game/tables/xml_equipComposite.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_prestExchange.h"
#include "game/tables/xml_scene.h"
#include "game/tables/xml_sects.h"
#include "game/tables/xml_titles.h"
#include "game/tables/xml_world.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Window.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkAlertLayer.h"
#include "sandbox/Belongings.h"
#include "sandbox/Boards.h"
#include "sandbox/Championship.h"
#include "sandbox/Estate.h"
#include "sandbox/Fights.h"
#include "sandbox/GangWars.h"
#include "sandbox/GrowthFund.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/MoneyTree.h"
#include "sandbox/OtherPlayers.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

// Every request whose answer opens, closes or replaces a screen or a scene, answered only after the player gave up
// waiting, closed the screen that asked and opened another: the newer one stays as it was. A place is one row.

class LateAnswers;
using Step = std::function<void(LateAnswers&)>;

struct LatePlace {
    std::string name;
    /// From a fresh start to the screen that asks.
    Step arrive;
    /// The player's request, whose answer is held back.
    Step ask;
    /// Seconds before the player goes on: the request's wait runs out.
    double patience = REPLY_TIMEOUT + 1;
    /// Closes the asking screen and opens another.
    Step goOn;
    /// Holds the request back, then has the answer come: from `LateAnswers::late`.
    std::function<void(LateAnswers&, const Step&, double, const Step&)> answerLate;
    /// A tip that tells the asking screen of the answer, which shows no more once that screen has closed.
    const char* askersTip = nullptr;
    /// What the server has heard since: that the player left the place where the answer put him.
    Step heard = {};
};

void PrintTo(const LatePlace& place, std::ostream* out) {
    *out << place.name;
}

/// What the player sees: the running scene and its screens, from the bottom up, and any fight played over them.
struct Seen {
    Handle<Scene> scene;
    std::vector<Handle<Node>> screens;
    std::vector<std::string> names;
};

constexpr const char* CLAIM = "UI/029.png";
/// A city whose war the player joins, the veteran's alliance and a city other than his.
constexpr int WAR_CITY = 2, OWN_ALLIANCE = 1, FAR_CITY = 700005;
constexpr int OPEN_MAP = 900001;
/// The first story instance of the veteran's city.
constexpr int LANTERN_STREET = 800016;
/// Someone whose estate the player visits.
constexpr std::int64_t VISITED = 7001;
/// A recipe of the smith's and its three materials, all in the veteran's bag.
constexpr int ORANGE_SWORD = 402040, PURPLE_SWORD = 402030, ORE = 402103, BOSS_GOOD = 400131;
/// A sword in the veteran's bag, worn by nobody.
constexpr int PLAIN_SWORD = 402000;
/// A hero's invitation in the veteran's bag.
constexpr int INVITATION = 400794;
/// The card right above the veteran's on the arena's ladder.
constexpr int RIVAL_ABOVE = 117;
/// A wash pill in the veteran's bag.
constexpr int MARROW_PILL = 403510;
/// A pill in the bag that sells for money.
constexpr int INNER_FORCE_PILL = 400241;
/// An inn of the travel board that another player holds.
constexpr int OTHERS_INN = 18;

class LateAnswers : public Journey, public testing::WithParamInterface<LatePlace> {
public:
    static std::vector<LatePlace> places();
    /// Places of `places` whose answer comes once the wait ran out while the player stayed on the screen that asked.
    static std::vector<LatePlace> stayedPlaces();

protected:
    /// The row's answer, for a request of that type: one message or several, in order.
    template <typename Request, typename... Replies>
    static auto late(Replies... replies) {
        return [replies...](LateAnswers& journey, const Step& ask, double patience, const Step& goOn) {
            journey.answerAfterThePlayerWentOn<Request>([&] { ask(journey); }, patience, [&] { goOn(journey); },
                                                        replies...);
        };
    }

    /// Another player's heroes, for the name that the player asked about: the record, then the one page of what they
    /// wear.
    static void answerLook(LateAnswers& journey, const Step& ask, double patience, const Step& goOn) {
        Packet_S2C_GetTargetHeroesInfoResult heroes{.player = {.heroes = {{.hero_id = GUIDE_HERO_ID, .lvl = 30}}}};
        journey.answerAfterThePlayerWentOn<Packet_C2S_GetTargetHeroesDetailByName>(
            [&] {
                ask(journey);
                journey.settle();
                heroes.player.charac_name = journey.server.last<Packet_C2S_GetTargetHeroesDetailByName>().charac_name;
            },
            patience, [&] { goOn(journey); }, heroes, Packet_S2C_GetTargetHeroesItemsResult{});
    }

    /// An online reward's step that brings money and two more of a pill the player holds.
    static void answerOnlineRewardStep(LateAnswers& journey, const Step& ask, double patience, const Step& goOn) {
        Packet_S2C_GetOnlineRewardResult step{.money = 300};
        journey.answerAfterThePlayerWentOn<Packet_C2S_GetOnlineReward>(
            [&] {
                ask(journey);
                journey.pillsBefore = getCurrentItemCount(INNER_FORCE_PILL);
                step.changes.cost_items = {{getCurrentItemId(INNER_FORCE_PILL).value(), 2}};
            },
            patience, [&] { goOn(journey); }, step);
    }
    void expectOnlineRewardStepBookedUntold() {
        expectUntold("common.label.money", "the step's money");
        EXPECT_EQ(getCurrentItemCount(INNER_FORCE_PILL), pillsBefore + 2);
        EXPECT_FALSE(tippedPiece(g_items.at(INNER_FORCE_PILL).itemName)) << "the step's pills are told";
    }
    /// The popup that claimed has closed: the step is booked, and its money and pills are told.
    void expectOnlineRewardStepBookedAndTold() {
        EXPECT_TRUE(tippedPiece(commonText("common.label.money"))) << "the step's money is not told";
        EXPECT_EQ(getCurrentItemCount(INNER_FORCE_PILL), pillsBefore + 2);
        EXPECT_TRUE(tippedPiece(g_items.at(INNER_FORCE_PILL).itemName)) << "the step's pills are not told";
    }
    int pillsBefore = 0;

    /// The strongest friend's heroes looked at from the friends' list; `goOn` is where the player is at the answer.
    static LatePlace friendsLook(std::string name, Step goOn) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        j.openFriends();
                    },
                .ask =
                    [](LateAnswers& j) {
                        j.tap(std::ranges::max_element(AllFriends, {}, &FriendInfo::lvl)->charac_name);
                        j.tap("friend.label.showInfo");
                    },
                .goOn = std::move(goOn),
                .answerLate = answerLook};
    }

    /// The entry to the veteran's floor of the sect trials, asked on the trials screen and answered with `result`.
    static LatePlace sectFloorEntry(std::string name, SceneResult result, const char* askersTip = nullptr) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        SectsPassLayer::show();
                        j.waitFor<SectsPassLayer>();
                        j.waitWhileBusy();
                    },
                .ask = [](LateAnswers& j) { j.tap(j.waitFor<SectsPassLayer>().enterButton()); },
                .goOn = [](LateAnswers& j) { j.enterArena(); },
                .answerLate = late<Packet_C2S_Subscene_Enter>(Packet_S2C_Subscene_Enter{{result, SCENE_SECT_TRIALS}}),
                .askersTip = askersTip};
    }

    /// A quick finish of the veteran's city task, asked on the board and answered with `answer` once the player has
    /// closed the board and opened it again.
    static LatePlace cityTaskQuickFinish(std::string name, Packet_S2C_CityTask_Accelerate answer, Step heard) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.openCityBoard();
                        if (!j.shows("cityTask.label.quickOver")) j.tap(text("cityTask.label.accept").nth(0));
                        j.settle();
                    },
                .ask =
                    [](LateAnswers& j) {
                        j.tap("cityTask.label.quickOver");
                        j.tap("common.label.yes");
                    },
                .goOn = [](LateAnswers& j) { j.openCityBoard(true); },
                .answerLate = late<Packet_C2S_CityTask_Accelerate>(answer),
                .heard = std::move(heard)};
    }

    /// The claim of the growth fund's last day, asked on the fund's screen; `goOn` is where the player is at the
    /// answer, and `askersTip` what must not be told there.
    static LatePlace fundsLastDay(std::string name, Step goOn, Step heard = {}, const char* askersTip = "FUND_8") {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.server.playerKind = sandbox::RoleKind::Veteran;
                        FundDayInfo& fund = j.server.player().state<sandbox::GrowthFund>().funds.front();
                        fund.current_day_id = static_cast<std::int16_t>(fund.dailyReward.size());
                        j.enterCity();
                        j.openFromWelfareHub("UI/515_1.png");
                        j.waitFor<FundLayer>();
                        j.settle();
                    },
                .ask = [](LateAnswers& j) { j.tap(picture("UI/ui_7_166_1.png").in(a<FundLayer>())); },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_c2s_Fund_GetReward>(Packet_s2c_Fund_GetReward{FundResult::Done, 1, 60, 5000}),
                .askersTip = askersTip,
                .heard = std::move(heard)};
    }

    /// One good of the bird-hunt shop, exchanged by the veteran.
    static LatePlace birdHuntExchange(std::string name, Step goOn, Step heard = {},
                                      const char* askersTip = "recurite.exchange.success") {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterGameAsVeteran();
                        HuntBirdLayer::loadHuntBird();
                        j.openHuntBirdTab(HuntBirdTab::Shop);
                    },
                .ask =
                    [](LateAnswers& j) {
                        j.tap(j.waitFor<HuntBirdShop>().exchangeButton(1));
                        j.tap("common.label.yes");
                    },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_c2s_BuyItem>(Packet_s2c_HuntBird_BuyItem{.stone1Cnt = 100, .stone2Cnt = 14}),
                .askersTip = askersTip,
                .heard = std::move(heard)};
    }

    /// A purchase from the championship's score shop; `goOn` is where the player is at the answer.
    static LatePlace scoreShopPurchase(std::string name, Step goOn, Step heard = {},
                                       const char* askersTip = "recurite.exchange.success") {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.openChampionship();
                        j.tap(picture("UI/682_1.png"));
                        j.waitFor<ChampionScoreLayer>();
                        j.settle();
                    },
                .ask =
                    [](LateAnswers& j) {
                        j.tap(text("ROULETTE_MALL_1").in(a<ChampionScoreLayer>()).nth(1));
                        j.tap("common.label.yes");
                    },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_c2s_ChampionBuy>(Packet_S2C_ChampionBuy{ChampionAnswer::Done, 830, 120}),
                .askersTip = askersTip,
                .heard = std::move(heard)};
    }

    /// The real-name form's number, answered once the player closed the form and opened it again: the form that asked
    /// has gone, so the answer is told over the one opened since, which it leaves as it was.
    static LatePlace realNameAnswered(std::string name, std::int8_t result, const char* tip) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        FCMAuthLayer::show();
                        j.settle();
                    },
                .ask =
                    [](LateAnswers& j) {
                        j.fill<FCMAuthLayer>({"Li", "11010519491231002x"});
                        j.tap("fcm.label.commit");
                    },
                .goOn =
                    [](LateAnswers& j) {
                        j.tapClose(a<FCMAuthLayer>());
                        j.waitUntilGone(a<FCMAuthLayer>());
                        FCMAuthLayer::show();
                        j.settle();
                    },
                .answerLate = late<Packet_C2S_AvoidSystemAuth>(Packet_S2C_AvoidSystemAuthResult{.result = result}),
                .heard = [tip](LateAnswers& j) { EXPECT_TRUE(j.tipped(tip)); }};
    }

    /// The first recharge's gift taken from its screen; `goOn` is where the player is at the answer, which the gift's
    /// screen shows at the second stage.
    static LatePlace firstRechargeGift(std::string name, Step goOn, const char* askersTip = nullptr) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        g_leadHero.recharge_status = 0;
                        g_leadHero.vip_pay_sum = 100000;
                        FirstRechargeLayer::show();
                        j.settle();
                    },
                .ask = [](LateAnswers& j) { j.tap(picture("UI/090.png").in(a<FirstRechargeLayer>())); },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_C2S_GetPickFirstRechargeReward>(Packet_S2C_RechargePickRewardResult{}),
                .askersTip = askersTip,
                .heard =
                    [](LateAnswers& j) {
                        EXPECT_EQ(g_leadHero.recharge_status, 1);
                        EXPECT_TRUE(j.shows(picture("UI/453.png").in(a<FirstRechargeLayer>())));
                    }};
    }

    /// The events window from the city, on the page of `eventId`.
    void openEventPage(int eventId) {
        enterCity();
        WonderfulActivityLayer::show();
        waitUntil([] { return findOpen<WonderfulActivityLayer>()->selectedEvent() != 0; });
        waitWhileBusy();
        tap(*findOpen<WonderfulActivityLayer>()->entryOf(eventId));
        waitWhileBusy();
    }

    /// A claim of the accumulated recharge's first row from its page; `goOn` is where the player is at the answer.
    static LatePlace accumulatedRechargeClaim(std::string name, Step goOn, Packet_s2c_AccreCharege_Get_Gift answer,
                                              Step heard) {
        return {.name = std::move(name),
                .arrive = [](LateAnswers& j) { j.openEventPage(GRAND_TOTAL_ACTIVITY); },
                .ask = [](LateAnswers& j) { j.tap(a<ClaimButton>().in(a<WonderfulActivityLayer>()).nth(0)); },
                .patience = EVENTS_PATIENCE + 1,
                .goOn = std::move(goOn),
                .answerLate = late<Packet_c2s_AccreCharege_Get_Gift>(answer),
                .heard = std::move(heard)};
    }

    /// A clearing of the arena's cooldown, asked from the arena, refused unless `result` says otherwise; `goOn` is
    /// where the player is at the answer.
    static LatePlace arenaCooldownClear(std::string name, Step goOn, ClearCDResult result = ClearCDResult::Failed,
                                        Step heard = {}) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.server.playerKind = sandbox::RoleKind::Veteran;
                        j.server.player().state<sandbox::Cooldowns>().byId[CD_ARENA_CHALLENGE] =
                            Countdown::startingNow(600);
                        j.enterCity();
                        j.enterArena();
                    },
                .ask =
                    [](LateAnswers& j) {
                        j.tap(text("arena.label.clearCD").in(a<ArenaLayer>()));
                        j.tap("common.label.yes");
                    },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_C2S_ClearCDTime>(Packet_S2C_ClearCDTimeResult{result, CD_ARENA_CHALLENGE, 0}),
                .heard = std::move(heard)};
    }
    /// The book house's door, let in, asked from the lobby; `goOn` is where the player is at the answer.
    static LatePlace bookHouseEntry(std::string name, Step goOn) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        j.openBookHouse();
                    },
                .ask = [](LateAnswers& j) { j.tap(findOpen<BookshouseLayer>()->diveButton()); },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_c2s_BooksHouse_EnterCheck>(
                    Packet_s2c_BooksHouse_CheckEnter{EnterCheckResult::Allowed})};
    }
    /// The dive's entry, asked as the talk at the house's door ends; `goOn` is where the player is at the answer.
    static LatePlace bookHouseDive(std::string name, Step goOn, Step heard) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        j.openBookHouse();
                        j.tap(findOpen<BookshouseLayer>()->diveButton());
                        j.waitFor<NPCTalkDialog>();
                        j.waitWhileBusy();
                    },
                .ask = [](LateAnswers& j) { j.tapAt(SCREEN_CENTER); },
                .goOn = std::move(goOn),
                .answerLate = late<Packet_c2s_BooksHouse_Enter>(Packet_s2c_BooksHouse_Enter{
                    .cdtime_total = 300,
                    .cur_life_rate = 100,
                    .areas = {{.area_id = 1, .pos_x = 380, .pos_y = 540, .cur_life = 10, .total_life = 10}}}),
                .heard = std::move(heard)};
    }
    /// A request from the city, which the player leaves for the arena before the answer comes.
    static LatePlace leftForTheArena(std::string name, Step ask, decltype(LatePlace::answerLate) answer,
                                     Step heard = {}) {
        return {.name = std::move(name),
                .arrive = [](LateAnswers& j) { j.enterCity(); },
                .ask = std::move(ask),
                .goOn = [](LateAnswers& j) { j.enterArena(); },
                .answerLate = std::move(answer),
                .heard = std::move(heard)};
    }
    /// A request from the city, answered once the player gave up waiting and opened the daily menu there.
    static LatePlace overTheDailyMenu(std::string name, Step ask, decltype(LatePlace::answerLate) answer,
                                      double patience = REPLY_TIMEOUT + 1, Step heard = {}) {
        return {.name = std::move(name),
                .arrive = [](LateAnswers& j) { j.enterCity(); },
                .ask = std::move(ask),
                .patience = patience,
                .goOn = [](LateAnswers& j) { j.openDailyMenu(); },
                .answerLate = std::move(answer),
                .heard = std::move(heard)};
    }
    /// A draw of money asked on the estate's grounds, answered once the player gave up waiting and went into the hall.
    static LatePlace drawAnsweredOverTheHall(std::string name, Packet_S2C_GetEstateRewardResult answer,
                                             const char* askersTip = nullptr) {
        return {.name = std::move(name),
                .arrive = [](LateAnswers& j) { j.enterOwnEstateWithItsDrawCooling(); },
                .ask = [](LateAnswers& j) { j.tap(picture("Effect/1320056")); },
                .patience = 6,
                .goOn =
                    [](LateAnswers& j) {
                        j.tap(picture("UI/135_05.png"));
                        j.waitFor<EstateHallLayer>();
                        j.settle();
                    },
                .answerLate = late<Packet_C2S_GetEstateReward>(answer),
                .askersTip = askersTip};
    }
    /// An invitation used from the props of the hero window, answered once the player went on by `goOn`.
    static LatePlace heroInvitation(std::string name, Step goOn) {
        return {.name = std::move(name),
                .arrive = [](LateAnswers& j) { j.openTheBag(); },
                .ask = [](LateAnswers& j) { j.useFromTheBag(INVITATION); },
                .goOn = std::move(goOn),
                .answerLate =
                    late<Packet_C2S_OpenInviteHeroItem>(Packet_S2C_OpenInviteHeroItemResult{ItemResult::RESULT_OK})};
    }
    /// The server has heard once that the player left: `Exit` was sent.
    template <typename Exit>
    static Step leftOnce() {
        return [](LateAnswers& j) { EXPECT_EQ(j.server.count<Exit>(), 1); };
    }
    /// The server has heard by a move from `map` that the player stays on the city where he stood.
    static Step movedBackFrom(int map) {
        return [map](LateAnswers& j) {
            ASSERT_GT(j.server.count<Packet_C2S_MoveMap>(), 0);
            EXPECT_EQ(j.server.last<Packet_C2S_MoveMap>().curmapid, map);
            EXPECT_EQ(j.server.last<Packet_C2S_MoveMap>().mapid, MAIN_CITY_MAP);
        };
    }

    /// The lobby of the river that the player asked for.
    static void answerDriftEntry(LateAnswers& journey, const Step& ask, double patience, const Step& goOn) {
        Packet_S2C_DriftWarEntryResult lobby;
        journey.answerAfterThePlayerWentOn<Packet_C2S_DriftWarEntry>(
            [&] {
                ask(journey);
                journey.settle();
                lobby.data.scene_id = journey.server.last<Packet_C2S_DriftWarEntry>().scene_id;
            },
            patience, [&] { goOn(journey); }, lobby);
    }

    /// The veteran alone on a raft that has set off.
    void setOffAlone() {
        openDailyMenu();
        tap(picture("UI/296.png").in(a<DailyLayer>()));
        tap(text("drift.label.createTeam").in(waitFor<DriftWarLayer>()));
        tap(text("dirft.label.chufa").in(a<DriftWarLayer>()));
        waitFor<DriftFightLayer>();
        waitUntil([] { return driftRun && driftRun->started; }, 15);
    }
    /// Leaves the raft by its side menu for the lobby.
    void leaveTheRaft() {
        tap(picture("UI/ui_7_7_1.png").in(a<DriftFightLayer>()));
        advance(0.5);
        tap(picture("UI/ui_7_55_1.png").in(a<DriftFightLayer>()));
        tap("common.label.ok");
        waitFor<DriftWarLayer>();
        settle();
    }
    /// A raft's paid action, refused once the player has left the raft for the lobby.
    template <typename Request, typename Refusal>
    static LatePlace raftRefusal(std::string name, const char* button, Refusal refusal, const char* tip) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        j.setOffAlone();
                    },
                .ask =
                    [button](LateAnswers& j) {
                        j.tap(picture(button).in(a<DriftFightLayer>()));
                        j.tap("common.label.yes");
                    },
                .goOn = [](LateAnswers& j) { j.leaveTheRaft(); },
                .answerLate = late<Request>(refusal),
                .askersTip = tip};
    }

    /// The veteran as a common member of a gang that has no alliance, on the gang's members.
    void openGangMembersOutsideAlliances() {
        server.playerKind = sandbox::RoleKind::Veteran;
        record().alliance_id = 0;
        record().gang_position = GANG_POSITION_COMMON;
        enterGame();
        settle();
        ChooseAlliancesLayer::closeOpen();
        GangLayer::show(GangTab::TAG_CHENGYUAN);
        waitFor<GangMembersPage>();
        waitWhileBusy();
    }

    /// The veteran's gang on its members.
    void openGangMembers() {
        GangLayer::show(GangTab::TAG_CHENGYUAN);
        waitFor<GangMembersPage>();
        waitWhileBusy();
    }

    /// A new player with a VIP level and the money to found a gang, on the gang list's creation panel with a name and a
    /// flag typed.
    void openGangCreation() {
        server.player().state<sandbox::RoleRecord>().vip_level = 1;
        server.player().state<sandbox::RoleRecord>().money = 8000;
        enterGame();
        GangLayer::show();
        waitFor<GangLayer>();
        waitWhileBusy();
        tap("gang.label.create");
        waitFor<CreateGangPanel>();
        type(a<EditBox>().in(a<CreateGangPanel>()).nth(0), worded("新月楼阁", "Nguyệt"));
        type(a<EditBox>().in(a<CreateGangPanel>()).nth(1), worded("霁", "T"));
    }

    void openFriends() {
        FriendLayer::show();
        waitFor<FriendLayer>();
        settle();
    }

    void openApplicants() {
        FriendNoticeLayer::show();
        waitFor<FriendNoticeLayer>();
        settle();
    }

    Seen seen() const {
        Seen now{.scene = runningScene()};
        for (Node* screen : a<Screen>().all()) {
            now.screens.emplace_back(screen);
            now.names.push_back(typeName(typeid(*screen)));
        }
        // A fight played over the scene is no screen, and neither is an alert, but the player sees them all the same.
        for (Node* fight : a<BattleViewer>().all()) now.names.push_back(typeName(typeid(*fight)));
        for (Node* alert : a<InkAlertLayer>().all()) now.names.push_back(typeName(typeid(*alert)));
        return now;
    }

    void enterCity() { enterGameAsVeteran(); }
    /// The veteran's run of the sect trials fought by the auto-fight from the second guardian of its second floor to
    /// that floor's end, where its transit point leads on.
    void clearTheSectsSecondFloor() {
        enterCity();
        SectsPassLayer::show();
        tap(waitFor<SectsPassLayer>().enterButton());
        standOnTheSectsFloor(2);
        for (int guardian = 2; guardian <= 3; ++guardian) beatTheSectsGuardian();
    }
    /// The same run fought on through its third floor, and its reward box opened.
    void openTheSectsRewardBox() {
        clearTheSectsSecondFloor();
        tap(*findOpen<SubSceneLayer>()->transitPoint(3));
        advance(4);
        standOnTheSectsFloor(3);
        for (int guardian = 1; guardian <= 3; ++guardian) beatTheSectsGuardian();
        waitUntil([] { return findOpen<SubSceneLayer>() && findOpen<SubSceneLayer>()->rewardBox(); });
        tap(*findOpen<SubSceneLayer>()->rewardBox());
        waitFor<RewardLayer>();
    }
    void standOnTheSectsFloor(int floor) {
        waitUntil([floor] { return findOpen<SubSceneLayer>() && g_sectSelection.currentFloorId == floor; }, 30);
        advance(1);
    }
    void beatTheSectsGuardian() {
        waitUntil([] { return findOpen<SingleBattleLayer>() != nullptr; }, 30);
        tap("battle.label.result");
        tap("common.label.conform");
        waitUntilGone(a<SingleBattleLayer>());
        advance(1.5);
    }
    /// The veteran at home in his estate, with the information panel folded off the workshop.
    void enterOwnEstate() {
        enterCity();
        estatePanelUnfolded = false;
        tapMenu(MenuSlot::Estate);
        waitFor<SelfEstateLayer>();
        settle();
    }
    /// Whether a tip has held that piece of text.
    bool tippedPiece(const std::string& piece) const {
        return std::ranges::any_of(tips, [&](const std::string& tip) { return tip.find(piece) != std::string::npos; });
    }
    /// The veteran at home in his estate, whose draw of money cools for an hour yet.
    void enterOwnEstateWithItsDrawCooling() {
        server.playerKind = sandbox::RoleKind::Veteran;
        server.player().state<sandbox::Cooldowns>().byId[CD_ESTATE_HALL] = Countdown::startingNow(3600);
        enterCity();
        tapMenu(MenuSlot::Estate);
        waitFor<SelfEstateLayer>();
        settle();
    }
    /// The veteran, chairman of a gang that could make war for the stronghold that it does not hold, on the world map.
    void openWorldMapWithTheStrongholdFree() {
        server.playerKind = sandbox::RoleKind::Veteran;
        server.state<sandbox::StrongholdStart>().veteranHoldsIt = false;
        enterGame();
        tap(picture("UI/ui_13_743.png"));
        waitFor<WorldMapLayer>();
        advance(0.3);
    }
    void openDailyMenu() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        settle();
    }
    /// The veteran on the hang-up of the first cleared story instance of his city.
    void openHangUp() {
        waitUntil([] { return FigureMap::current()->ownAvatar() != nullptr; });
        transPointCallback();
        settle();
        tap(text("battle.label.hangUp").nth(0));
        waitFor<HangUpLayer>();
    }
    /// The hero window on its props.
    void openTheBag() {
        openHeroWindow();
        tap("item.text.prop");
    }
    /// Uses an item of that model from the props.
    void useFromTheBag(int model) { doubleTap(waitFor<BagPanel>().reveal(getCurrentItemId(model).value()).value()); }
    /// The veteran on the first floor of an open map.
    void enterOpenMap() {
        server.playerKind = sandbox::RoleKind::Veteran;
        record().map_id = OPEN_MAP;
        record().floor_id = 1;
        enterGame();
        waitUntil([] { return findOpen<OpenInstanceLayer>() && findOpen<OpenInstanceLayer>()->ownAvatar(); }, 30);
        settle();
    }
    /// The veteran's championship, from the daily events, with its state come.
    void openChampionship() {
        enterCity();
        openChampionshipFromTheCity();
    }
    void openChampionshipFromTheCity() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/495_1.png").in(a<DailyLayer>()));
        waitFor<ChampionshipLayer>();
        waitWhileBusy();
    }
    /// The hero window over the city, on its first page.
    void openHeroWindow() {
        enterCity();
        BaseLayer::show(Page::GeneralInfo);
        settle();
    }
    /// The hero window closed and opened again, on its first page.
    void reopenHeroWindow() {
        closeHeroWindow();
        BaseLayer::show(Page::GeneralInfo);
        settle();
    }
    void closeHeroWindow() {
        tapClose(a<BaseLayer>());
        waitUntilGone(a<BaseLayer>());
    }
    /// Puts an item of the bag on the hero shown.
    void wear(int modelId) {
        tap("item.text.equip");
        doubleTap(waitFor<BagPanel>().reveal(getCurrentItemId(modelId).value()).value());
    }
    /// The first item that waits in the temporary package.
    static std::int64_t firstInThePackage() {
        const auto found = std::ranges::find_if(allEquipments, &ItemInstance::isInTempPackage);
        return found == allEquipments.end() ? 0 : found->id;
    }
    /// The draw's answer: the package's item is gone, and two more join the first stack of props in the bag.
    static void answerDraw(LateAnswers& journey, const Step& ask, double patience, const Step& goOn) {
        const std::int64_t drawn = firstInThePackage();
        const auto stack = std::ranges::find_if(allEquipments, [](const ItemInstance& item) {
            return item.isPermanent() && item.hero_id == 0 && !g_items.at(item.model_id).isEquipment();
        });
        ASSERT_NE(stack, allEquipments.end());
        journey.joined = *stack;
        journey.answerAfterThePlayerWentOn<Packet_C2S_PickUpEquip>(
            [&] { ask(journey); }, patience, [&] { goOn(journey); },
            Packet_S2C_PickUpEquipResult{.equip_id = drawn,
                                         .changes = {.cost_items = {{drawn, 0}, {journey.joined.id, 2}}}});
    }
    static void expectDrawnUntold(LateAnswers& journey) {
        EXPECT_EQ(findOwnedItem(journey.joined.id)->count, journey.joined.count + 2);
        const std::string name = g_items.at(journey.joined.model_id).itemName;
        EXPECT_TRUE(std::ranges::none_of(journey.tips, [&](const std::string& tip) {
            return tip.find(name) != tip.npos;
        })) << fmt::format("{}", fmt::join(journey.tips, " | "));
    }
    /// The stack that a draw joins, as it stood before.
    ItemInstance joined;
    /// Taps the head of a hero other than the one shown.
    void pickAnotherHero() {
        const int shown = waitFor<HeroPanel>().heroId();
        const auto other = std::ranges::find_if(allHeros, [&](const OwnedHero& hero) {
            return hero.recruited && hero.id != shown && waitFor<GeneralListLayer>().findHead(hero.id);
        });
        ASSERT_NE(other, allHeros.end());
        const HeroHead& head = *waitFor<GeneralListLayer>().findHead(other->id);
        head.findAncestor<ScrollView>()->reveal(head);
        tap(head);
        settle();
        ASSERT_EQ(waitFor<HeroPanel>().heroId(), other->id);
    }
    /// No tip has told what a change of equipment did to attack, defence or life.
    /// Takes off the first item that the hero shown wears, by a double tap on its slot.
    void takeOffWornItem() {
        const auto worn = wornBySlot(allEquipments, waitFor<HeroPanel>().heroId());
        const auto slot = std::ranges::find_if(worn, [](const ItemInstance* item) { return item != nullptr; });
        ASSERT_NE(slot, worn.end());
        takenOff = (*slot)->id;
        doubleTap(waitFor<HeroFigureBox>().slot(static_cast<int>(slot - worn.begin())).toScreen({}));
    }
    /// Whether the item that `takeOffWornItem` took off is in the bag, and its loss was told.
    void expectTakenOff(bool isTold) {
        EXPECT_EQ(findOwnedItem(takenOff)->hero_id, 0);
        const bool told = std::ranges::any_of(tips, [](const std::string& tip) {
            return std::ranges::any_of(std::array{"item.text.atk", "item.text.def", "item.text.life"},
                                       [&](const char* name) { return tip.starts_with(commonText(name) + " - "); });
        });
        EXPECT_EQ(told, isTold) << fmt::format("{}", fmt::join(tips, " | "));
    }
    std::int64_t takenOff = 0;
    void expectNoChangeTip() {
        for (const char* attribute : {"item.text.atk", "item.text.def", "item.text.life"}) {
            EXPECT_FALSE(std::ranges::any_of(tips, [&](const std::string& tip) {
                return tip.starts_with(commonText(attribute));
            })) << fmt::format("{}", fmt::join(tips, " | "));
        }
    }
    /// The veteran's upload popup over his championship, its team ready to go up at once.
    void openUploadPopup() {
        server.playerKind = sandbox::RoleKind::Veteran;
        server.player().state<sandbox::Championship>().uploadReady = 0;
        openChampionship();
        tap(text("CHAMPIONSHIP_2").in(a<ChampionshipLayer>()));
        waitFor<UploadPopup>();
        settle();
    }
    /// The veteran's hall of fame, through the championship, with its ladder shown.
    void openHallOfFame() {
        openChampionship();
        enterHallOfFameAgain();
    }
    void enterHallOfFameAgain() {
        tap(text("champion.label.hallOfFame").in(a<ChampionshipLayer>()));
        waitUntil([] { return findOpen<HallOfFameLayer>() && findOpen<HallOfFameLayer>()->ladder(); });
        waitWhileBusy();
        settle();
    }
    void reopenHallOfFame() {
        tap(picture("UI/ui_7_56_1.png").in(a<HallOfFameLayer>()));
        waitUntilGone(a<HallOfFameLayer>());
        enterHallOfFameAgain();
    }
    void openBookHouse() {
        BookshouseLayer::show();
        waitFor<BookshouseLayer>();
        waitWhileBusy();
        settle();
    }
    /// The hang-up panel of the second house, which the veteran has cleared.
    void openHangupPanel() {
        openBookHouse();
        BookshouseLayer& lobby = *findOpen<BookshouseLayer>();
        drag(lobby.houseButton(3), {0, 200});
        settle();
        tap(lobby.houseButton(2));
        tapAt({240, 160});
        tap(lobby.autoDiveButton());
        waitFor<AutoDiveBookshouseLayer>();
    }
    /// The veteran's alliance window on a tab, with its query answered; and the same closed and opened again.
    void openAllianceTasks(AllianceTaskLayer::Tab tab, bool again = false) {
        if (again) {
            tapClose(a<AllianceTaskLayer>());
            waitUntilGone(a<AllianceTaskLayer>());
        } else {
            enterCity();
        }
        AllianceTaskLayer::show(tab);
        waitFor<AllianceTaskLayer>();
        waitWhileBusy();
        settle();
    }
    /// Leaves the arena by its close button for the city and goes in again.
    void reopenArena() {
        tap(picture("UI/ui_7_55_1.png").in(a<ArenaLayer>()));
        waitUntilGone(a<ArenaLayer>());
        settle();
        enterArena();
        waitWhileBusy();
        settle();
    }
    /// Challenges the card of that ranking, scrolling the ladder back until it is in view.
    void challengeInArena(int ranking) {
        Button* head = waitFor<ArenaLayer>().opponents().headOf(ranking);
        ASSERT_NE(head, nullptr) << ranking;
        for (int page = 0; page < 3 && !shows(*head); ++page) {
            tap(picture("UI/pager_previous_1.png").in(a<ArenaLayer>()));
            advance(0.5);
        }
        tap(*head);
    }
    void openArenaShop() {
        tap(picture("UI/669.png").in(a<ArenaLayer>()));
        waitFor(text("seller.label.rest").in(a<ArenaExchangeLayer>()));
        settle();
    }
    /// The city board of the veteran's gang, which holds a city; and the same closed and opened again.
    void openCityBoard(bool again = false) {
        if (again) {
            tapClose(a<CityTaskLayer>());
            waitUntilGone(a<CityTaskLayer>());
        } else {
            enterCity();
            g_leadHero.gangCityID = 9;
        }
        CityTaskLayer::show();
        waitFor<CityTaskLayer>();
        settle();
    }
    /// The veteran's daily board with his task standing so; and the same closed and opened again.
    void openDailyBoard(DailyStatus status, bool again = false) {
        if (again) {
            tapClose(a<DailyTaskLayer>());
            waitUntilGone(a<DailyTaskLayer>());
        } else {
            server.playerKind = sandbox::RoleKind::Veteran;
            server.player().state<sandbox::DailyBoard>().status = status;
            enterCity();
        }
        DailyTaskLayer::show();
        waitFor<DailyTaskLayer>();
        settle();
    }
    /// A claim that scored the first box has booked it, and told none of its gains over wherever the player is.
    /// No tip names the text of `key`, such as a gain's.
    void expectUntold(const char* key, std::string_view what) {
        const std::string named = commonText(key);
        EXPECT_TRUE(std::ranges::none_of(tips, [&](const std::string& tip) { return tip.find(named) != tip.npos; }))
            << what << " is told";
    }
    /// The first four score boxes, the last of which holds crystals; their gains told or not.
    void expectBoxesBooked(bool told) {
        EXPECT_EQ(dailyTaskData.point, 4);
        EXPECT_EQ(dailyTaskData.status, DailyStatus::HandedIn);
        EXPECT_GE(g_crystal[1], 40);
        if (!told) {
            expectUntold("common.label.money", "the boxes' money");
            expectUntold("estate.label.crystal", "the fourth box's crystals");
            return;
        }
        EXPECT_TRUE(tippedPiece(commonText("common.label.money"))) << "the boxes' money is not told";
        EXPECT_TRUE(tippedPiece(commonText("estate.label.crystal"))) << "the fourth box's crystals are not told";
    }
    void openDailyBoardWithEveryBox() {
        server.playerKind = sandbox::RoleKind::Veteran;
        server.player().state<sandbox::DailyBoard>().point = DAILY_SCORE_BOXES;
        enterCity();
        DailyTaskLayer::show();
        waitFor<DailyTaskLayer>();
        settle();
    }
    /// The veteran's travel board, from the daily menu.
    void openTravelBoard() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        tap(picture("UI/469_1.png").in(a<DailyLayer>()));
        waitFor<TravelLayer>();
        waitWhileBusy();
        advance(1);
    }
    /// Leaves the board for the city and opens it again.
    void reopenTravelBoard() {
        tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
        waitWhileBusy();
        waitFor<SceneLayer>();
        settle();
        openTravelBoard();
        settle();
    }
    /// A move of the board's figure by the point chosen for gold, with its walk and arrival.
    void moveOnTheBoard(int point) {
        tap(waitFor<TravelLayer>().forcedMoveButton());
        tap(waitFor<TravelForcedMove>().numberButton(point));
        advance(0.2);
        waitWhileBusy();
        advance(2.2);
        waitWhileBusy();
        advance(0.5);
    }
    /// The veteran on his gang's open map, with his figure on it.
    void enterGangMap() {
        server.playerKind = sandbox::RoleKind::Veteran;
        record().map_id = GANG_BOSS_MAP;
        record().floor_id = 1;
        enterGame();
        waitUntil([] { return findOpen<OpenInstanceLayer>() && findOpen<OpenInstanceLayer>()->ownAvatar(); }, 30);
        settle();
    }
    /// The bosses' panel, from the map's button, with the scores come.
    /// The veteran on the boss ladder, its cooldown cleared: the fifth boss may be challenged.
    void openBossLadderOutOfCooldown() {
        enterCity();
        BossLayer::enter();
        waitFor<BossLayer>();
        waitWhileBusy();
        tap(findOpen<BossLayer>()->challengeButton());
        tap("common.label.yes");
        waitWhileBusy();
        advance(1);
    }
    void openBossPanel() {
        tap(containing("BOSS"));
        waitFor<CallBossLayer>();
        waitWhileBusy();
        settle();
    }
    /// The role id of one of the players whose estates the veteran visits, by its place among them.
    std::int64_t estateHost(std::size_t place) const {
        return sandbox::otherPlayers(edition)[sandbox::ESTATE_HOSTS[place]].charac_id;
    }
    /// The veteran visiting the estate of one of those players, with the information panel folded off the workshop.
    void visitEstateOf(std::size_t place) {
        estatePanelUnfolded = false;
        EstateLayer::visit(estateHost(place));
        waitFor<OtherEstateLayer>();
        waitWhileBusy();
        settle();
    }
    /// A theft from the estate visited, that the guard fought: the fight is one that the server keeps.
    static void answerGuardFight(LateAnswers& journey, const Step& ask, double patience, const Step& goOn) {
        Packet_S2C_FilchResourceResult fought{
            .result = FilchResult::RET_FILCH_FIGHT_SUC,
            .report_id = sandbox::recordFight(journey.server.player(), {.won = true})};
        journey.answerAfterThePlayerWentOn<Packet_C2S_FilchResource>(
            [&] {
                ask(journey);
                fought.object_characid = journey.estateHost(0);
                fought.filch_times = EstateInfo.filch_times + 1;
            },
            patience, [&] { goOn(journey); }, fought);
    }
    /// A theft from the workshop's bag of the first estate visited; `goOn` is where the player is at the answer.
    static LatePlace theftOnAVisit(std::string name, Step goOn, decltype(LatePlace::answerLate) answer,
                                   const char* askersTip = nullptr, Step heard = {}) {
        return {.name = std::move(name),
                .arrive =
                    [](LateAnswers& j) {
                        j.enterCity();
                        j.visitEstateOf(0);
                    },
                .ask = [](LateAnswers& j) { j.tap(picture("UI/ui_13_464.png")); },
                .goOn = std::move(goOn),
                .answerLate = std::move(answer),
                .askersTip = askersTip,
                .heard = std::move(heard)};
    }
    /// A booth of the veteran's own estate, tapped on the grounds and answered by its dialog's button (and the yes of
    /// the question that follows, where one does) once the player gave up waiting there: no tip holds `told` while
    /// those grounds stay open. With `leaves`, the player has left the estate and come back first, and a tip holds it.
    template <typename Request, typename Reply>
    static LatePlace ownBoothAnswered(std::string name, const char* booth, const char* button, bool asks, Reply answer,
                                      std::function<std::string()> told, bool leaves = false) {
        return {.name = std::move(name),
                .arrive = [](LateAnswers& j) { j.enterOwnEstate(); },
                .ask =
                    [booth, button, asks](LateAnswers& j) {
                        j.tap(picture(booth));
                        j.tap(text(button).in(a<BoothInfoLayer>()));
                        if (asks) j.tap("common.label.yes");
                    },
                .goOn =
                    [leaves](LateAnswers& j) {
                        if (leaves) {
                            EstateLayer::exitEstate();
                            j.waitUntilGone(a<SelfEstateLayer>());
                            j.waitFor<SceneLayer>();
                            j.settle();
                            EstateLayer::show();
                            j.waitFor<SelfEstateLayer>();
                        }
                        j.settle();
                    },
                .answerLate = late<Request>(answer),
                .heard =
                    [told = std::move(told), leaves](LateAnswers& j) {
                        EXPECT_EQ(j.tippedPiece(told()), leaves) << fmt::format("{}", fmt::join(j.tips, " | "));
                    }};
    }
    /// The booths' window of the estate of the veteran's first friend, who lets him set up booths there.
    void openBoothsOfAFriend() {
        EstateLayer::visit(sandbox::otherPlayers(edition)[sandbox::ESTATE_HOSTS[0]].charac_id);
        waitFor<OtherEstateLayer>();
        settle();
        tap(picture("UI/131.png"));
        waitFor<ManageLayer>();
        waitWhileBusy();
        settle();
    }
    /// Closes the screen and opens it again by the picture that opened it, once it has what it asked for.
    template <typename Screen>
    void reopen(const char* opener) {
        tapClose(a<Screen>());
        waitUntilGone(a<Screen>());
        tap(picture(opener));
        waitFor<Screen>();
        waitWhileBusy();
        settle();
    }
    /// The ranking activity of a new server, on its current day.
    void openFightRanking() {
        openFromWelfareHub("UI/655_1.png");
        auto& activity = waitFor<FightRankLayer>();
        waitUntil([&activity] { return activity.shownDay().has_value(); });
        settle();
    }
    /// Closes the reward popup that claimed and opens another reward's.
    /// Into the treasure hunt and its hammer purchase, with one hammer typed.
    void openHammerPurchase() {
        enterGame();
        HuntLayer::checkResource();
        tap(waitFor<HuntLayer>().buyButton());
        type(waitFor<BuyHammerLayer>().countBox(), "1");
    }

    void leaveTreasureHunt() {
        tap("common.label.cancel");
        waitFor<HuntLayer>().close();
        waitUntilGone(a<HuntLayer>());
        settle();
    }

    /// From the bird hunt's open tab, or its menu, back to the menu and into that tab.
    void openHuntBirdTab(HuntBirdTab tab) {
        HuntBirdLayer& lobby = waitFor<HuntBirdLayer>();
        if (lobby.content()) tap(lobby.backButton());
        tap(lobby.tabButton(tab));
        settle();
    }

    void openAnotherReward() {
        tapClose(a<RewardLayer>());
        waitUntilGone(a<RewardLayer>());
        RewardLayer::show(RewardBundle{.prestige = 5}, [] {});
        settle();
    }
};

std::vector<LatePlace> LateAnswers::places() {
    return {
        {.name = "TreasureHuntBoard",
         .arrive = [](LateAnswers& j) { j.enterGame(); },
         .ask = [](LateAnswers&) { HuntLayer::checkResource(); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_FossickBaseInfo>(Packet_S2C_Fossick_Base_Info{.left_count = 40})},
        {.name = "TreasureHammers",
         .arrive =
             [](LateAnswers& j) {
                 j.enterGame();
                 HuntLayer::checkResource();
                 j.tap(j.waitFor<HuntLayer>().buyButton());
                 j.type(j.waitFor<BuyHammerLayer>().countBox(), "1");
             },
         .ask = [](LateAnswers& j) { j.tap("common.label.ok"); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap("common.label.cancel");
                 j.waitFor<HuntLayer>().close();
                 j.waitUntilGone(a<HuntLayer>());
                 j.settle();
             },
         // Refused once the player had left the hunt that asked: told over where he went.
         .answerLate = late<Packet_C2S_Fossick_BuyHummber>(
             Packet_S2C_Fossick_BuyHummer{.result = FossickBuyResult::NotEnoughGold, .count = 1}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.notEnoughGold")); }},
        {.name = "TreasureHammersBought",
         .arrive = [](LateAnswers& j) { j.openHammerPurchase(); },
         .ask = [](LateAnswers& j) { j.tap("common.label.ok"); },
         .goOn = [](LateAnswers& j) { j.leaveTreasureHunt(); },
         // Bought once the player had left the hunt that asked: told over where he went.
         .answerLate = late<Packet_C2S_Fossick_BuyHummber>(
             Packet_S2C_Fossick_BuyHummer{.result = FossickBuyResult::Bought, .cost = 20, .count = 1}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.buySuccessed")); }},
        {.name = "BirdHuntState",
         .arrive = [](LateAnswers& j) { j.enterGame(); },
         .ask = [](LateAnswers&) { HuntBirdLayer::loadHuntBird(); },
         .patience = 21,
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate =
             late<Packet_c2s_HuntBird_Query_Infos>(Packet_s2c_HuntBird_QueryInfos{.actLeftTime = 3600, .arrowCnt = 5})},
        {.name = "BirdHuntOver",
         .arrive = [](LateAnswers& j) { j.enterGame(); },
         .ask = [](LateAnswers&) { HuntBirdLayer::loadHuntBird(); },
         .patience = 21,
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_c2s_HuntBird_Query_Infos>(Packet_s2c_HuntBird_QueryInfos{.actLeftTime = 0}),
         // The player has left the scene that asked: the hunt's end is told where he went.
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("huntBirds.text.huntActivityEnd")); }},
        // An exchange asked from the bird-hunt shop that the player left and opened again: that one tells nothing.
        // An exchange answered once the player has left the shop and opened it again: the shop that asked has gone,
        // so the exchange is told.
        birdHuntExchange(
            "BirdHuntExchange", [](LateAnswers& j) { j.openHuntBirdTab(HuntBirdTab::Shop); },
            [](LateAnswers& j) { EXPECT_TRUE(j.tipped("recurite.exchange.success")); }, nullptr),
        // The same exchange answered after the wait ran out while the player stayed in the shop: the stones and the
        // stock are booked, with no tip.
        birdHuntExchange(
            "BirdHuntExchangeInTheShopThatStayed", [](LateAnswers&) {},
            [](LateAnswers& j) {
                EXPECT_EQ(huntBirdState.info->stone1Num, 100);
                EXPECT_EQ(j.waitFor<HuntBirdShop>().leftLabel(1).text(), commonText("seller.label.rest", 4999));
            }),
        {.name = "WingRecord",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.tapMenu(MenuSlot::Estate);
                 j.waitFor<SelfEstateLayer>();
                 j.settle();
             },
         .ask = [](LateAnswers&) { EstateWingLayer::load(); },
         .goOn =
             [](LateAnswers& j) {
                 EstateLayer::exitEstate();
                 j.waitUntilGone(a<SelfEstateLayer>());
                 j.settle();
             },
         .answerLate = late<Packet_C2S_EstateWingQueryInfo>(Packet_S2C_EstateWingQueryInfoResult{{{1, 0, 2}}})},
        {.name = "GiftCode",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 GiftCodePanel::show();
                 j.settle();
             },
         .ask =
             [](LateAnswers& j) {
                 j.type(a<EditBox>().in(a<GiftCodePanel>()), "INKBLADE");
                 j.tap("gift.label.getGift");
             },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<GiftCodePanel>());
                 j.waitUntilGone(a<GiftCodePanel>());
                 GiftCodePanel::show();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_ExternalAccountGiftPay>(
             Packet_S2C_ExternalAccountGiftPayResult{.result = GiftCodeResult::Redeemed, .gold = 10})},
        {.name = "BaitPurchase",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 PetLayer::showFishing();
                 j.waitFor<FishingLayer>();
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(text("common.label.buy").in(a<FishingLayer>()).nth(0)); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<FishingLayer>());
                 j.waitUntilGone(a<FishingLayer>());
                 FishingLayer::show();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_FishBuyBait>(
             Packet_s2c_FishBuyBait{.result = FishResult::Ok, .money_cost = 10'000, .gold_cost = 0}),
         .askersTip = "common.label.buySuccessed"},
        {.name = "RouletteSpin",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 // A card spins the wheel without asking.
                 sandbox::giveItem(j.server.session(), ROULETTE_CARD);
                 SignInLayer::show();
                 j.settle();
                 j.tap(picture("UI/294.png").in(a<SignInLayer>()));
                 j.waitFor<RouletteLayer>();
                 j.waitWhileBusy();
             },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<RouletteLayer>().startButton()); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<RouletteLayer>());
                 j.waitUntilGone(a<RouletteLayer>());
                 RouletteLayer::show();
                 j.waitWhileBusy();
             },
         // The third slot's prize, 500 cultivation.
         .answerLate = late<Packet_C2S_RouletteLottery>(
             Packet_S2C_RouletteLotteryResult{RouletteResult::ROULETTE_OK, RouletteWin{3, 0}})},
        {.name = "CityWarReward",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 g_citywar_reward = {{.money = 500}};
                 j.openFromWelfareHub("UI/395_1.png");
             },
         .ask = [](LateAnswers& j) { j.tap(picture(CLAIM)); },
         .goOn = [](LateAnswers& j) { j.openAnotherReward(); },
         .answerLate =
             late<Packet_C2S_CityWarRevReward>(Packet_S2C_CityWarRevRewardResult{WarClaimResult::Claimed, 500, 0})},
        {.name = "ArenaDailyReward",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 g_leadHero.day_reward_state = 1;
                 g_leadHero.day_reward_prestige = 50;
                 j.openFromWelfareHub("UI/059.png");
             },
         .ask = [](LateAnswers& j) { j.tap(picture(CLAIM)); },
         .goOn = [](LateAnswers& j) { j.openAnotherReward(); },
         .answerLate = late<Packet_C2S_ReceiveRankingReward>(
             Packet_S2C_ReceiveRankingRewardResult{ArenaRewardResult::Claimed, 50})},
        {.name = "OnlineRewardStep",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.jump(7200);
                 j.openFromWelfareHub("UI/061.png");
             },
         .ask = [](LateAnswers& j) { j.tap(picture(CLAIM)); },
         .goOn = [](LateAnswers& j) { j.openAnotherReward(); },
         .answerLate = answerOnlineRewardStep,
         .heard = [](LateAnswers& j) { j.expectOnlineRewardStepBookedAndTold(); }},
        {.name = "TopTenInTheArena",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { RankingLayer::ask(); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_MapQueryTenRank>(Packet_s2c_MapQueryTenRankResult{{{.name = "Champion"}}})},
        // The city that asked is left, and another city scene is built on the way back.
        {.name = "TopTenInTheCityComeBackTo",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { RankingLayer::ask(); },
         .goOn =
             [](LateAnswers& j) {
                 j.enterArena();
                 j.tap(picture("UI/ui_7_55_1.png").in(a<ArenaLayer>()));
                 j.waitFor<SceneLayer>();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_MapQueryTenRank>(Packet_s2c_MapQueryTenRankResult{{{.name = "Champion"}}})},
        // The treasure of a cell that the player walked on from opens no box of the next one.
        {.name = "TravelTreasureOfTheCellLeft",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openTravelBoard();
                 j.moveOnTheBoard(6);
                 j.waitFor<TravelTreasureLayer>();
             },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<TravelTreasureLayer>().openButton()); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<TravelTreasureLayer>());
                 j.moveOnTheBoard(6);
                 j.moveOnTheBoard(3);
                 j.waitFor<TravelTreasureLayer>();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_Travel_GetGridReward>(Packet_S2C_Travel_GetGridReward{TravelResult::Ok})},
        // The board is left and opened again: what the first one asked for opens and walks nothing on the second.
        {.name = "TravelLogOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.enterCity(), j.openTravelBoard(); },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<TravelLayer>().eventLogButton()); },
         .goOn = [](LateAnswers& j) { j.reopenTravelBoard(); },
         .answerLate = late<Packet_C2S_Travel_Events>(
             Packet_S2C_Travel_GetTravelEvents{.info = {{.time = 1'700'000'000, .type = 4}}})},
        // An inn bought from another, answered once the player has closed its panel: the panel has gone, and the
        // answer still tells him of his purchase.
        {.name = "TravelInnPurchaseAfterThePanelClosed",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openTravelBoard();
                 travelState.info->current_grid_id = OTHERS_INN;
                 TravelPostLayer::show();
                 j.waitFor<TravelPostLayer>();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(*j.waitFor<TravelPostLayer>().buyButton());
                 j.tap("common.label.ok");
             },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<TravelPostLayer>());
                 j.waitUntilGone(a<TravelPostLayer>());
             },
         .answerLate = late<Packet_C2S_Travel_BuyInn>(Packet_S2C_Travel_BuyInn{TravelResult::Ok}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("TRAVEL_61")); }},
        // The same log answered once the wait ran out on the board that asked: nothing opens over it.
        {.name = "TravelLogAfterTheWaitRanOut",
         .arrive = [](LateAnswers& j) { j.enterCity(), j.openTravelBoard(); },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<TravelLayer>().eventLogButton()); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_Travel_Events>(
             Packet_S2C_Travel_GetTravelEvents{.info = {{.time = 1'700'000'000, .type = 4}}})},
        // The board's own answers, once the wait ran out on the board that asked: each is booked without a word, and
        // nothing walks or opens over the board.
        {.name = "TravelRollAfterTheWaitRanOut",
         .arrive = [](LateAnswers& j) { j.enterCity(), j.openTravelBoard(); },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<TravelLayer>().diceButton()); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate =
             late<Packet_C2S_Travel_Dice>(Packet_S2C_Travel_Dice{.result = TravelResult::Ok, .dice_point = 2}),
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.server.count<Packet_C2S_Travel_BeginAction>(), 0); }},
        // An arrival on a treasure cell opens no box.
        {.name = "TravelArrivalAfterTheWaitRanOut",
         .arrive = [](LateAnswers& j) { j.enterCity(), j.openTravelBoard(); },
         .ask =
             [](LateAnswers& j) {
                 j.tap(j.waitFor<TravelLayer>().forcedMoveButton());
                 j.tap(j.waitFor<TravelForcedMove>().numberButton(6));
                 j.advance(0.2);
                 j.waitWhileBusy();
                 j.advance(2.2);
             },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_Travel_ArriveDest>(
             Packet_S2C_Travel_ArriveDst{.result = TravelResult::Ok, .current_action_points = 5}),
         .heard = [](LateAnswers&) { EXPECT_EQ(travelState.info->current_action_points, 5); }},
        {.name = "TravelRobberyRefusedAfterTheWaitRanOut",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 sandbox::giveItem(j.server.session(), TravelLayer::ROB_CARD);
                 j.openTravelBoard();
             },
         .ask = [](LateAnswers& j) { j.waitFor<TravelLayer>().robCheck(VISITED, TravelStatus{}); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_Travel_RobGoods>(Packet_S2C_Travel_RobGoods{.result = TravelResult{1}}),
         .askersTip = "RESULT_TRAVEL_1"},
        // A dig on the empty cell 9, where the veteran's dig card pays.
        {.name = "TravelDigRefusedAfterTheWaitRanOut",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openTravelBoard();
                 j.moveOnTheBoard(5);
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(j.waitFor<TravelLayer>().digButton());
                 j.advance(1);
             },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_Travel_Dig>(Packet_S2C_Travel_Dig{.result = TravelResult::NothingToDig}),
         .askersTip = "TRAVEL_84"},
        // The lap's reward popup waits 3 seconds for its claim.
        {.name = "TravelLapRewardRefusedAfterTheWaitRanOut",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openTravelBoard();
                 runningScene().add<TravelPassChest>();
                 j.advance(0.6);
                 j.tap(j.waitFor<TravelPassChest>().chest());
                 j.waitFor<RewardLayer>();
             },
         .ask = [](LateAnswers& j) { j.tap(picture(CLAIM).in(a<RewardLayer>())); },
         .patience = 4,
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate =
             late<Packet_C2S_Travel_GetPassRewards>(Packet_S2C_Travel_GetPassReward{.result = TravelResult{1}}),
         .askersTip = "common.label.getFailed"},
        {.name = "TravelRollOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.enterCity(), j.openTravelBoard(); },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<TravelLayer>().diceButton()); },
         .goOn = [](LateAnswers& j) { j.reopenTravelBoard(); },
         .answerLate =
             late<Packet_C2S_Travel_Dice>(Packet_S2C_Travel_Dice{.result = TravelResult::Ok, .dice_point = 2}),
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.server.count<Packet_C2S_Travel_BeginAction>(), 0); }},
        {.name = "ArenaEntry",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { ArenaLayer::enter(); },
         .goOn =
             [](LateAnswers& j) {
                 HuntLayer::checkResource();
                 j.waitFor<HuntLayer>();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_LoginArena>(Packet_S2C_LoginArenaResult{.info = {.ranking = 12}})},
        // As the smith's and the foundry's links ask for it; the player stays in the city and opens another screen.
        {.name = "BossLadder",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { BossLayer::enter(); },
         .patience = BossLayer::ENTRY_PATIENCE + 1,
         .goOn =
             [](LateAnswers& j) {
                 GiftCodePanel::show();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_BossInfoNtf>(Packet_S2C_BossInfoResult{.cur_boss_id = 2}),
         .heard = leftOnce<Packet_C2S_ExitBossNtf>()},
        // A challenge answered once the player left the ladder and came back to it plays no report over the new one.
        {.name = "BossLadderFight",
         .arrive = [](LateAnswers& j) { j.openBossLadderOutOfCooldown(); },
         .ask = [](LateAnswers& j) { j.tap(findOpen<BossLayer>()->challengeButton()); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_55_1.png").in(a<BossLayer>()));
                 j.waitFor<SceneLayer>();
                 BossLayer::enter();
                 j.waitFor<BossLayer>();
                 j.waitWhileBusy();
             },
         .answerLate = late<Packet_C2S_BossInstance>(Packet_S2C_BossFightResult{
             .result = BossResult::Done, .fight_result = BossFightOutcome::Won, .report_id = 77})},
        // Leave for a re-fight that comes once the player left the ladder and came back to it sends no fight.
        {.name = "BossRefightLeave",
         .arrive =
             [](LateAnswers& j) {
                 j.openBossLadderOutOfCooldown();
                 j.tap(*findOpen<BossLayer>()->list().item(1));
                 j.advance(1);
                 j.tapAt({460, 300});
                 j.waitWhileBusy();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(findOpen<BossLayer>()->refightButton());
                 j.tap("common.label.yes");
             },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_55_1.png").in(a<BossLayer>()));
                 j.waitFor<SceneLayer>();
                 BossLayer::enter();
                 j.waitFor<BossLayer>();
                 j.waitWhileBusy();
             },
         .answerLate = late<Packet_C2S_BossReactive>(Packet_S2C_BossVipReactive{BossResult::Done}),
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.server.count<Packet_C2S_BossInstance>(), 0); }},
        // The board closes for the reset of its boxes and opens again on the answer, but not in the arena.
        {.name = "DailyBoxesReset",
         .arrive = [](LateAnswers& j) { j.openDailyBoardWithEveryBox(); },
         .ask = [](LateAnswers& j) { j.tap("tower.label.reset"); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_c2s_DailyTask_Reset>(Packet_s2c_DailyTask_Reset{DailyResult::RET_DAILY_OK})},
        // Nor over the daily menu that the player opened in the same city once he gave up waiting.
        {.name = "DailyBoxesResetOverTheDailyMenu",
         .arrive = [](LateAnswers& j) { j.openDailyBoardWithEveryBox(); },
         .ask = [](LateAnswers& j) { j.tap("tower.label.reset"); },
         .goOn = [](LateAnswers& j) { j.openDailyMenu(); },
         .answerLate = late<Packet_c2s_DailyTask_Reset>(Packet_s2c_DailyTask_Reset{DailyResult::RET_DAILY_OK})},
        // Nor a second time over the board that the player has opened again from its giver.
        {.name = "DailyBoxesResetOverTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openDailyBoardWithEveryBox(); },
         .ask = [](LateAnswers& j) { j.tap("tower.label.reset"); },
         .goOn =
             [](LateAnswers& j) {
                 DailyTaskLayer::show();
                 j.waitFor<DailyTaskLayer>();
             },
         .answerLate = late<Packet_c2s_DailyTask_Reset>(Packet_s2c_DailyTask_Reset{DailyResult::RET_DAILY_OK})},
        // The daily task taken, or given up, from a board that the player closed and opened again: the board that
        // asked has closed, and the answer is told over the one opened since.
        {.name = "DailyTaskTakenOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::Offered); },
         .ask = [](LateAnswers& j) { j.tap(picture("UI/259.png").in(a<DailyTaskLayer>())); },
         .goOn = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::Offered, true); },
         .answerLate = late<Packet_c2s_DailyTask_Accept>(Packet_s2c_DailyTask_Accept{DailyResult::RET_DAILY_OK}),
         .heard =
             [](LateAnswers& j) {
                 EXPECT_EQ(dailyTaskData.status, DailyStatus::Accepted);
                 EXPECT_TRUE(j.tipped("dailytask.label.acceptSuc"));
             }},
        {.name = "DailyTaskGivenUpOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::Accepted); },
         .ask =
             [](LateAnswers& j) {
                 j.tap(picture("UI/308.png").in(a<DailyTaskLayer>()));
                 j.tap("common.label.ok");
             },
         .goOn = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::Accepted, true); },
         .answerLate = late<Packet_c2s_DailyTask_Cancel>(Packet_s2c_DailyTask_Cancel{DailyResult::RET_DAILY_OK}),
         .heard =
             [](LateAnswers& j) {
                 EXPECT_EQ(dailyTaskData.status, DailyStatus::Offered);
                 EXPECT_TRUE(j.tipped("dailytask.label.giveupSuc"));
             }},
        // A task bought on a board that the player closed and opened again: the purchase holds the player in no wait,
        // and its refusal is told when it comes, over the board opened since.
        {.name = "DailyTaskPurchaseOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::Offered); },
         .ask =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_3_1.png").in(a<DailyTaskLayer>()));
                 if (j.shows(text("common.label.yes"))) j.tap("common.label.yes");
             },
         .goOn = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::Offered, true); },
         .answerLate = late<Packet_c2s_DailyTask_BuyTimes>(Packet_s2c_DailyTask_BuyTimes{DailyResult::RET_DAILY_ERR_NO_GOLD}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.notEnoughGold")); }},
        // A claim answered once the player closed the board and opened it again: the boxes that it scored are booked
        // with their gains, which are told over the board opened since, the one that asked having closed.
        {.name = "DailyTaskClaimOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::TargetReached); },
         .ask = [](LateAnswers& j) { j.tap(picture(CLAIM).in(a<DailyTaskLayer>())); },
         .goOn = [](LateAnswers& j) { j.openDailyBoard(DailyStatus::TargetReached, true); },
         .answerLate = late<Packet_c2s_DailyTask_Submit>(
             Packet_s2c_DailyTask_Submit{DailyResult::RET_DAILY_OK, 4, 70, 9, 1, DailySubmit::Claim}),
         .heard = [](LateAnswers& j) { j.expectBoxesBooked(true); }},
        // A task refused to a board that the player closed and opened again: the board that asked has closed, and the
        // refusal is told over the one opened since, which stays as it was.
        {.name = "CityTaskRefusedOnTheBoardOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openCityBoard(); },
         .ask = [](LateAnswers& j) { j.tap(text("cityTask.label.accept").nth(0)); },
         .goOn = [](LateAnswers& j) { j.openCityBoard(true); },
         .answerLate = late<Packet_C2S_CityTask_Accept>(Packet_S2C_CityTask_Accept{CityTaskResult::RET_CITYTASK_ACCEPT_TO_MORE}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("cityTask.label.chaoguo")); }},
        // The same refused once the wait ran out on the board that asked: the player stays on the board, which tells
        // nothing of it.
        {.name = "CityTaskRefusedAfterTheWaitRanOut",
         .arrive = [](LateAnswers& j) { j.openCityBoard(); },
         .ask = [](LateAnswers& j) { j.tap(text("cityTask.label.accept").nth(0)); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_CityTask_Accept>(Packet_S2C_CityTask_Accept{CityTaskResult::RET_CITYTASK_ACCEPT_TO_MORE}),
         .askersTip = "cityTask.label.chaoguo"},
        // A hand-in granted after the board's wait gave up, once the player closed that board and opened it again:
        // its contribution is told over the board opened since.
        {.name = "CityTaskHandInOnTheBoardOpenedAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.openCityBoard();
                 if (!j.shows("cityTask.label.quickOver")) j.tap(text("cityTask.label.accept").nth(0));
                 j.settle();
                 const CityTask& task = *cityTaskAt(findCityTaskSlot(CityTaskStatus::Accepted).value_or(1));
                 j.server.push(Packet_S2C_CityTask_Finished{task.index, task.max_count});
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap("cityTask.label.complete"); },
         .goOn = [](LateAnswers& j) { j.openCityBoard(true); },
         .answerLate =
             late<Packet_C2S_CityTask_Commit>(Packet_S2C_CityTask_Commit{CityTaskResult::Ok, 500, 41}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped(commonText("CITY_TASK_8", 41))); }},
        // A quick finish refused after the board's wait gave up, once the player closed that board and opened it
        // again: the board that asked has closed, and the refusal is told over the one opened since.
        cityTaskQuickFinish("CityTaskQuickFinishRefusedOnTheBoardOpenedAgain",
                            Packet_S2C_CityTask_Accelerate{.result = CityTaskResult::RET_CITYTASK_NO_GOLD},
                            [](LateAnswers& j) { EXPECT_TRUE(j.tipped("gang.label.goldNotEnough")); }),
        // The same granted: its contribution is told.
        cityTaskQuickFinish("CityTaskQuickFinishOnTheBoardOpenedAgain",
                            Packet_S2C_CityTask_Accelerate{
                                .result = CityTaskResult::Ok, .money = 500, .gang_contris = 37, .cost = 20},
                            [](LateAnswers& j) { EXPECT_TRUE(j.tipped(commonText("CITY_TASK_8", 37))); }),
        // The number refused or verified is one that the form closed since held: the form opened again holds nothing
        // to correct, and stays open.
        realNameAnswered("RealNameRefused", 1, "fcm.label.IDerror"),
        realNameAnswered("RealNameVerified", 0, "fcm.label.authSuccess"),
        // The welfare hub's fund button closes the hub and asks for the list, whose answer opens the fund's screen.
        {.name = "GrowthFund",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers& j) { j.openFromWelfareHub("UI/515_1.png"); },
         .goOn =
             [](LateAnswers& j) {
                 GiftCodePanel::show();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_Fund_QueryInfos>(Packet_s2c_Fund_Infos{.fund = {{.fund_id = 1}}})},
        // The claim of the fund's last day closes the screen that claimed it, not the one opened again since; its tip
        // is the screen's own, so it is quiet once that screen has gone, while the claim is booked.
        fundsLastDay(
            "GrowthFundLastDay",
            [](LateAnswers& j) {
                j.tapClose(a<FundLayer>());
                j.waitUntilGone(a<FundLayer>());
                j.openFromWelfareHub("UI/515_1.png");
                j.waitFor<FundLayer>();
                j.settle();
            },
            [](LateAnswers&) { EXPECT_EQ(g_fund_reward_status, FundRewardStatus::Taken); }),
        // The same claim answered after the wait ran out while the player stayed on the fund: it is booked, and
        // neither closes the screen nor tips.
        fundsLastDay(
            "GrowthFundLastDayOnTheScreenThatStayed", [](LateAnswers&) {},
            [](LateAnswers&) { EXPECT_EQ(g_fund_reward_status, FundRewardStatus::Taken); }),
        {.name = "CostumeWornAfterItsPopupClosed",
         .arrive =
             [](LateAnswers& j) {
                 j.server.playerKind = sandbox::RoleKind::Veteran;
                 j.enterGame();
                 BaseLayer::show(Page::GeneralInfo);
                 j.tap(picture("UI/bag_costume_1.png"));
                 j.waitFor<FashionLayer>();
             },
         .ask = [](LateAnswers& j) { j.tap(text("common.text.use").in(a<FashionLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<FashionLayer>());
                 j.waitUntilGone(a<FashionLayer>());
             },
         .answerLate = late<Packet_C2S_Fashion_Wear>(Packet_S2C_FashionWearResult{FashionResult::Done}),
         .askersTip = "FASHION_0"},
        // Asked twice, the second time after the first wait ran out; the player stays in the city and opens a panel.
        {.name = "OnlineActivityBoxesAskedAgain",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask =
             [](LateAnswers& j) {
                 OnlineActivityLayer::ask();
                 j.advance(REPLY_TIMEOUT + 1);
                 OnlineActivityLayer::ask();
             },
         .goOn =
             [](LateAnswers& j) {
                 GiftCodePanel::show();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_OnlineActivityDetailInfo>(Packet_s2c_OnlineActivityDetailInfo{},
                                                                 Packet_s2c_OnlineActivityDetailInfo{})},
        // Ways in and lists asked for from the city, answered once the player gave up waiting and opened the daily menu
        // there: the city and the menu stay.
        overTheDailyMenu(
            "ArenaEntryOverTheDailyMenu", [](LateAnswers&) { ArenaLayer::enter(); },
            late<Packet_C2S_LoginArena>(Packet_S2C_LoginArenaResult{.info = {.ranking = 12}})),
        overTheDailyMenu(
            "TreasureHuntBoardOverTheDailyMenu", [](LateAnswers&) { HuntLayer::checkResource(); },
            late<Packet_C2S_FossickBaseInfo>(Packet_S2C_Fossick_Base_Info{.left_count = 40}), REPLY_TIMEOUT + 1,
            leftOnce<Packet_C2S_FossickExitNtf>()),
        overTheDailyMenu(
            "BirdHuntStateOverTheDailyMenu", [](LateAnswers&) { HuntBirdLayer::loadHuntBird(); },
            late<Packet_c2s_HuntBird_Query_Infos>(Packet_s2c_HuntBird_QueryInfos{.actLeftTime = 3600, .arrowCnt = 5}),
            21),
        overTheDailyMenu(
            "TopTenOverTheDailyMenu", [](LateAnswers&) { RankingLayer::ask(); },
            late<Packet_C2S_MapQueryTenRank>(Packet_s2c_MapQueryTenRankResult{{{.name = "Champion"}}})),
        overTheDailyMenu(
            "GangBossCallOverTheDailyMenu", [](LateAnswers&) { GangBossLayer::awaitInfo(); },
            late<Packet_C2S_GangBossInfo>(Packet_s2c_GangBossInfo{})),
        leftForTheArena(
            "OnlineActivityBoxes", [](LateAnswers&) { OnlineActivityLayer::ask(); },
            late<Packet_c2s_OnlineActivityDetailInfo>(Packet_s2c_OnlineActivityDetailInfo{})),
        leftForTheArena(
            "GoldEggs", [](LateAnswers&) { GoldEggLayer::ask(); },
            late<Packet_c2s_GoldEgg_QueryInfos>(Packet_s2c_GoldEgg_Infos{})),
        leftForTheArena(
            "GangBossCall", [](LateAnswers&) { GangBossLayer::awaitInfo(); },
            late<Packet_C2S_GangBossInfo>(Packet_s2c_GangBossInfo{})),
        leftForTheArena(
            "ShakeReward", [](LateAnswers&) { goTo(Destination::ShakeReward); },
            late<Packet_c2s_ShakeReward_QueryInfo>(Packet_s2c_ShakeReward_Infos{})),
        leftForTheArena(
            "Championship", [](LateAnswers&) { ChampionshipLayer::load(); },
            late<Packet_c2s_ChampionQueryChampionInfo>(Packet_S2C_ChampionQueryChampionInfo{})),
        // A pairing's fights, asked from the bracket reports, which the player closed to show the other match.
        {.name = "ChampionPairingFights",
         .arrive =
             [](LateAnswers& j) {
                 j.openChampionship();
                 j.tap(picture("UI/684_1.png"));
                 j.waitFor<BracketReports>();
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(text("battle.label.report").in(a<BracketReports>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_55_1.png").in(a<BracketReports>()));
                 j.waitUntilGone(a<BracketReports>());
                 j.tap(picture("UI/ui_7_171_1.png").in(a<ChampionshipLayer>()));
                 j.waitWhileBusy();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_ChampionQueryPromotionReport>(
             Packet_S2C_ChampionQueryPromotionReport{.atkIndex = 32, .tarIndex = 33})},
        // The player's own elimination fights, asked from the championship, which the player covered with its rules.
        {.name = "ChampionEliminationFights",
         .arrive =
             [](LateAnswers& j) {
                 j.openChampionship();
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(text("CHAMPIONSHIP_3").in(a<ChampionshipLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text("CHAMPIONSHIP_1").in(a<ChampionshipLayer>()));
                 j.waitFor<ChampionRuleDialog>();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_ChampionQueryEleminationReport>(Packet_S2C_ChampionQueryEleminationReport{})},
        // An application, answered once the player gave up waiting and covered the championship with its rules.
        {.name = "ChampionApply",
         .arrive =
             [](LateAnswers& j) {
                 j.server.playerKind = sandbox::RoleKind::Veteran;
                 sandbox::Championship& tournament = j.server.player().state<sandbox::Championship>();
                 tournament.applied = 0;
                 tournament.ownPlace = 0;
                 tournament.setStage(ChampionStage::Application);
                 j.openChampionship();
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(picture("UI/537.png").in(a<ChampionshipLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text("CHAMPIONSHIP_1").in(a<ChampionshipLayer>()));
                 j.waitFor<ChampionRuleDialog>();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_ChampionApply>(Packet_S2C_ChampionApply{ChampionResult::Done}),
         .askersTip = "CHAMPIONSHIP_6"},
        // A team upload, answered once the player has left the championship and opened it again: the popup that
        // uploaded has gone, and the upload is told on the championship.
        {.name = "ChampionUpload",
         .arrive = [](LateAnswers& j) { j.openUploadPopup(); },
         .ask = [](LateAnswers& j) { j.tap(text("CHAMPIONSHIP_10").in(a<UploadPopup>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<UploadPopup>());
                 j.waitUntilGone(a<UploadPopup>());
                 j.tap(picture("UI/ui_7_55_1.png").in(a<ChampionshipLayer>()));
                 j.waitUntilGone(a<ChampionshipLayer>());
                 j.settle();
                 j.openChampionshipFromTheCity();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_ChampionUpdate>(Packet_S2C_ChampionUpdate{ChampionAnswer::Done}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("CHAMPIONSHIP_7")); }},
        // A team upload, answered once the player has closed the popup and opened it again over the same championship:
        // the popup that uploaded has gone, so the upload is told.
        {.name = "ChampionUploadPopupReopened",
         .arrive = [](LateAnswers& j) { j.openUploadPopup(); },
         .ask = [](LateAnswers& j) { j.tap(text("CHAMPIONSHIP_10").in(a<UploadPopup>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<UploadPopup>());
                 j.waitUntilGone(a<UploadPopup>());
                 j.tap(text("CHAMPIONSHIP_2").in(a<ChampionshipLayer>()));
                 j.waitFor<UploadPopup>();
                 j.settle();
             },
         .answerLate = late<Packet_c2s_ChampionUpdate>(Packet_S2C_ChampionUpdate{ChampionAnswer::Done}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("CHAMPIONSHIP_7")); }},
        // A purchase from the score shop, answered once the player has closed the shop and opened it again: the shop
        // that asked has gone, so the purchase is told.
        scoreShopPurchase(
            "ChampionScoreShopPurchase",
            [](LateAnswers& j) {
                j.tapClose(a<ChampionScoreLayer>());
                j.waitUntilGone(a<ChampionScoreLayer>());
                j.tap(picture("UI/682_1.png"));
                j.waitFor<ChampionScoreLayer>();
                j.settle();
            },
            [](LateAnswers& j) { EXPECT_TRUE(j.tipped("recurite.exchange.success")); }, nullptr),
        // A challenge refused once the player has closed the hall and come back: the hall that asked alone tells it.
        {.name = "HallOfFameChallengeRefused",
         .arrive = [](LateAnswers& j) { j.openHallOfFame(); },
         .ask = [](LateAnswers& j) { j.tap(text("common.label.challenge").in(a<HallOfFameLayer>())); },
         .goOn = [](LateAnswers& j) { j.reopenHallOfFame(); },
         .answerLate = late<Packet_C2S_PkElite_Fight>(Packet_s2c_PkElite_Fight{.result = HallOfFameResult{7}}),
         .askersTip = "FAME_ERROR_7"},
        // The hall of fame's challenge and fight list, answered once the player has closed the hall and come back.
        {.name = "HallOfFameChallenge",
         .arrive = [](LateAnswers& j) { j.openHallOfFame(); },
         .ask = [](LateAnswers& j) { j.tap(text("common.label.challenge").in(a<HallOfFameLayer>())); },
         .goOn = [](LateAnswers& j) { j.reopenHallOfFame(); },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 const ReportID fight = sandbox::recordFight(j.server.player(), {.won = true});
                 late<Packet_C2S_PkElite_Fight>(Packet_s2c_PkElite_Fight{.result = HallOfFameResult::Ok,
                                                                         .report_id = fight})(j, ask, patience, goOn);
             }},
        // The week's elites, refused once the player has closed the celebrities panel and opened it again.
        {.name = "HallOfFameCelebritiesRefused",
         .arrive = [](LateAnswers& j) { j.openHallOfFame(); },
         .ask = [](LateAnswers& j) { j.tap(text("halloffame.celebrityThisWeek").in(a<HallOfFameLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_56_1.png").in(a<CelebrityPanel>()));
                 j.waitUntilGone(a<CelebrityPanel>());
                 j.tap(text("halloffame.celebrityThisWeek").in(a<HallOfFameLayer>()));
                 j.waitFor<CelebrityPanel>();
                 j.advance(REPLY_TIMEOUT + 1);
             },
         .answerLate =
             late<Packet_C2S_PkElite_QueryElites>(Packet_s2c_PkElite_QueryElites{.result = HallOfFameResult{3}}),
         .askersTip = "FAME_ERROR_3"},
        {.name = "HallOfFameFightList",
         .arrive = [](LateAnswers& j) { j.openHallOfFame(); },
         .ask = [](LateAnswers& j) { j.tap(text("boss.label.fightMethod").in(a<HallOfFameLayer>())); },
         .goOn = [](LateAnswers& j) { j.reopenHallOfFame(); },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 const EliteLadderInfo& ladder = *hallOfFame.ladder;
                 late<Packet_C2S_PkElite_QueryReport>(Packet_s2c_PkElite_QueryReport{
                     .result = HallOfFameResult::Ok, .level = ladder.level, .index = ladder.index})(j, ask, patience,
                                                                                                    goOn);
             }},
        // The treasure war's field lets the player in only after he gave up waiting for it.
        leftForTheArena(
            "TreasureWarField",
            [](LateAnswers&) {
                g_treasureWarInfo.emplace().state = WAR_READY;
                TreasureWarLayer::loadTreasureWar();
            },
            late<Packet_C2S_TreasureWarJoin>(
                Packet_S2C_TreasureWarJoinResult{{.snapshot = SingleFieldSnapshot{.state = WAR_READY}}}),
            leftOnce<Packet_C2S_TreasureWarExit>()),
        leftForTheArena(
            "CityWarField", [](LateAnswers&) { CityWarLayer::loadCityWar(WAR_CITY); },
            late<Packet_C2S_CityWarJoin>(Packet_S2C_CityWarJoinResult{0, CityWarSnapshot{.state = WAR_READY}}),
            leftOnce<Packet_C2S_CityWarExitNtf>()),
        leftForTheArena(
            "EscapeKillMap",
            [](LateAnswers& j) {
                EscapeKillLayer::loadEscape();
                j.tap("common.label.yes");
            },
            late<Packet_C2S_EscapeKillJoin>(
                Packet_S2C_EscapeKillJoinResult{.result = EscapeJoinResult::JOIN_OK, .scene_id = 1, .count_down = 60}),
            leftOnce<Packet_C2S_EscapeKillLeave>()),
        leftForTheArena(
            "IntruderMap", [](LateAnswers&) { IntruderLayer::loadIntruder(); },
            late<Packet_C2S_IntruderJoin>(
                Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::Joined, .field = IntruderField{}}),
            leftOnce<Packet_C2S_IntruderExit>()),
        // The same, asked for from the city, which the player leaves for the daily menu: the city's scene stays.
        {.name = "IntruderMapOverTheDailyMenu",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { IntruderLayer::loadIntruder(); },
         .goOn = [](LateAnswers& j) { j.openDailyMenu(); },
         .answerLate = late<Packet_C2S_IntruderJoin>(
             Packet_S2C_IntruderJoinResult{.result = IntruderJoinResult::Joined, .field = IntruderField{}}),
         .heard = leftOnce<Packet_C2S_IntruderExit>()},
        {.name = "TreasureWarRefused",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask =
             [](LateAnswers&) {
                 g_treasureWarInfo.emplace().state = WAR_READY;
                 TreasureWarLayer::loadTreasureWar();
             },
         .goOn = [](LateAnswers& j) { j.openDailyMenu(); },
         .answerLate = late<Packet_C2S_TreasureWarJoin>(Packet_S2C_TreasureWarJoinResult{{6}}),
         .askersTip = "castelet.join.tip2"},
        // The raft's boost and assassin, refused once the player has left the raft: the lobby hears nothing of them.
        raftRefusal<Packet_C2S_DriftWarBuyGrow>("DriftBoostRefused", "UI/ui_7_86_1.png",
                                                Packet_S2C_DriftWarBuyGrowResult{DriftResult::Refused, 0},
                                                "drift.label.jiliOver"),
        raftRefusal<Packet_C2S_DriftWarCallAssassin>("DriftAssassinRefused", "UI/ui_7_87_1.png",
                                                     Packet_S2C_DriftWarCallAssassinResult{DriftResult::Refused},
                                                     "drift.label.cannotcallFat"),
        // The stronghold's application, refused once the player has closed the world map for the city: it opens
        // nothing there, and its refusal is told there.
        {.name = "StrongholdApplicationRefused",
         .arrive = [](LateAnswers& j) { j.openWorldMapWithTheStrongholdFree(); },
         .ask =
             [](LateAnswers& j) {
                 j.tap(picture(fmt::format("Map/{}.png", g_worldConfig.at(GANG_CITY_MAP).iconID)));
                 j.tap("common.label.yes");
             },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_56_1.png").in(a<WorldMapLayer>()));
                 j.waitFor<SceneLayer>();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_WrestWarApply>(Packet_S2C_WrestWarApplyResult{1})},
        // A treasure's application, refused once the player has closed the guard's panel for the city: it opens
        // nothing there.
        {.name = "TreasureApplicationRefused",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 TreasureGuardLayer::show();
                 j.waitFor<TreasureGuardLayer>();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(text(commonText("treasure.label.treasure", 2)));
                 j.tap("treasureGuard.label.gongda");
             },
         .goOn = [](LateAnswers& j) { j.tapClose(a<TreasureGuardLayer>()); },
         .answerLate = late<Packet_C2S_TreasureWarApply>(Packet_S2C_TreasureWarApplyResult{7})},
        // A move asked for from an open map, whose floor the player enters again: it shows who is on it once more.
        {.name = "MoveFromAnOpenMap",
         .arrive = [](LateAnswers& j) { j.enterOpenMap(); },
         .ask = [](LateAnswers&) { WorldMapLayer::enterCity(FAR_CITY); },
         .goOn =
             [](LateAnswers& j) {
                 const Handle<Node> left(*findOpen<OpenInstanceLayer>());
                 OpenInstanceLayer::loadOpenInstance(1);
                 j.waitUntil([&] { return !left && findOpen<OpenInstanceLayer>(); });
                 j.settle();
             },
         .answerLate = late<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{.mapid = FAR_CITY}),
         .heard =
             [](LateAnswers& j) {
                 ASSERT_GT(j.server.count<Packet_C2S_MoveMap>(), 0);
                 EXPECT_EQ(j.server.last<Packet_C2S_MoveMap>().curmapid, FAR_CITY);
                 EXPECT_EQ(j.server.last<Packet_C2S_MoveMap>().mapid, OPEN_MAP);
                 const int asked = j.server.count<Packet_C2S_GetScenePlayers>();
                 j.push(Packet_S2C_MoveMapResult{.mapid = OPEN_MAP});
                 j.settle();
                 EXPECT_EQ(j.server.count<Packet_C2S_GetScenePlayers>(), asked + 1);
             }},
        // The next floor, asked for at its transport point by a floor that has been entered anew since.
        {.name = "TransportPointOfAnOpenFloor",
         .arrive = [](LateAnswers& j) { j.enterOpenMap(); },
         .ask = [](LateAnswers& j) { j.tap("battle.label.allowTransNextFloor"); },
         .patience = 20,
         .goOn =
             [](LateAnswers& j) {
                 ASSERT_EQ(j.server.count<Packet_C2S_MapEnterPortal>(), 1);
                 const Handle<Node> left(*findOpen<OpenInstanceLayer>());
                 OpenInstanceLayer::loadOpenInstance(1);
                 j.waitUntil([&] { return !left && findOpen<OpenInstanceLayer>(); });
                 j.settle();
             },
         .answerLate = late<Packet_C2S_MapEnterPortal>(Packet_S2C_MapEnterPortalResult{.layout_id = 2})},
        // The own base, asked for from the world map, which the player closed for the city: the city shows him and
        // those around him again.
        {.name = "AllianceBase",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 WorldMapLayer::loadWorldMap();
                 j.waitFor<WorldMapLayer>();
                 j.settle();
             },
         .ask = [](LateAnswers&) { AllianceLayer::loadAlliance(AlliEnterWay::FromWorldMap, OWN_ALLIANCE); },
         .goOn =
             [](LateAnswers& j) {
                 // The server has put him on the base already: the city that he goes back to hears nobody of its own.
                 j.record().map_id = ALLIANCE_ID_START + OWN_ALLIANCE;
                 j.tap(picture("UI/ui_7_56_1.png").in(a<WorldMapLayer>()));
                 j.waitFor<SceneLayer>();
                 j.settle();
             },
         .answerLate =
             late<Packet_c2s_AlliEnter>(Packet_s2c_AlliEnter{.result = AlliResult::Ok, .mapID = OWN_ALLIANCE}),
         .heard =
             [](LateAnswers& j) {
                 movedBackFrom(ALLIANCE_ID_START + OWN_ALLIANCE)(j);
                 j.settle();
                 EXPECT_TRUE(j.waitFor<SceneLayer>().ownAvatar());
             }},
        // The same, answered once the player gave up waiting and, still on the world map, was offered the war for the
        // stronghold there: the world map and its offer stay.
        {.name = "AllianceBaseOverTheStrongholdOffer",
         .arrive = [](LateAnswers& j) { j.openWorldMapWithTheStrongholdFree(); },
         .ask = [](LateAnswers&) { AllianceLayer::loadAlliance(AlliEnterWay::FromWorldMap, OWN_ALLIANCE); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture(fmt::format("Map/{}.png", g_worldConfig.at(GANG_CITY_MAP).iconID)));
                 j.waitFor("castelet.enter.tip3");
                 j.settle();
             },
         .answerLate =
             late<Packet_c2s_AlliEnter>(Packet_s2c_AlliEnter{.result = AlliResult::Ok, .mapID = OWN_ALLIANCE}),
         .heard = movedBackFrom(ALLIANCE_ID_START + OWN_ALLIANCE)},
        leftForTheArena(
            "MoveToAnotherCity", [](LateAnswers&) { WorldMapLayer::enterCity(FAR_CITY); },
            late<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{.mapid = FAR_CITY}), movedBackFrom(FAR_CITY)),
        // A move refused once the player has left the city that asked: he is told of it where he is.
        leftForTheArena(
            "MoveRefusedLeftForTheArena", [](LateAnswers&) { WorldMapLayer::enterCity(FAR_CITY); },
            late<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{.mapid = FAR_CITY, .result = MoveMapResult::Refused}),
            [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.moveMapFailed")); }),
        // The same, refused over the daily menu of the city that asked, which stays: nothing is told there.
        {.name = "MoveRefusedOverTheDailyMenu",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { WorldMapLayer::enterCity(FAR_CITY); },
         .goOn = [](LateAnswers& j) { j.openDailyMenu(); },
         .answerLate =
             late<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{.mapid = FAR_CITY, .result = MoveMapResult::Refused}),
         .askersTip = "common.label.moveMapFailed"},
        // The same, answered once the player gave up waiting and opened the daily menu in the city: he stays there.
        overTheDailyMenu(
            "MoveToAnotherCityOverTheDailyMenu", [](LateAnswers&) { WorldMapLayer::enterCity(FAR_CITY); },
            late<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{.mapid = FAR_CITY}), REPLY_TIMEOUT + 1,
            movedBackFrom(FAR_CITY)),
        // The same, left for the tower: once the server has him back in the city, the floor takes him in again.
        {.name = "MoveLeftForTheTower",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { WorldMapLayer::enterCity(FAR_CITY); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
                 j.tap(picture("UI/298.png"));
                 j.waitFor<TowerLayer>();
                 j.advance(1);
             },
         .answerLate = late<Packet_C2S_MoveMap>(Packet_S2C_MoveMapResult{.mapid = FAR_CITY}),
         .heard =
             [](LateAnswers& j) {
                 movedBackFrom(FAR_CITY)(j);
                 const int entries = j.server.count<Packet_C2S_TowerFloorEnter>();
                 j.push(Packet_S2C_MoveMapResult{.mapid = MAIN_CITY_MAP});
                 j.settle();
                 ASSERT_EQ(j.server.count<Packet_C2S_TowerFloorEnter>(), entries + 1);
                 EXPECT_EQ(j.server.last<Packet_C2S_TowerFloorEnter>().floor_id, g_towerInfo->floor_id);
             }},
        // The board, the river's lobby and the ladder take the player in only after he gave up waiting.
        leftForTheArena(
            "TravelBoardEntry", [](LateAnswers&) { TravelLayer::loadTravel(); },
            late<Packet_C2S_EnterTravel>(Packet_S2C_Travel_Enter{TravelResult::Ok},
                                         Packet_S2C_Travel_GetTravelInfo{.info = {.current_grid_id = 1}}),
            leftOnce<Packet_C2S_ExitTravel>()),
        leftForTheArena(
            "DriftLobby", [](LateAnswers&) { DriftWarLayer::enter(); }, answerDriftEntry,
            leftOnce<Packet_C2S_DriftWarExitNtf>()),
        // Another river picked in the lobby, answered once the player gave up waiting and went back to the city: the
        // lobby does not come back over it, and the server hears that the player left it.
        {.name = "DriftRiverPicked",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openDailyMenu();
                 j.tap(picture("UI/296.png").in(a<DailyLayer>()));
                 j.waitFor<DriftWarLayer>();
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(text(g_drift->courses.at(1).xmlName).in(a<DriftWarLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text("common.label.exit").in(a<DriftWarLayer>()));
                 j.settle();
             },
         .answerLate = answerDriftEntry,
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.server.count<Packet_C2S_DriftWarExitNtf>(), 2); }},
        // Leaving, answered once the player has closed the window that asked and gone to the arena: the role is out,
        // and neither the city, the world map nor the alliance choice opens there.
        {.name = "AllianceLeft",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 g_leadHero.iGangId = 0;
                 AllianceTaskLayer::show();
                 j.waitFor<AllianceTaskLayer>();
                 j.waitWhileBusy();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap("gang.label.quite");
                 j.tap("common.text.yes");
             },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_c2s_AlliExit>(Packet_s2c_AlliExit{AlliResult::Ok, 40})},
        // The alliance window's rewards, answered once the player closed it and opened it again: the window opened
        // since tells of none, and its commission stays to be taken as its own query said.
        {.name = "AllianceCommission",
         .arrive = [](LateAnswers& j) { j.openAllianceTasks(AllianceTaskLayer::Tab::Material); },
         .ask = [](LateAnswers& j) { j.tap("alliance.label.commisionReward"); },
         .goOn = [](LateAnswers& j) { j.openAllianceTasks(AllianceTaskLayer::Tab::Material, true); },
         .answerLate = late<Packet_c2s_AlliGetMaterialReward>(Packet_s2c_AlliGetMaterialReward{AlliResult::Ok}),
         .askersTip = "common.label.getSuccessed",
         .heard =
             [](LateAnswers& j) {
                 j.tap("alliance.label.commisionReward");
                 EXPECT_EQ(j.server.count<Packet_c2s_AlliGetMaterialReward>(), 2);
             }},
        {.name = "AllianceTaskReward",
         .arrive = [](LateAnswers& j) { j.openAllianceTasks(AllianceTaskLayer::Tab::Tasks); },
         .ask = [](LateAnswers& j) { j.tap(text("alliance.label.receive").nth(0)); },
         .goOn = [](LateAnswers& j) { j.openAllianceTasks(AllianceTaskLayer::Tab::Tasks, true); },
         .answerLate = late<Packet_c2s_AlliGetReward>(Packet_s2c_AlliGetReward{AlliResult::Ok}),
         .askersTip = "common.label.getSuccessed"},
        {.name = "GangLeft",
         .arrive = [](LateAnswers& j) { j.openGangMembersOutsideAlliances(); },
         .ask =
             [](LateAnswers& j) {
                 j.tap("gang.label.exitgang");
                 j.tap("common.label.ok");
             },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_gangExit>(Packet_S2C_GangExitResult{{GangResult::GANG_OK}})},
        // A founding, answered once the player gave up waiting and went to the arena: he is chairman, and neither
        // the window nor its tip comes back there.
        {.name = "GangFounded",
         .arrive = [](LateAnswers& j) { j.openGangCreation(); },
         .ask = [](LateAnswers& j) { j.tap("common.label.ok"); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_CreateGang>(Packet_S2C_Gang_Create{GangResult::GANG_OK, 90001})},
        // The founding is answered at once and the window closes for the reload, but the new list comes only once the
        // player has gone to the arena: the window does not come back there.
        {.name = "GangReloadAfterFounding",
         .arrive = [](LateAnswers& j) { j.openGangCreation(); },
         .ask = [](LateAnswers& j) { j.tap("common.label.ok"); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_c2s_GetGangListAll>(Packet_S2C_Gang_Seg_GangInfos{})},
        {.name = "GangApplied",
         .arrive =
             [](LateAnswers& j) {
                 j.enterGame();
                 GangLayer::show();
                 j.waitFor<GangLayer>();
                 j.waitWhileBusy();
             },
         .ask = [](LateAnswers& j) { j.tap("gang.label.apply"); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_GangApply>(Packet_S2C_Gang_Apply{GangResult::GANG_OK})},
        // Every applicant accepted, answered once the chairman closed the window and opened its members again: no
        // applicant panel comes up there unasked.
        {.name = "GangApplicantsAllAccepted",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openGangMembers();
                 j.tap("gang.label.applyList");
                 j.waitFor<ApplyListPannel>();
                 j.waitWhileBusy();
             },
         .ask = [](LateAnswers& j) { j.tap(text("gang.label.passAll").in(a<ApplyListPannel>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<ApplyListPannel>());
                 closeScreen<GangLayer>();
                 j.openGangMembers();
             },
         .answerLate = late<Packet_C2S_gangApplyAgreeAll>(Packet_S2C_GangAgreeAll{{GangResult::GANG_OK}})},
        // The applicants, answered once the chairman gave up waiting and looked at a member's card on the same tab: no
        // applicant panel comes up over the card.
        {.name = "GangApplicantsOverAMembersCard",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openGangMembers();
             },
         .ask = [](LateAnswers& j) { j.tap("gang.label.applyList"); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text(AllGangMembers->at(1).name).in(a<GangMembersPage>()));
                 j.waitFor<PlayerNameCard>();
             },
         .answerLate = late<Packet_c2s_GangApplyMembers>(
             Packet_S2C_Gang_Seg_ApplyerInfos{{.rows = {{.lCharacId = 9001, .sName = "Ann", .iLevel = 40}}}})},
        // The donation records, answered once the member gave up waiting and opened the money donation on the same tab:
        // no records panel comes up over the donation.
        {.name = "GangRecordsOverADonation",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 GangLayer::show(GangTab::TAG_KEJI);
                 j.waitFor<GangTechnologyPage>();
                 j.waitWhileBusy();
             },
         .ask = [](LateAnswers& j) { j.tap("gang.label.contriInfo"); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text("GANG_57_1").in(a<GangTechnologyPage>()));
                 j.waitFor<MoneyContriPannel>();
             },
         .answerLate = late<Packet_c2s_GetGangContriInfos>(
             Packet_S2C_Gang_Records{{.rows = {{.name = "Ann", .contri_value = 300, .contri_type = 1}}}})},
        leftForTheArena(
            "EstateVisit", [](LateAnswers&) { EstateLayer::visit(VISITED); },
            late<Packet_C2S_VisitEstate>(Packet_S2C_VisitResult{.result = VisitResult::Granted, .charac_id = VISITED})),
        // Every applicant answered at once from a list that was closed and opened again since.
        {.name = "ApplicantsAllAgreed",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openApplicants();
             },
         .ask = [](LateAnswers& j) { j.tap("friend.label.allAgree"); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<FriendNoticeLayer>());
                 j.waitUntilGone(a<FriendNoticeLayer>());
                 j.openApplicants();
             },
         .answerLate = late<Packet_C2S_Friend_Agree_ALL>(Packet_S2C_Friends_AgreeAll{})},
        // Every applicant answered at once, answered once the wait ran out on the list that asked: it stays open.
        {.name = "ApplicantsAllAgreedAfterTheWaitRanOut",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openApplicants();
             },
         .ask = [](LateAnswers& j) { j.tap("friend.label.allAgree"); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_Friend_Agree_ALL>(Packet_S2C_Friends_AgreeAll{})},
        // The look at another player asked from the friends, who were closed and opened again since.
        friendsLook("AnotherPlayersHeroes",
                    [](LateAnswers& j) {
                        j.tapClose(a<FriendLayer>());
                        j.waitUntilGone(a<FriendLayer>());
                        j.openFriends();
                    }),
        // The same, answered once the wait ran out on the friends that asked: they stay, with no heroes over them.
        friendsLook("AnotherPlayersHeroesAfterTheWaitRanOut", [](LateAnswers& j) { j.settle(); }),
        // The seat's panel closes as it sends; the board that it stood on is left for the city.
        {.name = "TravelSeatSeizure",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
                 j.tap(picture("UI/469_1.png").in(a<DailyLayer>()));
                 TravelLayer& board = j.waitFor<TravelLayer>();
                 j.waitWhileBusy();
                 j.advance(1);
                 j.tap(board.forcedMoveButton());
                 j.tap(j.waitFor<TravelForcedMove>().numberButton(3));
                 j.advance(0.2);
                 j.waitWhileBusy();
                 j.advance(2.2);
                 j.waitWhileBusy();
                 j.advance(0.5);
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(*j.waitFor<TravelMeditationLayer>().actionButton());
                 j.tap("common.label.ok");
             },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/ui_7_55_1.png").in(a<TravelLayer>()));
                 j.waitWhileBusy();
                 j.waitFor<SceneLayer>();
                 j.settle();
             },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 // A fight that the sandbox keeps, so that it could be played.
                 const ReportID fight = sandbox::recordFight(j.server.player(), {.won = true});
                 late<Packet_C2S_Travel_Meditation>(Packet_S2C_Travel_Meditation{
                     .result = TravelResult::Ok, .fight_result = 1, .fight_report = fight})(j, ask, patience, goOn);
             }},
        // A seat still guarded, said once the wait ran out on the board that the seat's panel closed over.
        {.name = "TravelSeatGuardedAfterTheWaitRanOut",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openTravelBoard();
                 j.moveOnTheBoard(3);
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(*j.waitFor<TravelMeditationLayer>().actionButton());
                 j.tap("common.label.ok");
             },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_Travel_Meditation>(
             Packet_S2C_Travel_Meditation{.result = TravelResult::SeatNotFree, .fight_result = -1}),
         .askersTip = "TRAVEL_82"},
        // A build that lands the blacksmith on the level that opens a produce level, answered once the player has
        // closed the page: the level is booked and told, as the answer to a page that has gone.
        {.name = "BlacksmithBuildOpeningALevel",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 const EstateShopProgress nearlyTen{9, g_blacksmithshop->upgrade_level.at(9).exp - 1};
                 auto& estate = j.server.player().state<sandbox::EstateRecord>();
                 estate.blacksmithShop_lvl = nearlyTen.level;
                 estate.blacksmithShop_exp = nearlyTen.exp;
                 EstateInfo.blacksmithShop = nearlyTen;
                 BaseLayer::show(Page::Blacksmith);
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(text("blacksmithshop.text.build").nth(0)); },
         .goOn = [](LateAnswers& j) { j.tapClose(); },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 // The first recipe of the first produce level, whose goods are in the veteran's bag.
                 const int recipe = g_blacksmithshop->produce_level.at(20).item.at(1);
                 j.answerAfterThePlayerWentOn<Packet_C2S_BuildItem>(
                     [&] { ask(j); }, patience, [&] { goOn(j); },
                     Packet_S2C_BuildItemResult{.new_item_id = 990001, .new_model_id = recipe});
             },
         .heard =
             [](LateAnswers& j) {
                 EXPECT_EQ(EstateInfo.blacksmithShop.level, 10);
                 EXPECT_TRUE(j.tipped(commonText("workshop.can.buildNextlevel", 35)));
             }},
        // A workshop level bought for gold that opens the next grade, answered once the player has closed the page: the
        // level and the gold are booked and told, as the answer to a page that has gone.
        {.name = "WorkshopLevelBoughtForGold",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.server.player().state<sandbox::EstateRecord>().workshop_lvl = 9;
                 EstateInfo.workshop = {.level = 9};
                 BaseLayer::show(Page::Workshop);
                 j.settle();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(picture("UI/forge_levelup_1.png"));
                 j.tap("common.label.yes");
             },
         .goOn = [](LateAnswers& j) { j.tapClose(); },
         .answerLate = late<Packet_c2s_EstateBuildingLevelupByGold>(
             Packet_s2c_EstateBuildingLevelupByGold{BuildingLevelupResult::ESTATE_OK, EstateBuilding::Workshop, 77}),
         .heard =
             [](LateAnswers& j) {
                 EXPECT_EQ(EstateInfo.workshop.level, 10);
                 EXPECT_EQ(g_leadHero.golds, 77);
                 EXPECT_TRUE(j.tipped(commonText("workshop.can.produceNextlevel", 35)));
                 EXPECT_TRUE(j.tipped("REEL_19"));
             }},
        // The smith's composite, answered once the player has closed the smith and opened him again: the new
        // screen's bench stays as it was, and no popup of the made item opens over it.
        {.name = "SmithsComposite",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 EquipCompositeLayer::show();
                 j.settle();
                 j.tap(g_equipComposite->layer.at(2).name);
                 j.tap(g_items.at(ORANGE_SWORD).itemName);
                 for (const int material : {PURPLE_SWORD, ORE, BOSS_GOOD})
                     j.doubleTap(picture(g_items.at(material).iconPath()).in(a<ItemPager>()));
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(picture("UI/262.png")); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose();
                 EquipCompositeLayer::show();
                 j.settle();
             },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 const auto worn =
                     std::ranges::find_if(allEquipments, [](const ItemInstance& item) { return item.isWorn(); });
                 ASSERT_NE(worn, allEquipments.end());
                 j.answerAfterThePlayerWentOn<Packet_C2S_EquipComposite>(
                     [&] { ask(j); }, patience, [&] { goOn(j); },
                     Packet_S2C_EquipCompositeResult{.new_item_id = worn->id});
             }},
        // The book house's door, asked from a lobby that the player left and came back to: no dive opens over it.
        bookHouseEntry("BookHouseEntry",
                       [](LateAnswers& j) {
                           j.tap(picture("UI/ui_7_56_1.png").in(a<BookshouseLayer>()));
                           j.waitFor<SceneLayer>();
                           j.openBookHouse();
                       }),
        // The same door answered once the wait ran out on the lobby that asked: the player stays on the lobby.
        bookHouseEntry("BookHouseEntryAfterTheWaitRanOut", [](LateAnswers& j) { j.settle(); }),
        // The dive's entry, answered once the player has given the dive up: nobody comes onto the house behind the
        // result panel, and no time runs there.
        bookHouseDive(
            "BookHouseDiveEntry",
            [](LateAnswers& j) {
                const DiveBookshouseLayer& dive = *findOpen<DiveBookshouseLayer>();
                j.tap(dive.menuToggle());
                j.advance(0.4);
                j.tap(dive.closeControl());
                j.tap("common.label.ok");
                j.waitFor<DiveResultPanel>();
            },
            [](LateAnswers&) {
                const DiveBookshouseLayer& dive = *findOpen<DiveBookshouseLayer>();
                EXPECT_EQ(dive.ownAvatar(), nullptr);
                EXPECT_TRUE(dive.guardians().empty());
                EXPECT_FALSE(dive.totalTime().isVisible());
            }),
        // A book's exchange refused once the player has closed the exchange window: the lobby tells nothing.
        {.name = "BookExchangeRefusedAfterTheWindowClosed",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openBookHouse();
                 j.tap("bookshouse.label.exchange");
                 j.waitFor<ExchangedBooksLayer>();
             },
         .ask = [](LateAnswers& j) { j.tap(j.waitFor<ExchangedBooksLayer>().exchangeButton()); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<ExchangedBooksLayer>());
                 j.waitUntilGone(a<ExchangedBooksLayer>());
             },
         .answerLate = late<Packet_c2s_BooksHouse_ExchangeBook>(
             Packet_s2c_BooksHouse_ExchangeBook{BookExchangeResult::NotEnoughResources, 0}),
         .askersTip = "bookshouse.label.resNotEnough"},
        // A hang-up's start refused once the player has closed its panel and opened another: that one tells nothing.
        {.name = "BookHouseHangupStartRefused",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openHangupPanel();
             },
         .ask = [](LateAnswers& j) { j.tap(findOpen<AutoDiveBookshouseLayer>()->startButton()); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<AutoDiveBookshouseLayer>());
                 j.waitUntilGone(a<AutoDiveBookshouseLayer>());
                 j.tap(findOpen<BookshouseLayer>()->autoDiveButton());
                 j.waitFor<AutoDiveBookshouseLayer>();
             },
         .answerLate = late<Packet_c2s_BooksHouse_HangupStart>(
             Packet_s2c_BooksHouse_HangupStartRes{HangupStartResult::NotEnoughGold, 2}),
         .askersTip = "common.label.notEnoughGold"},
        // A challenge fought, and one refused, answered once the player has left the arena and gone in again: the
        // arena he is in plays no fight and tells nothing.
        {.name = "ArenaChallengeOnTheArenaEnteredAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.enterArena();
             },
         .ask = [](LateAnswers& j) { j.challengeInArena(RIVAL_ABOVE); },
         .goOn = [](LateAnswers& j) { j.reopenArena(); },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 const ReportID fight = sandbox::recordFight(j.server.player(), {.won = true});
                 late<Packet_C2S_ArenaPK>(Packet_S2C_ArenaPKResult{.cd_id = CD_ARENA_CHALLENGE,
                                                                   .cd_time = 600,
                                                                   .pk_position = RIVAL_ABOVE,
                                                                   .result = ATTACKER_WON,
                                                                   .report_id = fight,
                                                                   .prestige = 60})(j, ask, patience, goOn);
             },
         .askersTip = "common.label.getReward"},
        {.name = "ArenaChallengeRefusedOnTheArenaEnteredAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.enterArena();
             },
         .ask = [](LateAnswers& j) { j.challengeInArena(RIVAL_ABOVE); },
         .goOn = [](LateAnswers& j) { j.reopenArena(); },
         .answerLate = late<Packet_C2S_ArenaPK>(Packet_S2C_ArenaPKResult{.op_result = ArenaPKResult::CoolingDown}),
         .askersTip = "battle.label.arenaCDing"},
        // A challenge bought in an arena that the player left and went into again: that one tells nothing.
        {.name = "ArenaPurchaseOnTheArenaEnteredAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.enterArena();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(text("common.label.buy").in(a<ArenaLayer>()));
                 j.tap("common.label.yes");
             },
         .goOn = [](LateAnswers& j) { j.reopenArena(); },
         .answerLate =
             late<Packet_C2S_BuyChallengeCount>(Packet_S2C_BuyChallengeCountResult{ArenaBuyResult::Bought, 100}),
         .askersTip = "common.label.buySuccessed"},
        // A cooldown's clearing, asked from an arena that the player left and went into again: its refusal or its
        // clearing is told there, the arena that asked having closed.
        arenaCooldownClear(
            "ArenaCooldownClearOnTheArenaEnteredAgain", [](LateAnswers& j) { j.reopenArena(); },
            ClearCDResult::Failed, [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.clearCDFailed")); }),
        arenaCooldownClear(
            "ArenaCooldownClearedOnTheArenaEnteredAgain", [](LateAnswers& j) { j.reopenArena(); },
            ClearCDResult::Cleared, [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.clearCDSuccessed")); }),
        // A cooldown's clearing, answered once the wait ran out on the arena that asked: it tells nothing there.
        arenaCooldownClear(
            "ArenaCooldownClearAfterTheWaitRanOut", [](LateAnswers& j) { j.settle(); }, ClearCDResult::Failed,
            [](LateAnswers& j) { EXPECT_FALSE(j.tipped("common.label.clearCDFailed")); }),
        // The arena shop's exchange, asked from a shop that the player closed and opened again: that one tells nothing.
        {.name = "ArenaShopExchange",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.enterArena();
                 j.openArenaShop();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(*findOpen<ArenaExchangeLayer>()->exchangeButton(g_prestExchange->at(1).item_id));
                 j.tap(text("shake.label.exchange").in(a<ArenaExchangePopup>()));
                 j.tap("common.label.yes");
             },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<ArenaExchangeLayer>());
                 j.waitUntilGone(a<ArenaExchangeLayer>());
                 j.openArenaShop();
             },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 late<Packet_C2S_ExchangePrestige>(
                     Packet_S2C_ExchangePrestige{.result = PrestigeExchangeResult::Exchanged,
                                                 .model_id = g_prestExchange->at(1).item_id,
                                                 .number = 4})(j, ask, patience, goOn);
             },
         .askersTip = "RESULT_4436_9"},
        // A stone merge, answered once the player has closed its popup and opened the one of another stone: that one
        // stays open.
        {.name = "StoneMerge",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 SubSkillLayer::show(FIRST_ROLE_HERO_ID, 600291);
                 j.waitFor<SubSkillLayer>();
                 SkillStoneLevelUpLayer::show(602);
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap("estate.level.up"); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<SkillStoneLevelUpLayer>());
                 SkillStoneLevelUpLayer::show(2);
                 j.settle();
             },
         .answerLate =
             late<Packet_c2s_SubSkillScrollLevelup>(Packet_s2c_SubSkillScrollLevelup{.result = SubSkillResult::Done})},
        // A draw of money refused for its cooldown, answered once the player has left the estate and come back: the
        // estate entered since offers no clearing unasked.
        {.name = "DrawRefusedForItsCooldown",
         .arrive = [](LateAnswers& j) { j.enterOwnEstateWithItsDrawCooling(); },
         .ask = [](LateAnswers& j) { j.tap(picture("Effect/1320056")); },
         .goOn =
             [](LateAnswers& j) {
                 EstateLayer::exitEstate();
                 j.waitUntilGone(a<SelfEstateLayer>());
                 j.waitFor<SceneLayer>();
                 j.settle();
                 EstateLayer::show();
                 j.waitFor<SelfEstateLayer>();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_GetEstateReward>(
             Packet_S2C_GetEstateRewardResult{.result = EstateResult::ESTATE_ERR_GET_REWARD_CDTIME})},
        // The same answered once the player has visited an estate and come home: the own estate drawn again offers
        // nothing.
        {.name = "DrawRefusedForItsCooldownAfterAVisit",
         .arrive = [](LateAnswers& j) { j.enterOwnEstateWithItsDrawCooling(); },
         .ask = [](LateAnswers& j) { j.tap(picture("Effect/1320056")); },
         .goOn =
             [](LateAnswers& j) {
                 EstateLayer::visit(sandbox::otherPlayers(j.edition)[sandbox::ESTATE_HOSTS[0]].charac_id);
                 j.waitFor<OtherEstateLayer>();
                 j.settle();
                 j.tap(picture("UI/134.png"));
                 j.waitFor<SelfEstateLayer>();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_GetEstateReward>(
             Packet_S2C_GetEstateRewardResult{.result = EstateResult::ESTATE_ERR_GET_REWARD_CDTIME})},
        // The same answered once the player gave up waiting and went into the hall: no offer to clear comes over it.
        drawAnsweredOverTheHall("DrawRefusedForItsCooldownOverTheHall",
                                Packet_S2C_GetEstateRewardResult{.result = EstateResult::ESTATE_ERR_GET_REWARD_CDTIME}),
        // A draw granted, or refused for want of draws, the same way: the money is booked, and no tip of it comes
        // over the hall.
        drawAnsweredOverTheHall(
            "DrawGrantedOverTheHall",
            Packet_S2C_GetEstateRewardResult{
                .result = EstateResult::ESTATE_OK, .reward_money = 500, .cd_id = CD_ESTATE_HALL, .cd_time = 60},
            "tip.got.panchan"),
        drawAnsweredOverTheHall("DrawRefusedForWantOfDrawsOverTheHall",
                                Packet_S2C_GetEstateRewardResult{.result = EstateResult::ESTATE_ERR_GET_REWARD_NO_TIMES},
                                "estate.draw.over"),
        // Litter cleared, and a booth driven out, once the wait ran out on the own estate's grounds: the money and the
        // rewards are booked and told to nobody.
        ownBoothAnswered<Packet_c2s_EstateBoothClean>(
            "LitterClearedAfterTheWaitRanOut", "Effect/1320091_2", "estate.label.clean", false,
            Packet_s2c_EstateBoothClean{EstateResult::ESTATE_OK, 4321}, [] { return std::string("4321"); }),
        ownBoothAnswered<Packet_c2s_EstateBoothForceRemove>("BoothDrivenOutAfterTheWaitRanOut", "Effect/1320088",
                                                            "estate.label.boothForce", true,
                                                            Packet_s2c_EstateBoothForceRemove{EstateResult::ESTATE_OK, 1},
                                                            [] { return commonText("common.label.getReward"); }),
        // The same once the player has left the estate and come back: the grounds that asked have closed, and the
        // gains are told over the ones entered since.
        ownBoothAnswered<Packet_c2s_EstateBoothClean>(
            "LitterClearedOnceTheEstateWasLeft", "Effect/1320091_2", "estate.label.clean", false,
            Packet_s2c_EstateBoothClean{EstateResult::ESTATE_OK, 4321}, [] { return std::string("4321"); }, true),
        ownBoothAnswered<Packet_c2s_EstateBoothForceRemove>(
            "BoothDrivenOutOnceTheEstateWasLeft", "Effect/1320088", "estate.label.boothForce", true,
            Packet_s2c_EstateBoothForceRemove{EstateResult::ESTATE_OK, 1}, [] { return commonText("common.label.getReward"); },
            true),
        // A booth set up from the booths' window of a visited estate, answered once the window was closed and opened
        // again.
        {.name = "BoothSetUp",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openBoothsOfAFriend();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(text("estate.booth.text").in(a<ManageLayer>()));
                 j.tap("common.label.yes");
             },
         .goOn = [](LateAnswers& j) { j.reopen<ManageLayer>("UI/131.png"); },
         .answerLate = late<Packet_c2s_EstateBoothCreate>(
             Packet_s2c_EstateBoothCreate{EstateResult::ESTATE_OK, 1, 100, "Host", 3600, 0})},
        // A visit refused, answered once the wait ran out on the city: no tip comes over it.
        {.name = "EstateVisitRefusedAfterTheWaitRanOut",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { EstateLayer::visit(VISITED); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_VisitEstate>(Packet_S2C_VisitResult{.result = VisitResult::Closed}),
         .askersTip = "target.estate.closed"},
        // Another estate's visit, answered once the wait ran out in the estate visited: that estate stays the one
        // shown, with its bag and booths.
        {.name = "EstateVisitOverTheEstateVisited",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.visitEstateOf(0);
             },
         .ask = [](LateAnswers& j) { EstateLayer::visit(j.estateHost(1)); },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate = late<Packet_C2S_VisitEstate>(
             Packet_S2C_VisitResult{.result = VisitResult::Granted, .charac_id = VISITED, .hallLvl = 1}),
         .heard =
             [](LateAnswers& j) {
                 ASSERT_TRUE(estateVisits.visited);
                 EXPECT_EQ(estateVisits.visited->owner(), j.estateHost(0));
                 EXPECT_EQ(j.server.count<Packet_C2S_VisitWorkshopFinished>(), 1) << "only the estate shown's";
             }},
        // A theft refused, answered once the wait ran out in the estate visited: no tip comes over it.
        theftOnAVisit(
            "FilchRefusedAfterTheWaitRanOut", [](LateAnswers& j) { j.settle(); },
            late<Packet_C2S_FilchResource>(Packet_S2C_FilchResourceResult{.result = FilchResult::RET_FILCH_FAILED}),
            "estate.label.flichCD"),
        // A theft that the guard fought, answered once the player went home and visited the same estate again: the
        // fight is booked, and does not play over the new visit.
        theftOnAVisit(
            "GuardFightOverTheEstateVisitedAgain",
            [](LateAnswers& j) {
                j.tap(picture("UI/134.png"));
                j.waitFor<SelfEstateLayer>();
                j.settle();
                j.visitEstateOf(0);
            },
            answerGuardFight, nullptr, [](LateAnswers&) { EXPECT_TRUE(estateVisits.guardFight); }),
        // The gang's open map asks for the bosses' panel; its corner leads back to the gang's city.
        {.name = "GangMapBossPanel",
         .arrive = [](LateAnswers& j) { j.enterGangMap(); },
         .ask = [](LateAnswers& j) { j.tap(containing("BOSS")); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(picture("UI/008.png"));
                 j.waitUntil([] { return !findOpen<OpenInstanceLayer>(); }, 30);
                 j.settle();
             },
         .answerLate = late<Packet_C2S_GangBossInfo>(Packet_s2c_GangBossInfo{.used_times = 1})},
        // The summons of the full boss, answered once the player has closed the bosses' panel and opened it again.
        {.name = "GangBossSummons",
         .arrive =
             [](LateAnswers& j) {
                 j.enterGangMap();
                 j.openBossPanel();
             },
         .ask = [](LateAnswers& j) { j.tap(text("callboss.label.call").in(a<CallBossLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<CallBossLayer>());
                 j.waitUntilGone(a<CallBossLayer>());
                 j.openBossPanel();
             },
         .answerLate = late<Packet_c2s_GangBossCall>(Packet_s2c_GangBossCall{{GangResult::GANG_OK}})},
        // A heart method's advance, answered once the player has closed its popup and opened another: that one stays.
        {.name = "HeartMethodAdvance",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.tapMenu(MenuSlot::HeartMethod);
                 j.settle();
                 j.tap(picture("UI/ui_7_124_1.png"));
                 j.waitFor<XinfaAdvanceLayer>();
                 j.settle();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(text("xinfa.label.advance").in(a<XinfaAdvanceLayer>()));
                 j.tap("common.label.yes");
             },
         .goOn = [](LateAnswers& j) { j.reopen<XinfaAdvanceLayer>("UI/ui_7_124_1.png"); },
         .answerLate = late<Packet_c2s_XinFa_Upgrade>(
             Packet_s2c_XinFa_Upgrade{.result = HeartMethodResult::Done, .xinfa_id = 1, .new_xinfa_id = 3})},
        // An invitation used in the bag, answered once the player has closed the hero window and gone to the arena:
        // the hero joins, and no talk or hero window opens there.
        heroInvitation("HeroInvitation",
                       [](LateAnswers& j) {
                           j.closeHeroWindow();
                           j.enterArena();
                       }),
        // The same, answered once the player gave up waiting and chose another hero in the window that used the letter:
        // the window stays, with no talk over it.
        heroInvitation("HeroInvitationAfterAnotherHeroWasChosen", [](LateAnswers& j) { j.pickAnotherHero(); }),
        // A quick swap answered once the player has closed the hero window and opened it again: the heroes change
        // what they wear, and the window opened since does not tell of it.
        {.name = "QuickSwapOverTheHeroWindowOpenedAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.openHeroWindow();
                 j.tap("common.text.swapFast");
             },
         .ask = [](LateAnswers& j) { j.tap(a<Button>().in(j.waitFor<SwapPopup>())); },
         .goOn = [](LateAnswers& j) { j.reopenHeroWindow(); },
         .answerLate = late<Packet_c2s_SwapHeroItem>(Packet_s2c_SwapHeroItem{EquipResult::RET_EQUIP_OK}),
         .askersTip = "tip.swap.success"},
        // An item put on, answered on a hero window opened since, or once the player has chosen another hero: the
        // hero wears it, and the window tells of no change.
        {.name = "WearingOverTheHeroWindowOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openHeroWindow(); },
         .ask = [](LateAnswers& j) { j.wear(PLAIN_SWORD); },
         .goOn = [](LateAnswers& j) { j.reopenHeroWindow(); },
         .answerLate = late<Packet_C2S_EquipHeroNtf>(Packet_S2C_EquipHeroResult{EquipResult::RET_EQUIP_OK}),
         .heard = [](LateAnswers& j) { j.expectNoChangeTip(); }},
        {.name = "WearingAfterAnotherHeroWasChosen",
         .arrive = [](LateAnswers& j) { j.openHeroWindow(); },
         .ask = [](LateAnswers& j) { j.wear(PLAIN_SWORD); },
         .goOn = [](LateAnswers& j) { j.pickAnotherHero(); },
         .answerLate = late<Packet_C2S_EquipHeroNtf>(Packet_S2C_EquipHeroResult{EquipResult::RET_EQUIP_OK}),
         .heard = [](LateAnswers& j) { j.expectNoChangeTip(); }},
        // An item taken off, answered on a hero window opened since: it is in the bag, and the loss is told there.
        {.name = "TakeOffOverTheHeroWindowOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openHeroWindow(); },
         .ask = [](LateAnswers& j) { j.takeOffWornItem(); },
         .goOn = [](LateAnswers& j) { j.reopenHeroWindow(); },
         .answerLate = late<Packet_C2S_TakeOffHeroNtf>(Packet_S2C_TakeOffHeroResult{EquipResult::RET_EQUIP_OK}),
         .heard = [](LateAnswers& j) { j.expectTakenOff(true); }},
        // Something drawn from the temporary package, answered once the player gave up waiting and went on in the
        // bag that asked: it joins its stack there, and no tip tells of the gain.
        {.name = "PackageDrawInTheBagThatWentOn",
         .arrive =
             [](LateAnswers& j) {
                 j.server.playerKind = sandbox::RoleKind::Veteran;
                 j.record().bag_count += 2;
                 j.openHeroWindow();
                 j.tap("item.temp.package");
                 j.tapAt(j.waitFor<BagPanel>().reveal(firstInThePackage()).value());
                 j.tips.clear();
             },
         .ask = [](LateAnswers& j) { j.tap("item.text.draw"); },
         .goOn = [](LateAnswers& j) { j.tap("item.text.prop"); },
         .answerLate = answerDraw,
         .heard = expectDrawnUntold},
        // A wash pill answered on a hero window opened since: the pill is booked, and that window tells of no gain.
        {.name = "WashPillOverTheHeroWindowOpenedAgain",
         .arrive = [](LateAnswers& j) { j.openTheBag(); },
         .ask =
             [](LateAnswers& j) {
                 j.useFromTheBag(MARROW_PILL);
                 j.type(a<EditBox>().in(j.waitFor<CountPopup>()), "1");
                 j.tap(text("common.text.use").in(a<CountPopup>()));
             },
         .goOn = [](LateAnswers& j) { j.reopenHeroWindow(); },
         .answerLate = late<Packet_C2S_UseXisuidanItem>(Packet_S2C_UseXisuidanItemResult{ItemResult::RESULT_OK}),
         .heard =
             [](LateAnswers& j) {
                 EXPECT_FALSE(std::ranges::any_of(j.tips, [](const std::string& tip) {
                     return tip.starts_with(commonText("item.text.atk"));
                 })) << fmt::format("{}", fmt::join(j.tips, " | "));
             }},
        // A sale answered once the wait ran out in the bag that asked: the pill is sold, with no tip over the bag.
        {.name = "SaleAfterTheWaitRanOut",
         .arrive = [](LateAnswers& j) { j.openTheBag(); },
         .ask =
             [](LateAnswers& j) {
                 j.tapAt(j.waitFor<BagPanel>().reveal(getCurrentItemId(INNER_FORCE_PILL).value()).value());
                 j.tap("item.text.sell");
                 j.tap("common.label.yes");
             },
         .goOn = [](LateAnswers& j) { j.settle(); },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 const std::int64_t pill = getCurrentItemId(INNER_FORCE_PILL).value();
                 j.answerAfterThePlayerWentOn<Packet_C2S_SellEquip>(
                     [&] { ask(j); }, patience, [&] { goOn(j); },
                     Packet_S2C_SellEquipResult{
                         .equip_id = pill, .count = 1, .result = ItemResult::RESULT_OK, .money = 50});
             },
         .heard =
             [](LateAnswers& j) {
                 EXPECT_EQ(g_leadHero.money, j.record().money + 50) << "the sale is booked";
                 EXPECT_FALSE(std::ranges::any_of(j.tips, [](const std::string& tip) {
                     return tip.find(commonText("R_57", 50)) != std::string::npos;
                 })) << fmt::format("{}", fmt::join(j.tips, " | "));
             }},
        // The first recharge's gift, answered once the player has closed its screen and opened it again: that one
        // stays, and is built for the next stage.
        firstRechargeGift("FirstRechargeGift",
                          [](LateAnswers& j) {
                              j.tap(picture("UI/ui_7_56_1.png").in(a<FirstRechargeLayer>()));
                              j.waitUntilGone(a<FirstRechargeLayer>());
                              FirstRechargeLayer::show();
                              j.settle();
                          }),
        // The same answered once the wait ran out on the screen that asked: it stays with no tip, built for the next
        // stage.
        firstRechargeGift(
            "FirstRechargeGiftAfterTheWaitRanOut", [](LateAnswers& j) { j.settle(); }, "common.label.getSuccessed"),
        // A claim of an accumulated recharge row, answered once the player has chosen the daily consumption's page:
        // the row, which the recharge covers again, keeps the event's glow.
        accumulatedRechargeClaim(
            "AccumulatedRechargeClaim",
            [](LateAnswers& j) {
                j.tap(*findOpen<WonderfulActivityLayer>()->entryOf(DAY_CONSUMPTION_ACTIVITY));
                j.waitWhileBusy();
            },
            Packet_s2c_AccreCharege_Get_Gift{AccumulatedClaimResult::Claimed, 1},
            [](LateAnswers&) { EXPECT_TRUE(findOpen<WonderfulActivityLayer>()->glows(GRAND_TOTAL_ACTIVITY)); }),
        // A refusal of an accumulated recharge row, answered once the player has closed the window: it belongs to
        // that page alone, and tells nothing over the city.
        accumulatedRechargeClaim(
            "AccumulatedRechargeRefusalAfterTheWindowClosed",
            [](LateAnswers& j) {
                j.tapClose(a<WonderfulActivityLayer>());
                j.waitUntilGone(a<WonderfulActivityLayer>());
            },
            Packet_s2c_AccreCharege_Get_Gift{static_cast<AccumulatedClaimResult>(3), 1},
            [](LateAnswers& j) { EXPECT_FALSE(j.tipped("SEARCH_REWARD_RESULT_3")); }),
        // A claim of a table event's tier, answered once the player has closed the window: the window has gone, and
        // the answer still tells him of his reward.
        {.name = "TableEventClaimAfterTheWindowClosed",
         .arrive = [](LateAnswers& j) { j.openEventPage(2); },
         .ask = [](LateAnswers& j) { j.tap(a<ClaimButton>().in(a<WonderfulActivityLayer>()).nth(1)); },
         .patience = EVENTS_PATIENCE + 1,
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<WonderfulActivityLayer>());
                 j.waitUntilGone(a<WonderfulActivityLayer>());
             },
         .answerLate =
             late<Packet_c2s_ActivityGetReward>(Packet_s2c_ActivityGetReward{ActivityClaimResult::RET_ACTIVITY_OK}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("common.label.getSuccessed")); }},
        // A harvest of the money tree, answered once the player has closed the tree and opened it again: that one has
        // asked for its own state, and asks no more.
        {.name = "MoneyTreeHarvest",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.server.player().state<sandbox::MoneyTree>().ripe = Clock::seconds();
                 EveryDayChargeLayer::show();
                 j.settle();
                 j.advance(1);
             },
         .ask = [](LateAnswers& j) { j.tap(text("DAILY_RECHARGE_PICK").in(a<EveryDayChargeLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<EveryDayChargeLayer>());
                 j.waitUntilGone(a<EveryDayChargeLayer>());
                 EveryDayChargeLayer::show();
                 j.settle();
             },
         .answerLate = late<Packet_C2S_DailyRechargeGetTreeReward>(Packet_s2c_DailyRecharge_GetTreeReward{}),
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.server.count<Packet_C2S_DailyRechargeQueryInfos>(), 2); }},
        // The strategies of the enemy that waited on the tower's floor, answered once the player has beaten it.
        {.name = "TowerStrategiesOfABeatenEnemy",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
                 j.tap(picture("UI/298.png"));
                 j.waitFor<TowerLayer>();
                 j.advance(1);
             },
         .ask = [](LateAnswers& j) { j.tap(text("boss.label.fightMethod").in(a<TowerLayer>())); },
         .patience = 16,
         .goOn =
             [](LateAnswers& j) {
                 const TowerFloor& floor = *findTowerFloor(g_towerInfo->floor_id);
                 const EnemyIndex waiting = towerVisit->lastBeaten() + 1;
                 j.tap(picture("NPCBody/" + towerEnemy(floor, waiting)->modelID).in(a<TowerLayer>()));
                 j.advance(4);
                 j.tap("battle.label.result");
                 j.tap("common.label.conform");
                 j.advance(1);
                 j.settle();
             },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 Packet_S2C_TowerFloorQueryStrategy strategies{.players = {{.name = "Climber", .role_lvl = 40}}};
                 j.answerAfterThePlayerWentOn<Packet_C2S_TowerQueryStrategy>(
                     [&] {
                         ask(j);
                         j.settle();
                         const auto& asked = j.server.last<Packet_C2S_TowerQueryStrategy>();
                         strategies.floor_id = asked.floor_id;
                         strategies.npc_idx = asked.npc_idx;
                     },
                     patience, [&] { goOn(j); }, strategies);
             }},
        // The strategies of a story instance's first opponent, answered once the player has beaten it.
        {.name = "StoryStrategiesOfABeatenOpponent",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 g_autoFightTip = false;
                 j.waitUntil([] { return FigureMap::current()->ownAvatar() != nullptr; });
                 transPointCallback();
                 j.tap(g_copyConfig->story.at(LANTERN_STREET).Name);
                 j.waitFor<StoryInstanceLayer>();
                 j.advance(1.5);
             },
         .ask = [](LateAnswers& j) { j.tap("boss.label.fightMethod"); },
         .patience = STRATEGY_TIMEOUT + 1,
         .goOn =
             [](LateAnswers& j) {
                 j.tap(a<StoryOpponent>());
                 j.tap("battle.label.result");
                 j.tap("common.label.conform");
                 j.waitUntilGone(a<SingleBattleLayer>());
                 j.advance(2);
                 j.settle();
             },
         .answerLate = late<Packet_C2S_InstanceNpcGuide>(
             Packet_S2C_InstanceNpcGuideResult{.players = {{.name = "Climber", .role_lvl = 40}}})},
        // Others' fights against the grave's next seal, answered once the player has closed the grave and opened it again.
        {.name = "GraveStrategiesReopened",
         .arrive =
             [](LateAnswers& j) {
                 j.enterGameAsVeteran();
                 ui_Dialog_MagicArmsLayerGrave_Create();
                 j.waitWhileBusy();
             },
         .ask = [](LateAnswers& j) { j.tap(text("boss.label.fightMethod").in(a<MagicArmsLayerGrave>())); },
         .patience = 31,
         .goOn =
             [](LateAnswers& j) {
                 MagicArmsLayerGrave::closeCallBack();
                 j.settle();
                 ui_Dialog_MagicArmsLayerGrave_Create();
                 j.waitWhileBusy();
             },
         .answerLate = late<c2S_GodWeaponQueryStrategy>(Packet_S2C_GodWeaponQueryStrategy{
             {.weapon_item_id = 1, .player_count = 1, .plays = {{.name = "Late"}}}})},
        // A day's whole ranking, answered once the player has closed the activity and opened it again on that day.
        {.name = "FightRankingReopened",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openFightRanking();
             },
         .ask = [](LateAnswers& j) { j.tap(containing(commonText("OPEN_SERVER_RANK_6")).in(a<FightRankLayer>())); },
         .patience = 31,
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<FightRankLayer>());
                 j.waitUntilGone(a<FightRankLayer>());
                 j.openFightRanking();
             },
         .answerLate = late<Packet_c2s_RankActivity_QueryRank>(Packet_s2c_RankActivity_QueryRank{
             .day_id = 3, .info = {.day_id = 3, .type = 3, .rankPlayers = {{.rank = 1, .playerName = "Early"}}}})},
        // A friend's invitation to the team being formed, refused once the player went on: the picker closed as it
        // invited, over the city, which has closed since; the refusal is told over the arena.
        {.name = "TeamInvitationRefused",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 InviteFriendLayer::show(24);
                 j.settle();
                 j.tap(text(j.townsName("燕归人")).in(a<InviteFriendLayer>()));
             },
         .ask = [](LateAnswers& j) { j.tap(text("battle.label.invite").in(a<InviteFriendLayer>())); },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_TeamInstanceInviteFriend>(
             Packet_S2C_TeamInstanceInviteFriendResult{TeamInviteResult::QuotaUsedUp}),
         .heard = [](LateAnswers& j) { EXPECT_TRUE(j.tipped("challengeCopy.label.inviteNumberLimit")); }},
        // A hang-up refused once the player has closed its screen and opened it again: the new one may still start.
        {.name = "HangUpStartOnTheScreenOpenedAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 j.openHangUp();
             },
         .ask = [](LateAnswers& j) { j.tap(text("common.label.start").in(a<HangUpLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text("common.label.exit").in(a<HangUpLayer>()));
                 j.waitUntilGone(a<HangUpLayer>());
                 j.openHangUp();
             },
         .answerLate = late<Packet_C2S_ReqHangUp>(Packet_S2C_HangUpResult{HangUpStart::NoStamina}),
         .askersTip = "battle.label.needStamina1",
         .heard =
             [](LateAnswers& j) {
                 j.tap(text("common.label.start").in(a<HangUpLayer>()));
                 EXPECT_EQ(j.server.count<Packet_C2S_ReqHangUp>(), 2);
             }},
        // A sect's hang-up refused once the player has closed its screen and opened it again: the new one may start.
        {.name = "SectHangUpStartOnTheScreenOpenedAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 SectsHangUpLayer::show(1, SECT_NORMAL);
                 j.waitFor<SectsHangUpLayer>();
             },
         .ask = [](LateAnswers& j) { j.tap(text("common.label.start").in(a<SectsHangUpLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tap(text("common.label.exit").in(a<SectsHangUpLayer>()));
                 j.waitUntilGone(a<SectsHangUpLayer>());
                 SectsHangUpLayer::show(1, SECT_NORMAL);
                 j.waitFor<SectsHangUpLayer>();
             },
         .answerLate = late<Packet_C2S_Scene_Hangup_Start>(
             Packet_S2C_Scene_Hangup_Start{{SceneHangUpStart::KeysShort, SCENE_SECT_TRIALS}}),
         .askersTip = "sects.label.keyNot",
         .heard = [](LateAnswers&) { EXPECT_TRUE(findOpen<SectsHangUpLayer>()->startOrStopButton().isEnabled()); }},
        // The entry to a sect's floor, asked on the trials screen and answered once the player has gone into the arena:
        // no floor opens there.
        sectFloorEntry("SectFloorEntry", SceneResult::RET_SCENE_OK),
        sectFloorEntry("SectFloorEntryRefused", SceneResult::RET_SCENE_KEY_NOT_ENOUGH, "sects.label.keyNot"),
        // The move to the next floor of the veteran's run, granted once the player has gone into the arena: no floor
        // opens there.
        {.name = "SectNextFloor",
         .arrive = [](LateAnswers& j) { j.clearTheSectsSecondFloor(); },
         .ask =
             [](LateAnswers& j) {
                 j.tap(*findOpen<SubSceneLayer>()->transitPoint(3));
                 j.advance(4);
             },
         .goOn = [](LateAnswers& j) { j.enterArena(); },
         .answerLate = late<Packet_C2S_Subscene_Enter>(
             Packet_S2C_Subscene_Enter{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}})},
        // The pass reward of the veteran's run, granted once the player has given up and closed its popup: the floor
        // he stays on loses its box and leads nowhere.
        {.name = "SectPassRewardAfterItsPopupClosed",
         .arrive = [](LateAnswers& j) { j.openTheSectsRewardBox(); },
         .ask = [](LateAnswers& j) { j.tap(picture(CLAIM).in(a<RewardLayer>())); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<RewardLayer>());
                 j.waitUntilGone(a<RewardLayer>());
             },
         .answerLate = late<Packet_C2S_Scene_Get_PassReward>(
             Packet_S2C_Scene_Get_PassReward{{SceneResult::RET_SCENE_OK, SCENE_SECT_TRIALS}}),
         .heard = [](LateAnswers&) { EXPECT_EQ(findOpen<SubSceneLayer>()->rewardBox(), nullptr); }},
        // The day's discount offer, answered once the player has closed the shop and opened it again: that one waits
        // for the answer to its own query.
        {.name = "DiscountOfferOnTheShopOpenedAgain",
         .arrive = [](LateAnswers& j) { j.enterCity(); },
         .ask = [](LateAnswers&) { DiscountLayer::show(); },
         .patience = DISCOUNT_SHOP_PATIENCE + 1,
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<DiscountLayer>());
                 DiscountLayer::show();
                 j.waitFor<DiscountLayer>();
             },
         .answerLate = late<Packet_C2S_QueryCommodity>(Packet_S2C_EstateQueryCommodityResult{{0, 3, 8}, {}}),
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.countOf(text("common.label.buy").in(a<DiscountLayer>())), 0); }},
        // A discount purchase, answered once the player has closed the shop and opened it again: that one shows no
        // goods until the server has told it the day's offer.
        {.name = "DiscountPurchaseOnTheShopOpenedAgain",
         .arrive =
             [](LateAnswers& j) {
                 j.enterCity();
                 DiscountLayer::show();
                 j.waitFor<DiscountLayer>();
                 j.waitWhileBusy();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(text("common.label.buy").in(a<DiscountLayer>()).nth(0));
                 j.tap("common.label.yes");
             },
         .patience = DISCOUNT_SHOP_PATIENCE + 1,
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<DiscountLayer>());
                 j.server.ignore<Packet_C2S_QueryCommodity>();
                 DiscountLayer::show();
                 j.waitFor<DiscountLayer>();
             },
         .answerLate = late<Packet_C2S_EstateBuyCommodity>(Packet_S2C_EstateBuyCommodityResult{EstateResult::ESTATE_OK}),
         .heard = [](LateAnswers& j) { EXPECT_EQ(j.countOf(text("common.label.buy").in(a<DiscountLayer>())), 0); }},
        // A mail's text, answered once the wait ran out: the letter opens no more over the list that shows by then.
        {.name = "MailRead",
         .arrive =
             [](LateAnswers& j) {
                 j.enterGameAsVeteran();
                 MailLayer::show();
                 j.waitFor<MailLayer>();
                 j.settle();
             },
         .ask = [](LateAnswers& j) { j.tap(g_kAllMail.front().title); },
         .goOn =
             [](LateAnswers& j) {
                 j.tapClose(a<MailLayer>());
                 j.waitUntilGone(a<MailLayer>());
                 MailLayer::show();
                 j.waitFor<MailLayer>();
                 j.settle();
             },
         .answerLate =
             [](LateAnswers& j, const Step& ask, double patience, const Step& goOn) {
                 const Packet_S2C_Mail_Read text{.mail_id = g_kAllMail.front().mail_id, .body = {.content = "x"}};
                 j.answerAfterThePlayerWentOn<Packet_C2S_Mail_Read>([&] { ask(j); }, patience, [&] { goOn(j); },
                                                                     text);
             },
         .heard = [](LateAnswers& j) { EXPECT_FALSE(j.shows(a<MailLetter>())); }},
        // A title refused for the limit, answered once the wait ran out and the player went on in the titles tab.
        {.name = "TitleRefusedAfterTheWaitRanOut",
         .arrive =
             [](LateAnswers& j) {
                 j.openHeroWindow();
                 j.tap("R_88");
                 j.waitFor<TitleLayer>();
             },
         .ask =
             [](LateAnswers& j) {
                 j.tap(a<TextButton>().in(a<TitleLayer>()).near(text(g_titles.at(1).titles.at(1).desc)));
             },
         .patience = TITLE_TIMEOUT + 1,
         .goOn = [](LateAnswers& j) { j.tap(a<PictureButton>().near(text(g_titles.at(3).name))); },
         .answerLate = late<Packet_c2s_Title_Wearon>(Packet_s2c_Title_Wearon{TitleResult::AtLimit}),
         .askersTip = "INNERFORCE_ERROR_5"},
    };
}

TEST_P(LateAnswers, LeaveTheScreenOpenedSinceAsItWas) {
    const LatePlace& place = GetParam();
    place.arrive(*this);
    Seen before;
    place.answerLate(*this, place.ask, place.patience, [&](LateAnswers& journey) {
        place.goOn(journey);
        before = seen();
    });
    advance(1);
    const Seen after = seen();
    EXPECT_EQ(after.scene.get(), before.scene.get()) << "the scene was replaced";
    EXPECT_EQ(after.names, before.names);
    for (const Handle<Node>& screen : before.screens) EXPECT_TRUE(screen) << "a screen was closed";
    if (place.askersTip) {
        EXPECT_FALSE(tipped(place.askersTip));
    }
    if (place.heard) place.heard(*this);
}

INSTANTIATE_TEST_SUITE_P(Places, LateAnswers, testing::ValuesIn(LateAnswers::places()),
                         [](const testing::TestParamInfo<LatePlace>& place) { return place.param.name; });

// The same requests answered after the wait ran out while the player stayed on the screen that asked: each is booked
// there, and told no more; nothing closes and nothing opens.
std::vector<LatePlace> LateAnswers::stayedPlaces() {
    const std::vector<LatePlace> all = places();
    const auto stayed = [&all](const std::string& asked, std::string name, Step heard = {}) {
        const auto found = std::ranges::find(all, asked, &LatePlace::name);
        if (found == all.end()) throw std::out_of_range(asked);
        LatePlace place = *found;
        place.name = std::move(name);
        place.goOn = [](LateAnswers&) {};
        place.heard = std::move(heard);
        return place;
    };
    return {
        stayed("BirdHuntExchange", "BirdHuntExchangeOnTheShopThatStayed",
               [](LateAnswers&) { EXPECT_EQ(huntBirdState.info->stone1Num, 100); }),
        stayed("BaitPurchase", "BaitPurchaseOnTheFishingThatStayed"),
        stayed("AllianceLeft", "AllianceLeftOnTheWindowThatStayed",
               [](LateAnswers&) { EXPECT_EQ(g_leadHero.alliance_id, 0) << "the role is out all the same"; }),
        stayed("RealNameVerified", "RealNameVerifiedOnTheFormThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(g_leadHero.fcm, 0) << "the role is verified all the same";
                   EXPECT_FALSE(j.tipped("fcm.label.authSuccess"));
               }),
        stayed("RealNameRefused", "RealNameRefusedOnTheFormThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped("fcm.label.IDerror")); }),
        stayed("DriftRiverPicked", "DriftRiverPickedInTheLobbyThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(driftData.scene_id, 1) << "the lobby shows the river picked";
                   EXPECT_EQ(j.server.count<Packet_C2S_DriftWarExitNtf>(), 0);
               }),
        stayed("TakeOffOverTheHeroWindowOpenedAgain", "TakeOffOnTheHeroWindowThatStayed",
               [](LateAnswers& j) { j.expectTakenOff(false); }),
        stayed("AccumulatedRechargeRefusalAfterTheWindowClosed", "AccumulatedRechargeRefusalOnTheWindowThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped("SEARCH_REWARD_RESULT_3")); }),
        stayed("MailRead", "MailReadOnTheListThatStayed",
               [](LateAnswers& j) {
                   EXPECT_TRUE(findMail(g_kAllMail.front().mail_id)->body) << "the text is kept for the next tap";
                   EXPECT_FALSE(j.shows(a<MailLetter>()));
               }),
        stayed("RouletteSpin", "RouletteSpinOnTheWheelThatStayed",
               [](LateAnswers& j) {
                   EXPECT_FALSE(rouletteRun.unsettled);
                   j.expectUntold("common.label.xiuwei", "the prize");
               }),
        stayed("BlacksmithBuildOpeningALevel", "BlacksmithBuildOnThePageThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(EstateInfo.blacksmithShop.level, 10);
                   EXPECT_FALSE(j.tipped(commonText("workshop.can.buildNextlevel", 35)));
               }),
        // No busy indicator waits for a level bought for gold, so its answer is told on the page too.
        stayed("WorkshopLevelBoughtForGold", "WorkshopLevelBoughtForGoldOnThePageThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(EstateInfo.workshop.level, 10);
                   EXPECT_EQ(g_leadHero.golds, 77);
                   EXPECT_TRUE(j.tipped(commonText("workshop.can.produceNextlevel", 35)));
                   EXPECT_TRUE(j.tipped("REEL_19"));
               }),
        stayed("OnlineRewardStep", "OnlineRewardStepOnThePopupThatStayed",
               [](LateAnswers& j) { j.expectOnlineRewardStepBookedUntold(); }),
        stayed("CityTaskHandInOnTheBoardOpenedAgain", "CityTaskHandInOnTheBoardThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped(commonText("CITY_TASK_8", 41))); }),
        stayed("CityTaskQuickFinishRefusedOnTheBoardOpenedAgain", "CityTaskQuickFinishRefusedOnTheBoardThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped("gang.label.goldNotEnough")); }),
        stayed("CityTaskQuickFinishOnTheBoardOpenedAgain", "CityTaskQuickFinishOnTheBoardThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped(commonText("CITY_TASK_8", 37))); }),
        stayed("DailyTaskClaimOnTheBoardOpenedAgain", "DailyTaskClaimOnTheBoardThatStayed",
               [](LateAnswers& j) { j.expectBoxesBooked(false); }),
        stayed("DailyTaskTakenOnTheBoardOpenedAgain", "DailyTaskTakenOnTheBoardThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(dailyTaskData.status, DailyStatus::Accepted);
                   EXPECT_FALSE(j.tipped("dailytask.label.acceptSuc"));
               }),
        stayed("DailyTaskGivenUpOnTheBoardOpenedAgain", "DailyTaskGivenUpOnTheBoardThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(dailyTaskData.status, DailyStatus::Offered);
                   EXPECT_FALSE(j.tipped("dailytask.label.giveupSuc"));
               }),
        stayed("ArenaDailyReward", "ArenaDailyRewardOnThePopupThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(g_leadHero.day_reward_state, 0);
                   EXPECT_TRUE(std::ranges::none_of(j.tips, [](const std::string& tip) {
                       return tip.find(commonText("common.label.getReward")) != std::string::npos;
                   })) << "the prestige is told";
                   j.expectUntold("common.label.prestige", "the reward's prestige");
               }),
        stayed("ArenaShopExchange", "ArenaShopExchangeOnTheShopThatStayed",
               [](LateAnswers&) { EXPECT_EQ(arenaState.exchangesLeft.at(g_prestExchange->at(1).item_id), 4); }),
        stayed("ArenaChallengeRefusedOnTheArenaEnteredAgain", "ArenaChallengeRefusedOnTheArenaThatStayed"),
        stayed("FightRankingReopened", "FightRankingOnTheActivityThatStayed",
               [](LateAnswers&) { EXPECT_EQ(rankActivity.ranking.rankPlayers.at(0).playerName, "Early"); }),
        stayed("ChampionApply", "ChampionApplyOnTheChampionshipThatStayed",
               [](LateAnswers& j) {
                   EXPECT_EQ(championState.info->applyedMatchID, JUNIOR_MATCH);
                   EXPECT_TRUE(j.shows(picture("UI/538.png").in(a<ChampionshipLayer>())));
               }),
        stayed("ChampionEliminationFights", "ChampionEliminationFightsOnTheChampionshipThatStayed",
               [](LateAnswers&) { EXPECT_TRUE(championState.eliminationFights.has_value()); }),
        stayed("ChampionPairingFights", "ChampionPairingFightsOnTheReportsThatStayed",
               [](LateAnswers&) { EXPECT_TRUE(championState.pairingFights.has_value()); }),
        stayed("ChampionUpload", "ChampionUploadOnThePopupThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped("CHAMPIONSHIP_7")); }),
        stayed("ChampionScoreShopPurchase", "ChampionScoreShopPurchaseInTheShopThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped("recurite.exchange.success")); }),
        stayed("TableEventClaimAfterTheWindowClosed", "TableEventClaimOnTheWindowThatStayed",
               [](LateAnswers& j) {
                   EXPECT_FALSE(j.tipped("common.label.getSuccessed"));
                   EXPECT_FALSE(findOpen<WonderfulActivityLayer>()->glows(2)) << "its last claimable tier is booked";
               }),
        stayed("AllianceCommission", "AllianceCommissionOnTheWindowThatStayed",
               [](LateAnswers& j) {
                   j.tap("alliance.label.commisionReward");
                   EXPECT_EQ(j.server.count<Packet_c2s_AlliGetMaterialReward>(), 1) << "taken for the day";
               }),
        stayed(
            "AllianceTaskReward", "AllianceTaskRewardOnTheWindowThatStayed",
            [](LateAnswers& j) { EXPECT_TRUE(j.shows(text("alliance.label.received").in(a<AllianceTaskLayer>()))); }),
        stayed("GrowthFundLastDay", "GrowthFundLastDayOnTheScreenThatStayed",
               [](LateAnswers&) { EXPECT_EQ(g_fund_reward_status, FundRewardStatus::Taken); }),
        stayed("HallOfFameChallengeRefused", "HallOfFameChallengeRefusedInTheHallThatStayed"),
        stayed("TeamInvitationRefused", "TeamInvitationRefusedInTheCityThatStayed",
               [](LateAnswers& j) { EXPECT_FALSE(j.tipped("challengeCopy.label.inviteNumberLimit")); }),
        stayed("HallOfFameFightList", "HallOfFameFightListInTheHallThatStayed"),
        stayed("GraveStrategiesReopened", "GraveStrategiesOnTheGraveThatStayed",
               [](LateAnswers&) {
                   EXPECT_FALSE(findOpen<GraveStrategyDialog>());
                   ASSERT_TRUE(graveVisit.strategyTable) << "the list is kept";
                   EXPECT_EQ(graveVisit.strategyTable->plays.at(0).name, "Late");
               }),
        stayed("WearingOverTheHeroWindowOpenedAgain", "WearingOnTheHeroWindowThatStayed",
               [](LateAnswers& j) { j.expectNoChangeTip(); }),
        stayed("PackageDrawInTheBagThatWentOn", "PackageDrawInTheBagThatStayed", expectDrawnUntold),
        stayed("SectFloorEntry", "SectFloorEntryOnTheTrialsThatStayed",
               [](LateAnswers& j) {
                   // The run's keys are paid: the player enters again, and the floor opens then.
                   EXPECT_EQ(g_sectSelection.currentSelectedIndex, 2);
                   j.server.restore<Packet_C2S_Subscene_Enter>();
                   j.tap(j.waitFor<SectsPassLayer>().enterButton());
                   j.waitFor<SubSceneLayer>();
               }),
        stayed("SectFloorEntryRefused", "SectFloorEntryRefusedOnTheTrialsThatStayed"),
        stayed("SectNextFloor", "SectNextFloorOnTheFloorThatStayed",
               [](LateAnswers& j) {
                   // The floor the player stayed on is his to walk again, and its point leads on.
                   SubSceneLayer& floor = *findOpen<SubSceneLayer>();
                   EXPECT_TRUE(floor.isTouchEnabled());
                   ASSERT_TRUE(floor.transitPoint(3)->isEnabled());
                   j.server.restore<Packet_C2S_Subscene_Enter>();
                   j.tap(*floor.transitPoint(3));
                   j.advance(4);
                   j.standOnTheSectsFloor(3);
               }),
        stayed("SectPassRewardAfterItsPopupClosed", "SectPassRewardOnThePopupThatStayed",
               [](LateAnswers&) { EXPECT_EQ(findOpen<SubSceneLayer>()->rewardBox(), nullptr); }),
        stayed("BookExchangeRefusedAfterTheWindowClosed", "BookExchangeRefusedOnTheWindowThatStayed"),
        stayed("TravelInnPurchaseAfterThePanelClosed", "TravelInnPurchaseOnThePanelThatStayed",
               [](LateAnswers& j) {
                   EXPECT_FALSE(j.tipped("TRAVEL_61"));
                   EXPECT_FALSE(j.shows(*findOpen<TravelPostLayer>()->buyButton())) << "the inn is the player's";
               }),
        stayed("SmithsComposite", "SmithsCompositeOnTheSmithThatStayed",
               [](LateAnswers& j) {
                   const std::int64_t sword = j.server.last<Packet_C2S_EquipComposite>().item_ids.at(0);
                   EXPECT_EQ(findOwnedItem(sword), nullptr) << "the sword laid in is used up";
                   EXPECT_FALSE(j.shows(a<EquipDetailInfoLayer>()));
               }),
        stayed("BookHouseDiveEntry", "BookHouseDiveEntryOnTheDiveThatStayed",
               [](LateAnswers&) {
                   const DiveBookshouseLayer& dive = *findOpen<DiveBookshouseLayer>();
                   EXPECT_NE(dive.ownAvatar(), nullptr) << "the hero comes in at the door";
                   EXPECT_EQ(dive.guardians().size(), 1u);
               }),
    };
}

INSTANTIATE_TEST_SUITE_P(Stayed, LateAnswers, testing::ValuesIn(LateAnswers::stayedPlaces()),
                         [](const testing::TestParamInfo<LatePlace>& place) { return place.param.name; });

}  // namespace
}  // namespace ink::test
