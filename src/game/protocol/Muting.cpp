#include "game/protocol/Muting.h"

#include <algorithm>
#include <vector>

namespace ink {
namespace {

struct Mute {
    MessageType type;
    Witness owner;
};

std::vector<Mute> mutes;

}  // namespace

void muteMessages(const Owner& owner, std::initializer_list<MessageType> types) {
    std::erase_if(mutes, [](const Mute& mute) { return !mute.owner.alive(); });
    for (const MessageType type : types) mutes.push_back({type, Witness(owner)});
}

bool isMuted(MessageType type) {
    return std::ranges::any_of(mutes, [type](const Mute& mute) { return mute.type == type && mute.owner.alive(); });
}

}  // namespace ink
