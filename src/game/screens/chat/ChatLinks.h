#pragma once

#include <functional>

#include "game/state/LinkTargets.h"

namespace ink {

/// Where the links of a type act. Elsewhere a tap only tells the player so.
enum class LinkScope { Anywhere, MapScreens };

/// Gives a type of link its action. A feature with a new type registers in its own file:
///     const ChatLinkAction opensArena{LinkType::Arena, LinkScope::MapScreens, [](const ChatLink& link) { ... }};
struct ChatLinkAction {
    ChatLinkAction(LinkType type, LinkScope scope, std::function<void(const ChatLink&)> action);
};

/// Registers a screen on whose scene `LinkScope::MapScreens` holds: `const ChatMapScreen onMap{isLayerExit<MyMap>};`
struct ChatMapScreen {
    explicit ChatMapScreen(bool (*isOpen)());
};

/// The feature that shows a player's name card registers it: `const NameCardOpener opens{showMyCard};`
struct NameCardOpener {
    explicit NameCardOpener(void (*open)(const LinkedName&));
};

/// Does what a tap on a link does. A link of an unknown type, or one that lacks a field, does nothing.
void followChatLink(const ChatLink& link);

/// Opens the name card, unless the name is the player's own.
void showLinkedName(const LinkedName& player);

}  // namespace ink
