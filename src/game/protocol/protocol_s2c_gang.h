/*
 * Lays out what the server sends about gangs: replies to requests, lists in pages, and events that
 * arrive inside the chat packet. Each message struct gives its number in MESSAGE and passes its
 * members to the Wire through fields(), in body order; the same function serves reading and
 * writing, so that order is the protocol. A reply and a chat event can share a number while their
 * bodies differ, so the route a message came by, and not its number alone, decides which struct
 * fits. Row structs such as GangMemberRecord have no number and are used inside other bodies.
 */
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "game/protocol/Chunks.h"
#include "game/protocol/protocol_base.h"

namespace ink {

// The offsets are part of the protocol and have gaps, such as 6, 8, 11 and 12, so they cannot be
// renumbered to run on.
inline constexpr MessageType S2C_GANG_CREATE_RESULT = S2C_GANG_SEGMENT + 0;
inline constexpr MessageType S2C_GANG_EXIT_RESULT = S2C_GANG_SEGMENT + 1;
inline constexpr MessageType S2C_GANG_APPLY_RESULT = S2C_GANG_SEGMENT + 2;
// The list's begin, end and update notices are numbered but never handled.
inline constexpr MessageType S2C_GANG_LIST_ALL_BEGIN = S2C_GANG_SEGMENT + 3;
inline constexpr MessageType S2C_GANG_LIST_ALL = S2C_GANG_SEGMENT + 4;
inline constexpr MessageType S2C_GANG_LIST_ALL_END = S2C_GANG_SEGMENT + 5;
inline constexpr MessageType S2C_GANG_MEMBER = S2C_GANG_SEGMENT + 7;
inline constexpr MessageType S2C_GANG_INFO_DETIAL = S2C_GANG_SEGMENT + 9;
inline constexpr MessageType S2C_GANG_LIST_ALL_UPDATE = S2C_GANG_SEGMENT + 10;
inline constexpr MessageType S2C_GANG_LIST_APPLYER = S2C_GANG_SEGMENT + 13;
inline constexpr MessageType S2C_GANG_APPLY_AGREE = S2C_GANG_SEGMENT + 15;
inline constexpr MessageType S2C_GANG_APPLY_DISAGREE = S2C_GANG_SEGMENT + 16;
inline constexpr MessageType S2C_GANG_DISMISS = S2C_GANG_SEGMENT + 17;
inline constexpr MessageType S2C_GANG_ALTER_DECLEAR = S2C_GANG_SEGMENT + 18;
inline constexpr MessageType S2C_GANG_TRANSPOSITION = S2C_GANG_SEGMENT + 19;
inline constexpr MessageType S2C_GANG_INC_CONTRIBUTION = S2C_GANG_SEGMENT + 20;
inline constexpr MessageType S2C_GANG_INC_POSITION = S2C_GANG_SEGMENT + 21;
inline constexpr MessageType S2C_GANG_GET_MAX_CONTRIBUTION = S2C_GANG_SEGMENT + 22;
inline constexpr MessageType S2C_GANG_ALTER_BOARDCAST = S2C_GANG_SEGMENT + 23;
inline constexpr MessageType S2C_GANG_GET_BOARDCAST = S2C_GANG_SEGMENT + 25;
inline constexpr MessageType S2C_GANG_GET_DAY_CONTRI_INFO = S2C_GANG_SEGMENT + 26;
inline constexpr MessageType S2C_GANG_GET_GANG_CONTRI_INFO = S2C_GANG_SEGMENT + 32;
inline constexpr MessageType S2C_GANG_PAGE_LIST = S2C_GANG_SEGMENT + 39;
inline constexpr MessageType S2C_GANG_GET_GANG_SKILLS = S2C_GANG_SEGMENT + 42;
inline constexpr MessageType S2C_GANG_APPLY_AGREE_ALL = S2C_GANG_SEGMENT + 45;
inline constexpr MessageType S2C_GANG_DISMISS_GANG = S2C_GANG_SEGMENT + 50;
inline constexpr MessageType S2C_GANG_QUERY_REJOIN_CD = S2C_GANG_SEGMENT + 51;
inline constexpr MessageType S2C_GANG_QUERY_CITYID = S2C_GANG_SEGMENT + 55;
inline constexpr MessageType S2C_GANG_CONTRI_BY_MONEY = S2C_GANG_SEGMENT + 60;
inline constexpr MessageType S2C_GANG_CONTRI_BY_GOLD = S2C_GANG_SEGMENT + 61;
inline constexpr MessageType S2C_GANG_SKILL_UPDATE = S2C_GANG_SEGMENT + 62;
inline constexpr MessageType S2C_GANG_BOSS_SCORE = S2C_GANG_SEGMENT + 63;
inline constexpr MessageType S2C_GANG_BOSS_SCORE_UPDATE = S2C_GANG_SEGMENT + 64;
inline constexpr MessageType S2C_GANG_BOSS_CALL = S2C_GANG_SEGMENT + 65;
inline constexpr MessageType S2C_GANG_BOSS_INFO = S2C_GANG_SEGMENT + 66;
inline constexpr MessageType S2C_GANG_BOSS_CALL_UPDATE = S2C_GANG_SEGMENT + 67;
inline constexpr MessageType S2C_GANG_INVIST = S2C_GANG_SEGMENT + 68;
inline constexpr MessageType S2C_GANG_CHANGE_NAME_RESULT = S2C_GANG_SEGMENT + 69;
inline constexpr MessageType S2C_GANG_QUERY_CHANGE_NAME_RESULT = S2C_GANG_SEGMENT + 70;
inline constexpr MessageType S2C_GANG_CHANGE_FLAG_RESULT = S2C_GANG_SEGMENT + 71;
inline constexpr MessageType S2C_GANG_RESET_SKILL_RESULT = S2C_GANG_SEGMENT + 72;

inline constexpr std::size_t MAX_GANG_BOSS_COUNT = 100;
inline constexpr std::size_t MAX_GANG_SKILL_COUNT = 200;

/// The answer of every gang reply; 0 is success.
enum class GangResult : std::int8_t {
    // A value-initialised result equals this one, so a default packet already reads as a success;
    // the result in the friends messages starts as a failure instead.
    GANG_OK = 0,
    GANG_ERR = 1,
    GANG_ERR_EXIST = 2,
    GANG_ERR_NOT_EXIST = 3,
    GANG_ERR_EXIT_CHAIRMAN = 4,
    GANG_ERR_NO_PERMISSION = 5,
    GANG_ERR_NO_ENOUGH_VALUE = 6,
    GANG_ERR_NAME_REPEAT = 7,
    GANG_ERR_VALUE_OVER = 8,
    GANG_ERR_TIME = 9,
    GANG_ERR_EXIST_IN_OTHER = 10,
    GANG_ERR_CD_TIME = 11,
    GANG_ERR_FLAG_REPEAT = 12,
    GANG_ERR_TIMES_OVER = 13,
    GANG_ERR_TIME_LIMIT = 14,
    GANG_ERR_VIP_LIMIT = 15,
    GANG_ERR_GANG_NOT_EXIST = 16,
    GANG_ERR_BOSS_NO_SCENE = 17,
    GANG_ERR_BOSS_NO_FLOOR = 18,
    GANG_ERR_BOSS_NO_MODEL = 19,
    GANG_ERR_BOSS_NOT_EXIST = 20,
    GANG_ERR_BOSS_NO_NEED_SCORE = 21,
    GANG_ERR_BOSS_NO_ENOUGH_SCORE = 22,
    GANG_ERR_BOSS_NO_MONEY = 23,
    GANG_ERR_BOSS_NO_GOLD = 24,
    GANG_ERR_BOSS_EXIST = 25,
    GANG_ERR_BOSS_REWARD_EXIST = 26,
    GANG_ERR_BOSS_LOW_POSITION = 27,
    GANG_ERR_BOSS_LEVEL_LIMIT = 28,
    GANG_ERR_GANGER_LOGOUT_TIME = 29,
    GANG_ERR_MEMBER_NO_ALLI = 30,
    GANG_ERR_ALLI_NOT_SAME = 31,
};

/// A short length, then at most `max` of that many bytes; the bytes beyond are left unread. For the texts that end a
/// body and whose length the sender does not bound.
inline void cappedText(Wire& wire, std::string& value, std::size_t max) {
    // Writing goes through wire.text() with the same limit; the steps below are for reading only.
    if (!wire.reading()) return wire.text(value, max);
    std::int16_t sent{};
    wire(sent);
    // Tested before the conversion to size_t below: there -1 would become a huge unsigned value,
    // min() would pick max, and bytes that are not part of the text would be read as if they were.
    if (sent < 0) throw WireError("a gang text of negative length");
    // With a max of 10 and a sent length of 14, ten bytes are read and four stay in the body, so a
    // field read after this call would start inside the old text. With a sent length of 6, six are
    // read.
    wire.fixedText(value, std::min<std::size_t>(sent, max));
}

/// A gang as the list of all gangs gives it.
struct Gang_Info {
    std::int32_t iGangId{};
    std::string sGangName, sFlag;

    // The texts are fixed-size fields, so the limits passed are part of the layout: changing one
    // moves every field and row behind it.
    void fields(Wire& wire) {
        wire(iGangId);
        wire.paddedText(sGangName, MAX_GANG_NAME_LENG);
        wire.paddedText(sFlag, MAX_GANG_FLAG_LENG);
    }
};

// Serves both as a row of the member pages and as the row behind Packet_S2C_Gang_Agree, so a
// change of layout here changes both messages.
struct GangMemberRecord {
    std::int64_t charac_id{};
    std::string name;
    /// 1 chairman to 6 common member.
    std::int32_t position{};
    std::int32_t level{}, contribution{}, fightable{};
    /// Seconds since the member logged out.
    std::int32_t logout_time{};
    std::int8_t isonline{};

    void fields(Wire& wire) {
        wire(charac_id);
        wire.paddedText(name, MAX_ACCOUNT_NAME_LEN);
        wire(position, level, contribution, fightable, logout_time, isonline);
    }
};

// Update_Gang_Apply has the same layout for a single applicant, under other member names; a change
// to one does not carry over to the other.
struct GangApplicantRecord {
    std::int64_t lCharacId{};
    std::string sName;
    std::int32_t iLevel{}, fightable{};

    void fields(Wire& wire) {
        wire(lCharacId);
        wire.paddedText(sName, MAX_ACCOUNT_NAME_LEN);
        wire(iLevel, fightable);
    }
};

struct GangContriRecord {
    std::int64_t charac_id{};
    std::string name;
    std::int32_t contri_value{};
    /// 1 for one kind of donation, any other value for the other.
    std::int8_t contri_type{};
    // 16 bits here and in Update_Gang_TransPosition, while Update_Gang_Invist sends iNeigongLvl as
    // 32.
    std::int16_t neigong_lvl{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(charac_id);
        wire.paddedText(name, MAX_ACCOUNT_NAME_LEN);
        wire(contri_value, contri_type, neigong_lvl, innerForceRound);
    }
};

/// What a page of the list adds to its gangs.
struct Gang_Page_Info {
    // The row holds no gang name: gang_id is what ties it to the Gang_Info row that has one.
    std::int32_t gang_id{}, gang_icon_id{};
    std::string gang_flag;
    std::int32_t gang_contris{};

    void fields(Wire& wire) {
        wire(gang_id, gang_icon_id);
        wire.paddedText(gang_flag, MAX_GANG_FLAG_LENG);
        wire(gang_contris);
    }
};

/// A reply in pages of whole rows, each page parsed on its own. Each reply derives its own struct, whose name the
/// message list shows.
template <MessageType Type, typename Row>
struct GangPages {
    static constexpr MessageType MESSAGE = Type;
    static constexpr Chunking CHUNKING = Chunking::Paged;
    PacketSegmentHeader header;
    std::vector<Row> rows;

    void fields(Wire& wire) {
        // The header leads each page, not just the first, since each page is a body of its own.
        wire(header);
        // No row count is read: the rows run to the end of the page, so a field added after them
        // would be taken for part of a row.
        wire.restList(rows);
    }
};

// These structs add no members, so number, chunking mode and layout all come from GangPages. A
// further list needs only a row type with fields() and one more line like these.
struct Packet_S2C_Gang_Seg_GangInfos : GangPages<S2C_GANG_LIST_ALL, Gang_Info> {};
struct Packet_S2C_Gang_Seg_MemberInfo : GangPages<S2C_GANG_MEMBER, GangMemberRecord> {};
struct Packet_S2C_Gang_Seg_ApplyerInfos : GangPages<S2C_GANG_LIST_APPLYER, GangApplicantRecord> {};
struct Packet_S2C_Gang_Records : GangPages<S2C_GANG_GET_GANG_CONTRI_INFO, GangContriRecord> {};
struct Packet_S2C_Gang_Seg_GangPageInfos : GangPages<S2C_GANG_PAGE_LIST, Gang_Page_Info> {};

struct Packet_S2C_Gang_Create {
    static constexpr MessageType MESSAGE = S2C_GANG_CREATE_RESULT;
    GangResult cResultType{};
    std::int32_t iGangId{}, iRestTime{};

    // There is no early return: after GANG_ERR_NAME_REPEAT (7) the id and the time are still in
    // the body and have to be read.
    void fields(Wire& wire) { wire(cResultType, iGangId, iRestTime); }
};

/// The one field of most answers.
template <MessageType Type>
struct GangVerdict {
    static constexpr MessageType MESSAGE = Type;
    GangResult cResult{};

    void fields(Wire& wire) { wire(cResult); }
};

// The body of each of these is a single result byte that names neither gang nor member, so a
// handler has to know the subject of the request from elsewhere.
struct Packet_S2C_GangExitResult : GangVerdict<S2C_GANG_EXIT_RESULT> {};
struct Packet_s2c_GangApplyDisagree : GangVerdict<S2C_GANG_APPLY_DISAGREE> {};
struct Packet_S2C_GangDismissMember : GangVerdict<S2C_GANG_DISMISS> {};
struct Packet_S2C_GangAlterDeclear : GangVerdict<S2C_GANG_ALTER_DECLEAR> {};
struct Packet_S2C_Gang_TransPosition : GangVerdict<S2C_GANG_TRANSPOSITION> {};
struct Packet_S2C_GangAlterBoardcast : GangVerdict<S2C_GANG_ALTER_BOARDCAST> {};
struct Packet_S2C_GangAgreeAll : GangVerdict<S2C_GANG_APPLY_AGREE_ALL> {};
struct Packet_S2C_Gang_Dismiss : GangVerdict<S2C_GANG_DISMISS_GANG> {};
// Tells only the outcome of the call; the boss and the caller are named in
// Packet_s2c_GangBossCallUpdate.
struct Packet_s2c_GangBossCall : GangVerdict<S2C_GANG_BOSS_CALL> {};
struct Packet_S2C_GangChangeNameResult : GangVerdict<S2C_GANG_CHANGE_NAME_RESULT> {};
struct Packet_S2C_GangQueryCanChangeName : GangVerdict<S2C_GANG_QUERY_CHANGE_NAME_RESULT> {};

struct Packet_S2C_Gang_Apply {
    static constexpr MessageType MESSAGE = S2C_GANG_APPLY_RESULT;
    GangResult iResultType{};
    std::int32_t iLevelTime{};

    void fields(Wire& wire) { wire(iResultType, iLevelTime); }
};

struct Packet_S2C_Gang_Info_Detial {
    static constexpr MessageType MESSAGE = S2C_GANG_INFO_DETIAL;
    GangResult result_type{};
    std::int32_t gang_id{};
    /// The gang's total contribution.
    std::int32_t contris{};
    std::int32_t member_count{}, total_count{}, rank{};
    std::string gang_name;
    /// The chairman's.
    std::string owner_name;
    std::int32_t alliID{};
    std::string declear;
    std::int32_t icon_id{};
    std::string flag_str;
    std::int32_t gangBossID{};

    void fields(Wire& wire) {
        // No result cuts this body short: a reply with GANG_ERR_NOT_EXIST (3) still has every
        // field down to gangBossID, and the writer has to send them all.
        wire(result_type, gang_id, contris, member_count, total_count, rank);
        wire.paddedText(gang_name, MAX_GANG_NAME_LENG);
        wire.paddedText(owner_name, MAX_ACCOUNT_NAME_LEN);
        wire(alliID);
        wire.paddedText(declear, MAX_DECLEAR_CONTENT_LEN);
        wire(icon_id);
        wire.paddedText(flag_str, MAX_GANG_FLAG_LENG);
        wire(gangBossID);
    }
};

/// The accepted applicant, as a row of the member list, follows the result.
struct Packet_S2C_Gang_Agree {
    static constexpr MessageType MESSAGE = S2C_GANG_APPLY_AGREE;
    GangResult cResult{};
    // Nothing here ties the row to the result, so test the optional itself before use, even when
    // cResult is GANG_OK.
    std::optional<GangMemberRecord> member;

    void fields(Wire& wire) {
        wire(cResult);
        // The row may or may not be there, so this has to stay the last call; a field behind it
        // could be mistaken for the start of a row.
        wire.trailing(member);
    }
};

/// Parsed and let go: nothing of the game asks for it.
struct Packet_S2C_GangContriInc {
    // The number is shared with Update_Gang_LevelInc, whose body is one total without a result.
    static constexpr MessageType MESSAGE = S2C_GANG_INC_CONTRIBUTION;
    GangResult result{};
    std::int32_t skill_level{}, cur_value{}, next_value{}, cost_value{};

    void fields(Wire& wire) { wire(result, skill_level, cur_value, next_value, cost_value); }
};

struct Packet_S2C_GangPositionInc {
    static constexpr MessageType MESSAGE = S2C_GANG_INC_POSITION;
    GangResult cResult{};
    /// The member moved one post down to make room; 0 for none.
    std::int64_t lCharacId{};

    void fields(Wire& wire) { wire(cResult, lCharacId); }
};

/// Parsed and let go.
struct Packet_S2C_GangMaxContribution {
    static constexpr MessageType MESSAGE = S2C_GANG_GET_MAX_CONTRIBUTION;
    std::int32_t max_value{};

    void fields(Wire& wire) { wire(max_value); }
};

/// The board has no fixed field and no bound.
struct Packet_S2C_GangBoardcast {
    static constexpr MessageType MESSAGE = S2C_GANG_GET_BOARDCAST;
    std::string boardcast;

    // No maximum is passed here, and Update_Gang_Board does the same for its buf; the declaration,
    // by contrast, has a limit.
    void fields(Wire& wire) { wire.text(boardcast); }
};

/// Parsed and let go.
struct Packet_S2C_GangMaxContriOfDay {
    static constexpr MessageType MESSAGE = S2C_GANG_GET_DAY_CONTRI_INFO;
    std::int32_t has_contried{}, max_contri{};

    void fields(Wire& wire) { wire(has_contried, max_contri); }
};

// One pair of the skill reply. Nothing here checks the list for order or repeats, so find a skill
// by its id and not by its position.
struct GangSkillLevel {
    std::int32_t id{}, level{};

    void fields(Wire& wire) { wire(id, level); }
};

struct Packet_S2C_Gang_SkillInfos {
    static constexpr MessageType MESSAGE = S2C_GANG_GET_GANG_SKILLS;
    /// The donations already made, as the server counts them.
    std::int32_t money_contri_times{}, gold_contri_times{};
    /// The player's own contribution points.
    std::int32_t gang_contris{};
    /// The skill that the gang started with.
    std::int32_t def_skill{};
    std::vector<GangSkillLevel> skills;

    void fields(Wire& wire) {
        // These four come before the count of pairs. At the declared widths, a reply with 3 skills
        // is 16 bytes of numbers, 2 of count and 24 of pairs, 42 in all.
        wire(money_contri_times, gold_contri_times, gang_contris, def_skill);
        // The pairs end the body: of a larger count, the first 200 are read and the rest is left.
        wire.lastList<std::int16_t>(skills, MAX_GANG_SKILL_COUNT);
    }
};

// There is no result field: the remaining time is the whole answer, and 0 leaves nothing to wait
// for.
struct Packet_S2C_Gang_QueryCD {
    static constexpr MessageType MESSAGE = S2C_GANG_QUERY_REJOIN_CD;
    /// Seconds until the player may join or found a gang again.
    std::int32_t iLevelTime{};

    void fields(Wire& wire) { wire(iLevelTime); }
};

struct Packet_S2C_Gang_CityID {
    static constexpr MessageType MESSAGE = S2C_GANG_QUERY_CITYID;
    /// 0 for none.
    std::int32_t city_id{};

    void fields(Wire& wire) { wire(city_id); }
};

struct Packet_s2c_GangContriByMoney {
    static constexpr MessageType MESSAGE = S2C_GANG_CONTRI_BY_MONEY;
    GangResult cResult{};
    /// The gang's new total.
    std::int32_t iContris{};
    /// The points that the player gained.
    std::int32_t iGetContris{};
    /// The money spent.
    std::int32_t cost{};

    // The total comes before the gain. Both are 32-bit integers, so swapping them would still
    // compile and only show as wrong numbers.
    void fields(Wire& wire) { wire(cResult, iContris, iGetContris, cost); }
};

// Starts like the money reply but ends without a cost, so the gold spent cannot be read from here.
struct Packet_s2c_GangContriByGold {
    static constexpr MessageType MESSAGE = S2C_GANG_CONTRI_BY_GOLD;
    GangResult cResult{};
    std::int32_t iContris{}, iGetContris{};

    void fields(Wire& wire) { wire(cResult, iContris, iGetContris); }
};

// The new level is not in the body, only the skill's id and the price; levels come in the
// GangSkillLevel pairs of the skill reply.
struct Packet_s2c_GangSkillUpdate {
    static constexpr MessageType MESSAGE = S2C_GANG_SKILL_UPDATE;
    GangResult result{};
    std::int32_t skill_id{};
    /// The points spent.
    std::int32_t contris{};

    void fields(Wire& wire) { wire(result, skill_id, contris); }
};

// Names no boss and no new score; Packet_s2c_GangBossScoreUpdate carries those.
struct Packet_s2c_GangBossScore {
    static constexpr MessageType MESSAGE = S2C_GANG_BOSS_SCORE;
    GangResult result{};
    std::int32_t add_contris{}, gold{}, money{};

    void fields(Wire& wire) { wire(result, add_contris, gold, money); }
};

/// Also a broadcast inside the chat packet, with the same body.
struct Packet_s2c_GangBossScoreUpdate {
    static constexpr MessageType MESSAGE = S2C_GANG_BOSS_SCORE_UPDATE;
    std::int32_t boss_id{}, score{};
    std::int8_t score_type{};
    std::int32_t cost{};
    std::string scorer;

    void fields(Wire& wire) {
        wire(boss_id, score, score_type, cost);
        // The name ends the body, which is what lets cappedText() leave surplus bytes behind; a
        // new field would have to go before it.
        cappedText(wire, scorer, MAX_ACCOUNT_NAME_LEN);
    }
};

struct GangBossScore {
    std::int32_t boss_id{}, score{};

    void fields(Wire& wire) { wire(boss_id, score); }
    // Compares id and score together, so the same boss with a new score is a different entry.
    bool operator==(const GangBossScore&) const = default;
};

struct Packet_s2c_GangBossInfo {
    static constexpr MessageType MESSAGE = S2C_GANG_BOSS_INFO;
    /// The contributions that the player has made, as the server counts them.
    std::int32_t used_times{};
    std::vector<GangBossScore> boss;

    void fields(Wire& wire) {
        // The count of entries behind this field is 32 bits wide, where the skill list has 16; the
        // template argument of lastList sets it.
        wire(used_times);
        // The entries end the body: of a larger count, the first 100 are read and the rest is left.
        wire.lastList<std::int32_t>(boss, MAX_GANG_BOSS_COUNT);
    }
};

/// Also a broadcast inside the chat packet, with the same body.
struct Packet_s2c_GangBossCallUpdate {
    static constexpr MessageType MESSAGE = S2C_GANG_BOSS_CALL_UPDATE;
    std::int32_t boss_id{};
    std::string caller;

    void fields(Wire& wire) {
        wire(boss_id);
        cappedText(wire, caller, MAX_ACCOUNT_NAME_LEN);
    }
};

struct Packet_Gang_Invist {
    static constexpr MessageType MESSAGE = S2C_GANG_INVIST;
    GangResult cResult{};
    /// Seconds to wait before the next invitation.
    std::int32_t iTime{};

    void fields(Wire& wire) { wire(cResult, iTime); }
};

/// Parsed and let go. Its result is 16 bits, unlike every other gang result.
struct Packet_S2C_GangChangeFlagResult {
    static constexpr MessageType MESSAGE = S2C_GANG_CHANGE_FLAG_RESULT;
    // A plain integer, since GangResult is one byte wide: reading it as GangResult would leave the
    // second byte in the body.
    std::int16_t result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_Gang_Reset_Skill {
    static constexpr MessageType MESSAGE = S2C_GANG_RESET_SKILL_RESULT;
    GangResult result{};
    /// The player's contribution points after the reset.
    std::int32_t gang_contris{};
    std::int32_t contris{};

    void fields(Wire& wire) { wire(result, gang_contris, contris); }
};

// The gang events that arrive inside the chat packet. Each `MESSAGE` is the inner type, which a reply shares.

struct Update_Gang_Create {
    // Packet_S2C_Gang_Create has the same number but opens with a result byte. If that struct were
    // used on this body, the first byte of gang_id would pass for the result and each later field
    // would start one byte late.
    static constexpr MessageType MESSAGE = S2C_GANG_CREATE_RESULT;
    std::int32_t gang_id{};
    std::string creator;
    /// The creator's inner-force level.
    std::int16_t creator_if_lvl{};
    std::string gang_name;
    std::int32_t icon_id{};
    std::string flag;
    std::int32_t creatorInnerForceRound{};

    void fields(Wire& wire) {
        wire(gang_id);
        wire.paddedText(creator, MAX_ACCOUNT_NAME_LEN);
        wire(creator_if_lvl);
        wire.paddedText(gang_name, MAX_GANG_NAME_LENG);
        wire(icon_id);
        wire.paddedText(flag, MAX_GANG_FLAG_LENG);
        wire(creatorInnerForceRound);
    }
};

struct Update_Gang_Exit {
    static constexpr MessageType MESSAGE = S2C_GANG_EXIT_RESULT;
    std::int64_t charac_id{};
    std::string charac_name;

    void fields(Wire& wire) {
        wire(charac_id);
        wire.paddedText(charac_name, MAX_ACCOUNT_NAME_LEN);
    }
};

struct Update_Gang_Apply {
    // The number is also that of Packet_S2C_Gang_Apply; this body describes the applicant and has
    // no result.
    static constexpr MessageType MESSAGE = S2C_GANG_APPLY_RESULT;
    std::int64_t charac_id{};
    std::string charac_name;
    std::int32_t level{}, fight{};

    void fields(Wire& wire) {
        wire(charac_id);
        wire.paddedText(charac_name, MAX_ACCOUNT_NAME_LEN);
        wire(level, fight);
    }
};

/// A player accepted into a gang, with the gang and the member's row.
struct Update_Gang_Agree {
    static constexpr MessageType MESSAGE = S2C_GANG_APPLY_AGREE;
    std::int64_t charac_id{};
    std::int32_t gang_id{};
    std::string gang_name, flag, charac_name;
    std::int32_t position{}, level{}, contribution{}, fightable{}, logout_time{};
    std::int8_t isonline{};

    void fields(Wire& wire) {
        // The gang's id, name and flag stand between the player's id and name, so a
        // GangMemberRecord cannot be read here, though all of its fields are present.
        wire(charac_id, gang_id);
        wire.paddedText(gang_name, MAX_GANG_NAME_LENG);
        wire.paddedText(flag, MAX_GANG_FLAG_LENG);
        wire.paddedText(charac_name, MAX_ACCOUNT_NAME_LEN);
        wire(position, level, contribution, fightable, logout_time, isonline);
    }
};

struct Update_Gang_DismissMember {
    static constexpr MessageType MESSAGE = S2C_GANG_DISMISS;
    /// The expelled member.
    std::int64_t charac_id{};
    std::string charac_name;
    /// Who expelled.
    std::int64_t another_id{};
    std::string another_name;

    void fields(Wire& wire) {
        wire(charac_id);
        wire.paddedText(charac_name, MAX_ACCOUNT_NAME_LEN);
        // Each id goes straight before its own name, the expelled member's pair first. Swapping
        // the pairs would still compile but would report the expulsion the wrong way round.
        wire(another_id);
        wire.paddedText(another_name, MAX_ACCOUNT_NAME_LEN);
    }
};

struct Update_Gang_Declare {
    static constexpr MessageType MESSAGE = S2C_GANG_ALTER_DECLEAR;
    std::string sDeclare;

    // The text is the whole body, so the bytes that cappedText() leaves unread cannot upset
    // another field.
    void fields(Wire& wire) { cappedText(wire, sDeclare, MAX_DECLEAR_CONTENT_LEN); }
};

struct Update_Gang_TransPosition {
    static constexpr MessageType MESSAGE = S2C_GANG_TRANSPOSITION;
    /// The new chairman.
    std::int64_t charac_id{};
    std::string charac_name;
    std::int16_t neigong_lvl{};
    /// The old chairman.
    std::int64_t another_id{};
    std::string another_name;
    std::int16_t another_neigong_lvl{};
    // 64 bits wide here, whereas alli_id in Update_Gang_Dismiss and alliID in the detail reply are
    // 32.
    std::int64_t alliance_id{};
    std::int32_t innerForceRound{};

    void fields(Wire& wire) {
        wire(charac_id);
        wire.paddedText(charac_name, MAX_ACCOUNT_NAME_LEN);
        wire(neigong_lvl, another_id);
        wire.paddedText(another_name, MAX_ACCOUNT_NAME_LEN);
        wire(another_neigong_lvl, alliance_id, innerForceRound);
    }
};

struct Update_Gang_LevelInc {
    static constexpr MessageType MESSAGE = S2C_GANG_INC_CONTRIBUTION;
    /// The gang's new total contribution.
    std::int32_t gang_contris{};

    // Carries the new total and not the increase, so it replaces the old value and is not added to
    // it.
    void fields(Wire& wire) { wire(gang_contris); }
};

struct Update_Gang_Board {
    static constexpr MessageType MESSAGE = S2C_GANG_ALTER_BOARDCAST;
    std::string buf;

    void fields(Wire& wire) { wire.text(buf); }
};

struct Update_Gang_AgreeAll {
    static constexpr MessageType MESSAGE = S2C_GANG_APPLY_AGREE_ALL;
    std::int32_t gang_id{};
    /// The applicants accepted.
    std::int32_t suc_count{};
    std::string flag, gang_name;

    void fields(Wire& wire) {
        wire(gang_id, suc_count);
        // The flag comes before the name here, the other way round from Update_Gang_Agree. Both
        // are strings, so a swap would compile and fail only in the data.
        wire.paddedText(flag, MAX_GANG_FLAG_LENG);
        wire.paddedText(gang_name, MAX_GANG_NAME_LENG);
    }
};

struct Update_Gang_Dismiss {
    static constexpr MessageType MESSAGE = S2C_GANG_DISMISS_GANG;
    std::int32_t gang_id{}, alli_id{};
    std::int8_t is_del_alli{};
    std::string owner;
    std::int16_t owner_if_lvl{};
    std::string gang_name;
    std::int32_t ownerInnerForceRound{};

    void fields(Wire& wire) {
        wire(gang_id, alli_id, is_del_alli);
        wire.paddedText(owner, MAX_ACCOUNT_NAME_LEN);
        // As with the creator in Update_Gang_Create, the owner's level follows the name at once,
        // while the round closes the body.
        wire(owner_if_lvl);
        wire.paddedText(gang_name, MAX_GANG_NAME_LENG);
        wire(ownerInnerForceRound);
    }
};

struct Update_Gang_Invist {
    // Packet_Gang_Invist has this number too; this body names the gang and the inviter, where the
    // reply gives a result and a wait.
    static constexpr MessageType MESSAGE = S2C_GANG_INVIST;
    std::int32_t iGangId{};
    std::string sGangName, sInvisterName;
    std::int32_t iNeigongLvl{}, innerForceRound{};

    void fields(Wire& wire) {
        wire(iGangId);
        wire.paddedText(sGangName, MAX_GANG_NAME_LENG);
        wire.paddedText(sInvisterName, MAX_ACCOUNT_NAME_LEN);
        // The level takes 32 bits here; reading it as 16, as GangContriRecord does for its own,
        // would start innerForceRound two bytes early.
        wire(iNeigongLvl, innerForceRound);
    }
};

}  // namespace ink
