/*
 * Sends, in one go and in a fixed order, the requests that fill the client's state after a login.
 * The burst has three stages: what the first scene reads, the current task's request, then
 * everything else. No step here waits for an answer or looks at one; replies are booked elsewhere,
 * so only the order of sending decides what is known when the scene opens. The lead hero's record,
 * the platform and the boss table are read while sending and must be filled before the burst
 * starts.
 */
#include "game/transaction/LoginBurst.h"

#include "game/channel/ChannelRecord.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_activeness.h"
#include "game/protocol/protocol_c2s_activity.h"
#include "game/protocol/protocol_c2s_alliance.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_c2s_boss.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/protocol/protocol_c2s_citytask.h"
#include "game/protocol/protocol_c2s_citywar.h"
#include "game/protocol/protocol_c2s_dailytask.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_c2s_friends.h"
#include "game/protocol/protocol_c2s_fund.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_c2s_goldegg.h"
#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_huntbird.h"
#include "game/protocol/protocol_c2s_instance.h"
#include "game/protocol/protocol_c2s_intruder.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_mail.h"
#include "game/protocol/protocol_c2s_map.h"
#include "game/protocol/protocol_c2s_merchant.h"
#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_c2s_openserverreward.h"
#include "game/protocol/protocol_c2s_payment_activity.h"
#include "game/protocol/protocol_c2s_reward.h"
#include "game/protocol/protocol_c2s_roulette.h"
#include "game/protocol/protocol_c2s_sects.h"
#include "game/protocol/protocol_c2s_shakereward.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_c2s_subtask.h"
#include "game/protocol/protocol_c2s_suitstone.h"
#include "game/protocol/protocol_c2s_task.h"
#include "game/protocol/protocol_c2s_tower.h"
#include "game/protocol/protocol_c2s_treasure.h"
#include "game/protocol/protocol_c2s_wrestwar.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/protocol/protocol_s2c_item_list.h"
#include "game/state/FundStore.h"
#include "game/state/RoleStore.h"
#include "game/state/Task.h"
#include "game/tables/xml_boss.h"

namespace ink {
namespace {

// The one mail type whose count the burst asks for.
constexpr std::int8_t LOGIN_MAIL_TYPE = 2;
constexpr int ALL_ACTIVITIES = 0;
constexpr int CITY_SELLER = 300225;

// Asks only about bosses whose table entry has special rewards, one request for each, so the
// number of packets grows with the boss table.
void requestBlessInfo() {
    const List<BossConfig>& bosses = g_bossConfig->bossMsg;
    // Positions in this list start at 1, and the position is also the id sent to the server, so
    // the table must keep its bosses in id order without gaps. With three bosses of which only the
    // second has special rewards, the loop visits 1, 2 and 3 and sends a single query, for id 2.
    // An empty list sends nothing.
    for (int id = 1; id <= bosses.size(); ++id) {
        if (!bosses.at(id).specialrewards.empty()) send(Packet_C2S_QueryBossInfo{id});
    }
}

// Whatever the opening scene needs belongs in this function: a request moved behind the current
// task's is answered after the reply that opens the scene, which would then read state that has
// not come yet.
void askWhatTheFirstSceneReads() {
    // A gang id of 0 means that the role has no gang. The three requests that concern the role's
    // own gang are then left out, while the list of all gangs and the rejoin cooldown are asked
    // for either way.
    const bool hasGang = g_leadHero.iGangId != 0;
    if (hasGang) send(Packet_C2S_GangInfo{g_leadHero.iGangId});
    if (hasGang) send(Packet_c2s_GetSkillInfos{});
    send(Packet_C2S_QueryPaymentActivityStatus{g_platform.typeID});
    send(Packet_C2S_ActivityRewardCheckStatus{});
    send(Packet_C2S_DiscountQuery{});
    send(Packet_c2s_alliSealQueryLeader{});
    send(Packet_c2s_finish_offline_hangup{});
    send(Packet_c2s_HuntBirds_check_status{});
    send(Packet_C2S_GetCompletedInstance{});
    send(Packet_C2S_SkillAllInfo{});
    send(Packet_C2S_GetAllHero{});
    send(Packet_C2S_GetAllCDTime{});
    send(Packet_C2S_VisitorMessage{});
    // Takes the role id from the lead hero's record, so a burst sent before that record is booked
    // would ask for the wrong role.
    send(Packet_C2S_GetWordMap{g_leadHero.roleid});
    send(Packet_c2s_DailyTask_Query{});
    send(Packet_c2s_OnlineActivityBaseInfo{});
    send(Packet_C2S_CityWarQuery{});
    send(Packet_C2S_CityWarQueryReward{});
    send(Packet_C2S_GangQueryCityID{});
    send(Packet_C2S_CityTask_Query{});
    send(Packet_C2S_CityQueryOwner{});
    send(Packet_C2S_WrestWarQuery{});
    send(Packet_C2S_WrestWarQueryReward{});
    send(Packet_C2S_TreasureWarQuery{});
    send(Packet_C2S_TreasureWarQueryReward{});
    send(Packet_C2S_GetUnreceivedReward{});
    send(Packet_C2S_IsMerchantExist{});
    send(Packet_C2S_GetRewardSystemStatus{});
    send(Packet_c2s_BooksHouse_Info{});
    send(Packet_C2S_TowerQUERY{});
    send(Packet_C2S_EscapeQuery{});
    send(Packet_c2s_PetQueryInfo{});
    send(Packet_c2s_PetSuitInfo{});
    send(Packet_C2S_RouletteQueryInfo{});
    send(Packet_c2s_ActivityCheck{});
    send(Packet_C2S_IntruderQuery{});
    send(Packet_C2S_IntruderRewardQuery{});
    send(Packet_C2S_GetEstateInfo{});
    send(Packet_C2S_GetHallInfo{});
    send(Packet_c2s_XinFa_Info{});
    send(Packet_c2s_AlliGetTasks{});
    send(Packet_c2s_AlliGetMaterial{});
    send(Packet_c2s_ActivenessQueryInfo{});
    send(Packet_c2s_ChampionIsStartServer{});
    send(Packet_C2S_SECTS_OFFLINE_HANGUP_QUERY{});
    send(Packet_C2S_SubTask_Query{});
    send(Packet_C2S_GetFirstUnrewardChapter{});
    send(Packet_c2s_Mail_Count{LOGIN_MAIL_TYPE});
    send(Packet_C2S_GetAllItem{});
    send(Packet_C2S_LoginCompleteNtf{});
    send(Packet_C2S_Sects_Query{});
    send(Packet_C2S_GetWorkshopInfo{});
    send(Packet_c2s_GetGangListAll{});
    send(Packet_c2s_GangQueryRejoinCD{});
    send(Packet_c2s_Friend_Qurry{FriendListKind::Applicants});
    send(Packet_c2s_Activity_Check_Status{ALL_ACTIVITIES});
    send(Packet_c2s_Fund_CheckStatus{});
    send(Packet_c2s_Fund_CheckReward{});
    // Drops a value left from before this burst; the flag stays false until something that runs
    // later sets it.
    g_bShowFund = false;
    send(Packet_c2s_Fund_QueryInfos{});
    send(Packet_c2s_GoldEgg_CheckStatus{});
    send(Packet_C2S_OpenServerReward_status{});
    if (hasGang) send(Packet_C2S_GangGetBoardcast{g_leadHero.iGangId});
}

// These answers arrive after the current task's, so code that runs as the first scene opens cannot
// count on them. The boss queries sit here too, which keeps their varying number from delaying the
// scene.
void askForTheRest() {
    send(Packet_C2S_SuitStoneGetAll{});
    send(Packet_C2S_SuitStoneQueryCrystal{});
    send(Packet_c2s_SubSkillScrollInfo{});
    send(Packet_c2s_SubSkillScrollScoreInfo{});
    send(Packet_C2S_GetSellerInfo{CITY_SELLER});
    send(Packet_c2s_Title_Query{});
    send(Packet_C2S_HeroCultureQuery{});
    send(Packet_C2S_FashionQuery{});
    requestBlessInfo();
    send(Packet_c2s_alliSealStatusQuery{});
    send(c2S_QueryGodWeapon{});
    send(c2S_QueryFightRan{});
}

}  // namespace

// The order matters: the server answers in it, and the current task's reply opens the first scene.
void sendLoginBurst() {
    askWhatTheFirstSceneReads();
    // The request goes out only if the wait for it could be started. When begin refuses, just this
    // request is skipped, and the remaining ones are still sent.
    if (pendingTaskPosition.begin({})) send(Packet_C2S_TaskCurrentInfo{});
    askForTheRest();
}

}  // namespace ink
