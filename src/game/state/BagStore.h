#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "game/protocol/protocol_c2s_item.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "game/tables/xml_items.h"
#include "platform/base/Signal.h"

namespace ink {

/// The item of the bag that pays for one more cell.
inline constexpr int BAG_CELL_ITEM = 401030;

struct CellPurchase {
    bool isCostBagItem{};
    double costMoney{};
};

/// A use as it was sent.
struct ItemUse {
    std::int64_t itemId{};
    int modelId{};
    int count = 1;
    /// The hero that was selected.
    int heroId{};
    /// Whether the reply tells of the gain in a tip; a screen that shows the new count itself leaves it out.
    bool tipsGain = true;
    /// The bag that the use was asked from (the hero window for an invitation, the hero page for a pill), for an
    /// answer that opens screens or tells of a gain there: it does so only while that one is still open. An answer
    /// that comes once the player gave up waiting tells nothing over it while it stays open.
    Asker asker;

    const ItemConfig& model() const { return g_items.at(modelId); }
};

/// A quick swap as it was sent, and the hero page that asked for it: only that page tells of the answer.
struct HeroSwap {
    Packet_c2s_SwapHeroItem request;
    Asker asker;
};

/// A sale as it was sent, and the bag that asked for it: once the wait gave up, only a bag closed since is told of it.
struct Sale {
    Packet_C2S_SellEquip request;
    Asker asker;
};

/// A claim out of the temporary package as it was sent, and the bag that asked for it, told as a sale is.
struct PackageClaim {
    std::int64_t itemId{};
    Asker asker;
};

/// An item put on as it was sent, and the hero page that asked for it: only that page tells of the change, while it
/// still shows that hero.
struct Wearing {
    Packet_C2S_EquipHeroNtf request;
    Asker asker;
};

/// An item taken off as it was sent, and the hero page that asked for it: the loss is told wherever the player has gone
/// since, but not over that page once its wait gave up there.
struct TakingOff {
    Packet_C2S_TakeOffHeroNtf request;
    Asker asker;
};

/// The bag's requests that wait for their replies, one of each kind at a time. One sent again after the last one's
/// time-out waits beside it: the server answers both, in order, and each answer books what its own request sent.
struct BagRequests {
    PendingRequestQueue<CellPurchase> purchase;
    /// The sale's answer names the item, the count and the gains itself, and is booked whether it was asked for or
    /// not: the wait only keeps one sale in flight, and tells whether its answer is told.
    PendingRequest<Sale> sale;
    PendingRequestQueue<Wearing> wearing;
    PendingRequestQueue<TakingOff> takingOff;
    PendingRequestQueue<HeroSwap> swap;
    /// The items asked out of the temporary package.
    PendingRequestQueue<PackageClaim> pickUp;

    /// Remembers a use of that kind. False, and nothing must be sent, while an earlier one of its kind waits.
    [[nodiscard]] bool beginUse(ItemType kind, ItemUse sent, double timeout = REPLY_TIMEOUT) {
        return kind == ItemType::SkillBook ? study.begin(std::move(sent), timeout)
                                           : uses[answeredAs(kind)].begin(std::move(sent), timeout);
    }

    /// Whether the last use of that kind sent still waits for its answer.
    bool waitsForUse(ItemType kind) const {
        if (kind == ItemType::SkillBook) return study.isWaiting();
        const auto waiting = uses.find(answeredAs(kind));
        return waiting != uses.end() && waiting->second.isWaiting();
    }

    /// The use of that kind that a reply answers, once.
    std::optional<ItemUse> takeUse(ItemType kind) {
        return kind == ItemType::SkillBook ? study.take() : uses[answeredAs(kind)].take();
    }

private:
    // Both kinds of boxes are answered by the same reply.
    static ItemType answeredAs(ItemType kind) { return kind == ItemType::FixedBox ? ItemType::RandomBox : kind; }

    /// A use sent again after the last one's time-out is answered too: each answer books the item and the count of
    /// its own use.
    std::map<ItemType, PendingRequestQueue<ItemUse>> uses;
    /// A single request, not a queue: the answer to a study has no refusal, so a study that the server refuses is
    /// left unanswered, and in a queue it would take the answer to the next one.
    PendingRequest<ItemUse> study;
};

inline auto& bagRequests = roleStore<BagRequests>();

/// Two heroes have changed what they wear at the request of that page; an answer that no request waits for is not
/// told.
inline Signal<const Asker&> heroItemsSwapped;
/// A hero has put an item on, as it was asked; `isTold` when the player still waited for this answer, and no wearing
/// sent since waits for its own.
inline Signal<const Wearing&, bool> heroEquipped;
/// A skill book used from the bag has taught its skill.
inline Signal<> skillBookStudied;
/// An item used from the bag has given a hero experience.
inline Signal<> experienceItemUsed;

}  // namespace ink
