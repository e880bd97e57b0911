#include "game/screens/bars/SystemNTFLayer.h"

#include "game/formulas/WordSpacing.h"
#include "game/screens/bars/UnclaimedRewardPopup.h"
#include "game/screens/mail/MailLayer.h"
#include "game/state/EstateStore.h"
#include "game/state/MailStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/UnreceivedRewards.h"
#include "game/toolkit/EmblemButton.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr double ROW_PITCH = 40;
constexpr Size ROW_BUTTON{34.5, 34.5};
constexpr Size NOTICE_BUTTON{50, 50};

}  // namespace

Point SystemNTFLayer::Row::place(int index) const {
    return start + Point{double(index % perLine) * ROW_PITCH, double(index / perLine) * lineStep};
}

SystemNTFLayer::SystemNTFLayer(Point noticePlace, Row row) : row(row) {
    setTag(SYSTEM_NTF_LAY_TAG);
    // Before the map under it, and after every window, also one that opened before it with the scene: a window over its
    // buttons takes the touches they lie under. Touches that none of its buttons takes go on to the scene.
    setTouchPriority(TOUCH_MAP - 1);
    noticeButton =
        add<PictureButton>(buttonPair("UI/ui_7_93"), NOTICE_BUTTON, [this] { loadSystemNTFInfo(); }).at(noticePlace);

    for (const UnreceivedReward& reward : g_unreceivedReward) {
        Button& box = addRowButton("UI/ui_7_172");
        if (reward.type != REWARD_TYPE_INSTANCE) continue;
        box.setOnTap([reward, &box] {
            openScreen<UnclaimedRewardPopup>(reward, [box = Handle<Button>(box)] {
                if (box) box->setVisible(false);
            });
        });
    }
    // The mail that waits as the scene is built: mail that comes later shows on the mailbox's red dot until the next
    // scene has its button.
    if (g_bHasUnreadMail) {
        mailButton = addRowButton("UI/ui_7_173");
        mailButton->setOnTap([] { MailLayer::show(); });
    }

    visitorMessageChanged.connect(*this, [this] { showOrHideNotificationButton(); });
    unreadMailChanged.connect(*this, [this] { showOrHideNotificationButton(); });
    showOrHideNotificationButton();
}

Button& SystemNTFLayer::addRowButton(std::string_view stem) {
    return add<EmblemButton>("UI/ui_7_136", stem, ROW_BUTTON, nullptr).at(row.place(rowLength++));
}

void SystemNTFLayer::showOrHideNotificationButton() {
    noticeButton->setVisible(SystemNTF.message_count != 0);
    if (mailButton) mailButton->setVisible(g_bHasUnreadMail);
}

void SystemNTFLayer::loadSystemNTFInfo() {
    // A newer message may arrive while the alert is open: the answer is to the one that it shows.
    const VisitorMessage message = SystemNTF;
    if (message.message_count == 0) return;
    const Asker asker(*this);
    const auto answer = [message, asker](bool agreed) {
        return [message, agreed, asker] { answerVisitorMessage(message, agreed, asker); };
    };
    const auto acknowledge = [&](std::string_view key) {
        showNotice(*this, joinWords({message.visitor_name, commonText(key)}), answer(true));
    };

    switch (message.message_type) {
        case VisitorMessageType::Request:
            return confirm(joinWords({message.visitor_name, commonText("estate.request.visitor")}), answer(true),
                           {commonText("common.text.agree"), commonText("common.text.disagree"), answer(false)});
        case VisitorMessageType::GuestMade: return acknowledge("estate.create.visitor");
        case VisitorMessageType::GuestEnded: return acknowledge("estate.remove.visitor");
        case VisitorMessageType::MasterEnded: return acknowledge("estate.remove.master");
        case VisitorMessageType::Silent: return;
    }
}

const UnlistedScreen<SystemNTFLayer> unlisted{"a bar of the main scenes, which the layout check looks at in the city"};

}  // namespace ink
