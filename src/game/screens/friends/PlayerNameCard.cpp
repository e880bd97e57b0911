/*
 * Opens a small card with a player's name above a column of word buttons, one for each action its
 * variant offers. A tapped name link leads here through the opener registered at start-up, which
 * shows the plain variant. The constructor adds the entries first, stacks them by their measured
 * sizes, and only then sizes the card around them.
 */
#include "game/screens/friends/PlayerNameCard.h"

#include "game/formulas/Colors.h"
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/chat/ChatLinks.h"
#include "game/screens/friends/PlayerActions.h"

namespace ink {
namespace {

const NameCardOpener opensCard{[](const LinkedName& player) {
    // No id is passed on, which is enough here: only the estate variant reads `charac_id`.
    PlayerNameCard::showTip({player.name, player.quality});
}};

std::vector<PlayerAction> actionsOn(const PlayerCard& player, PlayerNameCard::Variant variant) {
    std::vector actions{showInfoAction(player.name), talkAction(player.name),
                        relationAction(Relation::Application, player.name)};
    if (variant == PlayerNameCard::Variant::Estate) {
        actions.push_back(enterEstateAction(player.charac_id));
    } else {
        actions.push_back(relationAction(Relation::Blacklist, player.name));
        actions.push_back(relationAction(Relation::Enemy, player.name));
    }
    return actions;
}

}  // namespace

PlayerNameCard& PlayerNameCard::showTip(const PlayerCard& player) {
    return openScreen<PlayerNameCard>(player, Variant::Plain);
}

PlayerNameCard& PlayerNameCard::showTip_estate(const PlayerCard& player) {
    return openScreen<PlayerNameCard>(player, Variant::Estate);
}

PlayerNameCard::PlayerNameCard(const PlayerCard& player, Variant variant) {
    constexpr double GAP = 8;
    constexpr double SIDE_MARGIN = 10;
    constexpr double FONT_SIZE = 13;
    constexpr Color ENTRY_COLOR{255, 255, 153};

    auto& entries = add().z(1);
    entries.add<Label>(player.name, FONT_SIZE, qualityColor(player.innerQuality)).fitted(SCREEN.width / 2);
    for (const PlayerAction& action : actionsOn(player, variant)) {
        // The actions live only as long as this loop; from() copies each one into its button's
        // callback.
        entries.add<WordButton>(action.label, FONT_SIZE, ENTRY_COLOR, action.from(*this));
    }

    Size extent;
    for (Node* entry : entries.children()) {
        // Entries run down from the origin, and the extent grows by a gap and a height each time.
        // Two entries 16 high get their centres at -16 and -40, and leave an extent of 48.
        entry->at(0, -extent.height - GAP - entry->height() / 2);
        extent = {std::max(extent.width, entry->width()), extent.height + GAP + entry->height()};
    }
    sized(extent.width + 2 * SIDE_MARGIN, extent.height + GAP).at(100, 60).z(ChatLayer::Z_OVER_CHAT);
    // The origin of the entries goes to the middle of the top edge, so this has to follow the
    // sizing. Their z of 1 keeps them above the backing, which is added after them.
    entries.at(width() / 2, height());
    addBacking(*this, Dialog::USUAL_PANEL);
}

}  // namespace ink
