#include "game/state/ChatTyping.h"

#include "game/state/RoleStore.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

constexpr std::string_view FACE_PREFIX = "/smile:";
constexpr std::size_t FACE_CODE_BYTES = FACE_PREFIX.size() + 2;

// A face's code is nine ASCII characters, so it is measured in bytes: a code that ends the text with one digit is no
// face and stays text, and one that a wider character follows gives no face either, yet keeps that character shown
// rather than taking it into a code that nothing matches.
std::size_t findFace(std::string_view text) {
    for (std::size_t at = text.find(FACE_PREFIX); at != text.npos; at = text.find(FACE_PREFIX, at + 1)) {
        if (text.size() - at >= FACE_CODE_BYTES && isDigits(text.substr(at + FACE_PREFIX.size(), 1))) return at;
    }
    return text.npos;
}

}  // namespace

std::optional<std::string_view> chatRefusal(ChatChannel channel, std::string_view receiver, std::string_view text) {
    if (channel == ChatChannel::Gang && g_leadHero.iGangId == 0) return "chat.tip.notJoinGang";
    if (channel == ChatChannel::Alliance && g_leadHero.alliance_id == 0) return "chat.tip.notJoinUnion";
    if (channel == ChatChannel::Private && receiver.empty()) return "chat.label.enterUserName";
    if (channel == ChatChannel::Private && receiver == g_leadHero.rolename) return "chat.label.talkForbidden";
    if (text.empty()) return "chat.label.enterContent";
    if (ink_stringLength(text) > MAX_CHAT_TEXT_LENGTH) return "chat.label.maxWordLength";
    return std::nullopt;
}

ChatChannel channelAfterTab(ChatChannel tabBefore, ChatChannel tab, ChatChannel channel) {
    return tabBefore == ChatChannel::CC_ALL_SERVER && channel == ChatChannel::World ? channel : tab;
}

std::vector<TextOrFace> splitAtFaces(std::string_view text) {
    std::vector<TextOrFace> pieces;
    for (std::size_t at = findFace(text); at != text.npos; at = findFace(text)) {
        if (at > 0) pieces.push_back({text.substr(0, at)});
        // A code with one digit must not take the first byte of the character after it.
        const std::string_view code = cutToBytes(text.substr(at), FACE_CODE_BYTES);
        pieces.push_back({code, true});
        text.remove_prefix(at + code.size());
    }
    if (!text.empty()) pieces.push_back({text});
    return pieces;
}

bool hasRoomForFace(std::string_view text) {
    int faces = 0;
    for (std::size_t at = text.find(FACE_PREFIX); at != text.npos; at = text.find(FACE_PREFIX, at + 1)) ++faces;
    return faces < MAX_FACES_IN_A_LINE;
}

}  // namespace ink
