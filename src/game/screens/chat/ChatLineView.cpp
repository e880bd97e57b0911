/*
 * Lays one chat message out as nodes along a pen, penX and row, under a holder that hangs from the
 * view's top left corner. The constructor adds prefix, sender and body in reading order. Texts are
 * only queued by addText, while marks, badges and faces are placed at once, so the code that
 * places one of those first empties the queue with placeWaitingTexts; otherwise the picture would
 * land left of words that precede it. The window style wraps at CHAT_WIDTH and turns texts with a
 * tap action into buttons, while the banner style stays on one row however long it gets.
 */
#include "game/screens/chat/ChatLineView.h"

#include <cmath>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatTyping.h"
#include "game/tables/xml_chat.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/Utf8.h"
#include "platform/engine/Button.h"
#include "platform/shell/Folders.h"

namespace ink {
namespace {

constexpr double ROW_HEIGHT = ChatLineView::FONT_SIZE * LINE_HEIGHT;
constexpr double FACE_WIDTH = 11;
constexpr double BADGE_WIDTH = 16;

// A rank that the list has no entry for gets white.
Color titleColor(int rank) {
    static const List<Color> BY_RANK{Color::ORANGE, {128, 0, 255}, Color::GREEN, Color::RED};
    const Color* color = BY_RANK.find(rank);
    return color ? *color : Color::WHITE;
}

/// Any player can send markup, so only the server's own lines may lead to a web page.
std::function<void()> tapOf(const ChatMessagePart& part, const ChatMessage& line) {
    const auto link = ChatLink::parse(part.href);
    // An empty function makes placeText draw a plain label instead of a button.
    if (!link || (link->type == LinkType::Address && line.hasSender())) return {};
    return [link] { followChatLink(*link); };
}

}  // namespace

ChatLineView::ChatLineView(const ChatMessage& line, Style style)
    : style(style), channel(channelColor(line.channel_id)), pieces(add()) {
    addPrefix(line);
    if (line.hasSender()) addSender(line);
    addBody(line);
    // The last texts are still queued here, and the size below needs the final pen and row.
    placeWaitingTexts();
    // Rows count from 0, so a message that ends on row 2 is three rows high.
    Node::setSize({style == Style::Window ? CHAT_WIDTH : penX, (row + 1) * ROW_HEIGHT});
    // Pieces have negative y, so the holder is lifted by the full height to bring row 0 to the
    // top.
    pieces->setY(height());
    setAnchor(Anchor::TopLeft);
}

void ChatLineView::addPrefix(const ChatMessage& line) {
    if (line.serverNumber() > 0) addText(commonText("server.chat.name", "", line.serverNumber()), channel);
    const std::string* channelName = findText(fmt::format("chat.label.channel{}", static_cast<int>(line.channel_id)));
    if (channelName) addText(fmt::format("[{}] ", *channelName), channel);

    // In a whisper that the player sent, the name stands for the receiver, and no title goes
    // before it.
    const bool namesReceiver = line.channel_id == ChatChannel::Private && line.sender_type == ChatSender::Player;
    if (const auto rank = findTitleName(line.sender_name); rank && !namesReceiver) {
        const std::string* title = findText(fmt::format("rank.label.rangking{}", *rank));
        if (title) addText(*title, titleColor(*rank));
    }
    const bool isMarked = line.mark && addMark(*line.mark);
    if (line.vip && !isMarked) addText(fmt::format("[VIP{}]", *line.vip), Color::GREEN);
}

bool ChatLineView::addMark(const std::string& fileName) {
    const std::string path = "UI/" + fileName;
    // Marks ship with the app: one that is not among its pictures gives way to the VIP label, downloaded or not.
    if (!ink_isFileExist(appPackageFolder() / path)) return false;
    placeWaitingTexts();
    auto& mark = pieces->add<Sprite>(path);
    // Marks only shrink: one twice as high as a row is halved in both directions, a lower one
    // keeps its size. The advance below uses the width after this step.
    if (mark.height() > ROW_HEIGHT) mark.setSize(mark.size() * (ROW_HEIGHT / mark.height()));
    place(mark, mark.width());
    return true;
}

// A whisper sent reads private1, name, private2; one received reads name, private3. On the other
// channels a colon follows the name, in the name's colour.
void ChatLineView::addSender(const ChatMessage& line) {
    const bool isPrivate = line.channel_id == ChatChannel::Private;
    const bool isOwnWhisper = isPrivate && line.sender_type == ChatSender::Player;
    const LinkedName sender{line.sender_name, InnerQuality(line.if_lvl)};
    const Color nameColor = qualityColor(sender.quality);

    if (isOwnWhisper) addText(commonText("chat.label.private1"), channel);
    addText(sender.name, nameColor, [sender] { showLinkedName(sender); });
    if (style == Style::Banner && line.innerForceRound > 0) {
        const std::string badge = fmt::format("UI/ui_4_183_{}.png", line.innerForceRound);
        placeWaitingTexts();
        // The badge is 13 wide but takes 16 of the row, and place centres it, which leaves 1.5
        // free on either side.
        place(pieces->add<DynamicSprite>(badge).sized(13, 13), BADGE_WIDTH);
    }
    if (!isPrivate) return addText(style == Style::Banner ? ": " : captionBeforeValue(":"), nameColor);
    addText(isOwnWhisper ? commonText("chat.label.private2") : commonText("chat.label.private3"), channel);
}

void ChatLineView::addBody(const ChatMessage& line) {
    for (const ChatMessagePart& part : line.msg) {
        const Color color = drawnColor(part, line.channel_id);
        for (const TextOrFace& piece : splitAtFaces(part.text)) {
            if (piece.isFace) {
                addFace(piece.text);
            } else {
                // Line breaks become blanks because placeText treats a text that fits as a single
                // row; "\r\n" gives two blanks. A part that a face splits gets the same tap action
                // on each of its texts.
                addText(replaceAll(replaceAll(piece.text, "\r", " "), "\n", " "), color, tapOf(part, line));
            }
        }
    }
}

void ChatLineView::addText(std::string_view text, Color color, std::function<void()> onTap) {
    waiting.push_back({std::string(text), color, std::move(onTap)});
}

void ChatLineView::placeWaitingTexts() {
    std::vector<std::string> texts;
    texts.reserve(waiting.size());
    for (WaitingText& text : waiting) texts.push_back(std::move(text.text));
    // Spacing needs all the neighbouring texts at once. It has to keep their number and order,
    // since the index below pairs each text with its colour and action.
    spaceWords(texts);
    for (std::size_t index = 0; index < texts.size(); ++index) {
        if (!texts[index].empty()) placeText(texts[index], waiting[index].color, std::move(waiting[index].onTap));
    }
    waiting.clear();
}

void ChatLineView::placeText(std::string_view text, Color color, std::function<void()> onTap) {
    const double advance = textWidth(text, FONT_SIZE);
    // With the pen at 400 in the window, a text 50 wide stays on the row, while one 70 wide would
    // end at 470 and is wrapped.
    if (!fitsOnRow(advance)) return addWrappedText(text, color);

    auto label = std::make_unique<Label>(text, FONT_SIZE, color);
    if (!onTap || style == Style::Banner) return place(pieces->addChild(std::move(label)), advance);
    place(pieces->add<Button>(std::move(label), std::move(onTap)), advance);
}

void ChatLineView::addWrappedText(std::string_view text, Color color) {
    // The row at the pen takes the words that a block padded out to the pen would give it, and they stand at the
    // pen itself: blanks alone would leave them up to a blank's width off it. The rest spans whole rows below.
    const auto blanks = static_cast<std::size_t>(std::ceil(penX / textWidth(" ", FONT_SIZE)));
    const std::u32string padded = std::u32string(blanks, U' ') + toCodePoints(text);
    const TextLayout layout = layoutText(padded, FONT_SIZE, CHAT_WIDTH);
    const TextLayout::Line& first = layout.lines.front();
    // With the pen at 100 and a blank 3 wide there are 34 blanks. If the first row ends at 40, the
    // six characters from 34 to 39 go at the pen; if it ends within the blanks, nothing of the
    // text fits there and it all goes below.
    if (first.end > blanks) {
        const std::string onPen = toUtf8(std::u32string_view(padded).substr(blanks, first.end - blanks));
        place(pieces->add<Label>(onPen, FONT_SIZE, color), textWidth(onPen, FONT_SIZE));
    }
    if (layout.lines.size() < 2) return;

    ++row;
    const Label& block =
        pieces->add<Label>(toUtf8(std::u32string_view(padded).substr(layout.lines[1].begin)), FONT_SIZE, color)
            .anchored(Anchor::TopLeft)
            .at(0, -row * ROW_HEIGHT)
            .wrapped(CHAT_WIDTH);
    const auto& rows = block.layout().lines;
    // The row already counts the block's first one, so a block of three rows that starts on row 1
    // ends on row 3.
    row += static_cast<int>(rows.size()) - 1;
    // What follows starts after the block's measured last row. The width of the whole text modulo the row width
    // would only match it when no row breaks early at a word, and would otherwise overlap the block's end.
    penX = rows.back().width;
}

void ChatLineView::addFace(std::string_view code) {
    placeWaitingTexts();
    // A face is never split, so it moves to the next row as a whole.
    if (!fitsOnRow(FACE_WIDTH)) {
        ++row;
        penX = 0;
    }
    // The picture is 2 larger than its advance and so reaches 1 past its room on either side. A
    // code without an animation still takes up that room.
    auto& face = pieces->add<DynamicActionSprite>().sized(FACE_WIDTH + 2, FACE_WIDTH + 2);
    if (const std::string animation = faceAnimation(code); !animation.empty()) face.play("Face/" + animation);
    place(face, FACE_WIDTH);
}

// The advance, not the node's own width, decides the centre and the next pen position. Row 0 is
// centred half a row below the holder's origin, row 1 one and a half.
void ChatLineView::place(Node& piece, double advance) {
    piece.anchored(Anchor::Center).at(penX + advance / 2, -(row + 0.5) * ROW_HEIGHT);
    penX += advance;
}

bool ChatLineView::fitsOnRow(double advance) const {
    return style == Style::Banner || penX + advance <= CHAT_WIDTH;
}

}  // namespace ink
