// The boxes of an instance reward: the first is free, the others cost gold.
#include <utility>

#include "game/formulas/config.h"
#include "game/tables/xml_goldconfig.h"
#include "sandbox/Fights.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"

namespace ink::sandbox {
namespace {

constexpr std::int64_t FIRST_REWARD_ID = 6'000'000'001;

struct Offer {
    /// An opened box is left with the id 0.
    List<WonItem, 0> boxes;
    // Counts the free box too, so it both decides whether the next box must be paid for and feeds
    // its price.
    int opened = 0;
};

struct Offers {
    std::map<std::int64_t, Offer> byId;
};

bool openBox(Session& session, std::int64_t rewardId, int box, bool paying) {
    auto& offers = session.state<Offers>().byId;
    const auto found = offers.find(rewardId);
    if (found == offers.end()) return false;
    Offer& offer = found->second;
    WonItem* item = offer.boxes.find(box);
    // With none opened only an unpaid request passes; from one opened on, only a paid one does.
    if (!item || item->id == 0 || paying != (offer.opened > 0)) return false;
    const double price = paying ? calcForceOpenCost(offer.opened, g_goldconfig.at(FORCE_OPEN_BOX_PRICE)) : 0;
    // Payment comes after the other checks, so a request they refuse costs no gold.
    if (!session.state<RoleRecord>().payGold(price)) return false;

    giveItem(session, std::exchange(item->id, 0), item->count, item->quality);
    ++offer.opened;
    return true;
}

// A refused pick is dropped without an answer, while a refused purchase is told.
void pickFreeBox(Session& session, const Packet_C2S_RevPassGateRewardNtf& request) {
    openBox(session, request.id, request.box_id, false);
}

void buyBox(Session& session, const Packet_C2S_ForceApplyReward& request) {
    const bool opened = openBox(session, request.id, request.box_id, true);
    session.send(Packet_S2C_ForceApplyRewardResult{opened ? ForceApplyResult::Opened : ForceApplyResult::Refused});
}

const Feature rewardBoxes([](Sandbox& sandbox) {
    sandbox.on(pickFreeBox);
    sandbox.on(buyBox);
    // Leaving keeps the offer, so its unopened boxes can still be bought by id.
    sandbox.on([](Session&, const Packet_C2S_LeaveRewardGUINtf&) {});
});

}  // namespace

PassGateReward offerBoxes(Role& role, PassGateReward reward) {
    auto& offers = role.state<Offers>().byId;
    // The size is read before the insertion below: the role's first offer gets 6000000001, the
    // second 6000000002. Erasing offers would make ids repeat.
    reward.id = FIRST_REWARD_ID + std::ssize(offers);
    offers[reward.id].boxes = reward.boxes();
    return reward;
}

}  // namespace ink::sandbox
