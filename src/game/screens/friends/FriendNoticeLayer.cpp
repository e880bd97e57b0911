#include "game/screens/friends/FriendNoticeLayer.h"

#include "game/protocol/Dispatch.h"
#include "game/screens/friends/FriendNoticeButton.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/friends/PlayerList.h"
#include "game/state/FriendStore.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size FRAME{300, 274};

template <typename Answer>
void answerAll() {
    sendAndWait(Answer{});
}

template <typename Answer>
void addAnswerButton(Node& row, const std::string& label, std::int64_t applicant, double fromRight) {
    const auto answer = [applicant] {
        answeredApplicants.push_back(applicant);
        sendAndWait(Answer{applicant});
    };
    row.add<TextButton>(label, answer, Size{58, 22}).at(row.width() - fromRight, row.height() / 2);
}

}  // namespace

const ListedScreen<FriendNoticeLayer> listed;

void FriendNoticeLayer::show() {
    hideNotice();
    openScreen<FriendNoticeLayer>();
    qurryApplieds();
}

void FriendNoticeLayer::showNotice() {
    if (auto* button = findOpen<FriendNoticeButton>()) button->setVisible(true);
}

void FriendNoticeLayer::hideNotice() {
    if (auto* button = findOpen<FriendNoticeButton>()) button->setVisible(false);
}

void FriendNoticeLayer::qurryApplieds() {
    queryRelations(FriendListKind::Applicants);
}

FriendNoticeLayer::FriendNoticeLayer() : Dialog(FRAME) {
    constexpr Size BUTTON{96, 24};
    setTitlePicture("UI/friends_applicants_title.png");
    panel()
        .add<Label>(commonText("friend.label.inviteTip"), 11, Color::GREEN)
        .anchored(Anchor::Left)
        .at(14, 235)
        .fitted(FRAME.width - 28);
    list = panel().add<PlayerList>(FRAME.width - 20).at(FRAME.width / 2, 44);
    panel()
        .add<TextButton>(commonText("friend.label.allAgree"), answerAll<Packet_C2S_Friend_Agree_ALL>, BUTTON)
        .at(75, 22);
    panel()
        .add<TextButton>(commonText("friend.label.allDisagree"), answerAll<Packet_C2S_Friend_Disagree_ALL>, BUTTON)
        .at(FRAME.width - 75, 22);
}

void FriendNoticeLayer::updateFriendList() {
    list->clear();
    for (const FriendInfo& applicant : AllApplyeds) {
        Button& row = list->addPlayer(applicant);
        addAnswerButton<Packet_C2S_Friend_Agree>(row, commonText("common.text.agree"), applicant.charac_id, 98);
        addAnswerButton<Packet_C2S_Friend_Disagree>(row, commonText("common.text.disagree"), applicant.charac_id, 36);
    }
}

void FriendNoticeLayer::close() {
    AllApplyeds.clear();
    Dialog::close();
}

}  // namespace ink
