/*
 * Keeps two lists of mutes, each tied to the life of an owner: one by message type, one for the
 * map scene's crowd. Nothing unmutes by hand; a mute ends when its owner dies.
 */
#include "game/protocol/Muting.h"

#include <algorithm>
#include <vector>

#include "game/protocol/protocol_s2c_map.h"

namespace ink {
namespace {

struct Mute {
    MessageType type;
    Witness owner;
};

std::vector<Mute> mutes;
std::vector<Witness> mapSceneMutes;

}  // namespace

void muteMessages(const Owner& owner, std::initializer_list<MessageType> types) {
    // The queries already pass over dead owners, so this sweep only keeps the list from growing.
    std::erase_if(mutes, [](const Mute& mute) { return !mute.owner.alive(); });
    for (const MessageType type : types) mutes.push_back({type, Witness(owner)});
}

void muteMapTraffic(const Owner& owner) {
    muteMessages(owner, {S2C_MAP_ROLE_LOGIN_NTF, S2C_MAP_ROLE_POSITIONS, S2C_MAP_ROLE_MOVE_NTF,
                         S2C_MAP_ROLE_MOVE_STOP_RESULT, S2C_MAP_ROLE_LOGOUT_NTF});
    // The scene's notice still reaches its handler, which asks `isMapTrafficMuted` before it books the crowd.
    std::erase_if(mapSceneMutes, [](const Witness& mute) { return !mute.alive(); });
    // Kept apart from `mutes`, since an entry there would make `isMuted` hold for the scene's
    // notice too.
    mapSceneMutes.emplace_back(owner);
}

bool isMapTrafficMuted() {
    return std::ranges::any_of(mapSceneMutes, [](const Witness& mute) { return mute.alive(); });
}

bool isMuted(MessageType type) {
    return std::ranges::any_of(mutes, [type](const Mute& mute) { return mute.type == type && mute.owner.alive(); });
}

}  // namespace ink
