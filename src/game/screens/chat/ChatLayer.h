#pragma once

#include "game/state/ChatBus.h"
#include "game/toolkit/Window.h"

namespace ink {

class ChannelButton;
class ChannelPopup;
class ChatList;
class EditBox;

/// The chat window: the lines of a tab, and the row in which the player writes.
class ChatLayer : public ModalScreen {
public:
    /// Over the windows from which a private talk can start.
    static constexpr int Z_ORDER = 17;
    /// The pickers and cards that open from the window.
    static constexpr int Z_OVER_CHAT = 129;

    static void show();
    static void privateTalk(const std::string& name);
    /// Hides the inputs of the open window while a popup covers it.
    static void setEnetrIsEnabled(bool enabled);
    /// Shares a fight on the channel that the player chose last.
    static void sendReport(ReportID report, const std::string& atkName, const std::string& defName, Color atkColor,
                           Color defColor);
    /// Sends a team's call for players to everyone.
    static void callPlayer(const Markup& call);
    /// Offers the public channels, and hands the one chosen to `onChosen`.
    static void showChatChnnel(const std::function<void(ChatChannel)>& onChosen);

    static inline Signal<> closed;

    ChatLayer();

private:
    void onExit() override;

    void addMessageArea();
    void initTopTapBar();
    void initBottom();
    void showInputRow();
    void setTypedText(std::string text);
    void selectTab(ChatChannel tab);
    void selectChannel(ChatChannel channel);
    void toggleChannelList();
    void toggleFilterPanel();
    void showFaces();
    void appendFace(const std::string& code);
    void sendTyped();
    void enableInputs(bool enabled);

    Handle<ChatList> list;
    Handle<ChannelButton> channelButton, filterButton;
    Handle<Node> inputRow;
    Handle<EditBox> textInput, nameInput;
    Handle<ChannelPopup> channelList, filterPanel;
};

}  // namespace ink
