#pragma once

#include <string>
#include <vector>

#include "game/protocol/protocol_s2c_merchant.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class Pager;

/// The city seller: the goods that are on sale now, eight to a page, each with its count, at the seller's discount
/// and the city's.
class SellerLayer : public Dialog {
public:
    static constexpr int PAGE_SIZE = 8, MOST_AT_ONCE = 99;

    /// `head` names the NPC's portrait, "TaskHead/<head>.png"; `greeting` is what he says.
    static void show(const std::string& head, const std::string& greeting) { openScreen<SellerLayer>(head, greeting); }

    SellerLayer(const std::string& head, const std::string& greeting);

    int page() const { return shownPage; }
    /// The gold that `count` of the offer cost.
    static double priceOf(const SellerOffer& offer, int count);

private:
    void updateGoods(int page);
    void addTile(Node& tile, const SellerOffer& offer);
    void buy(const SellerOffer& offer, const CountField& countBox);
    void showTooltip(int modelId);
    /// Puts the count boxes away while a tooltip or a question covers the screen, or brings them back.
    void holdCounts(bool held);

    int shownPage = 1;
    std::vector<SellerOffer> onSale;
    std::vector<Handle<CountField>> countBoxes;
    bool countsHeld = false;
    Handle<Node> goods;
    Handle<Pager> pager;
};

}  // namespace ink
