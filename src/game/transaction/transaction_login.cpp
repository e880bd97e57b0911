#include "game/channel/ChannelRecord.h"
#include "game/channel/PublisherApi.h"
#include "game/channel/Reports.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_login.h"
#include "game/protocol/protocol_c2s_util.h"
#include "game/protocol/protocol_s2c_login.h"
#include "game/state/FestivalStore.h"
#include "game/state/LoginState.h"
#include "game/state/RankStore.h"
#include "game/state/RedDots.h"
#include "game/state/RoleStore.h"
#include "game/state/UnreceivedRewards.h"
#include "game/toolkit/Messages.h"
#include "game/transaction/LoginBurst.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/shell/PreferenceKeys.h"
#include "platform/shell/Preferences.h"

namespace ink {
namespace {

/// Outside a test build the login screens log in on this.
void transaction_GateState(const Packet_S2C_GateState&) {
    g_awaitingGate = false;
    if (!g_platform.isTestBuild()) return;
    const std::string loginName = preferences().getString(pref::LOGIN_ID);
    if (loginName.empty()) return;
    const Packet_C2S_QueryRole query{loginName};
    // A gate notice opens a new conversation, which answers no query of the one before it.
    pendingRoleQuery = {};
    (void)pendingRoleQuery.begin(query);
    send(query);
}

// Only the list that the query asked for: one that nobody asked for, while the player is in play, would otherwise
// replace his scene by the role chooser or log him in again.
void transaction_QueryRoleResult(const Packet_S2C_QueryRoleResult& page) {
    if (!pendingRoleQuery.peek()) return;
    mergePage(g_roleAccount, page.header, page.roles);
    if (!page.header.isLast()) return;
    pendingRoleQuery.take();
    roleAccountListed.emit();
}

// Every login request starts the login stores afresh, so the answer to it always opens the loading scene. One that no
// request waits for, a stray, would otherwise reload the role or replace the running scene under the player. Nor does
// the answer to a login that the player has since replaced by another lead on: a refusal of the first role must not be
// told as the second's, nor a grant of the first enter a role that he no longer asked for. The latest login's own
// answer, which comes after it, does.
void transaction_LoginResult(const Packet_S2C_LoginResult& reply) {
    if (!pendingLogin.take()) return;
    if (pendingLogin.peek() == nullptr) loginAnswered.emit(reply);
}

// Only the record that was asked for: a repeat would empty every store of the role in play and ask for all of it again.
void transaction_RoleInfoNtf(const Packet_S2C_RoleInfoNtf& notice) {
    if (!pendingRoleRecord.take()) return;
    GAME_LOG("transaction_RoleInfoNtf");
    initAllUserData();
    send(Packet_C2S_Change_Default_Recharge_account{preferences().getInteger(pref::ROLE_ID),
                                                    preferences().getString(pref::ROLE_NAME)});
    curl_send_game_state(GameStep::RoleLoaded);
    storeLeadRole(notice.role);
    send(Packet_C2S_GetServerTime{});
    if (g_leadHero.free_stamina != 0) showFreeStaminaMsg();
    updateBtnAction(BTN_ARENAREWARD, g_leadHero.day_reward_state != 0);
    sendLoginBurst();
}

void transaction_GetUnreceivedRewardResult(const Packet_S2C_GetUnreceivedRewardResult& reply) {
    g_unreceivedReward = reply.rewards;
}

void transaction_FestivalActiveStartNtf(const Packet_S2C_FestivalActiveStartNtf& notice) {
    FestivalActivity& festival = g_kFestival.emplace(notice.festival);
    festival.iTimeStamp = Clock::seconds();
    festival.bOpen = festival.iEndCountDown > 0;
    updateBtnAction(BTN_FESTIVAL, festival.cIsPicked == 0);
    festivalStarted.emit();
}

void transaction_FestivalActiveEndNtf(const Packet_S2C_FestivalActiveEndNtf& notice) {
    if (!g_kFestival || g_kFestival->iActiveId != notice.iActiveId) return;
    g_kFestival->bOpen = false;
    updateBtnAction(BTN_FESTIVAL, false);
    festivalEnded.emit();
}

/// The relay's answer to its header: the connection goes on as it was.
void transaction_BreakWallSuccessed(const Packet_S2C_RelayAck&) {}

void transaction_LoginGenRandName(const Packet_S2C_LoginGenRandName& reply) {
    suggestedRoleName = reply.name;
    roleNameSuggested.emit();
}

// A result that nobody asked for creates nothing, and must not take the player to the loading scene. A refusal that
// comes once the wait gave up tells nothing: the player has gone on typing or asking, and a made role still goes on,
// since the server now plays it.
void transaction_CreateRoleResult(const Packet_S2C_CreateRoleResult& reply) {
    const bool waitedFor = roleCreations.isWaiting();
    const std::optional<std::string> name = roleCreations.take();
    if (!name) return;
    const bool isRefused = reply.result != CreateRoleResult::Created;
    if (isRefused && !waitedFor) return;
    if (reply.result == CreateRoleResult::NameRefused) return showTip("login.label.nameError");
    // Any other refusal has no words: the closed busy indicator is all the answer, and the form stays as it was.
    if (isRefused) return;

    // The name that was sent, which the role now bears, and not what the box may hold since.
    preferences().setString(pref::ROLE_NAME, *name);
    preferences().flush();
    curl_send_game_state(GameStep::RoleCreated);
    if (storedAccountType() == AccountType::Publisher)
        curl_dromel_history_server(preferences().getString(pref::SER_ID));
    roleCreated.emit();
}

void transaction_RankQuerySelfRankResult(const Packet_S2C_RankQuerySelfRankResult& reply) {
    rankState.ownRanks = reply.ranks;
    ownRanksChanged.emit();
}

void transaction_RankQueryRankResult(const Packet_S2C_RankQueryRankResult& page) {
    // A refusal names no board: it answers the oldest ask, and shows nothing.
    if (page.cResult != RankQueryResult::Found) {
        rankState.pageAsked.take();
        return;
    }
    const std::optional<RankPageAsked> asked =
        rankState.pageAsked.takeFirst([&page](const RankPageAsked& ask) { return ask.board == page.cRankType; });
    rankState.page = page;
    rankPageChanged.emit(asked ? asked->asker : Asker{});
}

const Handlers handlers{
    transaction_GateState,
    transaction_QueryRoleResult,
    transaction_LoginResult,
    transaction_RoleInfoNtf,
    transaction_GetUnreceivedRewardResult,
    transaction_FestivalActiveStartNtf,
    transaction_FestivalActiveEndNtf,
    transaction_BreakWallSuccessed,
    transaction_LoginGenRandName,
    transaction_CreateRoleResult,
    transaction_RankQuerySelfRankResult,
    transaction_RankQueryRankResult,
};

}  // namespace
}  // namespace ink
