/*
 * Lists the players who applied for friendship and sends an answer to one or to all of them. An
 * application notice fetches the applicants again and shows the scene's button; tapping that opens
 * the list, which draws its rows from AllApplyeds when `applicantsChanged` fires. Answers are
 * booked before they are sent, and a reply closes the list only if the list that asked is still
 * the one open. Closing empties AllApplyeds.
 */
#include "game/screens/friends/FriendNoticeLayer.h"

#include <utility>

#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_friends.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/friends/PlayerList.h"
#include "game/state/FriendStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{300, 274};

/// Another player's request to become a friend fetches the applicants again and raises their button.
const ReplyListener<Packet_S2C_Friends_Add_Friend> applied{[](const Packet_S2C_Friends_Add_Friend& reply) {
    const bool isNotice = reply.action == RelationCause::OtherPlayer;
    if (!isNotice || reply.result != FriendResult::RET_OK) return;
    // Enemy and blacklist notices stop here, since the button and the list deal only with
    // applications.
    if (reply.relation == Relation::Enemy || reply.relation == Relation::Blacklist) return;
    FriendNoticeLayer::qurryApplieds();
    FriendNoticeLayer::showNotice();
}};

template <typename Answer, typename Reply>
void addAnswerButton(FriendNoticeLayer& list, Node& row, const std::string& label, std::int64_t applicant,
                     double fromRight) {
    // The asker is taken when the row is built, not when the button is tapped, so the answer stays
    // tied to the list that drew it. A refused booking sends nothing.
    const auto answer = [applicant, asker = Asker(list)] {
        if (!answeredApplicants.begin({applicant, asker})) return;
        sendAndWait<Reply>(Answer{applicant});
    };
    row.add<TextButton>(label, answer, Size{58, 22}).at(row.width() - fromRight, row.height() / 2);
}

}  // namespace

const ListedScreen<FriendNoticeLayer> listed;

void FriendNoticeLayer::show() {
    hideNotice();
    openScreen<FriendNoticeLayer>();
    // The constructor draws no rows, even when applicants are already stored; they appear when
    // `applicantsChanged` fires.
    qurryApplieds();
}

void FriendNoticeLayer::showNotice() {
    // A scene without the button is left alone; a button built later goes by AllApplyeds instead.
    if (auto* button = findOpen<FriendNoticeButton>()) button->setVisible(true);
}

void FriendNoticeLayer::hideNotice() {
    if (auto* button = findOpen<FriendNoticeButton>()) button->setVisible(false);
}

void FriendNoticeLayer::qurryApplieds() {
    queryRelations(FriendListKind::Applicants);
}

FriendNoticeLayer::FriendNoticeLayer() : Dialog(FRAME) {
    setTag(FRIEND_NOTICE_LAYER_TAG);
    constexpr Size BUTTON{96, 24};
    setTitlePicture("UI/friends_applicants_title.png");
    panel()
        .add<Label>(commonText("friend.label.inviteTip"), 11, Color::GREEN)
        .anchored(Anchor::Left)
        .at(14, 235)
        .fitted(FRAME.width - 28);
    list = panel().add<PlayerList>(FRAME.width - 20).at(FRAME.width / 2, 44);
    panel()
        .add<TextButton>(
            commonText("friend.label.allAgree"),
            [this] { answerAll<Packet_C2S_Friend_Agree_ALL, Packet_S2C_Friends_AgreeAll>(); }, BUTTON)
        .at(75, 22);
    panel()
        .add<TextButton>(
            commonText("friend.label.allDisagree"),
            [this] { answerAll<Packet_C2S_Friend_Disagree_ALL, Packet_S2C_Friends_DisagreeAll>(); }, BUTTON)
        .at(FRAME.width - 75, 22);
    applicantsChanged.connect(*this, [this] { updateFriendList(); });
    // Answering the last applicant, or all of them, closes the list; an answer that an earlier list gave before it
    // closed leaves this one open.
    applicantAnswered.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this) && AllApplyeds.empty()) close();
    });
    s2c_dispatch_all.listen<Packet_S2C_Friends_AgreeAll>(*this, [this](const auto&) {
        // Taking the value out spends it even when the wait has given up, so a further batch reply
        // finds nothing to close.
        if (const auto asked = std::exchange(answeringAll, std::nullopt); asked && asked->stillWaitsOn(*this)) close();
    });
    s2c_dispatch_all.listen<Packet_S2C_Friends_DisagreeAll>(*this, [this](const auto&) {
        if (const auto asked = std::exchange(answeringAll, std::nullopt); asked && asked->stillWaitsOn(*this)) close();
    });
}

template <typename Answer, typename Reply>
void FriendNoticeLayer::answerAll() {
    std::vector<std::int64_t> listed;
    for (const FriendInfo& applicant : AllApplyeds) listed.push_back(applicant.charac_id);
    // The order matters: a refused booking must leave `answeringAll` as it was, and `answeringAll`
    // must be set before the request goes out, so that the reply finds it.
    if (!applicantsAnsweredAtOnce.begin(std::move(listed))) return;
    answeringAll = WaitingAsker(*this, REPLY_TIMEOUT);
    sendAndWait<Reply>(Answer{});
}

void FriendNoticeLayer::close() {
    // The store outlives the list, and FriendNoticeButton reads it when built: left full, it would
    // show the button again in the next scene.
    AllApplyeds.clear();
    removeFromParent();
}

void FriendNoticeLayer::updateFriendList() {
    list->clear();
    for (const FriendInfo& applicant : AllApplyeds) {
        Button& row = list->addPlayer(applicant);
        // At 98 and 36 from the right edge the two buttons stand 62 apart; each is 58 wide, which
        // leaves a gap of 4.
        addAnswerButton<Packet_C2S_Friend_Agree, Packet_S2C_Friends_Agree>(*this, row, commonText("common.text.agree"),
                                                                           applicant.charac_id, 98);
        addAnswerButton<Packet_C2S_Friend_Disagree, Packet_S2C_Friends_Disagree>(
            *this, row, commonText("common.text.disagree"), applicant.charac_id, 36);
    }
    // The list scrolls from five rows on, but only a longer one loses the tap of a finger that drags it.
    constexpr std::size_t ROWS_THAT_KEEP_TAPS = 5;
    list->setKeepsTapsWhileDragged(AllApplyeds.size() <= ROWS_THAT_KEEP_TAPS);
}

}  // namespace ink
