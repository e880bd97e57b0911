#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/formulas/gangRules.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/RoleStore.h"
#include "platform/base/Signal.h"

namespace ink {

/// The tabs of the gang window, by the number that the window and its reload remember.
enum class GangTab { None = 0, TAG_JIANGHU = 1, TAG_XINXI = 2, TAG_CHENGYUAN = 3, TAG_KEJI = 4 };

/// The highest skill level that the store holds: the server's level plus 1.
inline constexpr int GANG_TOP_STORED_SKILL_LEVEL = 101;

/// One gang. Several replies fill it; the list alone gives id, name and flag.
struct GangRecord {
    int iGangId{};
    std::string sGangName;
    std::string sFlag;
    /// From the gang's page or its details; nothing before.
    std::optional<int> iIconId;
    /// The gang's total contribution, which gives its level; 0 until its page or details have arrived.
    int iContris{};
    /// Whether the details have arrived: the fields below are empty before.
    bool detailed = false;
    int iMemCount{}, iTotalCount{}, iRank{};
    std::string sOwnerName;
    std::string sGangDeclare;
    /// 1 to 3; 0 for none.
    int alliID{};

    // The own gang's alone.

    /// The donations already made, as the server counts them.
    int iMoneyTimes{}, iGoldTimes{};
    /// The contribution that the player can spend.
    int iCurContris{};
    /// The skill that the gang started with.
    int iDefSkillID{};
    /// By skill id: the server's level plus 1, so 0 is a skill not open; never above 101.
    std::map<int, int> kSkillsLevel;
    std::string sBoardCast;
    std::vector<GangApplicantRecord> kApplyInfos;
    std::vector<GangContriRecord> kContrisInfos;
};

struct GangViewState {
    /// In the server's order, except that a member's own gang comes first; its own record is `own`.
    std::vector<GangRecord> kGangInfos;
    /// The own gang, with what only it gets: details, skills, board, applicants, donations.
    std::optional<GangRecord> own;
    /// Whether the last chunk of the list has arrived.
    bool bAllComplete = false;
    /// The pages of `ONE_PAGE_GANG_COUNT` gangs whose icons, flags and contributions have arrived.
    int iShowedMaxPage{};
    /// The tab of the gang window to open once the first page of a new list has arrived.
    GangTab bShowLayer = GangTab::None;
    /// Where the player was as the window closed for the reload: the scene first, then each screen open on it. The
    /// window comes back only while he is still there, with no other screen opened since.
    std::vector<Asker> reopensAmong;
    /// How long a player who has left a gang must wait to join or found one; nothing until it has arrived.
    std::optional<Countdown> rejoinCD;
    /// Set after all applicants were accepted: the next member list opens the applicant panel once.
    bool bShowApplyList = false;
};

/// The own gang's members; nothing before the first list has arrived.
inline auto& AllGangMembers = roleStore<std::optional<std::vector<GangMemberRecord>>>();

/// The gang bosses of the gang station, in the order of its configuration.
struct GangBossProgress {
    /// The contributions that the player has made, as the server counts them.
    int used_times{};
    std::vector<GangBossScore> boss;
};
inline auto& gangBossInfo = roleStore<std::optional<GangBossProgress>>();

inline auto& g_kGangInfo = roleStore<GangViewState>();

/// What a page request asked for: the page and its gangs.
struct GangPageAsked {
    int page{};
    std::vector<int> ids;
};

struct GangCreationAsked {
    std::string name, flag;
    /// The gang window that asked, when one did: once it has closed, the founding is booked and nothing opens.
    std::optional<Asker> askedBy;
};

/// The gang applied to, and the gang window that asked when one did: once it has closed, the answer shows nothing.
struct GangApplicationAsked {
    int gangId{};
    std::optional<Asker> askedBy;
};

/// The gang requests that wait for their replies, which are booked by what was sent. The server answers every one,
/// in order: a request sent again after the last one's time-out waits beside it in a queue, and each answer books
/// what its own request sent.
struct GangRequests {
    /// One page of the list at a time; a new list forgets it, so that its reply fills nothing. A page asked for again
    /// is the same page, whose second answer brings what the first did.
    PendingRequest<GangPageAsked> page;
    PendingRequestQueue<GangCreationAsked> create;
    PendingRequestQueue<GangApplicationAsked> apply;
    /// The texts sent.
    PendingRequestQueue<std::string> declaration, board;
    PendingRequestQueue<bool> skillReset;
    /// The role that each names.
    PendingRequestQueue<std::int64_t> expel, accept, refuse, transfer;
    PendingRequestQueue<bool> promote;
    /// Only one exit or disbanding can be carried out, and a refusal shows nothing; but the one carried out may answer
    /// the second request, after a refusal of the first. Each keeps the screen that asked.
    PendingRequestQueue<Asker> exit, disband;
    /// An accepting of all asks for the member list; each keeps the applicant panel that asked.
    PendingRequestQueue<Asker> acceptAll;
    /// The skill to raise.
    PendingRequestQueue<int> skillUpgrade;
    /// How many donations.
    PendingRequestQueue<int> moneyDonation, goldDonation;
    /// The boss named.
    PendingRequestQueue<int> bossScore;
};
inline auto& gangRequests = roleStore<GangRequests>();

/// What changed in the gang state, for the screens to redraw.
struct GangChange {
    enum class Kind {
        List,            ///< the list of gangs, after its last chunk
        Page,            ///< a page of the list
        Details,         ///< a gang's details, `gangId`
        Skills,          ///< the own gang's skills and donation counts
        SkillReset,      ///< the own gang's skills, set back
        Board,           ///< the own gang's board text, fetched or changed
        Declaration,     ///< the own gang's declaration, changed
        RejoinCooldown,  ///< the rejoin cooldown
        City,            ///< the city that the own gang holds
        Members,         ///< the member list, after its last chunk
        Applicants,      ///< the applicant list, after its last chunk
        Contributions,   ///< the donation records, after their last chunk
        Boss,            ///< the gang bosses' scores
        Chairman,        ///< a new chairman of the own gang
        Level,           ///< the own gang's total contribution
    } kind{};
    int gangId{};
};
inline Signal<const GangChange&> gangChanged;

/// The lead role's gang or post changed (joined, founded, left, expelled): the gang state reloads, and the window
/// with it. `reopenOn` is the window's tab to come back on; None keeps the tab that it shows. `askedBy` is the screen
/// that asked for the change, when the player left the gang: once it has closed, as he gave up waiting and went on,
/// the change is booked and takes him nowhere.
inline Signal<GangTab, const std::optional<Asker>&> leadGangChanged;

/// The own gang's record, when the role has a gang and its details have arrived.
inline GangRecord* ownGang() {
    auto& own = g_kGangInfo.own;
    return own && g_leadHero.iGangId != 0 && own->iGangId == g_leadHero.iGangId ? &*own : nullptr;
}

/// The gang of the list with that id; null when the list lacks it.
GangRecord* findListedGang(int gangId);

/// Empties the gang state and asks for all of it again: the cooldown, the own gang's details, skills and board, and
/// the list. `reopenOn` is the window's tab to open once the list's first page has arrived.
void reloadGangState(GangTab reopenOn);

/// Asks for the next page of the list, unless one waits for its reply or every page has arrived. False when nothing
/// was sent.
bool requestNextGangPage();

// Each sends its request unless one of its kind waits for a reply. False when nothing was sent.
bool createGang(const std::string& name, int icon, const std::string& flag, int skillId,
                std::optional<Asker> askedBy = std::nullopt);
bool applyToGang(int gangId, std::optional<Asker> askedBy = std::nullopt);
bool alterGangDeclaration(const std::string& text);
bool alterGangBoard(const std::string& text);
bool resetGangSkills();

}  // namespace ink
