#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/state/ChatBus.h"
#include "game/state/FriendStore.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Scenes.h"

namespace ink {
namespace {

/// True once the list is whole.
template <typename Page>
bool receivePage(RelationList& list, const Page& page) {
    mergePage(list, page.header, page.info);
    return page.header.isLast();
}

template <typename Page>
void receiveRelations(Relation relation, const Page& page) {
    RelationList& list = relationList(relation);
    if (!receivePage(list, page)) return;
    sortOnlineFirst(list);
    relationsChanged.emit(relation);
}

// Friends keep the server's order, which the estate's invitations show, unless the friends screen is open: then those
// online come first, and its add results put a friend in front or at the end of that order.
void transaction_Friends_Info_Friends(const Packet_S2C_Friends_Info_Friends& page) {
    if (!receivePage(AllFriends, page)) return;
    if (relationsShown) sortOnlineFirst(AllFriends);
    const Asker asker = friendListAskers.take().value_or(Asker{});
    relationsChanged.emit(std::nullopt);
    friendsArrived.emit(asker);
}

void transaction_Friends_Info_Enemies(const Packet_S2C_Friends_Info_Enemies& page) {
    receiveRelations(Relation::Enemy, page);
}

void transaction_Friends_Info_Blacklisters(const Packet_S2C_Friends_Info_Blacklisters& page) {
    receiveRelations(Relation::Blacklist, page);
}

void transaction_Friends_Info_Applyeds(const Packet_S2C_Friends_Info_Applyeds& page) {
    if (receivePage(AllApplyeds, page)) applicantsChanged.emit();
}

// Codes 7 and 8 have an empty text: a blank tip would tell the player nothing, so they show none, as a code that no
// text names does.
void tipAddResult(FriendResult result, Relation relation) {
    switch (result) {
        case FriendResult::Failed: return showTip("friend.label.addFailed");
        case FriendResult::ListFull: return showTip("friend.label.full");
        case FriendResult::NoSuchUser: return showTip("friend.label.userNotExist");
        case FriendResult::Oneself: return showTip("friend.label.cannotAddSelf");
        case FriendResult::Repeated: return showTip("friend.label.addRepeat");
        case FriendResult::NotFound: return showTip("friend.label.notFound");
        case FriendResult::InBlacklist: return showTip("friend.label.InBlack");
        case FriendResult::RET_OK:
            if (relation == Relation::Enemy) return showTip("friend.label.addEnemySuc");
            if (relation == Relation::Blacklist) return showTip("friend.label.addBlackSuc");
            return showTip("friend.label.addSuccess");
    }
}

// A result is booked by the request that it answers: one that nobody asked for changes and tells nothing. Once the wait
// gave up the player has gone on, even on the screen that asked: its tip is told only if that screen has closed since.
void transaction_Friends_Add_Friend(const Packet_S2C_Friends_Add_Friend& reply) {
    const bool isNotice = reply.action == RelationCause::OtherPlayer;
    Asker asker;
    if (!isNotice) {
        const bool waitedFor = relationRequests.isWaiting();
        const std::optional<Asker> asked = relationRequests.take();
        if (!asked) return;
        asker = *asked;
        if (waitedFor || !isStillOpen(asker)) tipAddResult(reply.result, reply.relation);
    }
    if (reply.result != FriendResult::RET_OK) return;
    // Another player's application leaves the add panel to the name the player is typing: only the answer to a name
    // sent closes it.
    if (!isNotice) relationGranted.emit(asker);

    if (isNotice && reply.relation != Relation::Enemy && reply.relation != Relation::Blacklist) {
        showTipText(joinWords({reply.player.charac_name, commonText("friend.label.applyAdd")}));
    }
    // The lists are fetched afresh when the friends screen opens; till then a result changes none of them.
    if (!relationsShown) return;
    addRelation(reply.relation, reply.player);
    relationsChanged.emit(std::nullopt);
}

void transaction_Friends_Del_Friend(const Packet_S2C_Friends_Del_Friend& reply) {
    const bool waitedFor = relationDeletions.isWaiting();
    const std::optional<Asker> asked = relationDeletions.take();
    if (!asked) return;
    const Asker& asker = *asked;
    const bool told = waitedFor || !isStillOpen(asker);
    if (reply.result == FriendResult::Failed) {
        if (told) showTip("friend.label.deleteFail");
        return;
    }
    if (reply.result != FriendResult::RET_OK) {
        if (told) showTip("common.label.unknowError");
        return;
    }

    if (told) showTip("friend.label.deleteSuccess");
    if (!relationsShown) return;
    // A screen opened since fetched its lists after the deletion: the player is on none of them.
    removeRelation(relationList(reply.relation), reply.charac_id);
    relationDeleted.emit(asker);
}

template <typename Reply>
void transaction_Friends_AnswerOne(const Reply& reply) {
    const std::optional<ApplicantAnswer> answer = answeredApplicants.take();
    if (!answer || reply.result != FriendResult::RET_OK) return;

    removeRelation(AllApplyeds, answer->applicant);
    applicantsChanged.emit();
    applicantAnswered.emit(answer->asker);
}

template <typename Reply>
void transaction_Friends_AnswerAll(const Reply&) {
    const std::optional<std::vector<std::int64_t>> answered = applicantsAnsweredAtOnce.take();
    if (!answered) return;
    for (const std::int64_t applicant : *answered) removeRelation(AllApplyeds, applicant);
    applicantsChanged.emit();
}

void postAnswer(std::string_view key, const FriendInfo& player) {
    static const List<Color, 0> TIER_COLORS{Color::WHITE, {51, 204, 255}, {102, 255, 51}, {128, 0, 255}, Color::ORANGE};
    const Markup name = colored(player.charac_name, TIER_COLORS.at(InnerQuality(player.if_lvl)));
    // These texts name the player by their second placeholder.
    postPlayerNotice(markupText(key, "", name), player.if_lvl, player.innerForceRound);
}

void transaction_Friends_AgreeNtf(const Packet_S2C_Friends_AgreeNtf& notice) {
    postAnswer("friend.label.chatAgree", notice.player);
}

void transaction_Friends_RefuseNtf(const Packet_S2C_Friends_RefuseNtf& notice) {
    postAnswer("friend.label.chatDisagree", notice.player);
}

// The lists are fetched afresh whenever a screen shows them, so these notices change nothing.
void transaction_Friends_Notify_Online(const Packet_S2C_Friends_Notify_Online&) {}
void transaction_Friends_Notify_Offline(const Packet_S2C_Friends_Notify_Offline&) {}
void transaction_Friends_Search_Friend(const Packet_S2C_Friends_Search_Friend&) {}
void transaction_Friends_Added(const Packet_S2C_Friends_Added&) {}
void transaction_Friends_DelFriendNtf(const Packet_S2C_Friends_DelFriendNtf&) {}

const Handlers handlers{transaction_Friends_Info_Friends,
                        transaction_Friends_Info_Enemies,
                        transaction_Friends_Info_Blacklisters,
                        transaction_Friends_Info_Applyeds,
                        transaction_Friends_Add_Friend,
                        transaction_Friends_Del_Friend,
                        transaction_Friends_AnswerOne<Packet_S2C_Friends_Agree>,
                        transaction_Friends_AnswerOne<Packet_S2C_Friends_Disagree>,
                        transaction_Friends_AnswerAll<Packet_S2C_Friends_AgreeAll>,
                        transaction_Friends_AnswerAll<Packet_S2C_Friends_DisagreeAll>,
                        transaction_Friends_AgreeNtf,
                        transaction_Friends_RefuseNtf,
                        transaction_Friends_Notify_Online,
                        transaction_Friends_Notify_Offline,
                        transaction_Friends_Search_Friend,
                        transaction_Friends_Added,
                        transaction_Friends_DelFriendNtf};

}  // namespace

}  // namespace ink
