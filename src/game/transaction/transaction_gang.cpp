#include <algorithm>
#include <iterator>
#include <optional>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/state/ChatBus.h"
#include "game/state/GangBoss.h"
#include "game/state/GangStore.h"
#include "game/state/GangTechnology.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_openedcopy.h"
#include "game/toolkit/Messages.h"

namespace ink {
namespace {

// Every reply is booked whether or not a gang screen is open. Writes to the own gang's record find it by the id of
// the player's gang and are dropped while it is absent; a result acts only on what the store says was asked.

using enum GangResult;
using Kind = GangChange::Kind;

void changed(Kind kind, int gangId = 0) {
    gangChanged.emit({.kind = kind, .gangId = gangId});
}

// The list and its pages.

void askFirstPage() {
    GangPageAsked asked;
    const auto& gangs = g_kGangInfo.kGangInfos;
    for (std::size_t at = 0; at < gangs.size() && at < ONE_PAGE_GANG_COUNT; ++at)
        asked.ids.push_back(gangs[at].iGangId);
    gangRequests.page = {};
    Packet_C2S_GangPageList request{asked.ids};
    if (gangRequests.page.begin(std::move(asked))) send(request);
}

/// A member finds his own gang first in the list, wherever the server put it, and selected when the list opens. It
/// moves there and drops no other gang; one that the server left out comes in from its own record.
void putOwnGangFirst(std::vector<GangRecord>& gangs) {
    const int ownId = g_leadHero.iGangId;
    if (ownId == 0) return;
    if (const auto listed = std::ranges::find(gangs, ownId, &GangRecord::iGangId); listed != gangs.end()) {
        std::rotate(gangs.begin(), listed, std::next(listed));
    } else if (const GangRecord* own = ownGang()) {
        gangs.insert(gangs.begin(),
                     GangRecord{.iGangId = own->iGangId, .sGangName = own->sGangName, .sFlag = own->sFlag});
    }
}

void transaction_Gang_Seg_GangInfos(const Packet_S2C_Gang_Seg_GangInfos& chunk) {
    auto& view = g_kGangInfo;
    if (chunk.header.isFirst()) {
        view.kGangInfos.clear();
        view.iShowedMaxPage = 0;
        view.bAllComplete = false;
        gangRequests.page = {};
    }
    for (const Gang_Info& listed : chunk.rows) {
        view.kGangInfos.push_back({.iGangId = listed.iGangId, .sGangName = listed.sGangName, .sFlag = listed.sFlag});
    }
    if (!chunk.header.isLast()) return;
    view.bAllComplete = true;
    // Before the first page is asked for, so that the pages ask for the gangs in the order that the list shows them.
    putOwnGangFirst(view.kGangInfos);
    askFirstPage();
    changed(Kind::List);
}

void transaction_Gang_Seg_GangPageInfos(const Packet_S2C_Gang_Seg_GangPageInfos& chunk) {
    const GangPageAsked* asked = gangRequests.page.peek();
    // A page that nobody asked for, or that answers a list since replaced, names gangs that were not asked for.
    const auto wasAsked = [asked](const Gang_Page_Info& row) {
        return std::ranges::count(asked->ids, row.gang_id) > 0;
    };
    if (!asked || !std::ranges::all_of(chunk.rows, wasAsked)) return;
    const auto fill = [](GangRecord& gang, const Gang_Page_Info& row) {
        gang.iIconId = row.gang_icon_id;
        gang.sFlag = row.gang_flag;
        gang.iContris = row.gang_contris;
    };
    GangRecord* own = ownGang();
    for (const Gang_Page_Info& row : chunk.rows) {
        // The list shows the own gang as its own record has it, so the page, newer than its details, goes there too.
        if (own && own->iGangId == row.gang_id) fill(*own, row);
        if (GangRecord* gang = findListedGang(row.gang_id)) fill(*gang, row);
    }
    if (!chunk.header.isLast()) return;
    const int page = gangRequests.page.take()->page;
    g_kGangInfo.iShowedMaxPage = std::max(g_kGangInfo.iShowedMaxPage, page + 1);
    changed(Kind::Page);
}

void writeDetails(GangRecord& gang, const Packet_S2C_Gang_Info_Detial& reply) {
    gang.iGangId = reply.gang_id;
    gang.iContris = reply.contris;
    gang.iMemCount = reply.member_count;
    gang.iTotalCount = reply.total_count;
    gang.iRank = reply.rank;
    gang.sGangName = reply.gang_name;
    gang.sOwnerName = reply.owner_name;
    gang.sGangDeclare = reply.declear;
    gang.iIconId = reply.icon_id;
    gang.sFlag = reply.flag_str;
    // Only the three alliances count; any other number, a negative one as well as one above 3, is no alliance.
    gang.alliID = reply.alliID >= 1 && reply.alliID <= 3 ? reply.alliID : 0;
    gang.detailed = true;
}

void transaction_Gang_Info_Detial(const Packet_S2C_Gang_Info_Detial& reply) {
    // A refusal carries empty fields, which must not blank out what is known.
    if (reply.result_type != GANG_OK) return;
    const bool isOwn = reply.gang_id != 0 && reply.gang_id == g_leadHero.iGangId;
    GangRecord* listed = findListedGang(reply.gang_id);
    // The details of a gang that is neither the own one nor listed belong to a list since replaced.
    if (!isOwn && !listed) return;
    if (isOwn) {
        auto& own = g_kGangInfo.own;
        if (!own || own->iGangId != reply.gang_id) own = GangRecord{};
        writeDetails(*own, reply);
    }
    if (listed) writeDetails(*listed, reply);
    changed(Kind::Details, reply.gang_id);
}

// The own gang's lists and state.

void transaction_Gang_Seg_MemberInfo(const Packet_S2C_Gang_Seg_MemberInfo& chunk) {
    auto& members = AllGangMembers;
    if (!members) members.emplace();
    mergePage(*members, chunk.header, chunk.rows);
    // The gang window counts the members anew; a list asked for elsewhere leaves the count of the details.
    if (chunk.header.isLast()) changed(Kind::Members);
}

void transaction_Gang_Seg_ApplyerInfos(const Packet_S2C_Gang_Seg_ApplyerInfos& chunk) {
    GangRecord* own = ownGang();
    if (!own) return;
    mergePage(own->kApplyInfos, chunk.header, chunk.rows);
    if (chunk.header.isLast()) changed(Kind::Applicants);
}

void transaction_Gang_Records(const Packet_S2C_Gang_Records& chunk) {
    GangRecord* own = ownGang();
    if (!own) return;
    mergePage(own->kContrisInfos, chunk.header, chunk.rows);
    if (chunk.header.isLast()) changed(Kind::Contributions);
}

void transaction_Gang_SkillInfos(const Packet_S2C_Gang_SkillInfos& reply) {
    GangRecord* own = ownGang();
    if (!own) return;
    own->iMoneyTimes = reply.money_contri_times;
    own->iGoldTimes = reply.gold_contri_times;
    own->iCurContris = reply.gang_contris;
    own->iDefSkillID = reply.def_skill;
    // The server's level 0 is stored as 1, and the store tops out at 101. A negative level counts as below the first
    // (stored 0), and the bounds come before the step up so that a garbled huge level cannot overflow it.
    for (const GangSkillLevel& skill : reply.skills) {
        own->kSkillsLevel[skill.id] = std::clamp(skill.level, -1, GANG_TOP_STORED_SKILL_LEVEL - 1) + 1;
    }
    changed(Kind::Skills, own->iGangId);
}

void transaction_GangBoardcast(const Packet_S2C_GangBoardcast& reply) {
    GangRecord* own = ownGang();
    if (!own) return;
    own->sBoardCast = reply.boardcast;
    changed(Kind::Board, own->iGangId);
}

void transaction_Gang_QueryCD(const Packet_S2C_Gang_QueryCD& reply) {
    g_kGangInfo.rejoinCD = Countdown::startingNow(reply.iLevelTime);
    changed(Kind::RejoinCooldown);
}

void transaction_Gang_CityID(const Packet_S2C_Gang_CityID& reply) {
    g_leadHero.gangCityID = reply.city_id;
    changed(Kind::City);
}

void transaction_Gang_Reset_Skill(const Packet_Gang_Reset_Skill& reply) {
    if (!gangRequests.skillReset.take() || reply.result != GANG_OK) return;
    // The server has taken the price whether or not the own record is still here, after a reload in between.
    spendGold(g_goldconfig.at(GANG_SKILL_RESET_PRICE));
    GangRecord* own = ownGang();
    if (!own) return;
    own->iCurContris = reply.gang_contris;
    // The starting skill falls back to the server's level 1, every other to 0; lower levels stay. A skill that the
    // record lacks is at 0 already, so lowering the stored ones covers every skill of the table.
    for (auto& [skillId, level] : own->kSkillsLevel) level = std::min(level, skillId == own->iDefSkillID ? 2 : 1);
    changed(Kind::SkillReset, own->iGangId);
}

/// The bosses of the station's first floor, in their order, with the scores that the reply gives them.
void transaction_GangBossInfo(const Packet_s2c_GangBossInfo& reply) {
    GangBossProgress progress{.used_times = reply.used_times};
    const OpenMapConfig* station = g_openedCopyConfig->copyList.find(GANG_BOSS_MAP);
    const OpenMapFloor* floor = station ? station->floor.find(1) : nullptr;
    if (floor) {
        for (const OpenMapBoss& boss : floor->bosses) {
            GangBossScore entry{.boss_id = boss.id};
            for (const GangBossScore& scored : reply.boss) {
                if (scored.boss_id == boss.id) entry.score = scored.score;
            }
            progress.boss.push_back(entry);
        }
    }
    gangBossInfo = std::move(progress);
    changed(Kind::Boss);
    // Only the panel's own request opens it, and only while the player waits for it: an answer that comes once he gave
    // up waiting and went on, perhaps to a window of the same map, opens nothing over it.
    const bool waitedFor = gangBossWait.info.isWaiting();
    const std::optional<Asker> asked = gangBossWait.info.take();
    if (asked && waitedFor) gangBossInfoAnswered.emit(*asked);
}

// Founding, applying, and the chairman's texts.

void transaction_Gang_Create(const Packet_S2C_Gang_Create& reply) {
    const auto sent = gangRequests.create.take();
    if (!sent) return;
    // An answer that comes once the player closed the window that asked is told all the same, as a gang reply is shown
    // whenever it comes; only the window's reopening waits on that window (`leadGangChanged`).
    switch (reply.cResultType) {
        case GANG_OK: break;
        case GANG_ERR: return showTip("gang.label.createFail");
        case GANG_ERR_NO_ENOUGH_VALUE: return showTip("gang.label.createMoneyLimited");
        case GANG_ERR_NAME_REPEAT: return showTip("gang.label.gangNameRepeat");
        case GANG_ERR_FLAG_REPEAT: return showTip("gang.label.gangFlagRepeat");
        case GANG_ERR_VIP_LIMIT: return showTip("gang.label.createLvlLimited");
        default: return showTip("common.label.unknowError");
    }
    showTip("gang.label.createSuccess");
    g_leadHero.gang_position = GANG_POSITION_CHAIRMAN;
    g_leadHero.iGangId = reply.iGangId;
    g_leadHero.gang_flag = sent->flag;
    leadGangChanged.emit(GangTab::TAG_XINXI, sent->askedBy);
}

void transaction_Gang_Apply(const Packet_S2C_Gang_Apply& reply) {
    // A joining comes by its own notice whenever the chairman accepts; this answer tells of the application, whenever
    // it comes.
    if (!gangRequests.apply.take()) return;
    switch (reply.iResultType) {
        case GANG_OK: return showTip("gang.label.applySuccess");
        case GANG_ERR: return showTip("gang.label.applyFail");
        case GANG_ERR_EXIST: return showTip("gang.label.applyExist");
        case GANG_ERR_ALLI_NOT_SAME: return showTip("gang.label.alliNotSame");
        default: return showTip("common.label.unknowError");
    }
}

/// Stores the text that was sent once the server has taken it.
void bookOwnText(PendingRequestQueue<std::string>& pending, GangResult result, std::string GangRecord::*field,
                 Kind kind) {
    const auto sent = pending.take();
    if (!sent) return;
    if (result != GANG_OK) return showTip("gang.label.modifyFailed");
    showTip("gang.label.modifySuccess");
    GangRecord* own = ownGang();
    if (!own) return;
    own->*field = *sent;
    changed(kind, own->iGangId);
}

void transaction_Gang_Declare(const Packet_S2C_GangAlterDeclear& reply) {
    bookOwnText(gangRequests.declaration, reply.cResult, &GangRecord::sGangDeclare, Kind::Declaration);
}

void transaction_Gang_Board(const Packet_S2C_GangAlterBoardcast& reply) {
    bookOwnText(gangRequests.board, reply.cResult, &GangRecord::sBoardCast, Kind::Board);
}

// Parsed and let go: nothing of the game asks for them.
void transaction_GangContriInc(const Packet_S2C_GangContriInc&) {}
void transaction_GangMaxContribution(const Packet_S2C_GangMaxContribution&) {}
void transaction_GangMaxContriOfDay(const Packet_S2C_GangMaxContriOfDay&) {}
void transaction_GangChangeNameResult(const Packet_S2C_GangChangeNameResult&) {}
void transaction_GangQueryCanChangeName(const Packet_S2C_GangQueryCanChangeName&) {}
void transaction_GangChangeFlagResult(const Packet_S2C_GangChangeFlagResult&) {}

const Handlers handlers{transaction_Gang_Seg_GangInfos,
                        transaction_Gang_Seg_GangPageInfos,
                        transaction_Gang_Info_Detial,
                        transaction_Gang_Seg_MemberInfo,
                        transaction_Gang_Seg_ApplyerInfos,
                        transaction_Gang_Records,
                        transaction_Gang_SkillInfos,
                        transaction_GangBoardcast,
                        transaction_Gang_QueryCD,
                        transaction_Gang_CityID,
                        transaction_Gang_Reset_Skill,
                        transaction_GangBossInfo,
                        transaction_Gang_Create,
                        transaction_Gang_Apply,
                        transaction_Gang_Declare,
                        transaction_Gang_Board,
                        transaction_GangContriInc,
                        transaction_GangMaxContribution,
                        transaction_GangMaxContriOfDay,
                        transaction_GangChangeNameResult,
                        transaction_GangQueryCanChangeName,
                        transaction_GangChangeFlagResult};

// The gang events that arrive inside the chat packet. Names and gang names go into the lines as plain values.

/// The six lowercase hexadecimal digits of a name's colour, which the line's markup takes.
Markup innerLevelColor(int innerForceLevel) {
    const Color color = colorByInnerLevel(innerForceLevel);
    return Markup::trusted(fmt::format("{:02x}{:02x}{:02x}", color.r, color.g, color.b));
}

/// A line of the gang window's channel: "[system]caption:text". Its colon is the narrow one in either edition, as
/// the line has always been written, not the wide colon of a Chinese caption.
Markup gangSystemLine(std::string_view caption, const std::string& text) {
    return joinMarkup(
        {Markup(joinWords({"[", commonText("mail.label.system"), "]", commonText(caption), ":"})), Markup(text)});
}

/// The lead role has joined a gang, alone or among all the applicants.
void joinGang(int gangId, int position, const std::string& flag) {
    g_leadHero.gang_position = position;
    g_leadHero.iGangId = gangId;
    g_leadHero.gang_flag = flag;
    send(Packet_C2S_GangQueryCityID{});
    leadGangChanged.emit(GangTab::None, std::nullopt);
}

/// A founding or a disbanding is told on the system channel as markup of its own, which colours the name; the rest
/// of the line is not wrapped in the channel's colour as a plain line is.
void postMarkupNotice(const Markup& text) {
    chatMsgNTF({.channel_id = ChatChannel::CC_SYSTEM, .is_html = true, .message = text.str()});
}

void transaction_Gang_Create_update(const Update_Gang_Create& news, ChatChannel) {
    const char* key = g_leadHero.iGangId == 0 ? "gang.label.gangCreateBoardcast1" : "gang.label.gangCreateBoardcast";
    postMarkupNotice(
        markupText(key, "", innerLevelColor(news.creator_if_lvl), news.creator, news.gang_name, news.gang_id));
}

void transaction_Gang_Dismiss_update(const Update_Gang_Dismiss& news, ChatChannel) {
    postMarkupNotice(markupText("gang.label.gangDismissBoardcast", "", innerLevelColor(news.owner_if_lvl), news.owner,
                                news.gang_name));
}

void transaction_Gang_Apply_update(const Update_Gang_Apply& news, ChatChannel channel) {
    postNotice(channel, markupText("gang.label.gangApplyBoardcast", news.charac_name));
}

void transaction_Gang_Exit_update(const Update_Gang_Exit& news, ChatChannel channel) {
    postNotice(channel, markupText("NOTICE_GANG_QUIT", news.charac_name));
}

void transaction_Gang_Agree_update(const Update_Gang_Agree& news, ChatChannel channel) {
    if (news.charac_name == g_leadHero.rolename) {
        postNotice(channel, markupText("gang.label.welcomeEnterGang", news.gang_name));
    } else {
        postNotice(channel, markupText("gang.label.welcomeOtherEnterGang", news.charac_name));
    }
    if (news.charac_id == g_leadHero.roleid) joinGang(news.gang_id, news.position, news.flag);
}

void transaction_Gang_AgreeAll_update(const Update_Gang_AgreeAll& news, ChatChannel channel) {
    // The members of the gang hear how many joined; each of those accepted hears his welcome.
    if (news.gang_id == g_leadHero.iGangId) {
        return postNotice(channel, markupText("gang.info.agreeCount", news.suc_count));
    }
    postNotice(channel, markupText("gang.label.welcomeEnterGang", news.gang_name));
    joinGang(news.gang_id, GANG_POSITION_COMMON, news.flag);
}

void transaction_Gang_TransPosition_update(const Update_Gang_TransPosition& news, ChatChannel channel) {
    postNotice(channel, markupText("gang.label.transferUp", news.another_name, news.charac_name));
    if (GangRecord* own = ownGang()) own->sOwnerName = news.charac_name;
    if (news.charac_id == g_leadHero.roleid) g_leadHero.gang_position = GANG_POSITION_CHAIRMAN;
    changed(Kind::Chairman, g_leadHero.iGangId);
}

void transaction_Gang_LevelInc_update(const Update_Gang_LevelInc& news, ChatChannel channel) {
    postNotice(channel, markupText("gang.label.levelUpBoard", calulateGangLevel(news.gang_contris)));
    if (GangRecord* own = ownGang()) own->iContris = news.gang_contris;
    changed(Kind::Level, g_leadHero.iGangId);
}

void transaction_Gang_Declare_update(const Update_Gang_Declare& news, ChatChannel) {
    postNotice(ChatChannel::Gang, gangSystemLine("gang.label.gangDeclaration", news.sDeclare));
}

void transaction_Gang_Board_update(const Update_Gang_Board& news, ChatChannel) {
    postNotice(ChatChannel::Gang, gangSystemLine("gang.label.gangBoardcast", news.buf));
}

const BroadcastHandlers broadcasts{transaction_Gang_Create_update,        transaction_Gang_Dismiss_update,
                                   transaction_Gang_Apply_update,         transaction_Gang_Exit_update,
                                   transaction_Gang_Agree_update,         transaction_Gang_AgreeAll_update,
                                   transaction_Gang_TransPosition_update, transaction_Gang_LevelInc_update,
                                   transaction_Gang_Declare_update,       transaction_Gang_Board_update};

}  // namespace
}  // namespace ink
