#include "game/state/LinkTargets.h"
#include "platform/base/Utf8.h"
#include "platform/shell/MarkupParser.h"
#include "tests/fuzz/FuzzTarget.h"

namespace ink {
namespace {

/// The input's next piece, up to a zero byte, which a text from the server cannot hold.
std::string_view nextPiece(std::string_view& input) {
    const std::size_t end = std::min(input.find('\0'), input.size());
    const std::string_view piece = input.substr(0, end);
    input.remove_prefix(std::min(end + 1, input.size()));
    return piece;
}

/// The target of a link around `content`, which must read back whole and all under that one target.
std::optional<ChatLink> linkAround(const Markup& link, const std::string& content) {
    const std::vector<ChatCont> pieces = parseMarkup(link.str());
    std::string text;
    for (const ChatCont& piece : pieces) {
        INK_FUZZ_EXPECT(piece.href == pieces.front().href);
        text += piece.text;
    }
    INK_FUZZ_EXPECT(text == content);
    // A link around nothing shows no piece, and so no target.
    return pieces.empty() ? std::nullopt : ChatLink::parse(pieces.front().href);
}

}  // namespace
}  // namespace ink

// Whatever an outside text holds, the markup built around it reads back as that very text: it can neither forge a
// link or a colour nor leave the link that it is in.
INK_FUZZ_TARGET(MarkupEscaping) {
    using namespace ink;
    const int level = input.empty() ? 0 : static_cast<unsigned char>(input.front());
    input.remove_prefix(std::min<std::size_t>(1, input.size()));
    const std::string name(nextPiece(input)), caption(nextPiece(input));

    std::string text;
    for (const ChatCont& piece : parseMarkup(Markup(name).str())) {
        INK_FUZZ_EXPECT(piece.href.empty() && piece.color.empty());
        text += piece.text;
    }
    INK_FUZZ_EXPECT(text == name);

    const auto nameLink = linkAround(ChatNameLink(name, level), name);
    // A broken character is replaced there, as it is when shown.
    const std::string shownName = toUtf8(toCodePoints(name));
    INK_FUZZ_EXPECT(name.empty() || (nameLink && nameLink->name() && nameLink->name()->name == shownName));

    const LinkedItem item{.modelId = level, .quality = 2};
    const auto itemLink = linkAround(ChatItemLink(item, caption), caption);
    INK_FUZZ_EXPECT(caption.empty() || (itemLink && itemLink->item() && itemLink->item()->modelId == level));
}
