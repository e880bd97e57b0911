/*
 * Lays out one opened mail at fixed coordinates: captions and values on top, the marked-up text in
 * a scrolling view, and a row of attachment icons while a reward is unclaimed. The constructor
 * builds everything once from the mail it is given. After that only taps act: a link in the text
 * plays a battle report, and an icon shows what it stands for.
 */
#include "game/screens/mail/MailLetter.h"

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/LinkTargets.h"
#include "game/toolkit/Window.h"
#include "platform/base/Utf8.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/MarkupParser.h"

namespace ink {
namespace {

constexpr double VALUE_LEFT = 84;
constexpr double TEXT_WIDTH = 263.5;
constexpr double TEXT_TOP = 116;
constexpr double TEXT_HEIGHT = 95;
// Measured down from the text's top at 116, this height ends the view at 66, above the icons
// centred at 36. The full 95 would reach down to 21 and run across them.
constexpr double TEXT_HEIGHT_OVER_ATTACHMENTS = 50;
/// The room that a block leaves for each empty line of its text, beyond what the label measures.
constexpr double EMPTY_LINE_ROOM = 13;

// A colour that is missing or can't be parsed falls back to white, and a link is green whatever
// its colour. The link's target is copied into the callback, since the parsed piece is gone by the
// time of a tap.
Node& addBlock(Node& page, const ChatCont& piece) {
    const Color color = piece.color.empty() ? Color::WHITE : colorToccc3Type(piece.color).value_or(Color::WHITE);
    auto label = std::make_unique<Label>(piece.text, 11, piece.href.empty() ? color : Color::GREEN);
    label->wrapped(TEXT_WIDTH);
    if (piece.href.empty()) return page.addChild(std::move(label));
    return page.add<Button>(std::move(label), [href = piece.href] {
        if (const auto request = reportOfMailLink(href)) SingleBattleLayer::playReport(*request);
    });
}

/// A run of k line breaks holds k - 1 empty lines.
int emptyLinesIn(std::string_view text) {
    // Counting starts at 1 so that there is a character before it to compare; empty text gives 0.
    // "a\n\n\nb" gives 2.
    int count = 0;
    for (std::size_t at = 1; at < text.size(); ++at) count += text[at] == '\n' && text[at - 1] == '\n' ? 1 : 0;
    return count;
}

}  // namespace

// Both dates follow the edition's order of year, month and day: the Chinese texts write the year first, the
// Vietnamese ones the day, as their players read a date.
std::string mailDate(std::int64_t time) {
    return wordedDate(time, {.numbers = true, .withTime = false});
}

std::string mailSentAt(std::int64_t time) {
    return wordedDate(time, {.padded = false, .timeApart = true});
}

MailLetter::MailLetter(const Mail& mail) : Node(SIZE) {
    addCaption(commonText("mail.label.from"), 170);
    add<Label>(mail.opp_name, 12, Color::YELLOW).anchored(Anchor::Left).at(VALUE_LEFT, 170).fitted(150);
    add<Label>(mailSentAt(mail.time), 10, TEXT_DESCRIPTION).anchored(Anchor::Right).at(SIZE.width - 6, 170).fitted(130);
    addCaption(commonText("mail.label.subject"), 143);
    add<Label>(mail.title, 12, TEXT_PLAIN).anchored(Anchor::Left).at(VALUE_LEFT, 143).fitted(288);

    addCaption(commonText("mail.label.content"), TEXT_TOP - 7);
    // The well spans 76 to 374 across and 8 to 124 upwards, so it frames the icon row as well as
    // the text.
    add<DynamicScale9Sprite>("UI/mail_well.png", Size{298, 116})
        .anchored(Anchor::TopLeft)
        .at(VALUE_LEFT - 8, TEXT_TOP + 8);
    // The same condition picks the view's height and adds the icons, so the two must change
    // together. Once nothing is left to claim, the text gets the full height.
    addText(mail.body->content, mail.hasRewardToClaim() ? TEXT_HEIGHT_OVER_ATTACHMENTS : TEXT_HEIGHT);
    if (mail.hasRewardToClaim()) addAttachments(mail.body->reward);
}

void MailLetter::addCaption(const std::string& caption, double y) {
    add<Label>(caption, 12, TEXT_HEADING).anchored(Anchor::Right).at(VALUE_LEFT - 12, y).fitted(68);
}

void MailLetter::addText(std::string_view markup, double viewHeight) {
    auto& view = add<ScrollView>(Size{TEXT_WIDTH, viewHeight}).anchored(Anchor::TopLeft).at(VALUE_LEFT, TEXT_TOP);
    Node& page = view.content().add();
    double textHeight = 0;
    for (const ChatCont& piece : parseMarkup(markup)) {
        // Blocks are stacked downwards from 0, each at the height used up so far. Blocks 30 and 20
        // high have their tops at 0 and -30.
        textHeight += addBlock(page, piece).anchored(Anchor::TopLeft).at(0, -textHeight).height() +
                      EMPTY_LINE_ROOM * emptyLinesIn(piece.text);
    }
    // Lifting the page by the whole height brings the text into the range from 0 upwards: in that
    // example the tops land at 50 and 20, and the last block ends at 0.
    page.setY(textHeight);
    view.setContentSize({TEXT_WIDTH, textHeight});
    view.setDraggable(textHeight > viewHeight);
    // A short text keeps the view no taller than itself; the view's top edge stays where it was.
    if (textHeight < viewHeight) view.setSize({TEXT_WIDTH, textHeight});
}

void MailLetter::addAttachments(std::string_view reward) {
    constexpr double PITCH = 40;
    // The icons stand in a single row that does not wrap: centres at 104, 144, 184 and so on, the
    // seventh at 344 in a width of 380.
    Point place{VALUE_LEFT + PITCH / 2, 36};
    for (const MailAttachment& attachment : parseMailReward(reward)) {
        auto& icon = add<ItemButton>(attachment.modelId, attachment.quality, attachment.count).at(place).scaled(0.95);
        icon.setOnTap([this, attachment, &icon] { showAttachment(attachment, icon); });
        place.x += PITCH;
    }
    // Hidden until the first tap on an icon, which moves it there.
    selectionFrame = add<DynamicSprite>("UI/ui_4_19.png").sized(44, 44).visible(false);
}

void MailLetter::showAttachment(const MailAttachment& attachment, const Node& icon) {
    selectionFrame->at(icon.position()).visible(true);
    // Without a currency key the attachment is an item and opens its information; a currency gets
    // a small tip with its name and amount.
    if (attachment.currencyKey.empty()) return ItemsInformationLayer::show(attachment.modelId, attachment.quality);
    const std::string amount = joinWords({commonText(attachment.currencyKey), " × ", attachment.count});
    constexpr double FONT_SIZE = 10;
    // The box grows with the text: a measured length of 8 makes it 80 wide.
    const Size box{ink_stringLength(amount) * FONT_SIZE, 20};
    TipLayer::show(amount, Color::WHITE, {.fontSize = FONT_SIZE, .box = box}).placeNear(icon);
}

}  // namespace ink
