#include <algorithm>

#include "game/protocol/ChatBroadcasts.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_gang.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/GangMembers.h"
#include "game/state/Notices.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

// Each result acts on the role that its request named, or that the reply names, never on the row that the tab shows
// by the time it arrives: after a time-out the player may have chosen another.

using enum GangResult;
using Kind = GangChange::Kind;

void membersChanged() {
    if (GangRecord* own = ownGang(); own && AllGangMembers) own->iMemCount = static_cast<int>(AllGangMembers->size());
    gangChanged.emit({.kind = Kind::Members, .gangId = g_leadHero.iGangId});
}

void transaction_Gang_TransPosition(const Packet_S2C_Gang_TransPosition& reply) {
    const auto heir = gangRequests.transfer.take();
    if (!heir || reply.cResult != GANG_OK) return;
    GangMemberRecord* chosen = findGangMember(*heir);
    if (GangRecord* own = ownGang(); own && chosen) own->sOwnerName = chosen->name;
    // The former chairman becomes a common member, not a vice chairman.
    if (GangMemberRecord* self = ownMemberRow()) self->position = GANG_POSITION_COMMON;
    if (chosen) chosen->position = GANG_POSITION_CHAIRMAN;
    g_leadHero.gang_position = GANG_POSITION_COMMON;
    membersChanged();
}

void transaction_GangExitResult(const Packet_S2C_GangExitResult& reply) {
    const std::optional<Asker> asked = gangRequests.exit.take();
    if (asked && reply.cResult == GANG_OK) loseLeadGang(asked);
}

void transaction_Gang_Dismiss(const Packet_S2C_Gang_Dismiss& reply) {
    const std::optional<Asker> asked = gangRequests.disband.take();
    if (asked && reply.cResult == GANG_OK) loseLeadGang(asked);
}

void transaction_GangDismissMember(const Packet_S2C_GangDismissMember& reply) {
    const auto expelled = gangRequests.expel.take();
    if (!expelled) return;
    if (reply.cResult == GANG_ERR_TIME_LIMIT) return raiseTip("gang.label.dismissTimeLimited");
    if (reply.cResult != GANG_OK || !AllGangMembers) return;
    std::erase_if(*AllGangMembers, [&](const GangMemberRecord& member) { return member.charac_id == *expelled; });
    membersChanged();
}

void transaction_GangPositionInc(const Packet_S2C_GangPositionInc& reply) {
    if (!gangRequests.promote.take()) return;
    if (reply.cResult == GANG_ERR_GANGER_LOGOUT_TIME) return raiseTip("gang.label.OwnerLogoutTime");
    if (reply.cResult == GANG_ERR_NO_ENOUGH_VALUE) return raiseTip("GANG_RESULT_76");
    if (reply.cResult != GANG_OK || g_leadHero.gang_position <= GANG_POSITION_CHAIRMAN) return;

    const int raised = g_leadHero.gang_position - 1;
    g_leadHero.gang_position = raised;
    if (GangMemberRecord* self = ownMemberRow()) self->position = raised;
    // The member who made room takes the post that the player left; he is never the player himself.
    if (reply.lCharacId != 0 && reply.lCharacId != g_leadHero.roleid) {
        if (GangMemberRecord* displaced = findGangMember(reply.lCharacId)) {
            displaced->position = std::min(displaced->position + 1, GANG_POSITION_COMMON);
        }
    }
    raiseTip("gang.label.promptSuccess", gangPostName(raised));
    membersChanged();
}

void transaction_Gang_Invist(const Packet_Gang_Invist& reply) {
    if (!gangMemberRequests.invite.take()) return;
    if (reply.cResult == GANG_ERR_CD_TIME) raiseTip("gang.label.waitNextInvist", reply.iTime);
}

// The applicant panel.

void removeApplicant(std::int64_t applicantId) {
    GangRecord* own = ownGang();
    if (!own) return;
    std::erase_if(own->kApplyInfos,
                  [applicantId](const GangApplicantRecord& applicant) { return applicant.lCharacId == applicantId; });
    gangChanged.emit({.kind = Kind::Applicants, .gangId = own->iGangId});
}

void transaction_Gang_Agree(const Packet_S2C_Gang_Agree& reply) {
    const auto accepted = gangRequests.accept.take();
    if (!accepted) return;
    if (reply.cResult == GANG_ERR_VALUE_OVER) return raiseTip("gang.label.full");
    if (reply.cResult != GANG_OK) return;
    removeApplicant(*accepted);
    if (!reply.member || !AllGangMembers || findGangMember(reply.member->charac_id)) return;
    AllGangMembers->push_back(*reply.member);
    membersChanged();
}

void transaction_GangApplyDisagree(const Packet_s2c_GangApplyDisagree& reply) {
    const auto refused = gangRequests.refuse.take();
    if (refused && reply.cResult == GANG_OK) removeApplicant(*refused);
}

void transaction_GangAgreeAll(const Packet_S2C_GangAgreeAll& reply) {
    const std::optional<Asker> asked = gangRequests.acceptAll.take();
    if (!asked || reply.cResult != GANG_OK) return;
    // The next member list reopens the applicant panel with those who are left, unless the player closed the panel that
    // asked before the answer came: then nothing opens over where he went, and the list only brings the new members.
    if (isStillOpen(*asked)) g_kGangInfo.bShowApplyList = true;
    send(Packet_c2s_getGangAllMember{});
    gangApplicantsAllAccepted.emit(*asked);
}

const Handlers handlers{transaction_Gang_TransPosition, transaction_GangExitResult,    transaction_Gang_Dismiss,
                        transaction_GangDismissMember,  transaction_GangPositionInc,   transaction_Gang_Invist,
                        transaction_Gang_Agree,         transaction_GangApplyDisagree, transaction_GangAgreeAll};

// The broadcasts. Names go into the lines as plain values, which the markup escapes.

void transaction_Gang_DismissMember_update(const Update_Gang_DismissMember& news, ChatChannel) {
    const bool byMe = news.another_id == g_leadHero.roleid;
    postNotice(ChatChannel::Gang,
               markupText("gang.label.disMemMsg", byMe ? g_leadHero.rolename : news.another_name, news.charac_name));
    if (news.charac_id == g_leadHero.roleid && g_leadHero.iGangId != 0) loseLeadGang();
}

void transaction_Gang_Invist_update(const Update_Gang_Invist& news, ChatChannel) {
    const bool mayJoin = g_leadHero.iGangId == 0 && functionIsOpen(GameFunction::Faction);
    const Markup text =
        markupText(mayJoin ? "gang.label.inviteText1" : "gang.label.inviteText", "", news.sGangName, news.iGangId);
    chatMsgNTF({.channel_id = ChatChannel::CC_ALL_SERVER,
                .is_html = true,
                .sender_type = ChatSender::Player,
                .sender_name = news.sInvisterName,
                .if_lvl = static_cast<std::int16_t>(std::clamp(news.iNeigongLvl, 0, 32767)),
                .innerForceRound = news.innerForceRound,
                .message = text.str()});
}

const BroadcastHandlers broadcasts{transaction_Gang_DismissMember_update, transaction_Gang_Invist_update};

}  // namespace
}  // namespace ink
