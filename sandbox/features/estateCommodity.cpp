/*
 * Offers a merchant's goods for the day and sells each position in the list once. Both handlers
 * work on one offer kept in the session: the query sends it as it stands, and a purchase adds the
 * bought position to it, so the next query shows the sale.
 */
#include <algorithm>

#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_s2c_estate_commodity.h"
#include "game/tables/xml_dailyCommodity.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::size_t GOODS_A_DAY = 6;

/// The merchant's goods of the day. The veteran has bought the first already.
struct DayOffer {
    // Takes goods in the table's own order, so a table with fewer than six entries gives a shorter
    // offer.
    explicit DayOffer(Role& role) {
        for (const auto& [id, good] : g_dailyCommodityConfig->itemList) {
            if (offer.ids.size() == GOODS_A_DAY) break;
            offer.ids.push_back(static_cast<std::int8_t>(id));
        }
        if (role.isVeteran() && !offer.ids.empty()) offer.pos_ids.push_back(0);
    }

    Packet_S2C_EstateQueryCommodityResult offer;
};

void tellOffer(Session& session, const Packet_C2S_QueryCommodity&) {
    session.send(session.state<DayOffer>().offer);
}

void buy(Session& session, const Packet_C2S_EstateBuyCommodity& request) {
    auto& offer = session.state<DayOffer>().offer;
    const auto refuse = [&](EstateResult why) { session.send(Packet_S2C_EstateBuyCommodityResult{why}); };
    // The position counts from zero: with six goods, 5 is accepted and 6 refused. The negative
    // test must come before the cast, which would turn -1 into a huge index.
    if (request.pos_id < 0 || static_cast<std::size_t>(request.pos_id) >= offer.ids.size()) {
        return refuse(EstateResult::DailyCommodityPosErr);
    }
    if (std::ranges::count(offer.pos_ids, request.pos_id) > 0) return refuse(EstateResult::DailyCommodityBuyLimit);
    const DailyCommodity* good =
        g_dailyCommodityConfig->itemList.find(offer.ids[static_cast<std::size_t>(request.pos_id)]);
    const std::optional<CommodityPrice> price = good ? commodityPrice(*good) : std::nullopt;
    if (!price) return refuse(EstateResult::DailyCommodityPosErr);
    auto& role = session.state<RoleRecord>();
    // Payment comes after the other checks, so a refusal for those reasons costs nothing, and a
    // failed payment leaves the position unsold.
    if (!(price->inGold ? role.payGold(price->amount) : role.payMoney(price->amount))) {
        return refuse(price->inGold ? EstateResult::Gold : EstateResult::Money);
    }
    offer.pos_ids.push_back(request.pos_id);
    giveItem(session, good->item_id, good->item_count);
    session.send(Packet_S2C_EstateBuyCommodityResult{EstateResult::Ok});
}

const Feature estateCommodity([](Sandbox& sandbox) {
    sandbox.on(tellOffer);
    sandbox.on(buy);
});

}  // namespace
}  // namespace ink::sandbox
