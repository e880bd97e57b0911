#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "game/protocol/protocol_c2s_fish.h"
#include "game/protocol/protocol_s2c_fish.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The player's pets, as the last pet query answered. Nothing until then, and nothing after a refusal.
inline auto& g_petInfo = roleStore<std::optional<CombatPetInfo>>();

/// The suits that the player owns. Empty until the suit query is answered.
inline auto& g_petSuitInfo = roleStore<PetSuitCollection>();

/// The pet in use, or null when the player has none.
PetInfo* usedPet();
/// How many pets the server counts for the player; 0 without a record.
int petCount();
/// The owned suit's level, or null when the suit is not owned.
const OwnedPetSuit* ownedPetSuit(int suitId);
/// The text of the tip that tells how a suit's purchase ended; empty for a code that has none.
std::string_view suitPurchaseTipKey(BuyPetSuitResult result);

/// The requests of the pet and of fishing that wait for their replies, and what each was sent for.
/// What a request of the pet's named, and the screen that asked, on which alone its answer is told.
template <typename What>
struct PetAsk {
    What what{};
    Asker asker;
};

struct PetRequests {
    /// The fish's item model. A feeding sent again after the last one's time-out is answered after it, and each
    /// answer spends the fish that its own request named.
    PendingRequestQueue<PetAsk<int>> feed;
    PendingRequestQueue<Asker> autoFeed;
    /// A purchase sent again after its time-out is answered after it, each answer with what its own purchase cost.
    PendingRequestQueue<PetAsk<std::vector<BaitPurchase>>> baitPurchase;
    /// Whether the run was to go on until the baits run out. Sent again after a time-out, each start is answered.
    PendingRequestQueue<PetAsk<bool>> fishStart;
    /// A stop or a speed-up sent again after its time-out is answered after it; an answer to none books nothing.
    PendingRequestQueue<Asker> fishStop, speedUp;
    /// The suit's id. A purchase sent after another's time-out is answered after it: each answer books its own suit.
    PendingRequestQueue<PetAsk<int>> suitPurchase;
    /// The rare treasure's item model, which a refusal names. A call sent again after its time-out is answered after
    /// it, each answer naming its own; an answer to none is told nowhere.
    PendingRequestQueue<PetAsk<int>> exchange;
};
inline auto& petRequests = roleStore<PetRequests>();

/// Whether a continuous run of fishing goes on, as the last reply said. It outlives the fishing screen.
inline auto& g_isContinueFishing = roleStore<bool>();

/// What a reply has changed, for the open screens to show.
struct PetChange {
    enum class Kind {
        Queried,
        SuitsQueried,
        Fed,
        AutoFed,
        BaitBought,
        FishingStarted,
        FishCaught,
        FishingStopped,
        SpedUp,
        SuitBought,
        SuitDressed,
        Exchanged,
        OfflineFishing,
    } kind{};
    /// The reply's result code, as sent.
    int result{};
    /// Fed: the pet as it was before the gains, and the gains.
    std::optional<PetInfo> before;
    PetGains gains;
    /// Bait bought: what it cost. Sped up: the gold.
    double money{}, gold{};
    /// A catch: the fish and the bait used, and whether the run goes on. A suit or an item: its id.
    int id{}, bait{};
    bool goesOn{};
    /// Fed, bait bought, a run started, stopped or sped up, a suit bought, a treasure exchanged: the screen that asked.
    /// A screen of that kind opened since redraws what changed, but tells nothing of it.
    Asker asker;
};
inline Signal<const PetChange&> petChanged;

// The requests. Each gives false, sending nothing, while the same request waits for its reply or when there is no pet.

/// One fish of the kind, which the player must hold.
bool feedPetFish(int fishModel, Asker asker = {});
bool autoFeedPet(Asker asker = {});
/// Every entry is sent, also one with a count of 0.
bool buyBaits(const std::vector<BaitPurchase>& baits, Asker asker = {});
bool startFishing(bool continuous, int baitType, Asker asker = {});
bool stopFishing(Asker asker = {});
bool speedUpFishing(Asker asker = {});
bool buyPetSuit(int suitId, Asker asker = {});
/// Dresses the suit, or takes it off with 0. There is no reply: the collection changes at once.
void dressPetSuit(int suitId);
bool exchangeRareTreasure(int itemModel, Asker asker = {});

}  // namespace ink
