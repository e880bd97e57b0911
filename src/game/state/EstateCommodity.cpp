/*
 * Turns a list place into a purchase request, once the offer is there and holds that place.
 */
#include "game/state/EstateCommodity.h"

#include "game/protocol/Dispatch.h"

namespace ink {

bool buyCommodity(std::size_t position) {
    if (!dailyCommodities.offer || position == 0 || position > dailyCommodities.offer->ids.size()) return false;
    // The wire counts the places from 0.
    const auto place = static_cast<std::int8_t>(position - 1);
    // Comes before the send, so that a refused wait sends nothing.
    if (!dailyCommodities.buying.begin(place)) return false;
    send(Packet_C2S_EstateBuyCommodity{.pos_id = place});
    return true;
}

}  // namespace ink
