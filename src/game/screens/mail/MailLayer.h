#pragma once

#include <cstddef>

#include "game/state/Asker.h"
#include "game/toolkit/Window.h"

namespace ink {

class Pager;
struct Mail;

/// The mailbox: a page of mails, or one of them opened.
class MailLayer : public BaseDialog {
public:
    /// Whether the page of mails shows, or one of them.
    enum class MailState { MAIL_STATE_LIST = 1, MAIL_STATE_CONTENT = 2 };

    static void show();

    MailLayer();

    MailState state() const { return reading ? MailState::MAIL_STATE_CONTENT : MailState::MAIL_STATE_LIST; }

private:
    void onExit() override;
    void followReplies();
    void createMailListLayer();
    void updateMailTips();
    void showQueryResult();
    /// Shows a mail of the page, once its text has been fetched.
    void openMail(int mailId);
    /// Shows the mail anew if it is the one being read.
    void showGetRewardResult(int mailId);

    void createMailContentLayer(Mail& mail);
    void addMailRow(const Mail& mail, double y);
    void showPageNumber();
    void turnTo(int page);
    void lastOrNextLetter(int step);
    void deleteAll();
    /// Asks, and then deletes these very mails, whatever the page holds by then.
    Button::Callback deletionOf(const std::vector<Mail>& mails);

    Handle<Label> tipsLine;
    Handle<Pager> pager;
    Handle<Node> content, rows;
    /// The id of the mail being read; nothing while the list shows.
    std::optional<int> reading;
    /// Where in the store the mail being read stood when it was opened: previous and next step from there once a new
    /// page has taken its place in the store.
    std::ptrdiff_t readingPlace = 0;
    /// The mail whose text this mailbox asked for last, until it comes or the player turns to something else, and
    /// the wait that holds the player for it.
    struct AwaitedRead {
        int mailId{};
        WaitingAsker wait;
    };
    std::optional<AwaitedRead> awaitedRead;
};

}  // namespace ink
