#include "game/state/MailStore.h"

#include <algorithm>

#include "game/protocol/Dispatch.h"
#include "game/state/RedDots.h"

namespace ink {
namespace {

void setHasUnreadMail(bool unread) {
    g_bHasUnreadMail = unread;
    updateBtnAction(BTN_MAIL, unread);
    unreadMailChanged.emit();
}

}  // namespace

int MailCounts::pageCount() const {
    return total > 0 ? (total - 1) / MAIL_ONE_PAGE_NUM + 1 : 1;
}

Mail* findMail(int mailId) {
    const auto found = std::ranges::find(g_kAllMail, mailId, &Mail::mail_id);
    return found == g_kAllMail.end() ? nullptr : &*found;
}

void sendMailCount() {
    send(Packet_c2s_Mail_Count{1 << static_cast<int>(LISTED_MAIL_TYPE)});
}

void storeMailCount(int total, int unread) {
    mailCounts.total = total;
    mailCounts.unread = unread;
    // Mail that went while the mailbox was away, or a role with fewer, leaves no page past the last to show empty.
    mailCounts.page = std::min(mailCounts.page, mailCounts.pageCount());
    send(Packet_C2S_Mail_Query{.mail_type = LISTED_MAIL_TYPE,
                               .offset = static_cast<std::int16_t>((mailCounts.page - 1) * MAIL_ONE_PAGE_NUM),
                               .count = static_cast<std::int16_t>(std::clamp(total, 0, MAIL_ONE_PAGE_NUM))});
    setHasUnreadMail(unread != 0);
}

void receiveMail() {
    g_bHasUnreadMail = true;
    mailCounts.receivedNew = true;
    sendMailCount();
    unreadMailChanged.emit();
}

void markMailOpened(Mail& mail) {
    if (mail.is_open != 0) return;
    mail.is_open = 1;
    // Never below 0: a count older than the mail read here would otherwise put a negative number in the tips line.
    mailCounts.unread = std::max(mailCounts.unread, 1) - 1;
    if (mailCounts.unread == 0) setHasUnreadMail(false);
}

void closeMailbox() {
    g_kAllMail.clear();
    mailCounts.receivedNew = false;
}

}  // namespace ink
