/*
 * Runs the chat window: tabs choose the lines that are shown, and the bottom bar chooses the
 * channel and the text to send. The tab, the channel, the private partner's name and the typed
 * text live in globals, so a reopened window continues where the last one stopped. selectTab
 * refills the list and may move the sending channel, while selectChannel changes the sending
 * channel alone. What is typed goes into the globals at once, and sendTyped reads it from there,
 * not from the boxes.
 */
#include "game/screens/chat/ChatLayer.h"

#include "game/screens/chat/ChannelButton.h"
#include "game/screens/chat/ChannelPopup.h"
#include "game/screens/chat/ChatList.h"
#include "game/screens/chat/FaceLayer.h"
#include "game/screens/items/ChatEquipDetailInfoLayer.h"
#include "game/state/ChatTyping.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_KeyWord.h"
#include "game/toolkit/ScreenList.h"
#include "platform/engine/EditBox.h"
#include "platform/engine/Slider.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr double BAR_HEIGHT = 44;
constexpr double BAR_MIDDLE = BAR_HEIGHT / 2;
constexpr Rect LIST{0, BAR_HEIGHT + 6, 468, 231};
constexpr Rect INPUTS{78, BAR_MIDDLE - 12, 244, 24};
constexpr int TEXT_INPUT_LIMIT = 80;
constexpr int NAME_INPUT_LIMIT = 6;

/// This tab shows the lines of every channel.
constexpr ChatChannel ALL_CHANNELS = ChatChannel::CC_ALL_SERVER;
/// The filter's button follows the tabs, and is named and coloured as one more channel.
constexpr int CHANNEL_MAX = 6;

/// How much of the scene shows through the lines, as the slider sets it.
constexpr double LEAST_TRANSPARENCY = 0.01;
// Kept outside the window, so the chosen value is still there when the window is opened again.
auto& transparency = runStore<double>(LEAST_TRANSPARENCY);

// The slider takes away at most half of the opacity: 0.01 gives an alpha of 253, and 1 gives 127,
// so the lines keep a dark ground.
Color messageAreaColor() {
    return {8, 12, 12, floorToInt(255 * (1 - 0.5 * transparency))};
}

bool isOnSelectedTab(const ChatMessage& line) {
    return g_lastTopTapChannelID == ALL_CHANNELS || g_lastTopTapChannelID == line.channel_id;
}

}  // namespace

const ListedScreen<ChatLayer> listed;

void ChatLayer::show() {
    openScreen<ChatLayer>();
}

// The channel comes first, because choosing Private builds the row with the name box. The name is
// also stored directly, since sending reads the stored name and not the box.
void ChatLayer::privateTalk(const std::string& name) {
    auto* window = findOpen<ChatLayer>();
    if (!window) window = &openScreen<ChatLayer>();
    window->selectChannel(ChatChannel::Private);
    window->nameInput->setText(name);
    g_lastPrivateTalkName = name;
}

// Does nothing without an open window. The row is hidden as well as disabled while the equipment
// details are open.
void ChatLayer::setEnetrIsEnabled(bool enabled) {
    auto* window = findOpen<ChatLayer>();
    if (!window) return;
    window->enableInputs(enabled);
    window->inputRow->setVisible(enabled);
}

// The line takes the colour of the channel last chosen for sending, whether or not the window is
// open.
void ChatLayer::sendReport(ReportID report, const std::string& atkName, const std::string& defName, Color atkColor,
                           Color defColor) {
    sendChatMarkup(sharedReportLine(report, {atkName, atkColor}, {defName, defColor}, channelColor(g_lastChannelID)));
}

void ChatLayer::callPlayer(const Markup& call) {
    sendChatMarkup(call, ChatChannel::CC_ALL_SERVER);
}

// The popup goes into the running scene and has no opener, so it works without a chat window. It
// offers the channels up to Alliance, whereas the window's own list goes up to Private.
void ChatLayer::showChatChnnel(const std::function<void(ChatChannel)>& onChosen) {
    auto& channels = runningScene().add<ChannelPopup>(ChatChannel::Alliance, Handle<Node>()).z(Z_OVER_CHAT);
    channels.offerChoice(onChosen);
    channels.anchored(Anchor::Center).at(SCREEN_CENTER);
}

ChatLayer::ChatLayer() : ModalScreen(Z_ORDER) {
    setTag(CHAT_MSG_LAYER_TAG);
    // This order matters: selectTab clears the list that addMessageArea makes and captions the
    // channel button that initBottom makes. It is also what fills the list for the first time.
    addMessageArea();
    initTopTapBar();
    initBottom();
    selectTab(g_lastTopTapChannelID);
    ChatEquipDetailInfoLayer::openChanged.connect(*this, [](bool isOpen) { setEnetrIsEnabled(!isOpen); });
    chatLineArrived.connect(*this, [this](const ChatMessage& line) {
        if (isOnSelectedTab(line)) list->append(line);
    });
}

void ChatLayer::onExit() {
    closed.emit();
}

void ChatLayer::addMessageArea() {
    constexpr double SHORTEST_BAR = 0.05;
    constexpr double SLIDER_SCALE = 0.7;
    auto& area = add<ColorLayer>(messageAreaColor(), Size{SCREEN.width, SCREEN.height - BAR_HEIGHT}).at(0, BAR_HEIGHT);
    // The length is divided by the scale that is applied below, so the slider ends up at 231 - 16
    // = 215 on the screen.
    auto& slider = add<Slider>((LIST.height - 16) / SLIDER_SCALE, [&area](double fraction) {
        // The floor keeps the stored factor above zero even with the knob at the very end.
        transparency = std::max(fraction, LEAST_TRANSPARENCY);
        area.setColor(messageAreaColor());
    });
    // The factor changes by dragging the knob alone; a tap on the track beside it does nothing.
    slider.draggedByKnobOnly().scaled(SLIDER_SCALE).at(SCREEN.width - 7, LIST.center().y).setRotation(-90);
    // The knob and its bar are one gauge here, so both return to the remembered factor; neither shows less than
    // the 5 % at which the bar starts, which would leave the knob under the end of the track.
    slider.setFraction(std::max(transparency, SHORTEST_BAR));
    list = add<ChatList>(LIST.size()).at(LIST.origin());
}

// Five tabs are made, for the channels 1 to 5, with their middles from x 40 to 328 in steps of 72.
// The sixth button shares only their height and stands at the right edge, outside the menu, so a
// tap on it does not change the selected tab.
void ChatLayer::initTopTapBar() {
    const auto placeOf = [](int number) { return Point{40 + (number - 1) * 72, SCREEN.height - 18}; };
    auto& tabs = add<InkSingleMenu>();
    for (int number = 1; number < CHANNEL_MAX; ++number) {
        const auto channel = static_cast<ChatChannel>(number);
        auto& tab = tabs.add<ChannelButton>(channel, [this, channel] {
            // A tap on the current tab is ignored, which spares clearing and refilling the list.
            if (channel != g_lastTopTapChannelID) selectTab(channel);
        });
        tab.at(placeOf(number));
        if (channel == g_lastTopTapChannelID) tabs.singleSelectItem(tab);
    }
    filterButton = add<ChannelButton>(static_cast<ChatChannel>(CHANNEL_MAX), [this] { toggleFilterPanel(); });
    filterButton->at(SCREEN.width - 40, placeOf(CHANNEL_MAX).y);
    add<DynamicSprite>("UI/ui_13_15.png").sized(SCREEN.width - 8, 2).at(SCREEN_CENTER.x, LIST.top() + 5);
}

void ChatLayer::initBottom() {
    constexpr Size BUTTON{58, 26};
    add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, Size{SCREEN.width, BAR_HEIGHT}).anchored(Anchor::BottomLeft);
    channelButton = add<ChannelButton>(g_lastChannelID, [this] { toggleChannelList(); }).at(40, BAR_MIDDLE);
    add<TextButton>(
        commonText("chat.label.face"), [this] { showFaces(); }, BUTTON)
        .at(355, BAR_MIDDLE);
    add<TextButton>(
        commonText("chat.label.send"), [this] { sendTyped(); }, BUTTON)
        .at(415, BAR_MIDDLE);
    add<CloseButton>([this] { close(); }).at(461, BAR_MIDDLE);
    // The row is a node of its own so that showInputRow can empty and rebuild it without touching
    // the buttons beside it.
    inputRow = add().at(INPUTS.origin());
    showInputRow();
}

// Rebuilds the boxes for the current channel. A private talk gives 84 of the 244 to the name and
// leaves 160 for the text; other channels give the text the full width. The contents come back
// from the globals, so a rebuild loses nothing that was typed.
void ChatLayer::showInputRow() {
    constexpr double NAME_ROOM = 84;
    const bool isPrivate = g_lastChannelID == ChatChannel::Private;
    const double left = isPrivate ? NAME_ROOM : 0;
    inputRow->removeAllChildren();

    if (isPrivate) {
        nameInput = inputRow->add<EditBox>(Size{NAME_ROOM - 4, INPUTS.height}, commonText("chat.label.nameHold"), 11)
                        .anchored(Anchor::BottomLeft)
                        .limited(NAME_INPUT_LIMIT);
        nameInput->setText(g_lastPrivateTalkName);
        nameInput->changed.connect(*nameInput, [this] { g_lastPrivateTalkName = nameInput->text(); });
    }
    textInput =
        inputRow->add<EditBox>(Size{INPUTS.width - left, INPUTS.height}, commonText("chat.label.contentHold"), 11)
            .anchored(Anchor::BottomLeft)
            .at(left, 0)
            .limited(TEXT_INPUT_LIMIT);
    textInput->setText(g_lastTalkContent);
    textInput->changed.connect(*textInput, [this] { g_lastTalkContent = textInput->text(); });
}

// Box and stored text are set together, since sending and adding a face work on the stored text.
void ChatLayer::setTypedText(std::string text) {
    textInput->setText(text);
    g_lastTalkContent = std::move(text);
}

void ChatLayer::selectTab(ChatChannel tab) {
    // channelAfterTab needs the old tab as well as the new one, so the stored tab may change only
    // after this call. It must change before the loop, because isOnSelectedTab reads it.
    selectChannel(channelAfterTab(g_lastTopTapChannelID, tab, g_lastChannelID));
    g_lastTopTapChannelID = tab;
    list->clear();
    for (const ChatMessage& line : g_chatMsg) {
        if (isOnSelectedTab(line)) list->append(line);
    }
}

void ChatLayer::selectChannel(ChatChannel channel) {
    // Compared before the channel is overwritten. Only a move into or out of Private needs another
    // row; between two other channels the boxes stay as they are. showInputRow reads the stored
    // channel, so it runs last.
    const bool changesRow = (channel == ChatChannel::Private) != (g_lastChannelID == ChatChannel::Private);
    g_lastChannelID = channel;
    channelButton->showChannel(channel);
    if (changesRow) showInputRow();
}

void ChatLayer::toggleChannelList() {
    // The handle tells whether the list is open, so the same button opens and closes it. Passing
    // the button as opener keeps the popup from closing first on that very touch.
    if (channelList) return channelList->removeFromParent();
    channelList = add<ChannelPopup>(ChatChannel::Private, Handle<Node>(*channelButton));
    channelList->offerChoice([this](ChatChannel channel) { selectChannel(channel); });
    channelList->placeNear(*channelButton);
}

void ChatLayer::toggleFilterPanel() {
    if (filterPanel) return filterPanel->removeFromParent();
    filterPanel = add<ChannelPopup>(ChatChannel::Private, Handle<Node>(*filterButton));
    // The filter popup stays open after a tap, so several channels can be switched in a row.
    filterPanel->offerFilter();
    filterPanel->placeNear(*filterButton);
}

// The input boxes are off while the picker is open; its closed signal turns them on again, however
// many faces were picked.
void ChatLayer::showFaces() {
    enableInputs(false);
    auto& picker = add<FaceLayer>([this](const std::string& code) { appendFace(code); });
    picker.closed.connect(*this, [this] { enableInputs(true); });
}

// Two limits apply. Without room for a face the pick is dropped silently; if the text with the
// code would exceed MAX_CHAT_TEXT_LENGTH, the window closes and a tip says so. The stored text
// stays unchanged in both cases.
void ChatLayer::appendFace(const std::string& code) {
    if (!hasRoomForFace(g_lastTalkContent)) return;
    const std::string longer = g_lastTalkContent + code;
    if (ink_stringLength(longer) <= MAX_CHAT_TEXT_LENGTH) return setTypedText(longer);
    close();
    showTip("chat.label.maxWordLength");
}

// A refused text stays in the box for the player to correct. Banned words are masked only in what
// is sent, after the check, and the box is emptied afterwards.
void ChatLayer::sendTyped() {
    const auto refusal = chatRefusal(g_lastChannelID, g_lastPrivateTalkName, g_lastTalkContent);
    if (refusal) return showTip(*refusal);
    sendChatText(maskBannedWords(g_lastTalkContent));
    setTypedText("");
}

// The name box exists only in a private talk, so both handles are checked before use.
void ChatLayer::enableInputs(bool enabled) {
    if (textInput) textInput->setEnabled(enabled);
    if (nameInput) nameInput->setEnabled(enabled);
}

}  // namespace ink
