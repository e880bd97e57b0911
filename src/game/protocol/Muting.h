#pragma once

#include "platform/base/Owner.h"
#include "platform/net/ProtocolPacket.h"

namespace ink {

/// While `owner` lives, replies of these types are read and dropped: neither handlers nor listeners get them.
void muteMessages(const Owner& owner, std::initializer_list<MessageType> types);
bool isMuted(MessageType type);
/// The map's notices of other roles, read and dropped while a screen of its own stands in for the map; the next map
/// scene listens again. The scene's notice is not dropped: the role's map and floor follow it whatever is shown.
void muteMapTraffic(const Owner& owner);
/// While this holds, the scene's notice moves only the role's map and floor, and not the map's crowd.
bool isMapTrafficMuted();

}  // namespace ink
