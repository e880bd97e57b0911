#pragma once

#include "game/protocol/protocol_s2c_mail.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline constexpr int MAIL_ONE_PAGE_NUM = 5;
/// The only type that has a tab.
inline constexpr MailType LISTED_MAIL_TYPE = MailType::MAIL_TYPE_SYSTEM;

struct Mail : MailInfo {
    /// Nothing until the mail has been read from the server.
    std::optional<MailBody> body;

    bool hasRewardToClaim() const { return holdsAttachments() && body && !body->reward.empty(); }
};

/// What the mailbox last counted and showed. It outlasts a login, as the page that the mailbox opens on does.
struct MailCounts {
    int page = 1;
    int total{}, unread{};
    /// New mail has come, and the mailbox has not yet returned to its first page for it.
    bool receivedNew{};

    /// At least 1.
    int pageCount() const;
};

/// The mails of the page that was listed last.
inline auto& g_kAllMail = roleStore<std::vector<Mail>>();
inline auto& mailCounts = runStore<MailCounts>();
inline auto& g_bHasUnreadMail = roleStore<bool>(false);
inline Signal<> unreadMailChanged;
/// The whole page has come; a mail's body has come; a mail's attachments have been claimed. Each with the mail's id.
inline Signal<> mailPageArrived;
inline Signal<int> mailRead, mailRewardClaimed;

struct MailDeletion {
    std::vector<std::int32_t> mailIds;
    /// The mailbox that asked: only it goes back to its list.
    Asker asker;
};
/// The deletions not yet answered, oldest first: the server answers each, a refusal too, in the order they were sent,
/// and its answer names no mail.
inline auto& mailDeletions = roleStore<PendingRequestQueue<MailDeletion>>();
/// The server has deleted those mails.
inline Signal<const MailDeletion&> mailDeleted;

/// Null unless it is on the page.
Mail* findMail(int mailId);

/// Starts the cycle that keeps the page current: the count's result asks for the page.
void sendMailCount();
void storeMailCount(int total, int unread);
void receiveMail();
void markMailOpened(Mail& mail);
/// The mailbox has gone: the page is listed afresh at its next opening, and new mail that it has not yet gone back to
/// the first page for takes it there no more.
void closeMailbox();

}  // namespace ink
