#include "game/screens/mail/MailLayer.h"

#include <algorithm>
#include <utility>

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_mail.h"
#include "game/screens/mail/MailLetter.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/Pager.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"

namespace ink {
namespace {

constexpr Size ROW{440, 39};
constexpr double ROW_PITCH = 42;
constexpr double BUTTON_ROW = 30;
constexpr Size WIDE_BUTTON{84, 26};

}  // namespace

const ListedScreen<MailLayer> listed;
const Entrance toMail{Destination::Mail, MailLayer::show};

void MailLayer::show() {
    openScreen<MailLayer>();
    sendMailCount();
    g_bHasUnreadMail = false;
}

MailLayer::MailLayer() : BaseDialog("UI/mail_title.png", {commonText("mail.label.system")}, [](int) {}) {
    setTag(MAIL_LAYER_TAG);
    selectTab(1);
    tipsLine = panel().add<Label>("", 11, Color::GREEN).anchored(Anchor::Right).at(FRAME.width - 40, contentTop() + 13);
    content = panel().add();
    createMailListLayer();
    followReplies();
}

void MailLayer::onExit() {
    closeMailbox();
}

void MailLayer::followReplies() {
    s2c_dispatch_all.listen<Packet_s2c_Mail_Count>(*this, [this](const auto&) {
        if (std::exchange(mailCounts.receivedNew, false)) createMailListLayer();
        updateMailTips();
    });
    mailPageArrived.connect(*this, [this] { showQueryResult(); });
    // A text that comes after the player has turned to another mail, or to the list, or that another mailbox asked
    // for, is kept for later and shown no more; so is one that comes after he gave up waiting for it, over the list
    // that he stayed on: a tap on its row opens it at once.
    mailRead.connect(*this, [this](int mailId) {
        if (!awaitedRead || awaitedRead->mailId != mailId) return;
        if (awaitedRead->wait.isWaiting()) return openMail(mailId);
        awaitedRead.reset();
    });
    // A deletion answered after this mailbox has closed was another mailbox's, and one answered after the player gave
    // up waiting and opened a letter that it spared leaves that letter open: the store goes back to the first page all
    // the same.
    mailDeleted.connect(*this, [this](const MailDeletion& deleted) {
        if (!deleted.asker.stillOn(*this)) return;
        if (state() == MailState::MAIL_STATE_LIST ||
            std::ranges::find(deleted.mailIds, *reading) != deleted.mailIds.end())
            createMailListLayer();
    });
    mailRewardClaimed.connect(*this, [this](int mailId) { showGetRewardResult(mailId); });
}

void MailLayer::updateMailTips() {
    // Kept mail is all read: its line counts the mails instead.
    if (LISTED_MAIL_TYPE == MailType::MAIL_TYPE_SAVE)
        return tipsLine->setText(commonText("mail.label.saveTips", mailCounts.total));
    tipsLine->setText(commonText("mail.label.unreadTips", mailCounts.unread));
}

void MailLayer::createMailListLayer() {
    // The arrows stay enabled on the first and the last page: `turnTo` passes over a page that is not there.
    constexpr PagerLook PAGER{.width = 106, .arrowSize = 22, .fontSize = DEFAULT_FONT_SIZE, .greysAtEnds = false};
    reading.reset();
    awaitedRead.reset();
    content->removeAllChildren();
    content
        ->add<TextButton>(
            commonText("mail.label.deleteAll"), [this] { deleteAll(); }, WIDE_BUTTON)
        .at(62, BUTTON_ROW);
    pager = content->add<Pager>([this](int page) { turnTo(page); }, PAGER).at(FRAME.width / 2, BUTTON_ROW);
    rows = content->add();
    showPageNumber();
}

void MailLayer::showPageNumber() {
    pager->setPage(mailCounts.page, mailCounts.pageCount());
}

void MailLayer::showQueryResult() {
    if (state() != MailState::MAIL_STATE_LIST) return;
    showPageNumber();
    rows->removeAllChildren();
    double y = contentTop() - 4 - ROW_PITCH / 2;
    for (const Mail& mail : g_kAllMail) {
        addMailRow(mail, y);
        y -= ROW_PITCH;
    }
}

void MailLayer::addMailRow(const Mail& mail, double y) {
    constexpr Size TITLE{178, 18};
    const double middle = ROW.height / 2;
    const ButtonArt art{"UI/friends_row.png", "UI/friends_row_selected.png"};
    auto& row = rows->add<TextButton>(
                        art, "", [this, id = mail.mail_id] { openMail(id); }, ROW)
                    .at(FRAME.width / 2, y);

    row.add<DynamicSprite>(mail.is_open == 0 ? "UI/ui_4_124.png" : "UI/ui_4_126.png").at(20, middle);
    const Label& sender =
        row.add<Label>(mail.opp_name, 12, Color::YELLOW).anchored(Anchor::Left).at(38, middle).fitted(92);
    if (mail.holdsAttachments()) row.add<DynamicSprite>("UI/ui_4_175.png").at(sender.bounds().right() + 11, middle);
    auto& title = row.add<ClippingLayer>(TITLE).anchored(Anchor::Left).at(156, middle);
    title.add<Label>(mail.title, 11, TEXT_PLAIN).anchored(Anchor::Left).at(1, TITLE.height / 2);
    row.add<Label>(mailDate(mail.time), 10, TEXT_DESCRIPTION).anchored(Anchor::Right).at(ROW.width - 38, middle);
    row.add<PictureButton>(buttonPair("UI/mail_delete"), Size{22, 22}, deletionOf({mail})).at(ROW.width - 19, middle);
}

void MailLayer::turnTo(int page) {
    if (page < 1 || page > mailCounts.pageCount()) return;
    awaitedRead.reset();
    mailCounts.page = page;
    sendMailCount();
}

void MailLayer::openMail(int mailId) {
    Mail* mail = findMail(mailId);
    if (!mail) return;
    awaitedRead.reset();
    if (mail->body) return createMailContentLayer(*mail);
    awaitedRead = AwaitedRead{mailId, WaitingAsker(*this, REPLY_TIMEOUT)};
    sendAndWait<Packet_S2C_Mail_Read>(Packet_C2S_Mail_Read{mailId});
}

void MailLayer::showGetRewardResult(int mailId) {
    if (reading == mailId) openMail(mailId);
}

void MailLayer::createMailContentLayer(Mail& mail) {
    reading = mail.mail_id;
    readingPlace = std::ranges::find(g_kAllMail, reading, &Mail::mail_id) - g_kAllMail.begin();
    markMailOpened(mail);
    updateMailTips();
    content->removeAllChildren();
    content->add<MailLetter>(mail).anchored(Anchor::Top).at(FRAME.width / 2, contentTop() - 14);

    const auto addButton = [this](int place, const std::string& label, Button::Callback onTap) {
        content->add<TextButton>(label, std::move(onTap), WIDE_BUTTON).at(87 + place * 100, BUTTON_ROW);
    };
    addButton(0, commonText("mail.label.last"), [this] { lastOrNextLetter(-1); });
    addButton(1, commonText("mail.label.next"), [this] { lastOrNextLetter(1); });
    if (mail.hasRewardToClaim()) {
        const Packet_c2s_Mail_GetReward claim{mail.mail_id, mail.body->reward_type};
        addButton(2, commonText("mail.label.getReward"), [claim] { sendAndWait<Packet_s2c_Mail_GetReward>(claim); });
    } else {
        addButton(2, commonText("common.label.delete"), deletionOf({mail}));
    }
    addButton(3, commonText("mail.label.cancel"), [this] {
        createMailListLayer();
        showQueryResult();
    });
}

void MailLayer::lastOrNextLetter(int step) {
    const auto shown = std::ranges::find(g_kAllMail, reading, &Mail::mail_id);
    if (shown != g_kAllMail.end()) readingPlace = shown - g_kAllMail.begin();
    // A place beyond the store's end has the store's last mail before it.
    const auto wanted = std::min(readingPlace + step, std::ssize(g_kAllMail) - (step < 0 ? 1 : 0));
    if (wanted < 0) return showTip("mail.label.first");
    if (wanted >= std::ssize(g_kAllMail)) return showTip("mail.label.final");
    openMail(g_kAllMail[wanted].mail_id);
}

void MailLayer::deleteAll() {
    if (g_kAllMail.empty()) return showTip("mail.label.noneDel");
    deletionOf(g_kAllMail)();
}

Button::Callback MailLayer::deletionOf(const std::vector<Mail>& mails) {
    Packet_C2S_Mail_Del request{.mail_type = mails.front().mail_type};
    for (const Mail& mail : mails) request.mail_id.push_back(mail.mail_id);
    return [this, request] {
        confirm(commonText("mail.label.deleteTip", request.mail_id.size()), [request, asker = Asker(*this)] {
            if (!mailDeletions.begin({request.mail_id, asker})) return;
            sendAndWait<Packet_S2C_Mail_Del>(request);
        });
    };
}

}  // namespace ink
