/*
 * Walks through the game's screens in both editions, by tap or by calling a screen's own show or
 * load function, and takes a picture at each stop. Most stops end in photograph, which lets three
 * seconds pass, saves the picture and then compares the tag of each listed screen that is open
 * with the table in taggedScreens. A test usually waits for a screen, photographs it and closes it
 * before going on, because later taps search what is on the display by words or picture. Where the
 * sandbox would not lead to a state by itself, as in the wars and on the raft, the test writes the
 * client's global state first and opens the screen afterwards.
 */
#include <functional>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_s2c.h"
#include "game/protocol/protocol_s2c_chat.h"
#include "game/protocol/protocol_s2c_reward_boxes.h"
#include "game/protocol/protocol_s2c_status_events.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyActivityLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/activity/ShakeLayer.h"
#include "game/screens/alliance/AllianceLayer.h"
#include "game/screens/alliance/AllianceTaskLayer.h"
#include "game/screens/alliance/ChooseAlliancesLayer.h"
#include "game/screens/arena/ArenaExchangeLayer.h"
#include "game/screens/arena/ArenaLayer.h"
#include "game/screens/bag/HeroAttrInfoLayer.h"
#include "game/screens/bag/MainHeroAttrLayer.h"
#include "game/screens/bag/SwapPopup.h"
#include "game/screens/bars/BuyStaminaDialog.h"
#include "game/screens/bars/ExpandMenuLayer.h"
#include "game/screens/bars/HeroInfoLayer.h"
#include "game/screens/bars/LevelUpCelebration.h"
#include "game/screens/bars/NoticeLayer.h"
#include "game/screens/bars/SystemNTFLayer.h"
#include "game/screens/bars/VipBadge.h"
#include "game/screens/battle/FightResultNode.h"
#include "game/screens/battle/InstancePassPopup.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/battle/TeamBattleLayer.h"
#include "game/screens/battlefield/BattlefieldLayer.h"
#include "game/screens/battlefield/CityWarLayer.h"
#include "game/screens/boards/CityTaskLayer.h"
#include "game/screens/boards/DailyTaskLayer.h"
#include "game/screens/boards/SubTaskLayer.h"
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"
#include "game/screens/bookhouse/AutoDiveBookshouseMoreLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveResultPanel.h"
#include "game/screens/boss/BossLayer.h"
#include "game/screens/boss/BossPanels.h"
#include "game/screens/championship/ChampionScoreLayer.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "game/screens/chat/ChannelPopup.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/chat/FaceLayer.h"
#include "game/screens/city/SceneLayer.h"
#include "game/screens/city/TransportPoint.h"
#include "game/screens/digging/DigLayer.h"
#include "game/screens/digging/DigPanels.h"
#include "game/screens/drift/DriftFightLayer.h"
#include "game/screens/drift/DriftWarLayer.h"
#include "game/screens/estate/BoothInfoLayer.h"
#include "game/screens/estate/EstateEventLayer.h"
#include "game/screens/estate/EstateHallLayer.h"
#include "game/screens/estate/EstateInfoPannel.h"
#include "game/screens/estate/EstateLevelUpLayer.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/screens/estate/ManageLayer.h"
#include "game/screens/estate/MorePlayerLayer.h"
#include "game/screens/estate/OtherEstateLayer.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/estate/ServantPopups.h"
#include "game/screens/events/WonderfulActivityLayer.h"
#include "game/screens/fashion/FashionLayer.h"
#include "game/screens/forge/EquipCompositeLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/frame/CommonTipLayer.h"
#include "game/screens/friends/FriendLayer.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/friends/FriendNoticeLayer.h"
#include "game/screens/friends/InviteFriendLayer.h"
#include "game/screens/friends/InviteListLayer.h"
#include "game/screens/friends/NearbyPlayerLayer.h"
#include "game/screens/fund/FundLayer.h"
#include "game/screens/gang/ApplyListPannel.h"
#include "game/screens/gang/CallBossLayer.h"
#include "game/screens/gang/CreateGangPanel.h"
#include "game/screens/gang/GangDonationPanels.h"
#include "game/screens/gang/GangInfoPage.h"
#include "game/screens/gang/GangLayer.h"
#include "game/screens/gang/GangListPage.h"
#include "game/screens/gang/GangMembersPage.h"
#include "game/screens/gang/GangTechnologyPage.h"
#include "game/screens/gangwars/CastellanInfoLayer.h"
#include "game/screens/gangwars/CastellanLayer.h"
#include "game/screens/gangwars/TreasureGuardLayer.h"
#include "game/screens/godweapon/MagicArmsLayer.h"
#include "game/screens/godweapon/MagicArmsLayerGrave.h"
#include "game/screens/halloffame/CelebrityPanel.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/screens/heroes/GodHeroLayer.h"
#include "game/screens/heroes/HeroCards.h"
#include "game/screens/heroes/HeroPubLayer.h"
#include "game/screens/heroes/InheritLayer.h"
#include "game/screens/heroes/TokenExchangeLayer.h"
#include "game/screens/heroes/UpgradeHeroLayer.h"
#include "game/screens/hunt/AutoHuntLayer.h"
#include "game/screens/hunt/BuyHammerLayer.h"
#include "game/screens/hunt/HuntLayer.h"
#include "game/screens/hunt/HuntRewardLog.h"
#include "game/screens/huntbird/HuntBirdLayer.h"
#include "game/screens/huntbird/HuntBirdMainLayer.h"
#include "game/screens/huntbird/HuntBirdRanking.h"
#include "game/screens/innerforce/FigureLayer.h"
#include "game/screens/innerforce/InnerForceBatchPopup.h"
#include "game/screens/innerforce/InnerForceLayer.h"
#include "game/screens/instances/ChallengeCopyLayer.h"
#include "game/screens/instances/HangUpLayer.h"
#include "game/screens/instances/InstanceListLayer.h"
#include "game/screens/instances/StoryInstanceLayer.h"
#include "game/screens/instances/StrategyLayer.h"
#include "game/screens/intruder/IntruderLayer.h"
#include "game/screens/items/EquipDetailInfoLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/lotteries/OpenServerRewardLayer.h"
#include "game/screens/mail/MailLayer.h"
#include "game/screens/mail/MailLetter.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/screens/mapevents/BridgeLayer.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/screens/mapevents/GrandMotherLayer.h"
#include "game/screens/minebattle/MineBattleLayer.h"
#include "game/screens/minebattle/MineBattleReport.h"
#include "game/screens/moneytree/EveryDayChargeLayer.h"
#include "game/screens/openmap/AutoFightNPCLayer.h"
#include "game/screens/openmap/HellionValueLayer.h"
#include "game/screens/openmap/OpenInstanceLayer.h"
#include "game/screens/pets/CallSuitLayer.h"
#include "game/screens/pets/FishingLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/pets/PetPanel.h"
#include "game/screens/pets/PetSuitLayer.h"
#include "game/screens/quests/NewTipLayer.h"
#include "game/screens/quests/TaskTipLayer.h"
#include "game/screens/rankings/FightRankLayer.h"
#include "game/screens/rankings/RankLayer.h"
#include "game/screens/rankings/RankingLayer.h"
#include "game/screens/recharge/FirstRechargeLayer.h"
#include "game/screens/recharge/IAPLayer.h"
#include "game/screens/roulette/RouletteLayer.h"
#include "game/screens/roulette/ScoreMallLayer.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/sects/SectsPassLayer.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/screens/settings/SettingLayer.h"
#include "game/screens/sharing/SNSLayer.h"
#include "game/screens/shops/DiscountLayer.h"
#include "game/screens/shops/MarketLayer.h"
#include "game/screens/shops/MerchantLayer.h"
#include "game/screens/shops/SellerLayer.h"
#include "game/screens/skills/SkillStoneExchangeLayer.h"
#include "game/screens/skills/SkillStoneLevelUpLayer.h"
#include "game/screens/skills/SubSkillInfoLayer.h"
#include "game/screens/skills/SubSkillLayer.h"
#include "game/screens/suitstones/SuitStoneEffectLayer.h"
#include "game/screens/suitstones/SuitStoneLayer.h"
#include "game/screens/titles/TitleLayer.h"
#include "game/screens/training/TrainBookLayer.h"
#include "game/screens/training/TrainBookPanels.h"
#include "game/screens/travel/TravelLayer.h"
#include "game/screens/travel/TravelMeditationLayer.h"
#include "game/screens/travel/TravelPopups.h"
#include "game/screens/travel/TravelTreasureLayer.h"
#include "game/screens/vip/VipInfoLayer.h"
#include "game/screens/vip/VipLayer.h"
#include "game/screens/welfare/FestivalLayer.h"
#include "game/screens/welfare/GiftCodePanel.h"
#include "game/screens/welfare/LoginRewardLayer.h"
#include "game/screens/welfare/OfflineRewardLayer.h"
#include "game/screens/welfare/OnlineActivityLayer.h"
#include "game/screens/welfare/SignInLayer.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/screens/workshop/WorkshopLayer.h"
#include "game/screens/world/WorldMapLayer.h"
#include "game/screens/xinfa/XinfaAdvanceLayer.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/DriftStore.h"
#include "game/state/EstateStore.h"
#include "game/state/EventStore.h"
#include "game/state/GangWarStore.h"
#include "game/state/HeroStore.h"
#include "game/state/IntruderStore.h"
#include "game/state/ItemStore.h"
#include "game/state/MapSettings.h"
#include "game/state/MenuSlots.h"
#include "game/state/PaidEventStore.h"
#include "game/state/RewardBoxes.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/SkillStore.h"
#include "game/tables/xml_copy.h"
#include "game/tables/xml_equipComposite.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_openedcopy.h"
#include "game/tables/xml_scene.h"
#include "game/toolkit/RewardLayer.h"
#include "sandbox/Announcements.h"
#include "sandbox/Belongings.h"
#include "sandbox/Fights.h"
#include "sandbox/Language.h"
#include "tests/support/Journey.h"

namespace ink::test {
namespace {

constexpr int TALKING_NPC = 300031;
constexpr int FINEST_SWORD = 402050;
constexpr int STRONGMAN_CARD = 402301;
// The two ids belong to different tables: LANTERN_STREET is looked up in g_copyConfig->story,
// VALLEY in g_openedCopyConfig->copyList. Both are read with at(), which throws when the table has
// no such entry, so a change in the tables shows up as a failed test and not as a tap on an empty
// name.
constexpr int LANTERN_STREET = 800016;
constexpr int VALLEY = 900001;
// Both are looked for on GANG_CITY_MAP, so a test that taps them has to put the role on that map
// before it enters the game.
constexpr int CASTELLAN_NPC = 301121, TREASURE_GUARD_NPC = 301126;

/// A screen that other code tells apart by its tag, and the tag it carries whenever it is open.
struct TaggedScreen {
    // Used only in the failure message, beside the name of the picture at which the tag was found
    // wrong.
    const char* name;
    // Gives the open screen, or null when it is not open. The result is a plain Node pointer, so
    // that screens of unrelated types fit into one list.
    std::function<const Node*()> find;
    // A function of the found node and not a plain number, because one screen may carry different
    // tags: the battlefield's depends on the war being fought. It is called only with a node that
    // find has just returned.
    std::function<int(const Node&)> tag;
};

// Makes the entry for a screen whose tag never changes. The type is kept only inside the find
// function, and the tag function ignores the node it is given and returns the captured number.
template <typename Screen>
TaggedScreen tagged(const char* name, int tag) {
    return {name, [] { return findOpen<Screen>(); }, [tag](const Node&) { return tag; }};
}

// The list goes from screen to tag and cannot be turned round, since tags repeat: the own and the
// visited estate share ESTATE_LAYER_TAG, and the won and the lost fight share
// FIGHT_RESULT_LAYER_TAG. A screen left out of it is simply not checked.
const std::vector<TaggedScreen>& taggedScreens() {
    // Built on the first call and kept for the rest of the run, so the reference handed out stays
    // valid and photograph can go through the list at every stop without building it again.
    static const std::vector<TaggedScreen> screens{
        tagged<StoryInstanceLayer>("StoryInstanceLayer", STORY_INSTANCE_LAYER_TAG),
        tagged<WorldMapLayer>("WorldMapLayer", WORLDMAP_LAYER_TAG),
        tagged<HangUpLayer>("HangUpLayer", HANGUP_LAYER_TAG),
        tagged<OpenInstanceLayer>("OpenInstanceLayer", OPEN_INSTANCE_LAYER_TAG),
        tagged<HeroInfoLayer>("HeroInfoLayer", HERO_INFO_LAYER_TAG),
        tagged<InstanceListLayer>("InstanceListLayer", OPENINSTANCE_LIST_LAYER_TAG),
        tagged<ChatLayer>("ChatLayer", CHAT_MSG_LAYER_TAG),
        tagged<EstateHallLayer>("EstateHallLayer", ESTATE_HALL_LAYER_TAG),
        tagged<ChatMapLayer>("ChatMapLayer", CHAT_MSG_MAP_LAYER_TAG),
        tagged<ExpandMenuLayer>("ExpandMenuLayer", EXPAND_MENU_LAYER_TAG),
        tagged<SystemNTFLayer>("SystemNTFLayer", SYSTEM_NTF_LAY_TAG),
        tagged<InviteListLayer>("InviteListLayer", INVITE_LIST_LAYER_TAG),
        tagged<GangLayer>("GangLayer", GANG_LAYER_TAG),
        tagged<SelfEstateLayer>("SelfEstateLayer", ESTATE_LAYER_TAG),
        tagged<OtherEstateLayer>("OtherEstateLayer", ESTATE_LAYER_TAG),
        tagged<MailLayer>("MailLayer", MAIL_LAYER_TAG),
        tagged<MerchantLayer>("MerchantLayer", MERCHANT_LAYER_TAG),
        tagged<SingleBattleLayer>("SingleBattleLayer", SINGLE_BATTLE_LAYER_TAG),
        tagged<NewTipLayer>("NewTipLayer", NEW_TIP_LAYER_TAG),
        tagged<LoginRewardLayer>("LoginRewardLayer", LOGIN_REWARD_LAYER_TAG),
        tagged<RouletteLayer>("RouletteLayer", ROULETTE_LAYER_TAG),
        tagged<FestivalLayer>("FestivalLayer", FESTIVAL_LAYER_TAG),
        tagged<MorePlayerLayer>("MorePlayerLayer", MORE_PLAYER_LAYER_TAG),
        tagged<SuitStoneLayer>("SuitStoneLayer", SUIT_STONE_LAYER_TAG),
        tagged<EstateInfoPannel>("EstateInfoPannel", ESTATE_INFO_PANNEL_TAG),
        tagged<WorkshopLayer>("WorkshopLayer", WORKSHOP_LAYER_TAG),
        tagged<OnlineActivityLayer>("OnlineActivityLayer", ONLINE_ACTIVITY_LAYER_TAG),
        tagged<ShakeLayer>("ShakeLayer", SHAKE_LAYER_TAG),
        tagged<ItemsInformationLayer>("ItemsInformationLayer", ITEMS_INFO_LAYER_TAG),
        tagged<TravelLayer>("TravelLayer", TRAVEL_LAYER_TAG),
        tagged<TravelTreasureLayer>("TravelTreasureLayer", TRAVEL_TREASURE_LAYER_TAG),
        tagged<EstateEventLayer>("EstateEventLayer", ESTATE_EVENT_LAYER_TAG),
        tagged<SellerLayer>("SellerLayer", SELLER_LAYER_TAG),
        tagged<EstateWingLayer>("EstateWingLayer", ESTATE_WING_LAYER_TAG),
        tagged<CommonTipLayer>("CommonTipLayer", COMMON_TIP_LAY_TAG),
        tagged<TaskTipLayer>("TaskTipLayer", TASKTIP_LAYER_TAG),
        tagged<DriftWarLayer>("DriftWarLayer", DRIFTWAR_LAY_TAG),
        tagged<BossLayer>("BossLayer", BOSS_LAY_TAG),
        tagged<GrandMotherLayer>("GrandMotherLayer", GRANDMOTHER_LAYER_TAG),
        tagged<DailyTaskLayer>("DailyTaskLayer", DAILY_TASK_LAY_TAG),
        tagged<CityTaskLayer>("CityTaskLayer", CITY_TASK_Layer_TAG),
        tagged<CallBossLayer>("CallBossLayer", CALL_BOSS_LAYER_TAG),
        tagged<DriftFightLayer>("DriftFightLayer", DRIFT_FIGHT_LAYER_TAG),
        tagged<IntruderLayer>("IntruderLayer", INTRUDER_LAYER_TAG),
        tagged<CityWarLayer>("CityWarLayer", CITYWAR_LAYER_TAG),
        tagged<AllianceLayer>("AllianceLayer", ALLIANCE_LAYER_TAG),
        tagged<ChallengeCopyLayer>("ChallengeCopyLayer", CHALLENGE_COPY_LAYER_TAG),
        tagged<DiscountLayer>("DiscountLayer", DISCOUNT_LAYER_TAG),
        tagged<InviteFriendLayer>("InviteFriendLayer", INVITE_FRIEND_LAYER_TAG),
        tagged<FriendNoticeLayer>("FriendNoticeLayer", FRIEND_NOTICE_LAYER_TAG),
        tagged<TeamBattleLayer>("TeamBattleLayer", TEAM_BATTLE_LAYER_TAG),
        tagged<SNSLayer>("SNSLayer", SNS_LAYER_TAG),
        tagged<SectsPassLayer>("SectsPassLayer", SECTS_LAYER_TAG),
        tagged<SubSceneLayer>("SubSceneLayer", SUBSCENE_LAYER_TAG),
        tagged<SectsHangUpLayer>("SectsHangUpLayer", SECTS_HANG_LAYER_TAG),
        tagged<HuntLayer>("HuntLayer", HUNT_LAYER_TAG),
        tagged<openServerRewardLayer>("openServerRewardLayer", OPENSERVERREWARD_LAYER_TAG),
        tagged<ScoreMallLayer>("ScoreMallLayer", MALL_LAYER_TAG),
        tagged<HellionValueLayer>("HellionValueLayer", HELLIONVALUE_LAYER_TAG),
        tagged<AutoFightNPCLayer>("AutoFightNPCLayer", AUTOFIGHTNPC_LAYER_TAG),
        tagged<ChampionshipLayer>("ChampionshipLayer", CHAMPIONSHIP_LAYER_TAG),
        tagged<NoticeLayer>("NoticeLayer", NOTICE_LAYER_TAG),
        tagged<HuntBirdLayer>("HuntBirdLayer", HUNTBIRD_LAYER_TAG),
        tagged<FightRankLayer>("FightRankLayer", FIGHTRANK_LAYER_TAG),
        tagged<WonderfulActivityLayer>("WonderfulActivityLayer", WONDERFULACTIVITY_LAYER_TAG),
        tagged<HallOfFameLayer>("HallOfFameLayer", HALLOFFAME_LAYER_TAG),
        tagged<CastellanInfoLayer>("CastellanInfoLayer", CITY_WAR_INFO_LAYER_TAG),
        tagged<EquipDetailInfoLayer>("EquipDetailInfoLayer", EQUIPDETAIL_LAYER_TAG),
        tagged<AutoHuntLayer>("AutoHuntLayer", AUTO_OPEN_BOX_LAYER_TAG),
        tagged<FightWonPopup>("FightWonPopup", FIGHT_RESULT_LAYER_TAG),
        tagged<FightLostPopup>("FightLostPopup", FIGHT_RESULT_LAYER_TAG),
        {"BattlefieldLayer", [] { return findOpen<BattlefieldLayer>(); },
         [](const Node& field) {
             // The cast holds because this entry's find returns nothing but a BattlefieldLayer.
             // Treasure gives one tag, and any other value of war gives WRESTWAR_LAYER_TAG, so a
             // third kind of war would need its own case here.
             return static_cast<const BattlefieldLayer&>(field).war == FieldWar::Treasure ? TREASUREWAR_LAYER_TAG
                                                                                          : WRESTWAR_LAYER_TAG;
         }},
    };
    return screens;
}

/// Opens the screens of the veteran, who has every function, one after another as a player does, and photographs
/// each in build/screens/gallery/ for a look at both editions side by side.
class ScreenGalleryJourney : public Journey {
protected:
    // Takes one picture and checks the tags of the screens open at that moment. It does not check
    // that the screen meant by the name is there: a missing one is passed over, so a stop that
    // depends on a screen should wait for it first. The names share the prefix gallery/, so two
    // stops must not use the same one.
    void photograph(const std::string& name) {
        // Gives opening movements and late replies time to finish. Several stops rely on it and
        // photograph straight after a tap or a show call, with no wait of their own. Anything that
        // vanishes within three seconds must be taken with screenshot instead, as the level-up is.
        advance(3);
        screenshot("gallery/" + name);
        // The whole list is gone through, not just the screen named, because one screen can lie
        // over another and both must carry their tags. A wrong tag is recorded with EXPECT, so the
        // walk goes on and one run can report several.
        for (const TaggedScreen& screen : taggedScreens()) {
            if (const Node* open = screen.find()) {
                EXPECT_EQ(open->tag(), screen.tag(*open)) << screen.name << " on " << name << " carries its screen tag";
            }
        }
    }

    /// Taps the window's close button until it has gone: a page or a panel on top goes first.
    template <typename Window>
    void closeWindow() {
        // Three taps are the limit: with a panel over a page over the window, the first takes the
        // panel, the second the page and the third the window. The half second lets a closing
        // layer leave before shows looks again. If the window is not open at all, no tap is made.
        for (int layer = 0; layer < 3 && shows(a<Window>()); ++layer) {
            tapClose(a<Window>());
            advance(0.5);
        }
        // The loop may end with the window still there, after its third tap or while it is
        // leaving, so the wait decides whether the close has worked.
        waitUntilGone(a<Window>());
    }

    // To be called after leaving a screen that replaces the city, since the city is then built
    // anew. It also serves the gang's stronghold, which is shown by the same SceneLayer.
    void backToCity() {
        // The layer stands before the role does, so both are awaited, for up to 30 seconds. The
        // layer is tested first: the current map is asked for its avatar only once the scene is
        // open. Without the wait a following tap on an NPC or a menu could come too early.
        waitUntil([] { return findOpen<SceneLayer>() && FigureMap::current()->ownAvatar(); }, 30);
        settle();
    }

    /// Journeys start with no announcements, so that none opens on its own; the gallery shows the sandbox's.
    void hearAnnouncements() {
        // The text is taken from the sandbox for the running edition and parsed by the game's own
        // parser. Calling value() makes the test fail here if the text cannot be parsed, instead
        // of later with an empty screen.
        g_noticeInfo = parseAnnouncements(sandbox::Announcements{}.of(edition)).value();
        // Both globals are written directly, without a packet, so the flag has to be set by hand
        // along with the text. Call this before opening the announcements or their tab.
        g_noticesReceived = true;
    }

    // Pushes one line on the system channel to the client, as if the server had sent it. The words
    // are marked as HTML, so markup in them is read as such and not shown letter by letter.
    void hearSystem(const std::string& words) {
        push(Packet_S2C_ChatMsg{{.channel_id = ChatChannel::CC_SYSTEM,
                                 .is_html = true,
                                 .sender_type = ChatSender::System,
                                 .message = words}});
    }
};

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheCityItsBarsAndTheWorld) {
    enterGameAsVeteran();
    photograph("city");

    // The NPC is found by its id and not by its name, which differs between the editions.
    tap(cityNpc(TALKING_NPC));
    waitFor<NPCTalkDialog>();
    photograph("city-talk");
    // A level gained in a talk waits for the talk to end.
    updateHeroExp(g_leadHero.hero_id, g_leadHero.exp_upgrade * 3 / 2);
    // The experience given is one and a half times what the level asks for: with 1000 needed, the
    // call passes 1500, which is past the threshold and short of twice the need.
    settle();
    advance(0.5);
    // Taken with screenshot, half a second after the level is gained and while the talk is still
    // open. The check that follows needs the talk unfinished: it proves that the celebration is
    // being held back and has not merely come and gone.
    screenshot("gallery/city-talk-level-up");
    EXPECT_FALSE(shows(a<LevelUpCelebration>()));
    // Hearing the talk out releases the celebration, which must then appear within a second. It
    // closes by itself, so it is photographed one second in, and the test waits for it to go
    // before tapping anything beneath it.
    hearOut();
    waitFor<LevelUpCelebration>(1);
    advance(1);
    screenshot("gallery/level-up");
    waitUntilGone(a<LevelUpCelebration>(), 5);

    // Changes only the client's copy of the role. The server keeps its own record, so a comparison
    // of the two after this line would fail.
    g_leadHero.stamina_cur = 150;
    tap(picture("UI/ui_7_3_1.png").in(a<HeroInfoLayer>()));
    waitFor<BuyStaminaDialog>();
    photograph("stamina");
    tap("common.label.cancel");

    openMenu();
    photograph("menu");
    tap(picture("UI/ui_4_46_1.png"));
    photograph("menu-pets");
    tap(picture("UI/ui_7_25_1.png"));

    // The same pushed line is photographed twice, first over the bare city and then with the menu
    // unfolded, to show how the banner and the menu share the space. The menu was put away just
    // before, which is why it is opened again.
    hearSystem(commonText("hero.label.freeStaminaTips1"));
    photograph("chat-banner");
    openMenu();
    photograph("chat-banner-menu");
    tap(picture("UI/ui_7_25_1.png"));

    hearAnnouncements();
    NoticeLayer::show();
    settle();
    photograph("announcements");
    tap("common.label.close");

    tap(picture("UI/ui_13_743.png"));
    waitFor<WorldMapLayer>();
    photograph("world");
    // Leaving the world map leads back to a freshly built city, so the test ends only when the
    // role stands there again.
    tap(picture("UI/ui_7_56_1.png"));
    backToCity();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, HeroesBagAndItems) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Hero);
    waitFor<BaseLayer>();
    photograph("bag");
    tap("item.text.prop");
    photograph("bag-props");
    tap("GENERAL_DETAIL_PROP");
    waitFor<HeroAttrInfoLayer>();
    photograph("bag-attributes");
    tapClose(a<HeroAttrInfoLayer>());
    tap("ROLE_DETAIL_PROP");
    waitFor<MainHeroAttrLayer>();
    photograph("bag-role");
    tapClose(a<MainHeroAttrLayer>());
    tap("common.text.swapFast");
    waitFor<SwapPopup>();
    photograph("bag-swap");
    // A tap at the left edge, outside the popup, puts it away. The same point is used for tooltips
    // and small panels in other tests, so a layout that places something tappable there would
    // change what these taps do.
    tapAt({20, 160});
    advance(1);
    closeWindow<BaseLayer>();

    // The tooltip is opened directly for a fixed item, so that the picture does not depend on what
    // the bag holds or how it is sorted.
    ItemsInformationLayer::show(FINEST_SWORD, 4, {.isShowAttr = true});
    settle();
    photograph("item-tooltip");
    tapAt({20, 160});
    // Takes the first piece of equipment the player owns, so the list must not be empty. The
    // veteran's belongings fill it; a player without equipment could not be used for this stop.
    EquipDetailInfoLayer::show(allEquipments.front().id, 1);
    settle();
    photograph("item-equipment");
    tapAt({20, 160});
    advance(1);

    tapMenu(MenuSlot::Tavern);
    waitFor<HeroPubLayer>();
    photograph("tavern");
    tap(text("R_76"));
    waitFor<TokenExchangeLayer>();
    photograph("tavern-exchange");
    closeWindow<TokenExchangeLayer>();
    tap(picture("UI/ui_7_183_1.png"));
    waitFor<GodHeroLayer>();
    photograph("tavern-gods");
    tap(picture("UI/ui_7_185_1.png"));
    advance(1);
    tap(picture("UI/ui_7_55_1.png"));
    backToCity();

    // Formation, Kungfu and Meridian are pages of the same BaseLayer. Each is closed before the
    // next is shown, so that a search for BaseLayer finds one window and closeWindow acts on the
    // right one.
    BaseLayer::show(Page::Formation);
    settle();
    photograph("formation");
    closeWindow<BaseLayer>();

    BaseLayer::show(Page::Kungfu);
    settle();
    photograph("kungfu");
    closeWindow<BaseLayer>();

    BaseLayer::show(Page::Meridian);
    settle();
    photograph("meridian");
    closeWindow<BaseLayer>();

    HeroCardInfoLayer::show(STRONGMAN_CARD);
    settle();
    photograph("hero-card");
    // The card is put away with a tap on the middle of the screen, where the card itself stands,
    // and not with the tap beside it that closes the tooltips.
    tapAt(SCREEN_CENTER);
    UpgradeHeroLayer::show();
    settle();
    photograph("hero-upgrade");
    closeWindow<UpgradeHeroLayer>();
    InheritLayer::show(GUIDE_HERO_ID);
    settle();
    photograph("hero-inherit");
    closeWindow<InheritLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheForge) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Strengthen);
    waitFor<BaseLayer>();
    photograph("forge-strengthen");
    // The next taps move between pages inside the one BaseLayer that the menu opened. That is why
    // a single closeWindow<BaseLayer> at the end is enough, once the window of the stone sets over
    // it has gone.
    tap("text.equip.replace");
    photograph("forge-refine");
    tap("text.suit.stone");
    photograph("forge-suitstones");
    tap("text.suit.upgrade");
    photograph("forge-stone-upgrade");
    tap("castellan.label.lookup");
    waitFor<SuitStoneEffectLayer>();
    photograph("suitstone-sets");
    closeWindow<SuitStoneEffectLayer>();
    closeWindow<BaseLayer>();

    EquipCompositeLayer::show();
    settle();
    // The tab is tapped by the name in the game's table, so the same line works in both editions.
    // at(2) throws if the table has no such layer.
    tap(g_equipComposite->layer.at(2).name);
    photograph("forge-composite");
    tapClose();

    BaseLayer::show(Page::Blacksmith);
    settle();
    photograph("forge-blacksmith");
    tap("common.text.foundry");
    photograph("forge-foundry");
    closeWindow<BaseLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, InnerForceAndTraining) {
    enterGameAsVeteran();
    BaseLayer::showInnerForce();
    waitFor<InnerForceLayer>();
    photograph("innerforce");
    // The search is narrowed to the layer, here and in the taps below, because the same words may
    // also stand on another layer that is open at the time.
    tap(text("innerforce.label.wash").in(a<InnerForceLayer>()));
    photograph("innerforce-wash");
    tapAt({20, 160});
    tap(text("innerforce.label.batch").in(a<InnerForceLayer>()));
    waitFor<InnerForceBatchPopup>();
    photograph("innerforce-batch");
    tapClose(a<InnerForceBatchPopup>());
    tap(text("common.text.figure").in(a<InnerForceLayer>()));
    waitFor<FigureLayer>();
    photograph("innerforce-figures");
    tapClose(a<FigureLayer>());
    tap("INNERFORCE_31");
    waitFor<TrainBookLayer>();
    photograph("training");
    tap(text("trainbook_change").in(a<TrainBookLayer>()));
    waitFor<TrainingHeroPicker>();
    photograph("training-heroes");
    tapClose(a<TrainingHeroPicker>());
    closeWindow<BaseLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, FightsAndTheirEndings) {
    enterGameAsVeteran();
    // Stores a fight in the sandbox and returns its report's id; the screen then plays it by that
    // id, as it would play a real one. Fixed opponents, rewards and rounds keep the picture the
    // same from run to run. A fight counts as won unless told otherwise: this one ends in the won
    // popup, the one below with .won = false in the lost one.
    const ReportID won = sandbox::recordFight(server.player(), {.opponents = {100005, 100006, 100007},
                                                                .money = 1050,
                                                                .exp = 320,
                                                                .items = {{402010, 1, 1}, {400220, 3, 5}},
                                                                .rounds = 3});
    SingleBattleLayer::playReport({.id = won});
    waitFor<BattleViewer>();
    photograph("battle");
    // Goes straight to the ending, so the test need not wait for the rounds to play out.
    tap("battle.label.result");
    waitFor<FightWonPopup>();
    photograph("battle-won");
    tap("common.label.conform");
    backToCity();

    const ReportID lost = sandbox::recordFight(server.player(), {.won = false});
    SingleBattleLayer::playReport({.id = lost});
    tap("battle.label.result");
    waitFor<FightLostPopup>();
    photograph("battle-lost");
    tap("common.label.conform");
    backToCity();

    // The boxes are registered with the sandbox and sent to the client in one step, so both sides
    // know the same offer. The push must come before the popup, which is given the contents of
    // passGateReward and would otherwise have nothing to show.
    push(Packet_S2C_PassGateRewardNtf{
        sandbox::offerBoxes(server.player(), {.estimate = 0x88,
                                              .money = 900,
                                              .hero = {{g_leadHero.hero_id, 45}},
                                              .item = {{{402010, 1, 1}, {400220, 3, 5}}}})});
    // The last argument is the step to take after the popup, and it is empty here: nothing follows
    // the popup but the end of the test.
    InstancePassPopup::show(runningScene(), *passGateReward, [] {});
    photograph("battle-passed");
    tapAt({5, 160});
    waitUntilGone(a<InstancePassPopup>());
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, InstancesAndOpenMaps) {
    enterGameAsVeteran();
    g_autoFightTip = false;
    // Calls directly what the transport point calls, so the role does not have to walk there. It
    // opens the list of instances and is called a second time below, because the first visit ended
    // back in the city.
    transPointCallback();
    settle();
    photograph("instances");
    tap(g_copyConfig->story.at(LANTERN_STREET).Name);
    waitFor<StoryInstanceLayer>();
    photograph("instance-story");
    tap("boss.label.fightMethod");
    waitFor<StrategyLayer>();
    photograph("instance-strategy");
    tap(text("common.label.exit").in(a<StrategyLayer>()));
    tap(picture("ui_7_55_1.png"));
    // The question on leaving is not certain to come, so it is answered only if it is there.
    // Either way the role ends up in the city, which backToCity confirms.
    if (shows("common.label.ok")) tap("common.label.ok");
    backToCity();

    transPointCallback();
    settle();
    // Several instances carry the same button, so the first one found is taken.
    tap(text("battle.label.hangUp").nth(0));
    waitFor<HangUpLayer>();
    photograph("instance-hangup");
    // The run is started, given two seconds to produce something to show, photographed, and
    // stopped before the exit is tapped.
    tap("common.label.start");
    advance(2);
    photograph("instance-hangup-run");
    tap("common.label.stop");
    tap("common.label.exit");
    backToCity();

    ChallengeCopyLayer::show();
    settle();
    photograph("team-lobby");
    tap("battle.label.createTeam");
    photograph("team-leader");
    // The team just created is disbanded before the lobby is left, so the role returns to the city
    // without one.
    tap("battle.label.disbandTeam");
    tap(picture("ui_5_2_1.png"));
    backToCity();

    tapMenu(MenuSlot::Instances);
    waitFor<InstanceListLayer>();
    tap(g_openedCopyConfig->copyList.at(VALLEY).name);
    photograph("openmap-list");
    tap("openmap.label.enter");
    // backToCity would not do here: an open map is shown by OpenInstanceLayer and not by the
    // city's SceneLayer. The condition is otherwise the same, with the layer tested before the map
    // is asked for its avatar.
    waitUntil([] { return findOpen<OpenInstanceLayer>() && FigureMap::current()->ownAvatar(); }, 30);
    photograph("openmap");
    tap("instance.label.set");
    photograph("openmap-settings");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, GangMembersAndTechnology) {
    enterGameAsVeteran();
    GangLayer::show(GangTab::TAG_CHENGYUAN);
    waitFor<GangMembersPage>();
    photograph("gang-members");
    tap("gang.label.applyList");
    waitFor<ApplyListPannel>();
    photograph("gang-applicants");
    // Each panel of the gang's window is closed before the next tab or button is tapped, since it
    // lies over the page that holds them.
    closeWindow<ApplyListPannel>();
    tap("gang.label.technology");
    waitFor<GangTechnologyPage>();
    photograph("gang-technology");
    tap("GANG_57_1");
    waitFor<MoneyContriPannel>();
    photograph("gang-money-donation");
    closeWindow<MoneyContriPannel>();
    tap("gang.label.tribute");
    waitFor<GoldContriPannel>();
    photograph("gang-gold-donation");
    closeWindow<GoldContriPannel>();
    tap("gang.label.contriInfo");
    waitFor<ContributionRecordsPanel>();
    photograph("gang-records");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheGangStationsBosses) {
    // Takes the place of enterGameAsVeteran. The kind of player is chosen first, then the map and
    // floor are written to the server's record, and only then does the game start, so that the
    // login itself puts the role at the bosses' station. Written after enterGame, the change would
    // come too late for that.
    server.playerKind = sandbox::RoleKind::Veteran;
    record().map_id = GANG_BOSS_MAP;
    record().floor_id = 1;
    enterGame();
    waitUntil([] { return findOpen<OpenInstanceLayer>() && FigureMap::current()->ownAvatar(); }, 30);
    tap(containing("BOSS"));
    waitFor<CallBossLayer>();
    photograph("gang-boss");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheStrongholdsCastellanAndTreasureGuard) {
    server.playerKind = sandbox::RoleKind::Veteran;
    // As at the bosses' station, the map is set before the login. This one is drawn as a city,
    // which is why backToCity is the right wait after entering.
    record().map_id = GANG_CITY_MAP;
    enterGame();
    backToCity();
    tap(cityNpc(CASTELLAN_NPC));
    waitFor<CastellanLayer>();
    photograph("castellan");
    tap("castellan.label.lookup");
    waitFor<CastellanInfoLayer>();
    photograph("city-war-cities");
    closeWindow<CastellanInfoLayer>();
    tap(cityNpc(TREASURE_GUARD_NPC));
    waitFor<TreasureGuardLayer>();
    photograph("treasure-guard");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, ChatFriendsMailAndSharing) {
    enterGameAsVeteran();
    tap(picture("UI/chat_open_1.png"));
    waitFor<ChatLayer>();
    hearSystem(commonText("hero.label.freeStaminaTips1"));
    photograph("chat");
    tap("chat.label.face");
    waitFor<FaceLayer>();
    photograph("chat-faces");
    // A second tap on the button that opened the faces puts them away again; the channel list
    // below is handled in the same way. Left open, either would lie over the next picture.
    tap("chat.label.face");
    tap("chat.label.channel6");
    waitFor<ChannelPopup>();
    photograph("chat-channels");
    tap("chat.label.channel6");
    tapClose(a<ChatLayer>());

    tap(a<FriendNoticeButton>());
    waitFor<FriendNoticeLayer>();
    photograph("friend-applicants");
    tapClose(a<FriendNoticeLayer>());

    FriendLayer::show();
    settle();
    photograph("friends");
    tap("friend.label.enemy");
    tap("friend.label.add");
    photograph("friends-add");
    closeWindow<FriendLayer>();

    NearbyPlayerLayer::show();
    settle();
    photograph("friends-nearby");
    closeWindow<NearbyPlayerLayer>();

    InviteFriendLayer::showWithQuotaAsked(24);
    settle();
    photograph("friends-team-invitation");
    closeWindow<InviteFriendLayer>();
    InviteListLayer::show();
    settle();
    photograph("friends-estate-invitation");
    closeWindow<InviteListLayer>();

    tap(a<Button>().in(a<SystemNTFLayer>()));
    waitFor<MailLayer>();
    photograph("mail");
    // The letter's title is data made up by the sandbox and has no key among the game's texts, so
    // it is given here in both languages and picked by edition. It must match the sandbox's
    // wording exactly.
    tap(sandbox::inLanguageOf(edition, "维护补偿", "Bồi thường bảo trì"));
    waitFor<MailLetter>();
    photograph("mail-letter");
    tap("mail.label.cancel");
    closeWindow<MailLayer>();

    // The Vietnamese channels have no social networks to share with.
    if (edition != Edition::Chinese) return;
    // This has to remain the last stop. The return above ends the test for the other edition, so a
    // stop added below would be photographed in one edition only.
    SNSLayer::show({.type = ShareType::BattleReport,
                    .result = SharedResult::Defeat,
                    .atkAndDefText = "【甲】对战【乙】",
                    .reportURL = "http://example.org/?sid=1"});
    settle();
    photograph("sharing");
    closeWindow<SNSLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, ActivitiesAndBoards) {
    enterGameAsVeteran();
    photograph("activity-bar");
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    waitFor<DailyLayer>();
    photograph("daily-events");
    tap(picture("UI/470_1.png"));
    waitFor<ActivenessLayer>();
    photograph("activeness");
    tap("daily.label.assistant");
    photograph("assistant");
    tap("daily.label.activity");
    photograph("calendar");
    // Comes after the earlier tabs are photographed and before the announcement tab is tapped, so
    // the tab already has its text when it opens.
    hearAnnouncements();
    tap("daily.label.announcement");
    photograph("announcement-tab");
    closeWindow<ActivenessLayer>();

    tap(picture("UI/003.png"));
    tap(picture("UI/446_1.png"));
    waitFor<ShakeLayer>();
    photograph("shake");
    tap(picture("UI/456.png"));
    photograph("shake-batch");
    // Puts the batch panel away, because the button of the exchange belongs to the screen beneath
    // it.
    tapAt({20, 160});
    tap(picture("UI/452.png"));
    photograph("shake-exchange");
    closeWindow<ShakeLayer>();

    tap(picture("UI/ui_4_158.png"));
    waitFor<SubTaskLayer>();
    photograph("boards");
    tap("subtask.label.tasknum");
    waitFor<DailyTaskLayer>();
    photograph("boards-daily");
    closeWindow<DailyTaskLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, WelfareAndSettings) {
    enterGameAsVeteran();
    // Opens the welfare hub and taps the picture given, so each stop below starts from the city
    // and must close its own window before the next one is asked for.
    const auto fromHub = [this](const char* word) { openFromWelfareHub(word); };
    tap(picture("UI/003.png"));
    waitFor<SignInLayer>();
    photograph("welfare");
    tapClose(a<SignInLayer>());

    jump(60);
    fromHub("UI/061.png");
    waitFor<RewardLayer>();
    photograph("welfare-online");
    closeWindow<RewardLayer>();
    fromHub("UI/300.png");
    waitFor<OfflineRewardLayer>();
    photograph("welfare-offline");
    closeWindow<OfflineRewardLayer>();
    fromHub("UI/063.png");
    waitFor<GiftCodePanel>();
    photograph("welfare-gift");
    closeWindow<GiftCodePanel>();
    fromHub("UI/060.png");
    waitFor<LoginRewardLayer>();
    photograph("welfare-login");
    tap(picture("UI/238.png"));
    photograph("welfare-top-vip");
    tap("vip.label.info");
    photograph("welfare-vip-table");
    tap("common.label.close");
    closeWindow<LoginRewardLayer>();
    fromHub("UI/445_1.png");
    waitFor<OnlineActivityLayer>();
    photograph("welfare-online-time");
    closeWindow<OnlineActivityLayer>();
    fromHub("UI/297.png");
    waitFor<FestivalLayer>();
    photograph("welfare-festival");
    closeWindow<FestivalLayer>();

    tapMenu(MenuSlot::Settings);
    waitFor<SettingLayer>();
    photograph("settings");
    tap(picture("UI/314_1.png"));
    photograph("settings-system");
    tap(picture("UI/ui_5_1_1.png"));
    // Not every channel offers both entries. The settings are opened anew for each, because a
    // round ends with them closed, whether its entry was found or not.
    for (const char* entry : {"UI/315_1.png", "UI/476_1.png"}) {
        tapMenu(MenuSlot::Settings);
        waitFor<SettingLayer>();
        if (!shows(picture(entry))) {
            closeWindow<SettingLayer>();
            continue;
        }
        tap(picture(entry));
        // The entry is turned into a string_view so that the letters are compared; two const char
        // pointers would be compared by address. "UI/315_1.png" gives settings-account and the
        // other entry gives settings-safety. The loop that follows closes whatever pages are still
        // open, however many there are.
        photograph(fmt::format("settings-{}", entry == std::string_view("UI/315_1.png") ? "account" : "safety"));
        while (shows(picture("UI/ui_5_1_1.png"))) tap(picture("UI/ui_5_1_1.png"));
    }

    tapMenu(MenuSlot::Settings);
    waitFor<SettingLayer>();
    // The Vietnamese channels take feedback elsewhere.
    if (!shows(picture("UI/544_1.png"))) return;
    // Reached only where the entry exists, because of the return above. Like the sharing picture,
    // it must stay the last stop of its test.
    tap(picture("UI/544_1.png"));
    photograph("settings-contact");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, HeartMethodsCostumesAndTitles) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::HeartMethod);
    waitFor<XinfaLayer>();
    photograph("heart-methods");
    tap(picture("UI/ui_4_36_1.png"));
    tap(picture("UI/106.png"));
    photograph("heart-methods-detail");
    tap(picture("UI/ui_7_124_1.png"));
    waitFor<XinfaAdvanceLayer>();
    photograph("heart-methods-advance");
    closeWindow<XinfaAdvanceLayer>();
    tap(picture("UI/ui_7_55_1.png"));
    backToCity();

    tapMenu(MenuSlot::Hero);
    waitFor<BaseLayer>();
    tap(picture("UI/bag_costume_1.png"));
    waitFor<FashionLayer>();
    photograph("costumes");
    closeWindow<FashionLayer>();
    tap("R_88");
    waitFor<TitleLayer>();
    photograph("titles");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, SkillStones) {
    enterGameAsVeteran();
    constexpr int LEAD = FIRST_ROLE_HERO_ID, GREEN_SKILL = 600291;
    SubSkillLayer::show(LEAD, GREEN_SKILL);
    waitFor<SubSkillLayer>();
    photograph("stones");
    // The two skills are shown one after the other at the same place, and the id goes into the
    // file name, as in stones-subskill-600372. The tap outside and the second that follows let the
    // first panel leave before the next one opens, so that the two do not overlap.
    for (const int subSkill : {600372, 600374}) {
        SubSkillInfoLayer::show(Anchor::TopRight, {700, 560}, subSkill, LEAD, GREEN_SKILL);
        photograph(fmt::format("stones-subskill-{}", subSkill));
        tapAt({20, 160});
        advance(1);
    }
    tap(text("stone.kufu.exchange").in(a<SubSkillLayer>()));
    waitFor<SkillStoneExchangeLayer>();
    photograph("stones-exchange");
    closeWindow<SkillStoneExchangeLayer>();
    tap(text("stone.kufu.fastUp").in(a<SubSkillLayer>()));
    waitFor<SkillStoneLevelUpLayer>();
    photograph("stones-merge");
    closeWindow<SkillStoneLevelUpLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, GodWeapons) {
    enterGameAsVeteran();
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    waitFor<DailyLayer>();
    tap(picture("UI/654_1.png"));
    waitFor<MagicArmsLayer>();
    photograph("godweapon");
    tap(picture("UI/weaponIcon_101.png"));
    photograph("godweapon-top");
    tap("godWeapon.label.grave");
    waitFor<MagicArmsLayerGrave>();
    photograph("godweapon-grave");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, CrystalDiggingAndTheBossLadder) {
    enterGameAsVeteran();
    DigLayer::loadDig();
    waitFor<DigLayer>();
    photograph("digging");
    // The purse is found by its type, since it has no words that stay the same: what it shows are
    // amounts.
    tap(a<DigPurse>());
    photograph("digging-purse");
    tap(picture("UI/ui_7_56_1.png"));
    backToCity();

    BossLayer::enter();
    // The reference reaches the ladder's own list below, where the entries have no fixed text to
    // search for. It is valid only while the layer is open and must not be used after the tap that
    // leaves it.
    BossLayer& ladder = waitFor<BossLayer>();
    photograph("boss-ladder");
    tap(*ladder.list().item(1));
    photograph("boss-ladder-info");
    tapAt({460, 300});
    photograph("boss-ladder-first-kill");
    tap(picture("UI/ui_7_55_1.png"));
    backToCity();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheHallOfFame) {
    enterGameAsVeteran();
    HallOfFameLayer::load();
    waitFor<HallOfFameLayer>();
    // The screen can be open while its requests are still unanswered. Waiting for them keeps a
    // half-filled page out of the picture; the same pair of waits is used at other screens that
    // load their content from the server.
    waitWhileBusy();
    photograph("hall-of-fame");
    tap("halloffame.challengeRule");
    photograph("hall-of-fame-rules");
    tap("halloffame.celebrityThisWeek");
    waitFor<CelebrityPanel>();
    waitWhileBusy();
    photograph("hall-of-fame-celebrities");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheChampionshipAndItsScoreShop) {
    enterGameAsVeteran();
    ChampionshipLayer::load();
    waitFor<ChampionshipLayer>();
    waitWhileBusy();
    photograph("championship");
    ChampionScoreLayer::show();
    waitFor<ChampionScoreLayer>();
    photograph("championship-score-shop");
    tap(text("ASSET_CHAMPION_SUPREME_SCORE").in(a<ChampionScoreLayer>()));
    photograph("championship-score-shop-supreme");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheTreasureHunt) {
    enterGameAsVeteran();
    HuntLayer::checkResource();
    HuntLayer& hunt = waitFor<HuntLayer>();
    photograph("treasure-hunt");
    // The buttons are taken from the layer's own accessors and not searched for by picture, so the
    // test follows them if their artwork changes. The reference hunt is used until the screen is
    // left below.
    tap(hunt.rewardPreview().openButton());
    photograph("treasure-hunt-rewards");
    tap(hunt.buyButton());
    waitFor<BuyHammerLayer>();
    photograph("treasure-hunt-buy");
    tap("common.label.cancel");
    tap(hunt.autoButton());
    waitFor<AutoHuntLayer>();
    photograph("treasure-hunt-auto");
    tap("common.label.close");
    tap(picture("UI/ui_7_56_1.png"));
    backToCity();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheHuntBird) {
    enterGameAsVeteran();
    HuntBirdLayer::loadHuntBird();
    HuntBirdLayer& lobby = waitFor<HuntBirdLayer>();
    waitWhileBusy();
    photograph("hunt-bird");
    tap(lobby.ruleButton());
    photograph("hunt-bird-rules");
    tap(lobby.tabButton(HuntBirdTab::Hunt));
    HuntBirdMainLayer& field = waitFor<HuntBirdMainLayer>();
    advance(2);
    photograph("hunt-bird-field");
    tap(field.buyButton());
    waitFor<HuntBirdArrowDialog>();
    photograph("hunt-bird-arrows");
    tapClose(a<HuntBirdArrowDialog>());
    // Returns from the field to the lobby, whose tab buttons the loop needs. The lobby stays alive
    // under its pages, which is why the reference taken at the start can still be used.
    tap(lobby.backButton());
    for (const HuntBirdTab tab : {HuntBirdTab::Shop, HuntBirdTab::Gallery, HuntBirdTab::Ranking}) {
        tap(lobby.tabButton(tab));
        waitWhileBusy();
        // The file name carries the tab's number in the enum, so inserting or reordering values of
        // HuntBirdTab renames the pictures.
        photograph("hunt-bird-tab-" + std::to_string(static_cast<int>(tab)));
        tap(lobby.backButton());
    }
    tap(lobby.closeButton());
    backToCity();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, ThePet) {
    enterGameAsVeteran();
    PetLayer::show();
    PetLayer& pets = waitFor<PetLayer>();
    settle();
    photograph("pets");
    tap(pets.panel().bar(PetPanel::HALO_BAR));
    photograph("pets-halo-exp");

    // The tap that opens the suits also closes the tip, as it does for a player.
    tap(text("pet.label.showAllPet").in(a<PetPanel>()));
    // The reference lets the test change tabs with showTab instead of a tap. It is valid until
    // closeWindow<PetSuitLayer>; the calling screen opens over it and is therefore closed first.
    PetSuitLayer& suits = waitFor<PetSuitLayer>();
    photograph("pet-stages");
    suits.showTab(PetSuitLayer::Tab::Suits);
    photograph("pet-suits");
    suits.showTab(PetSuitLayer::Tab::CallSuits);
    photograph("pet-called-suits");
    CallSuitLayer::show();
    waitFor<CallSuitLayer>();
    photograph("pet-calling");
    closeWindow<CallSuitLayer>();
    closeWindow<PetSuitLayer>();

    FishingLayer::show();
    FishingLayer& fishing = waitFor<FishingLayer>();
    settle();
    photograph("fishing");
    tap(picture("UI/212.png").in(a<FishingLayer>()));
    photograph("fishing-rules");
    // Closes the rules, so that the next tap reaches the button of the fishing screen and not the
    // rules above it.
    tapAt({40, 40});
    tap(fishing.continuousButton());
    waitWhileBusy();
    photograph("fishing-run");
    tap(fishing.speedUpButton());
    photograph("fishing-speed-up");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheArenaAndTheRankings) {
    enterGameAsVeteran();
    tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
    waitFor<DailyLayer>();
    tap(picture("UI/054.png"));
    waitFor<ArenaLayer>();
    photograph("arena");
    tap(picture("UI/669.png").in(a<ArenaLayer>()));
    waitFor<ArenaExchangeLayer>();
    photograph("arena-shop");
    closeWindow<ArenaExchangeLayer>();
    tap(picture("UI/ui_7_55_1.png").in(a<ArenaLayer>()));
    backToCity();

    RankingLayer::ask();
    waitFor<RankingLayer>();
    photograph("arena-top-ten");
    closeWindow<RankingLayer>();
    RankLayer::show();
    waitFor<RankLayer>();
    photograph("leaderboards");
    closeWindow<RankLayer>();
    FightRankLayer::show();
    auto& activity = waitFor<FightRankLayer>();
    // The layer opens before it knows which day to show, and shownDay stays empty until then.
    // Without this wait the picture could show a page with no day on it.
    waitUntil([&activity] { return activity.shownDay().has_value(); });
    photograph("ranking-activity");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, PaidEvents) {
    enterGameAsVeteran();
    tap(picture("UI/003.png"));
    tap(picture("UI/065.png"));
    auto& events = waitFor<WonderfulActivityLayer>();
    // An event id of 0 means that none is selected yet. Once one is, waitWhileBusy lets its page
    // load; the other way round, the wait could end before the page had been asked for.
    waitUntil([&events] { return events.selectedEvent() != 0; });
    waitWhileBusy();
    photograph("events-daily-consumption");
    // Each entry's id is tapped and its name goes into the picture's name, so GRAND_TOTAL_ACTIVITY
    // is stored as events-accumulated. The daily consumption is not in the list, because it is the
    // page already open when the screen comes up.
    for (const auto& [id, name] : std::vector<std::pair<int, std::string>>{{GRAND_TOTAL_ACTIVITY, "accumulated"},
                                                                           {CHANGE_ACTIVITY, "exchange"},
                                                                           {SEVEN_DAY_ACTIVITY, "seven-days"},
                                                                           {2, "common"}}) {
        tap(*events.entryOf(id));
        waitWhileBusy();
        photograph("events-" + name);
    }
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, Gangs) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Gang);
    waitFor<GangInfoPage>();
    photograph("gang-information");
    tap("gang.label.brotherhood");
    waitFor<GangListPage>();
    photograph("gang-list");
    CreateGangPanel::show();
    waitFor<CreateGangPanel>();
    photograph("gang-create");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, ShopsAndLotteries) {
    enterGameAsVeteran();
    MarketLayer::show();
    waitFor<MarketLayer>();
    photograph("mall");
    closeWindow<MarketLayer>();
    MerchantLayer::show();
    waitFor<MerchantLayer>();
    photograph("merchant");
    closeWindow<MerchantLayer>();
    DiscountLayer::show();
    waitFor<DiscountLayer>();
    photograph("discount-shop");
    closeWindow<DiscountLayer>();
    RouletteLayer::show();
    waitFor<RouletteLayer>();
    photograph("roulette");
    // The mall is opened while the wheel is still up, so this stop checks the tags of both. They
    // are closed in the reverse order, the upper one first.
    ScoreMallLayer::show();
    waitFor<ScoreMallLayer>();
    photograph("score-mall");
    closeWindow<ScoreMallLayer>();
    closeWindow<RouletteLayer>();
    openServerRewardLayer::show();
    waitFor<openServerRewardLayer>();
    photograph("open-server-lottery");
    closeWindow<openServerRewardLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheBookHouse) {
    enterGameAsVeteran();
    BookshouseLayer::show();
    BookshouseLayer& lobby = waitFor<BookshouseLayer>();
    photograph("bookhouse-lobby");
    tap(lobby.diveButton());
    DiveBookshouseLayer& dive = waitFor<DiveBookshouseLayer>();
    waitWhileBusy();
    tapAt({240, 160});
    photograph("bookhouse-dive");
    // The close control belongs to the menu that this toggle unfolds. The 0.4 seconds let it slide
    // out, so that the tap lands on the control at its final place.
    tap(dive.menuToggle());
    advance(0.4);
    tap(dive.closeControl());
    tap("common.label.ok");
    waitFor<DiveResultPanel>();
    photograph("bookhouse-dive-result");
    tap(text("common.label.ok").in(a<DiveResultPanel>()));
    // The lobby's houses can be tapped only once the dive screen has gone, so its end is awaited
    // before the drag.
    waitUntilGone(a<DiveBookshouseLayer>());

    // Moves the row of houses by 200, which brings house 2 within reach; settle lets the scrolling
    // come to rest so that the tap after it does not miss.
    drag(lobby.houseButton(3), {0, 200});
    settle();
    tap(lobby.houseButton(2));
    tapAt({240, 160});
    tap(lobby.autoDiveButton());
    AutoDiveBookshouseLayer& hangUp = waitFor<AutoDiveBookshouseLayer>();
    photograph("bookhouse-hangup");
    tap(hangUp.moreButton());
    waitFor<AutoDiveBookshouseMoreLayer>();
    photograph("bookhouse-hangup-lots");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheEstate) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    photograph("estate");
    // The panel starts unfolded, so the first picture shows it open, and this tap folds it.
    // Folding it also uncovers the grounds, where the booth tapped next stands.
    tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
    photograph("estate-panel");
    tap(picture("Effect/1320088"));
    waitFor<BoothInfoLayer>();
    photograph("estate-booth");
    tap(text("common.label.cancel").in(a<BoothInfoLayer>()));
    waitUntilGone(a<BoothInfoLayer>());
    tap(picture("UI/132.png"));
    waitFor<ManageLayer>();
    photograph("estate-manage");
    tap(text("estate.label.oddJobs").in(a<ManageLayer>()));
    photograph("estate-odd-jobs");
    tap(text("estate.booth.text").in(a<ManageLayer>()));
    photograph("estate-booths");
    closeWindow<ManageLayer>();
    tap(picture("UI/ui_13_461.png"));
    waitFor<MorePlayerLayer>();
    photograph("estate-players");
    // The neighbour is recognised by the head of the hero after the first role's. The picture's
    // name is looked up in the table of heroes, so it follows a change of artwork; at() throws if
    // that hero is gone.
    tap(picture("HeroHeads/" + g_heroes.at(FIRST_ROLE_HERO_ID + 1).head + ".png").in(a<MorePlayerLayer>()));
    photograph("estate-player-actions");
    tap("friend.label.enterEstate");
    waitFor<OtherEstateLayer>();
    photograph("estate-visited");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheEstatesHallLogLevelAndServant) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    tap(picture("UI/135_05.png"));
    waitFor<EstateHallLayer>();
    photograph("estate-hall");
    closeWindow<EstateHallLayer>();
    tap(picture("UI/133.png"));
    waitFor<EstateEventLayer>();
    photograph("estate-log");
    closeWindow<EstateEventLayer>();
    tap(text("estate.level.up").in(a<EstateInfoPannel>()));
    waitFor<EstateLevelUpLayer>();
    photograph("estate-level-up");
    closeWindow<EstateLevelUpLayer>();
    // The servant's head: the ground's round buttons stand before her waist.
    const Node& servant = waitFor(picture("NPCBody/" + g_XmlEstate->servant.at(EstateInfo.servantLvl).model));
    // The point is reckoned in the servant's own picture, with the height counted from her feet,
    // and then turned into a place on the screen. For a picture 100 wide and 200 high it is {50,
    // 170}, so it moves with her wherever the estate puts her.
    tapAt(servant.toScreen({servant.width() / 2, servant.height() * 0.85}));
    waitFor<EstateSlaveryLayer>();
    photograph("estate-servant");
    tap(picture("UI/114_1.png").in(a<EstateSlaveryLayer>()));
    waitFor<ServantActionPopup>();
    photograph("estate-servant-level");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheEstatesWorkshopAndWing) {
    enterGameAsVeteran();
    tapMenu(MenuSlot::Estate);
    waitFor<SelfEstateLayer>();
    // The information panel starts unfolded over the workshop; fold it, as a player who wants the workshop does.
    tap(picture("UI/ui_4_101_2.png").in(a<EstateInfoPannel>()));
    tap(picture("UI/135_01.png"));
    waitFor<WorkshopLayer>();
    photograph("estate-workshop");
    // The workshop is a page of BaseLayer, so the window to close is BaseLayer, although the wait
    // above was for WorkshopLayer.
    closeWindow<BaseLayer>();
    // The guests' notice button stands over the wing's middle.
    tapAt({302, 216});
    waitFor<EstateWingLayer>();
    photograph("estate-wing");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheAlliances) {
    server.playerKind = sandbox::RoleKind::Veteran;
    // With no alliance in the record at login, the choice opens by itself: the test waits for it
    // without a tap. The value must be set before enterGame.
    record().alliance_id = 0;
    enterGame();
    waitFor<ChooseAlliancesLayer>();
    photograph("alliance-pick");
    tap(a<PictureButton>().in(a<ChooseAlliancesLayer>()).nth(0));
    tap("common.label.join");
    tap("common.label.ok");
    EXPECT_FALSE(shows(a<ChooseAlliancesLayer>()));
    AllianceTaskLayer::show();
    photograph("alliance-material");
    tap("alliance.label.task");
    photograph("alliance-tasks");
    closeWindow<AllianceTaskLayer>();
    allowMissing("NPCModel/");
    // Uses the alliance joined a few steps above. Before the join the id was 0, so this stop
    // cannot be moved ahead of it.
    AllianceLayer::loadAlliance(AlliEnterWay::FromWorldMap, g_leadHero.alliance_id);
    // The layer is looked up first and asked for its avatar only if it is open, since findOpen
    // returns null otherwise. The map is photographed only when the role stands on it.
    waitUntil([] { return findOpen<AllianceLayer>() && findOpen<AllianceLayer>()->ownAvatar(); });
    advance(1);
    photograph("alliance-map");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, VipAndRecharge) {
    enterGameAsVeteran();
    tap(a<VipBadge>());
    waitFor<VipLayer>();
    photograph("vip");
    tap("vip.label.privilegeTab");
    photograph("vip-cards");
    tap("vip.label.levelTab");
    tap("vip.label.info");
    photograph("vip-table");
    // The table lies over the VIP screen, so it is closed first.
    closeWindow<VipInfoLayer>();
    closeWindow<VipLayer>();
    IAPLayer::showPackageList();
    photograph("recharge-packages");
    closeWindow<IAPLayer>();
    tap(picture("UI/062.png"));
    waitFor<FirstRechargeLayer>();
    photograph("first-recharge");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheGrowthFundTheMoneyTreeAndTwoEventPages) {
    enterGameAsVeteran();
    tap(picture("UI/003.png"));
    waitFor<SignInLayer>();
    tap(picture("UI/515_1.png").in(a<SignInLayer>()));
    waitFor<FundLayer>();
    photograph("fund");
    closeWindow<FundLayer>();

    tap(picture("UI/003.png"));
    waitFor<SignInLayer>();
    tap(picture("UI/656_1.png").in(a<SignInLayer>()));
    waitFor<EveryDayChargeLayer>();
    photograph("money-tree");
    closeWindow<EveryDayChargeLayer>();

    tap(picture("UI/003.png"));
    waitFor<SignInLayer>();
    tap(picture("UI/065.png").in(a<SignInLayer>()));
    auto& events = waitFor<WonderfulActivityLayer>();
    waitUntil([&events] { return events.selectedEvent() != 0; });
    for (const auto& [eventId, name] :
         {std::pair{DISCOUNT_CONSUMPTION, "events-rebate"}, std::pair{GODWEAPONSUPPRESS_ID, "events-suppress"}}) {
        Button* entry = events.entryOf(eventId);
        // entryOf returns a pointer, which is null when the bar has no such event. ASSERT ends the
        // test there and names the event, before the next line dereferences the pointer.
        ASSERT_NE(entry, nullptr) << name;
        tap(*entry);
        waitWhileBusy();
        photograph(name);
    }
    closeWindow<WonderfulActivityLayer>();
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheGangWarsBattlefields) {
    enterGameAsVeteran();
    allowMissing("NPCModel/");
    // Builds one fighter at full health. Only the id, the name and the place differ between
    // fighters, so a field that the screens come to need is added here once for both battlefields.
    const auto member = [](std::int64_t id, std::string name, std::int16_t x, std::int16_t y) {
        return PlayerInfo{.role_id = id,
                          .name = std::move(name),
                          .hero_id = 100002,
                          .x = x,
                          .y = y,
                          .hpPercent = 100,
                          .leave_times = 3};
    };
    // The war's state is created first and then filled, because its members can be reached only
    // once it holds a value. The test writes it by hand, since no war is running in the sandbox,
    // and it must be complete before the battlefield is shown.
    g_treasureWarInfo = TreasureWarInfo{};
    g_treasureWarInfo->state = WAR_READY;
    g_treasureWarInfo->apply_id = 3;
    // The war's clock, as its state reply sets it.
    g_treasureWarInfo->count_down = Countdown::startingNow(540);
    // State and clock are given a second time in the snapshot, with the same values as in the
    // global state above. Keep the two alike: the field is opened with the snapshot, while the
    // war's own clock comes from the global.
    SingleFieldSnapshot treasure{.state = WAR_READY, .count_down = 540};
    // The other fighters are players of the world, named as its lists name them.
    const std::string first = townsName("燕归人"), third = townsName("苏挽月"), fourth = townsName("铁无双");
    treasure.rank = {{first, 5400, 1}, {g_leadHero.rolename, 3100, 2}, {third, 1800, 3}, {fourth, 900, 4}};
    // The player's own role must be in the list under its real id and name, as it is the one the
    // screen treats as its own; the other fighter only needs an id of its own.
    treasure.player = {member(g_leadHero.roleid, g_leadHero.rolename, 200, 600), member(880001, first, 320, 520)};
    treasure.npc = {{.npc_id = 1, .x = 700, .y = 560, .hpPercent = 80},
                    {.npc_id = 4, .x = 760, .y = 640, .hpPercent = 100}};
    BattlefieldLayer::show(FieldWar::Treasure, treasure);
    waitFor<BattlefieldLayer>();
    photograph("treasure-field");

    CityWarSnapshot city{.pk_type = CityWarPkType::Pvp,
                         .state = WAR_READY,
                         .count_down = 300,
                         .atk_gang_id = 1,
                         .atk_fort_hp = 800,
                         .def_gang_id = 2,
                         .def_fort_hp = 500};
    city.player = {member(g_leadHero.roleid, g_leadHero.rolename, 300, 600)};
    city.def_player = {member(880011, "d1", 1500, 560)};
    g_cityWarInfo = CityWarInfo{};
    // The war shown and the war joined are the same city, so the player is a fighter in it and not
    // a spectator.
    g_cityWarInfo->city_id = g_cityWarInfo->joinedCity = 2;
    g_cityWarInfo->state = WAR_READY;
    // Taken from the snapshot and not written out again, so the clock of the state and that of the
    // field both start at 300.
    g_cityWarInfo->count_down = Countdown::startingNow(city.count_down);
    CityWarLayer::show(city);
    waitFor<CityWarLayer>();
    photograph("city-war-field");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheTravelBoard) {
    enterGameAsVeteran();
    TravelLayer::loadTravel();
    TravelLayer& board = waitFor<TravelLayer>();
    waitWhileBusy();
    photograph("travel");
    tap(picture("UI/477.png"));
    photograph("travel-rules");
    // Puts the rules away before the button on the board is tapped.
    tapAt({240, 160});
    tap(board.forcedMoveButton());
    waitFor<TravelForcedMove>();
    photograph("travel-forced-move");
    tapClose(a<TravelForcedMove>());
    TravelTreasureLayer::show();
    waitFor<TravelTreasureLayer>();
    photograph("travel-treasure");
    closeWindow<TravelTreasureLayer>();
    TravelMeditationLayer::show(7);
    waitFor<TravelMeditationLayer>();
    photograph("travel-meditation");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheEscapeKillAndTheBridge) {
    enterGameAsVeteran();
    EscapeKillLayer::loadEscape();
    // Entering is asked about first; the screen opens only after this answer.
    tap("common.label.yes");
    waitFor<EscapeKillLayer>();
    photograph("escape-kill");
    // The exit is tapped by its place on the screen. It does not leave at once but asks, so the
    // question can be photographed and is confirmed on the line after.
    tapAt({455, 24});
    photograph("escape-kill-leave");
    tap("common.label.ok");
    backToCity();

    GrandMotherLayer::show();
    // There is no wait for the layer here: the three seconds in photograph give it the time to
    // open, and the tap that follows needs its button.
    photograph("granny");
    tap("bridge.label.geiwo");
    waitFor<BridgeLayer>();
    photograph("bridge");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheMineBattle) {
    enterGameAsVeteran();
    advance(2);
    MineBattleLayer::show();
    waitFor<MineBattleLayer>();
    photograph("mine-battle");
    MineBattleReport::show();
    waitFor<MineBattleReport>();
    photograph("mine-battle-reports");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheSectTrials) {
    enterGameAsVeteran();
    SectsPassLayer::show();
    SectsPassLayer& trials = waitFor<SectsPassLayer>();
    waitWhileBusy();
    photograph("sect-trials");
    tap(trials.difficultyButton());
    photograph("sect-trials-difficulty");
    // The same button unfolds and folds the list of difficulties. The second tap folds it, so that
    // it does not cover what comes next.
    tap(trials.difficultyButton());
    SectsHangUpLayer::show(1, 1);
    waitFor<SectsHangUpLayer>();
    photograph("sect-hang-up");
    tapClose(a<SectsHangUpLayer>());
    g_autoFightTip = false;
    tap(trials.enterButton());
    waitFor<SubSceneLayer>();
    advance(2);
    photograph("sect-floor");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheIntruderDefence) {
    enterGameAsVeteran();
    // The state is put together in a local value and handed to the global in one piece further
    // down, before the layer is shown, so the layer never meets it half filled.
    IntruderInfo info;
    info.state = INTRUDER_RUNNING;
    info.count_down = Countdown::startingNow(420);
    info.difficulty_lvl = 2;
    info.defense_val = 600;
    info.beacon_status = true;
    // The other defenders are players of the world, named as its lists name them.
    const std::string first = townsName("燕归人"), third = townsName("苏挽月"), fourth = townsName("铁无双");
    info.rank = {{first, 5400, 1}, {g_leadHero.rolename, 3100, 2}, {third, 1800, 3}, {fourth, 900, 4}};
    const auto defender = [](std::int64_t id, std::string name, std::int16_t x, std::int16_t y) {
        return PlayerInfo{.role_id = id, .name = std::move(name), .hero_id = 100002, .x = x, .y = y, .hpPercent = 100};
    };
    info.player = {defender(g_leadHero.roleid, g_leadHero.rolename, 300, 600), defender(870001, first, 420, 520)};
    // Each intruder's destination equals its place, as 640, 560 for the first, so neither walks
    // off and the picture comes out the same each time.
    info.npc = {{.npc_id = 1, .npc_type = 1, .x = 640, .y = 560, .dst_x = 640, .dst_y = 560, .hp_percent = 80},
                {.npc_id = 2, .npc_type = 6, .x = 720, .y = 640, .dst_x = 720, .dst_y = 640, .hp_percent = 100}};
    g_IntruderInfo = info;
    IntruderLayer::show();
    // The beacon was set as lit in the state before the layer existed. The count of one shows that
    // the layer draws its fire from the state it finds on opening and does not wait for a change
    // to be announced.
    EXPECT_EQ(waitFor<IntruderLayer>().fireCount(), 1) << "the beacon was lit before the player came";
    photograph("intruder-field");
}

TEST_BOTH_EDITIONS(ScreenGalleryJourney, TheDriftWar) {
    enterGameAsVeteran();
    DriftWarLayer::enter();
    waitFor<DriftWarLayer>();
    photograph("drift-lobby");

    DriftRun run{.started = true};
    // The own member comes from the client's data, so that the raft can tell the player's figure
    // from the friend's, who is added after it with an id of its own.
    run.members.push_back({.member = ownDriftMember(), .x = 520, .y = 630});
    run.members.push_back(
        {.member = {.role_id = 2, .hero_id = 100002, .name = townsName("小铃铛")}, .x = 620, .y = 600});
    // The bandits stand a row apart down the raft, so that each name, wider in Vietnamese, stands clear of the
    // others and of the auto fight's box at the right.
    for (std::int32_t npc = 1; npc <= 3; ++npc) {
        // The three stand at 720, 560, then 870, 620, then 1020, 680. All of these fit a 16-bit
        // number, which the casts turn them into.
        const auto x = static_cast<std::int16_t>(570 + 150 * npc);
        const auto y = static_cast<std::int16_t>(500 + 60 * npc);
        // The destination is the starting place, so the bandits stand still. The map's key is the
        // same number as npc_id, and the models run from 10101 to 10103.
        run.monsters[npc] = {.npc_id = npc, .model_id = 10100 + npc, .x = x, .y = y, .dstX = x, .dstY = y};
    }
    // The run is moved into the global, so the local value must not be used from here on. It has
    // to be in place before the fight's screen opens.
    driftRun = std::move(run);
    // The player fights by tap: with auto fight the role would walk onto the nearest bandit, whose fight nobody
    // answers here, and stand under its name.
    isDriftAutoFight = false;
    openAsScene<DriftFightLayer>();
    waitFor<DriftFightLayer>();
    advance(1);
    photograph("drift-raft");
    // Writes the ending into the current run directly, as no server ends this fight. Setting the
    // value alone tells nobody: the signal emitted after it makes the open screen look at the run
    // again and show the end. In the other order the listeners would find no ending.
    driftRun->end =
        Packet_S2C_DriftWarEndNtf{.self_score = 30, .friend_score = 20, .xiuwei = 100, .items = {{400061, 2, 1}}};
    driftRunChanged.emit();
    waitFor<DriftEndLayer>();
    photograph("drift-end");
}

}  // namespace
}  // namespace ink::test
