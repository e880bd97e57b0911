#pragma once

#include <string>
#include <vector>

#include "game/protocol/protocol_base.h"

namespace ink {

inline constexpr MessageType C2S_GANG_CREATE = C2S_GANGS_SEGMENT + 0;
inline constexpr MessageType C2S_GANG_EXIT = C2S_GANGS_SEGMENT + 1;
inline constexpr MessageType C2S_GANG_GET_PAGE_LIST = C2S_GANGS_SEGMENT + 2;
inline constexpr MessageType C2S_GANG_GET_ALL_LIST = C2S_GANGS_SEGMENT + 3;
inline constexpr MessageType C2S_GANG_ALTER_DECLEAR = C2S_GANGS_SEGMENT + 4;
inline constexpr MessageType C2S_GANG_GET_DETIAL = C2S_GANGS_SEGMENT + 5;
inline constexpr MessageType C2S_GANG_TRANSFER = C2S_GANGS_SEGMENT + 6;
/// Numbered, never sent.
inline constexpr MessageType C2S_GANG_GET_MAX_CONTRIBUTION = C2S_GANGS_SEGMENT + 7;
inline constexpr MessageType C2S_GANG_ALTER_BOARDCAST = C2S_GANGS_SEGMENT + 8;
inline constexpr MessageType C2S_GANG_GET_MEMBERS = C2S_GANGS_SEGMENT + 9;
inline constexpr MessageType C2S_GANG_APPLY = C2S_GANGS_SEGMENT + 10;
inline constexpr MessageType C2S_GANG_APPLY_MEMBERS = C2S_GANGS_SEGMENT + 11;
inline constexpr MessageType C2S_GANG_APPLY_AGREE = C2S_GANGS_SEGMENT + 12;
inline constexpr MessageType C2S_GANG_APPLY_DISAGREE = C2S_GANGS_SEGMENT + 13;
/// Numbered, never sent.
inline constexpr MessageType C2S_GANG_APPLY_CANCEL = C2S_GANGS_SEGMENT + 14;
inline constexpr MessageType C2S_GANG_DISMISS = C2S_GANGS_SEGMENT + 15;
inline constexpr MessageType C2S_GANG_CONTRIBUTION_INC = C2S_GANGS_SEGMENT + 16;
inline constexpr MessageType C2S_GANG_POSITION_INC = C2S_GANGS_SEGMENT + 17;
inline constexpr MessageType C2S_GANG_GET_SKILL_INFOS = C2S_GANGS_SEGMENT + 18;
inline constexpr MessageType C2S_GANG_GET_BOARDCAST = C2S_GANGS_SEGMENT + 19;
/// Numbered, never sent.
inline constexpr MessageType C2S_GANG_GET_DAY_CONTRI_INFO = C2S_GANGS_SEGMENT + 20;
inline constexpr MessageType C2S_GANG_APPLY_AGREE_ALL = C2S_GANGS_SEGMENT + 21;
inline constexpr MessageType C2S_GANG_GET_GANG_CONTRI_INFOS = C2S_GANGS_SEGMENT + 22;
inline constexpr MessageType C2S_GANG_DISMISS_GANG = C2S_GANGS_SEGMENT + 23;
inline constexpr MessageType C2S_GANG_QUERY_REJOIN_CD = C2S_GANGS_SEGMENT + 24;
inline constexpr MessageType C2S_GANG_QUERY_CITYID = C2S_GANGS_SEGMENT + 25;
inline constexpr MessageType C2S_GANG_CONTRI_BY_MONEY = C2S_GANGS_SEGMENT + 26;
inline constexpr MessageType C2S_GANG_CONTRI_BY_GOLD = C2S_GANGS_SEGMENT + 27;
inline constexpr MessageType C2S_GANG_SKILL_UPDATE = C2S_GANGS_SEGMENT + 28;
inline constexpr MessageType C2S_GANG_BOSS_SCORE = C2S_GANGS_SEGMENT + 29;
inline constexpr MessageType C2S_GANG_BOSS_CALL = C2S_GANGS_SEGMENT + 30;
inline constexpr MessageType C2S_GANG_BOSS_INFO = C2S_GANGS_SEGMENT + 31;
inline constexpr MessageType C2S_GANG_INVIST = C2S_GANGS_SEGMENT + 32;
inline constexpr MessageType C2S_GANG_CHANGE_NAME = C2S_GANGS_SEGMENT + 33;
inline constexpr MessageType C2S_GANG_QUERY_CAN_CHANGE_NAME = C2S_GANGS_SEGMENT + 34;
inline constexpr MessageType C2S_GANG_CHANGE_FLAG = C2S_GANGS_SEGMENT + 35;
inline constexpr MessageType C2S_GANG_RESET_SKILL = C2S_GANGS_SEGMENT + 36;

/// The gangs of one page of the list, whose icons, flags and contributions are asked for.
inline constexpr int ONE_PAGE_GANG_COUNT = 14;

/// Texts that travel in a field of fixed width; the screens keep them within it before they send.
struct Packet_C2S_CreateGang {
    static constexpr MessageType MESSAGE = C2S_GANG_CREATE;
    std::string sName;
    std::int32_t iGangIcon{};
    std::string sFlag;
    /// The id of the skill that the gang starts with.
    std::int32_t iSkillType{};

    void fields(Wire& wire) {
        wire.paddedText(sName, MAX_GANG_NAME_LENG);
        wire(iGangIcon);
        wire.paddedText(sFlag, MAX_GANG_FLAG_LENG);
        wire(iSkillType);
    }
};

struct Packet_C2S_gangExit {
    static constexpr MessageType MESSAGE = C2S_GANG_EXIT;
};

/// The gangs whose page details are asked for, in the order of the list.
struct Packet_C2S_GangPageList {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_PAGE_LIST;
    std::vector<std::int32_t> kGangId;

    void fields(Wire& wire) { wire.list<std::int16_t>(kGangId, ONE_PAGE_GANG_COUNT); }
};

struct Packet_c2s_GetGangListAll {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_ALL_LIST;
};

struct Packet_C2S_GangAlterDeclear {
    static constexpr MessageType MESSAGE = C2S_GANG_ALTER_DECLEAR;
    std::string sDeclare;

    void fields(Wire& wire) { wire.paddedText(sDeclare, MAX_DECLEAR_CONTENT_LEN); }
};

struct Packet_C2S_GangInfo {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_DETIAL;
    std::int32_t iGangId{};

    void fields(Wire& wire) { wire(iGangId); }
};

/// Hands the chair to the member named.
struct Packet_C2S_gangTransfer {
    static constexpr MessageType MESSAGE = C2S_GANG_TRANSFER;
    std::int64_t lCharacId{};

    void fields(Wire& wire) { wire(lCharacId); }
};

/// The board has no fixed field: its length alone bounds it.
struct Packet_C2S_GangAlterBoardcast {
    static constexpr MessageType MESSAGE = C2S_GANG_ALTER_BOARDCAST;
    std::string sBoardCast;

    void fields(Wire& wire) { wire.text(sBoardCast); }
};

struct Packet_c2s_getGangAllMember {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_MEMBERS;
};

struct Packet_C2S_GangApply {
    static constexpr MessageType MESSAGE = C2S_GANG_APPLY;
    std::int32_t iGangId{};

    void fields(Wire& wire) { wire(iGangId); }
};

/// Asks for the applicants to the own gang.
struct Packet_c2s_GangApplyMembers {
    static constexpr MessageType MESSAGE = C2S_GANG_APPLY_MEMBERS;
};

struct Packet_C2S_applyAgree {
    static constexpr MessageType MESSAGE = C2S_GANG_APPLY_AGREE;
    std::int64_t lCharacId{};

    void fields(Wire& wire) { wire(lCharacId); }
};

struct Packet_C2S_applyDisagree {
    static constexpr MessageType MESSAGE = C2S_GANG_APPLY_DISAGREE;
    std::int64_t lCharacId{};

    void fields(Wire& wire) { wire(lCharacId); }
};

/// Expels the member named.
struct Packet_C2S_gangDismiss {
    static constexpr MessageType MESSAGE = C2S_GANG_DISMISS;
    std::int64_t lCharacId{};

    void fields(Wire& wire) { wire(lCharacId); }
};

/// Nothing of the game sends it.
struct Packet_C2S_GangIncContribution {
    static constexpr MessageType MESSAGE = C2S_GANG_CONTRIBUTION_INC;
    std::int32_t skill_type{}, inc_value{};

    void fields(Wire& wire) { wire(skill_type, inc_value); }
};

/// Raises the sender's own post by one, or takes over the chair.
struct Packet_c2s_GangPositionInc {
    static constexpr MessageType MESSAGE = C2S_GANG_POSITION_INC;
};

struct Packet_c2s_GetSkillInfos {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_SKILL_INFOS;
};

struct Packet_C2S_GangGetBoardcast {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_BOARDCAST;
    std::int32_t iGangId{};

    void fields(Wire& wire) { wire(iGangId); }
};

struct Packet_C2S_gangApplyAgreeAll {
    static constexpr MessageType MESSAGE = C2S_GANG_APPLY_AGREE_ALL;
};

/// Asks for the records of the donations.
struct Packet_c2s_GetGangContriInfos {
    static constexpr MessageType MESSAGE = C2S_GANG_GET_GANG_CONTRI_INFOS;
};

/// Disbands the own gang.
struct Packet_C2S_gangDismissGang {
    static constexpr MessageType MESSAGE = C2S_GANG_DISMISS_GANG;
};

struct Packet_c2s_GangQueryRejoinCD {
    static constexpr MessageType MESSAGE = C2S_GANG_QUERY_REJOIN_CD;
};

struct Packet_C2S_GangQueryCityID {
    static constexpr MessageType MESSAGE = C2S_GANG_QUERY_CITYID;
};

/// That many donations of money at once.
struct Packet_c2s_GangContriByMoney {
    static constexpr MessageType MESSAGE = C2S_GANG_CONTRI_BY_MONEY;
    std::uint8_t times{};

    void fields(Wire& wire) { wire(times); }
};

/// That many donations of gold at once.
struct Packet_c2s_GangContrisGold {
    static constexpr MessageType MESSAGE = C2S_GANG_CONTRI_BY_GOLD;
    std::int32_t iTimes{};

    void fields(Wire& wire) { wire(iTimes); }
};

struct Packet_c2s_UpdateSkill {
    static constexpr MessageType MESSAGE = C2S_GANG_SKILL_UPDATE;
    std::int32_t skill_id{};

    void fields(Wire& wire) { wire(skill_id); }
};

/// One contribution to a boss's score; the server decides whether it costs money or gold.
struct Packet_c2s_GangBossScore {
    static constexpr MessageType MESSAGE = C2S_GANG_BOSS_SCORE;
    std::int32_t iBossId{};

    void fields(Wire& wire) { wire(iBossId); }
};

struct Packet_c2s_GangBossCall {
    static constexpr MessageType MESSAGE = C2S_GANG_BOSS_CALL;
    std::int32_t iBossId{};

    void fields(Wire& wire) { wire(iBossId); }
};

struct Packet_C2S_GangBossInfo {
    static constexpr MessageType MESSAGE = C2S_GANG_BOSS_INFO;
};

/// An invitation to join the own gang; it names no receiver.
struct Packet_C2S_GangInvist {
    static constexpr MessageType MESSAGE = C2S_GANG_INVIST;
};

/// Nothing of the game sends it.
struct Packet_C2S_GangChangeName {
    static constexpr MessageType MESSAGE = C2S_GANG_CHANGE_NAME;
    std::string name;

    void fields(Wire& wire) { wire.text(name); }
};

/// Nothing of the game sends it.
struct Packet_C2S_QueryCanChangeGangName {
    static constexpr MessageType MESSAGE = C2S_GANG_QUERY_CAN_CHANGE_NAME;
};

/// Nothing of the game sends it.
struct Packet_C2S_GangChangeFlag {
    static constexpr MessageType MESSAGE = C2S_GANG_CHANGE_FLAG;
    std::string name;

    void fields(Wire& wire) { wire.text(name); }
};

struct Packet_c2s_GangResetSkill {
    static constexpr MessageType MESSAGE = C2S_GANG_RESET_SKILL;
};

}  // namespace ink
