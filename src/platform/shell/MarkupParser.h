#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ink {

/// One piece of a rich text.
struct ChatCont {
    std::string text;
    std::string href;   ///< Empty when the piece is no link.
    std::string color;  ///< As written, such as "#ff8000"; empty when no enclosing `font` gives one.

    bool operator==(const ChatCont&) const = default;
};

/// Splits chat markup (`font` with `color`, `a` with `href`, plain text) into its pieces.
class MarkupParser {
public:
    /// Parses a whole document. A broken one is logged and gives false, and its words are kept as one plain piece.
    bool parseChatXMLContent(std::string_view document);
    const std::vector<ChatCont>& getChatCompoment() const { return pieces; }

private:
    std::vector<ChatCont> pieces;
};

/// The pieces of markup that has no declaration or root element, as chat lines, notices and mail carry it.
std::vector<ChatCont> parseMarkup(std::string_view markup);

}  // namespace ink
