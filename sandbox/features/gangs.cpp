// The gangs of the world: their list and pages, details, skills and boards, founding, applying and the chairman's
// texts. Scripted chairmen accept applications after a few seconds; the veteran chairs a gang of his own.
#include "sandbox/Gangs.h"

#include <algorithm>

#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/protocol_c2s_gang.h"
#include "game/protocol/protocol_s2c_util.h"
#include "game/tables/xml_gang.h"
#include "platform/base/Clock.h"
#include "platform/base/Numbers.h"
#include "sandbox/Belongings.h"
#include "sandbox/OtherPlayers.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {

namespace {

using enum GangResult;

// The row limit that sendPages hands to cutIntoPages, for every list that it sends.
constexpr std::size_t ROWS_PER_CHUNK = 12;
// The delay between an application and its acceptance in apply, for gangs whose acceptsApplicants
// is set.
constexpr double ACCEPT_AFTER_SECONDS = 5;
/// How soon a new gang hears from its first applicant.
constexpr double FIRST_APPLICANT_AFTER_SECONDS = 8;
// This player is also among the applicants of the veteran's gang, so he may stand in several lists
// at once.
constexpr std::int64_t FIRST_APPLICANT_ID = 9101;
// A role below this level founds a gang only with a VIP level of at least 1.
constexpr int FOUNDING_LEVEL = 20;

// The scripted gangs' names in both editions, from two halves each; the flags are one character, in the Vietnamese
// edition a letter with a tone mark, so that the plain letters are left for the gangs that players found.
constexpr const char* NAME_HEADS[][2] = {{"青云", "Vân"},  {"落霞", "Hà"},   {"听雨", "Vũ"},
                                         {"沧浪", "Lãng"}, {"飞鸿", "Hồng"}, {"断水", "Thủy"}};
// Five tails and six heads make 30 different names, after which scriptedGang's indexes begin
// again.
constexpr const char* NAME_TAILS[][2] = {{"阁", "Các"}, {"堂", "Đường"}, {"门", "Môn"}, {"帮", "Bang"}, {"会", "Hội"}};
// Unlike the names, the flags are indexed without wrapping round: 29 entries serve offsets 0 to 28
// from FIRST_SCRIPTED_GANG_ID, so a longer range of scripted gangs needs more flags here first.
constexpr const char* FLAGS[][2] = {{"青", "Á"}, {"霞", "À"}, {"雨", "Ả"}, {"沧", "Ã"}, {"鸿", "Ạ"}, {"水", "Ấ"},
                                    {"云", "Ầ"}, {"岚", "Ắ"}, {"剑", "Ằ"}, {"刀", "É"}, {"风", "È"}, {"月", "Ẻ"},
                                    {"星", "Ẽ"}, {"山", "Ẹ"}, {"海", "Ế"}, {"江", "Ề"}, {"湖", "Í"}, {"松", "Ì"},
                                    {"竹", "Ó"}, {"梅", "Ò"}, {"兰", "Ỏ"}, {"菊", "Õ"}, {"龙", "Ọ"}, {"虎", "Ố"},
                                    {"鹤", "Ớ"}, {"燕", "Ú"}, {"雷", "Ù"}, {"霜", "Ứ"}, {"火", "Ý"}};

/// A gang name of markup, a placeholder and a byte that is no UTF-8: every screen shows it as it stands.
const std::string ROGUE_NAME = "<b>{0}\xff";

/// A scripted player of the gang as its member list shows him.
ScriptedMember member(const ScriptedPlayer& player, int position, int contribution) {
    // The row carries the Chinese name and the Vietnamese one stands beside it, for membersOf to
    // swap in by edition. An offline player's logout time is derived from his id, so it stays the
    // same from run to run: id 9127 gives 9127 % 50 = 27, thus 27 * 3600 = 97200.
    return {{.charac_id = player.id,
             .name = player.name.chinese,
             .position = position,
             .level = player.level,
             .contribution = contribution,
             .fightable = player.power,
             .logout_time = player.online ? 0 : 3600 * static_cast<int>(player.id % 50),
             .isonline = static_cast<std::int8_t>(player.online)},
            player.name.vietnamese};
}

// Builds the veteran's gang from fixed values and the scripted players assigned to it. The veteran
// himself is no row here and is not in `roles` either: membersOf adds him from his record, and
// memberCount counts him as unlisted. As acceptsApplicants is false, whoever applies stays in the
// applicant list.
SandboxGang veteranGang() {
    SandboxGang gang{.id = VETERAN_GANG_ID,
                     .name = {"听澜阁", "Thính Lan"},
                     .flag = VETERAN_GANG_FLAG,
                     .icon = 7,
                     .contris = 1200,
                     .alliance = 1,
                     .declaration = {"同心协力，共闯江湖。", "Đồng tâm hiệp lực, cùng xông pha giang hồ."},
                     .board = {"今晚戌时帮派驻地集合，共讨首领。", "Tối nay tập trung ở đại bản doanh đánh thủ lĩnh."},
                     .owner = VETERAN_NAME,
                     .defSkill = 1,
                     .skills = {{1, 5}, {2, 3}, {3, 0}},
                     .acceptsApplicants = false};
    // Posts are given by index to the members in the order of scriptedMembersOf. The vice chairman
    // has to come first, because the GangWorld constructor makes the front member chairman when
    // the veteran has left.
    constexpr std::array POSITIONS{GANG_POSITION_VICE_CHAIRMAN, GANG_POSITION_ELDER,  GANG_POSITION_TANG,
                                   GANG_POSITION_ELITE,         GANG_POSITION_COMMON, GANG_POSITION_COMMON};
    // Needs an entry for each one of POSITIONS, as the loop below checks its index only against
    // that array and at() throws beyond the end.
    constexpr std::array CONTRIBUTIONS{3400, 2100, 1500, 900, 300, 120};
    // The order of this list also decides the donors below, who are picked by index.
    const std::vector<const ScriptedPlayer*> members = scriptedMembersOf(VETERAN_GANG_ID);
    // Stops at the shorter of the two lists: a seventh scripted member would get no row, and with
    // only four the last two posts stay unused.
    for (std::size_t index = 0; index < members.size() && index < POSITIONS.size(); ++index)
        gang.members.push_back(member(*members[index], POSITIONS.at(index), CONTRIBUTIONS.at(index)));
    // Both ids must belong to scripted players, since the result of findScripted is dereferenced
    // at once. The rows keep the Chinese name, and answerApplicants translates it by the id.
    for (const std::int64_t id : {9101, 9102}) {
        const ScriptedPlayer& applicant = *findScripted(id);
        gang.applicants.push_back({.lCharacId = applicant.id,
                                   .sName = applicant.name.chinese,
                                   .iLevel = applicant.level,
                                   .fightable = applicant.power});
    }
    // Makes one donation record for the member at the index. at() throws for an index past the
    // end, and index 4 is used below, so the gang needs at least five scripted members.
    const auto donation = [&](std::size_t index, int value, std::int8_t type) {
        const ScriptedPlayer& donor = *members.at(index);
        return GangContriRecord{.charac_id = donor.id,
                                .name = donor.name.chinese,
                                .contri_value = value,
                                .contri_type = type,
                                .neigong_lvl = donor.innerForce};
    };
    // A donation of money made twice, and two of gold, each with what it yields.
    gang.donations = {donation(0, 2 * g_gang->contri_money_value, 1), donation(1, g_gang->contri_gold_value, 2),
                      donation(4, g_gang->contri_gold_value, 2)};
    return gang;
}

// Derives a whole gang from its id alone, so the same id yields the same gang each time. For
// offset 7: head 7 / 5 % 6 = 1 and tail 7 % 5 = 2 make 落霞门 or "Hà Môn", with flag 7 (岚), icon 8,
// contribution 7 * 7 * 300 = 14700, alliance 3 and defence skill 7 % 3 + 1 = 2.
SandboxGang scriptedGang(int id) {
    // The offset must not be negative, as it indexes the tables below.
    const int at = id - FIRST_SCRIPTED_GANG_ID;
    // The head changes only after all five tails have been used with it, which keeps neighbouring
    // gangs' names apart.
    const auto* head = NAME_HEADS[at / 5 % 6];
    const auto* tail = NAME_TAILS[at % 5];
    // The contribution grows with the square of the offset, so the first gang has 0 and later ones
    // rank higher. Alliance runs from 0 to 3, where 0 means none chosen, so every fourth gang is
    // open to roles of any alliance. The chairman must exist as a scripted player, because his
    // name is read through the pointer.
    SandboxGang gang{.id = id,
                     .name = {std::string(head[0]) + tail[0], std::string(head[1]) + " " + tail[1]},
                     .flag = {FLAGS[at][0], FLAGS[at][1]},
                     .icon = at % 40 + 1,
                     .contris = at * at * 300,
                     .alliance = at % 4,
                     .declaration = {"广纳江湖豪杰。", "Chiêu mộ hào kiệt giang hồ."},
                     .owner = findScripted(chairmanOf(id))->name,
                     .defSkill = at % 3 + 1};
    // The chairman is found by the same chairmanOf that named the owner above, so the list and the
    // details agree. He gets a contribution of 5000, the others one by level: level 30 gives 400 +
    // 300 = 700.
    for (const ScriptedPlayer* player : scriptedMembersOf(id)) {
        const bool chairs = player->id == chairmanOf(id);
        gang.members.push_back(member(*player, chairs ? GANG_POSITION_CHAIRMAN : GANG_POSITION_COMMON,
                                      chairs ? 5000 : 400 + player->level * 10));
    }
    return gang;
}

// The order matters beyond display: rankOf settles equal contributions by position in this list,
// so the veteran's gang goes ahead of any scripted gang with the same total.
std::vector<SandboxGang> foundingGangs() {
    std::vector<SandboxGang> gangs{veteranGang()};
    for (int id = FIRST_SCRIPTED_GANG_ID; id < LAST_SCRIPTED_GANG_ID; ++id) gangs.push_back(scriptedGang(id));
    // The last scripted id gets its members, chairman and contribution like the others, and only
    // then has its name and flag replaced, with the same text in both editions.
    SandboxGang rogue = scriptedGang(LAST_SCRIPTED_GANG_ID);
    rogue.name = {ROGUE_NAME, ROGUE_NAME};
    rogue.flag = {"<", "<"};
    gangs.push_back(std::move(rogue));
    return gangs;
}

// Builds the list on the first call and keeps it for the life of the program. That call has to
// come after the gang table is loaded, since veteranGang reads the donation values from g_gang.
const std::vector<SandboxGang>& heldFoundingGangs() {
    static const std::vector<SandboxGang> gangs = foundingGangs();
    return gangs;
}

}  // namespace

// Looks a gang up as it stood at the start, not as a running world has changed it. Gangs that
// players found are not here and give null. The pointer stays valid, because the held list is
// never altered.
const SandboxGang* foundingGang(int gangId) {
    const auto& gangs = heldFoundingGangs();
    const auto found = std::ranges::find(gangs, gangId, &SandboxGang::id);
    return found == gangs.end() ? nullptr : &*found;
}

// Each world copies the founding gangs, so changes made in one sandbox reach neither the held list
// nor another sandbox. Founded gangs take ids from just past the last scripted one.
GangWorld::GangWorld(Sandbox& sandbox) : nextId(LAST_SCRIPTED_GANG_ID + 1), gangs(heldFoundingGangs()) {
    // A veteran without a gang has left his to its vice chairman, who chairs it now.
    SandboxGang* left = find(VETERAN_GANG_ID);
    // With the veteran in his gang nothing changes, as his own record makes him chairman; a gang
    // without members has no heir.
    if (sandbox.veteranInGang || !left || left->members.empty()) return;
    // The front member is the one to whom veteranGang gave the vice chairman's post.
    ScriptedMember& heir = left->members.front();
    heir.row.position = GANG_POSITION_CHAIRMAN;
    // The owner is stored apart from the member rows, so it has to change together with the post,
    // or the details would still name the veteran.
    left->owner = {heir.row.name, heir.vietnameseName};
}

// Null when no gang has the id, which is also how gangOf tells that a role has no gang. The
// pointer leads into `gangs`, which grows when create adds one, so code that runs later keeps the
// id and searches again.
SandboxGang* GangWorld::find(int gangId) {
    const auto found = std::ranges::find(gangs, gangId, &SandboxGang::id);
    return found == gangs.end() ? nullptr : &*found;
}

// Compares whole names in one edition only, so found refuses a name only if a gang already shows
// it in the founder's own edition.
SandboxGang* GangWorld::byName(const std::string& name, Edition edition) {
    const auto found =
        std::ranges::find_if(gangs, [&](const SandboxGang& gang) { return gang.name.in(edition) == name; });
    return found == gangs.end() ? nullptr : &*found;
}

// Works like byName. A founder in the Vietnamese edition is thus refused "Á", the flag of the
// first scripted gang there, but not its Chinese counterpart "青".
SandboxGang* GangWorld::byFlag(const std::string& flag, Edition edition) {
    const auto found =
        std::ranges::find_if(gangs, [&](const SandboxGang& gang) { return gang.flag.in(edition) == flag; });
    return found == gangs.end() ? nullptr : &*found;
}

// Gives the veteran some history of donations and points, which answerSkills reports; any other
// role keeps the defaults of the fields.
GangStanding::GangStanding(Role& role) {
    if (!role.isVeteran()) return;
    moneyTimes = 9;
    goldTimes = 2;
    points = 800;
    // Outside a gang, he waits out what is left of the day since he left his.
    const std::optional<double> leftAgo = role.sandbox.state<VeteranLeaving>().secondsAgo;
    // Counts the wait from the moment he left: if that was 3600 seconds ago, it ends
    // REJOIN_SECONDS - 3600 from now. If he left longer ago than REJOIN_SECONDS, the moment is
    // already past, and found and apply no longer hold him back.
    if (!role.sandbox.veteranInGang && leftAgo) rejoinUntil = Clock::seconds() - *leftAgo + REJOIN_SECONDS;
}

// Makes the session's role a member and tells it so. It checks nothing itself: the caller has to
// see to it that the role is in no gang yet. Both the record and the gang's `roles` are updated,
// because chairs and membersOf go by the record while memberCount counts `roles`.
void joinGang(Session& session, SandboxGang& gang, int position, Admission admission) {
    auto& record = session.state<RoleRecord>();
    record.iGangId = gang.id;
    record.gang_position = position;
    record.gang_flag = gang.flag.in(session.edition);
    gang.roles.push_back(record.roleid);
    // A member must no longer stand among the gang's applicants; the id is the one under which
    // apply listed him.
    std::erase_if(gang.applicants,
                  [&](const GangApplicantRecord& applicant) { return applicant.lCharacId == record.roleid; });
    // Without this, a role that later leaves could not apply to the same gang again, as apply
    // refuses any gang still in this list.
    session.state<GangStanding>().appliedTo.clear();
    // The two kinds of admission have different notices: acceptance of all carries only the gang
    // and a count, here 1, while a single acceptance describes the new member.
    if (admission == Admission::AmongAll) {
        session.send(
            wrapBroadcast(ChatChannel::Gang, Update_Gang_AgreeAll{.gang_id = gang.id,
                                                                  .suc_count = 1,
                                                                  .flag = gang.flag.in(session.edition),
                                                                  .gang_name = gang.name.in(session.edition)}));
    } else {
        session.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_Agree{.charac_id = record.roleid,
                                                                        .gang_id = gang.id,
                                                                        .gang_name = gang.name.in(session.edition),
                                                                        .flag = gang.flag.in(session.edition),
                                                                        .charac_name = record.rolename,
                                                                        .position = position,
                                                                        .level = record.level,
                                                                        .isonline = 1}));
    }
    reportPotential(session);
}

namespace {

// The gang of the session's role, or null when it has none, so callers check the result before
// using it.
SandboxGang* gangOf(Session& session) {
    return session.sandbox.state<GangWorld>().find(session.state<RoleRecord>().iGangId);
}

/// One of the three alliances; 0 and any other value stand for none chosen.
bool isAlliance(int allianceId) {
    return allianceId >= 1 && allianceId <= 3;
}

// The post alone does not say in which gang it is held, so the gang is compared too. A vice
// chairman does not count here, although he does hear of applicants.
bool chairs(Session& session, const SandboxGang& gang) {
    const auto& record = session.state<RoleRecord>();
    return record.iGangId == gang.id && record.gang_position == GANG_POSITION_CHAIRMAN;
}

/// The scripted members in the session's words, and the session's own role where it belongs.
std::vector<GangMemberRecord> membersOf(Session& session, const SandboxGang& gang) {
    std::vector<GangMemberRecord> rows;
    const auto& record = session.state<RoleRecord>();
    // The own row is made from the record and the standing at the time of asking, so level, post
    // and points are current; it comes before the scripted members.
    if (record.iGangId == gang.id) {
        rows.push_back({.charac_id = record.roleid,
                        .name = record.rolename,
                        .position = record.gang_position,
                        .level = record.level,
                        .contribution = session.state<GangStanding>().points,
                        .fightable = formationPotential(session.role()),
                        .isonline = 1});
    }
    for (const ScriptedMember& scripted : gang.members) {
        // Works on a copy, since the gang is shared by sessions of both editions and has to keep
        // its Chinese rows.
        GangMemberRecord row = scripted.row;
        if (session.edition == Edition::Vietnamese) row.name = scripted.vietnameseName;
        rows.push_back(row);
    }
    return rows;
}

int memberCount(Session& session, const SandboxGang& gang) {
    const auto& record = session.state<RoleRecord>();
    // A role can be in the gang by its record without being in `roles`, as the veteran is in his
    // scripted gang. Adding one for it gives 6 + 0 + 1 = 7 when he asks about a gang of six
    // scripted members; a founder is already in `roles`, so his new gang counts 0 + 1 + 0 = 1.
    const bool unlisted = record.iGangId == gang.id && std::ranges::count(gang.roles, record.roleid) == 0;
    return static_cast<int>(gang.members.size() + gang.roles.size()) + (unlisted ? 1 : 0);
}

// Pages is named by the caller and must have a `rows` member of this row type; Row is deduced from
// the argument. The rows are taken by value so that they can be moved into the packet.
template <typename Pages, typename Row>
void sendPages(Session& session, std::vector<Row> rows) {
    Pages whole;
    whole.rows = std::move(rows);
    for (const Pages& page : cutIntoPages<Pages, Row>(whole, &Pages::rows, ROWS_PER_CHUNK)) session.send(page);
}

// Sends only id, name and flag for each gang; icon and contribution come from answerPage for the
// ids that the client asks for.
void answerList(Session& session, const Packet_c2s_GetGangListAll&) {
    std::vector<Gang_Info> rows;
    for (const SandboxGang& gang : session.sandbox.state<GangWorld>().gangs) {
        rows.push_back({gang.id, gang.name.in(session.edition), gang.flag.in(session.edition)});
    }
    sendPages<Packet_S2C_Gang_Seg_GangInfos>(session, std::move(rows));
}

void answerPage(Session& session, const Packet_C2S_GangPageList& request) {
    Packet_S2C_Gang_Seg_GangPageInfos page;
    // Rows follow the order of the requested ids. An unknown id is skipped without an error, so
    // the reply can have fewer rows than the request had ids.
    for (const int id : request.kGangId) {
        if (const SandboxGang* gang = session.sandbox.state<GangWorld>().find(id)) {
            page.rows.push_back({gang->id, gang->icon, gang->flag.in(session.edition), gang->contris});
        }
    }
    session.send(page);
}

/// The gang's place among the world's by its total contribution as it stands, the most first; of two that have the
/// same, the older first.
int rankOf(const GangWorld& world, const SandboxGang& gang) {
    // Older means earlier in `world.gangs`, told by comparing addresses, so `gang` has to be a
    // reference into that list and not a copy. Contributions of 4800, 1200 and 1200 give ranks 1,
    // 2 and 3. The gang never counts itself, being neither greater than itself nor at a lower
    // address.
    const auto ahead = std::ranges::count_if(world.gangs, [&gang](const SandboxGang& other) {
        return other.contris > gang.contris || (other.contris == gang.contris && &other < &gang);
    });
    return static_cast<int>(ahead) + 1;
}

// Answers for any gang by its id, not just the asker's own; an unknown id gets only the error,
// with the other fields left at their defaults.
void answerDetails(Session& session, const Packet_C2S_GangInfo& request) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(request.iGangId);
    if (!gang) return session.send(Packet_S2C_Gang_Info_Detial{.result_type = GANG_ERR_GANG_NOT_EXIST});
    session.send(Packet_S2C_Gang_Info_Detial{.gang_id = gang->id,
                                             .contris = gang->contris,
                                             .member_count = memberCount(session, *gang),
                                             .total_count = gang->cap,
                                             .rank = rankOf(session.sandbox.state<GangWorld>(), *gang),
                                             .gang_name = gang->name.in(session.edition),
                                             .owner_name = gang->owner.in(session.edition),
                                             .alliID = gang->alliance,
                                             .declear = gang->declaration.in(session.edition),
                                             .icon_id = gang->icon,
                                             .flag_str = gang->flag.in(session.edition)});
}

void answerSkills(Session& session, const Packet_c2s_GetSkillInfos&) {
    const SandboxGang* gang = gangOf(session);
    const auto& standing = session.state<GangStanding>();
    // The role's own donation counts and points are sent even when it has no gang; only the skills
    // depend on one.
    Packet_S2C_Gang_SkillInfos reply{standing.moneyTimes, standing.goldTimes, standing.points};
    if (gang) {
        reply.def_skill = gang->defSkill;
        for (const auto& [id, level] : gang->skills) reply.skills.push_back({id, level});
    }
    session.send(reply);
}

// An unknown gang is answered with an empty text rather than an error.
void answerBoard(Session& session, const Packet_C2S_GangGetBoardcast& request) {
    const SandboxGang* gang = session.sandbox.state<GangWorld>().find(request.iGangId);
    session.send(Packet_S2C_GangBoardcast{gang ? gang->board.in(session.edition) : ""});
}

void answerCooldown(Session& session, const Packet_c2s_GangQueryRejoinCD&) {
    // Negative once the wait is over, hence the lower limit of 0: an end 90 seconds ahead gives
    // 90, one passed 10 seconds ago gives 0.
    const double left = session.state<GangStanding>().rejoinUntil - Clock::seconds();
    session.send(Packet_S2C_Gang_QueryCD{std::max(floorToInt(left), 0)});
}

void answerCity(Session& session, const Packet_C2S_GangQueryCityID&) {
    // The record's value is set by winStronghold when a wrest war is won, and applyForTreasure
    // needs it to be above 0.
    session.send(Packet_S2C_Gang_CityID{session.state<RoleRecord>().gangCityID});
}

// Decides whether the role may found the gang and takes the price, but creates nothing: create
// does that once this returns GANG_OK. The first rule that fails gives the answer.
GangResult found(Session& session, const Packet_C2S_CreateGang& request) {
    auto& record = session.state<RoleRecord>();
    auto& world = session.sandbox.state<GangWorld>();
    if (record.iGangId != 0) return GANG_ERR_EXIST_IN_OTHER;
    if (session.state<GangStanding>().rejoinUntil > Clock::seconds()) return GANG_ERR_TIME;
    // Either condition is enough: level 5 with VIP level 1 may found, level 19 without VIP may
    // not.
    if (record.vip_level < 1 && record.level < FOUNDING_LEVEL) return GANG_ERR_VIP_LIMIT;
    // A gang needs a name and a flag, which no other gang of the edition holds.
    if (request.sName.empty() || request.sFlag.empty()) return GANG_ERR;
    if (world.byName(request.sName, session.edition)) return GANG_ERR_NAME_REPEAT;
    if (world.byFlag(request.sFlag, session.edition)) return GANG_ERR_FLAG_REPEAT;
    // Payment comes last, so that no later check can refuse a role that has already paid.
    if (!record.payMoney(g_gang->create_cost)) return GANG_ERR_NO_ENOUGH_VALUE;
    return GANG_OK;
}

// Founds the gang after found has agreed and charged for it: first the gang and the role's record,
// then the answers to the founder, then the news to the world, and finally a delayed first
// applicant.
void create(Session& session, const Packet_C2S_CreateGang& request) {
    const GangResult result = found(session, request);
    if (result != GANG_OK) return session.send(Packet_S2C_Gang_Create{result});

    auto& record = session.state<RoleRecord>();
    auto& world = session.sandbox.state<GangWorld>();
    // The reference is taken from the new element itself, after the list has grown, so it is good
    // for the rest of this method. A founder's texts serve both editions. He is put into `roles`
    // at once, and the chosen skill becomes both the defence skill and the only one learnt, at
    // level 1.
    SandboxGang& gang = world.gangs.emplace_back(SandboxGang{.id = world.nextId++,
                                                             .name = {request.sName, request.sName},
                                                             .flag = {request.sFlag, request.sFlag},
                                                             .icon = request.iGangIcon,
                                                             .alliance = record.alliance_id,
                                                             .owner = {record.rolename, record.rolename},
                                                             .defSkill = request.iSkillType,
                                                             .skills = {{request.iSkillType, 1}},
                                                             .roles = {record.roleid},
                                                             .acceptsApplicants = false});
    // The founder does not pass through joinGang, so his record gets its gang, post and flag here.
    record.iGangId = gang.id;
    record.gang_position = GANG_POSITION_CHAIRMAN;
    record.gang_flag = request.sFlag;
    // Tells the client what is left after the price was paid; gold may have a fraction in the
    // record and is rounded down.
    session.send(Packet_S2C_RoleStatusNtf{record.money, floorToInt(record.golds)});
    session.send(Packet_S2C_Gang_Create{GANG_OK, gang.id});
    reportPotential(session);
    session.sandbox.push(wrapBroadcast(
        ChatChannel::CC_SYSTEM, Update_Gang_Create{.gang_id = gang.id,
                                                   .creator = record.rolename,
                                                   .creator_if_lvl = static_cast<std::int16_t>(record.inner_force_lvl),
                                                   .gang_name = gang.name.chinese,
                                                   .icon_id = gang.icon,
                                                   .flag = request.sFlag}));

    // A wanderer soon asks to join, and those who decide in the gang hear of it on its channel.
    session.after(FIRST_APPLICANT_AFTER_SECONDS, [gangId = gang.id](Session& later) {
        // The gang is searched again by id, because the list may have grown in the meantime and
        // moved its elements.
        SandboxGang* founded = later.sandbox.state<GangWorld>().find(gangId);
        const ScriptedPlayer* wanderer = findScripted(FIRST_APPLICANT_ID);
        // Nothing happens if the founder is no longer in this gang when the time comes.
        if (!founded || !wanderer || later.state<RoleRecord>().iGangId != gangId) return;
        if (std::ranges::count(founded->applicants, wanderer->id, &GangApplicantRecord::lCharacId) > 0) return;
        // The applicant is listed before the post is checked, so he remains in the list even when
        // this session is not told of him. The row has the Chinese name, while the notice below
        // uses the session's edition.
        founded->applicants.push_back({wanderer->id, wanderer->name.chinese, wanderer->level, wanderer->power});
        // Those from the chairman to the elders decide on applicants.
        const int post = later.state<RoleRecord>().gang_position;
        if (post < GANG_POSITION_CHAIRMAN || post > GANG_POSITION_ELDER) return;
        later.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_Apply{.charac_id = wanderer->id,
                                                                      .charac_name = wanderer->name.in(later.edition),
                                                                      .level = wanderer->level,
                                                                      .fight = wanderer->power}));
    });
}

// Checks an application, answers it, and lists it with the gang. The order of the checks decides
// which reason the player sees when several apply: a role that already has a gang hears of that
// before any waiting time or alliance.
void apply(Session& session, const Packet_C2S_GangApply& request) {
    auto& record = session.state<RoleRecord>();
    auto& standing = session.state<GangStanding>();
    SandboxGang* gang = session.sandbox.state<GangWorld>().find(request.iGangId);
    GangResult result = GANG_OK;
    if (!gang) {
        result = GANG_ERR_GANG_NOT_EXIST;
    } else if (record.iGangId != 0) {
        result = GANG_ERR_EXIST_IN_OTHER;
    } else if (std::ranges::count(standing.appliedTo, gang->id) > 0) {
        // One open application to each gang; applications to several gangs side by side are
        // allowed.
        result = GANG_ERR_EXIST;
    } else if (standing.rejoinUntil > Clock::seconds()) {
        // The same wait is answered with GANG_ERR_TIME when founding a gang.
        result = GANG_ERR_CD_TIME;
    } else if (isAlliance(record.alliance_id) && isAlliance(gang->alliance) && gang->alliance != record.alliance_id) {
        // A role of an alliance joins only a gang of the same or of none.
        result = GANG_ERR_ALLI_NOT_SAME;
    } else if (memberCount(session, *gang) >= gang->cap) {
        // A full gang takes no applications: the general failure.
        result = GANG_ERR;
    }
    session.send(Packet_S2C_Gang_Apply{result});
    if (result != GANG_OK) return;

    // The application is noted on both sides: here to refuse a second one, and in the gang for its
    // applicant list. joinGang clears both.
    standing.appliedTo.push_back(gang->id);
    gang->applicants.push_back({record.roleid, record.rolename, record.level, formationPotential(session.role())});
    // Without a chairman who accepts by himself, the application just stays listed and nothing is
    // scheduled.
    if (!gang->acceptsApplicants) return;
    const int gangId = gang->id;
    session.after(ACCEPT_AFTER_SECONDS, [gangId](Session& later) {
        SandboxGang* accepting = later.sandbox.state<GangWorld>().find(gangId);
        // Of several applications that are waiting, the first to be accepted wins: the later
        // callbacks find the role in a gang and do nothing.
        if (!accepting || later.state<RoleRecord>().iGangId != 0) return;
        // The chairmen of the gangs of even ids accept all who have applied at once, the others each on his own.
        joinGang(later, *accepting, GANG_POSITION_COMMON,
                 accepting->id % 2 == 0 ? Admission::AmongAll : Admission::Alone);
    });
}

// Only the chairman may change the text. He gets the answer first and then the notice on the gang
// channel, which carries the new text.
void alterDeclaration(Session& session, const Packet_C2S_GangAlterDeclear& request) {
    SandboxGang* gang = gangOf(session);
    if (!gang || !chairs(session, *gang)) return session.send(Packet_S2C_GangAlterDeclear{{GANG_ERR_NO_PERMISSION}});
    // The text is stored as written for both editions, replacing the separate wording of a
    // scripted gang.
    gang->declaration = {request.sDeclare, request.sDeclare};
    session.send(Packet_S2C_GangAlterDeclear{{GANG_OK}});
    session.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_Declare{request.sDeclare}));
}

// Follows the same steps as alterDeclaration, for the text that answerBoard sends.
void alterBoard(Session& session, const Packet_C2S_GangAlterBoardcast& request) {
    SandboxGang* gang = gangOf(session);
    if (!gang || !chairs(session, *gang)) return session.send(Packet_S2C_GangAlterBoardcast{{GANG_ERR_NO_PERMISSION}});
    gang->board = {request.sBoardCast, request.sBoardCast};
    session.send(Packet_S2C_GangAlterBoardcast{{GANG_OK}});
    session.send(wrapBroadcast(ChatChannel::Gang, Update_Gang_Board{request.sBoardCast}));
}

void answerMembers(Session& session, const Packet_c2s_getGangAllMember&) {
    // A role without a gang gets an empty list instead of an error, as with the applicants and
    // donations below.
    const SandboxGang* gang = gangOf(session);
    sendPages<Packet_S2C_Gang_Seg_MemberInfo>(session,
                                              gang ? membersOf(session, *gang) : std::vector<GangMemberRecord>{});
}

/// The scripted players among the rows in the session's words; a role's name is its own in every edition.
template <typename Row, typename Id, typename Name>
std::vector<Row> inWordsOf(Edition edition, std::vector<Row> rows, Id Row::*id, Name Row::*name) {
    // The rows are a copy, so the gang's own lists keep their Chinese names. Rows whose id belongs
    // to no scripted player are left as they are.
    for (Row& row : rows) {
        if (const ScriptedPlayer* player = findScripted(row.*id)) row.*name = player->name.in(edition);
    }
    return rows;
}

void answerApplicants(Session& session, const Packet_c2s_GangApplyMembers&) {
    const SandboxGang* gang = gangOf(session);
    sendPages<Packet_S2C_Gang_Seg_ApplyerInfos>(
        session, gang ? inWordsOf(session.edition, gang->applicants, &GangApplicantRecord::lCharacId,
                                  &GangApplicantRecord::sName)
                      : std::vector<GangApplicantRecord>{});
}

void answerDonations(Session& session, const Packet_c2s_GetGangContriInfos&) {
    const SandboxGang* gang = gangOf(session);
    sendPages<Packet_S2C_Gang_Records>(session, gang ? inWordsOf(session.edition, gang->donations,
                                                                 &GangContriRecord::charac_id, &GangContriRecord::name)
                                                     : std::vector<GangContriRecord>{});
}

// Registers the handlers with the sandbox; a new handler must be added here as well.
const Feature gangs([](Sandbox& sandbox) {
    sandbox.on(answerList);
    sandbox.on(answerPage);
    sandbox.on(answerDetails);
    sandbox.on(answerSkills);
    sandbox.on(answerBoard);
    sandbox.on(answerCooldown);
    sandbox.on(answerCity);
    sandbox.on(create);
    sandbox.on(apply);
    sandbox.on(alterDeclaration);
    sandbox.on(alterBoard);
    sandbox.on(answerMembers);
    sandbox.on(answerApplicants);
    sandbox.on(answerDonations);
});

}  // namespace
}  // namespace ink::sandbox
