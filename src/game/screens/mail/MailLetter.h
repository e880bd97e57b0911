#pragma once

#include "game/state/MailAttachments.h"
#include "game/state/MailStore.h"
#include "platform/engine/Node.h"

namespace ink {

/// An opened mail: its sender, title and text, and the attachments that wait to be claimed.
class MailLetter : public Node {
public:
    static constexpr Size SIZE{380, 186};

    /// The mail's body must have arrived.
    explicit MailLetter(const Mail& mail);

private:
    void addCaption(const std::string& caption, double y);
    void addText(std::string_view markup, double viewHeight);
    void addAttachments(std::string_view reward);
    void showAttachment(const MailAttachment& attachment, const Node& icon);

    Handle<Node> selectionFrame;
};

/// The day on which a mail was sent, in local time and the edition's order: "2024/06/12", "12/06/2024".
std::string mailDate(std::int64_t time);
/// When an opened mail was sent, in local time and the edition's words: "2024年6月12日 04:00", "12/6/2024 04:00".
std::string mailSentAt(std::int64_t time);

}  // namespace ink
