#pragma once

#include <vector>

#include "game/protocol/protocol_s2c_huntbird.h"
#include "game/toolkit/Window.h"

namespace ink {

class Button;
class Label;
class ScrollView;

/// The ranking tab: asked for each time it opens, it shows the player's score and place, a row for each reward tier
/// with the player who holds it, and the top ten in a popup.
class ScoreOrderLayer : public Node {
public:
    ScoreOrderLayer();

    /// Each tier's holder, as its row shows it.
    const Label& holderName(int tier) const { return *holders.at(static_cast<std::size_t>(tier - 1)); }
    Button& topTenButton() const { return *topTen; }
    /// The player's own place, or the words for none among the ten.
    const Label& placeLine() const { return *placeLabel; }
    /// The tier of a place: 1 to 3 their own, 4 to 10 the fourth, none beyond.
    static int tierOfPlace(int place);

private:
    void ScoreOrderShowFun(const Packet_s2c_HuntBird_ScoreRank& ranking);
    void placeHolder(int tier, const HuntBirdRankEntry& entry);
    static void rewardNotify(int tier);

    Handle<Node> panel;
    Handle<ScrollView> list;
    std::vector<Handle<Node>> rows;
    std::vector<Handle<Label>> holders;
    Handle<Label> placeLabel;
    Handle<Button> topTen;
};

/// The top ten of the last ranking received.
class HuntBirdTopTen : public ModalScreen {
public:
    HuntBirdTopTen();
};

/// A row of a ranking: place, name, which may be tapped for the player's heroes, and score.
Node& createRow(Node& parent, Size size, const HuntBirdRankEntry& entry);

}  // namespace ink
