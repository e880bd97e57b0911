#pragma once

#include <map>

#include "game/state/ChampionStore.h"
#include "platform/engine/Node.h"

namespace ink {

class DynamicSprite;
class Label;

/// The 32 players of a match's promotion stage in two columns at the window's edges, the links that light up along
/// each winner's path toward the middle, and the champion in the middle.
class BracketPanel : public Node {
public:
    BracketPanel();

    /// Each place's name and server, the player's own in green.
    void showPlayers(const ChampionBracket& bracket);
    /// The links of the decided pairings only.
    void showLinks(const ChampionBracket& bracket);
    /// The champion's name and head once the final is decided; otherwise an empty plate.
    void showWinner(const ChampionBracket& bracket, bool decided);

    /// What a place's slot shows, for journeys.
    const Label* slot(int place) const;
    bool isLit(int child, int node) const;
    /// The lit picture of a link, for journeys.
    const Node* link(int child, int node) const;
    /// The champion's name on his plate, for journeys.
    const std::string& winnerText() const;

private:
    struct Joint {
        double x, y;
    };
    Joint jointOf(int place) const;
    void addLink(int child, int node);

    std::map<int, Handle<Label>> names;
    std::map<int, Handle<Node>> links;
    Handle<Label> winnerName;
    Handle<Node> winnerPhoto;
};

}  // namespace ink
