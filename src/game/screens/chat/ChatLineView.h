#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/protocol/ChatMessage.h"
#include "platform/engine/Node.h"

namespace ink {

/// One chat line with its prefix, sender, texts and faces. It is as large as they are, and anchored at its top left.
class ChatLineView : public Node {
public:
    enum class Style {
        Window,  ///< wraps, and its names and links can be tapped
        Banner,  ///< one row, with the sender's round badge
    };

    static constexpr double CHAT_WIDTH = 460;
    static constexpr double FONT_SIZE = 12;

    ChatLineView(const ChatMessage& line, Style style);

private:
    void addPrefix(const ChatMessage& line);
    bool addMark(const std::string& fileName);
    void addSender(const ChatMessage& line);
    void addBody(const ChatMessage& line);

    /// The texts that meet wait until what follows them is known, so that they join by the rule of the edition.
    void addText(std::string_view text, Color color, std::function<void()> onTap = {});
    void placeWaitingTexts();
    void placeText(std::string_view text, Color color, std::function<void()> onTap);
    void addWrappedText(std::string_view text, Color color);
    void addFace(std::string_view code);
    /// Puts a node at the pen, and moves the pen on.
    void place(Node& piece, double advance);
    bool fitsOnRow(double advance) const;

    Style style;
    Color channel;
    /// Hangs from the top left corner, so that rows can be added below.
    Handle<Node> pieces;
    struct WaitingText {
        std::string text;
        Color color;
        std::function<void()> onTap;
    };
    std::vector<WaitingText> waiting;
    double penX = 0;
    int row = 0;
};

}  // namespace ink
