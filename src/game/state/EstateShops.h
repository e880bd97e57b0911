#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/formulas/estateShops.h"
#include "game/protocol/ItemRecords.h"
#include "game/protocol/protocol_s2c_estate_shops.h"
#include "game/state/Asker.h"
#include "game/state/ConfirmChoice.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// Whether a level gained tells of the goods that it opens.
enum class Telling { Tipped, Quiet };

/// The blacksmith or the foundry: a building that levels up with use, or for gold.
struct EstateShop {
    EstateBuilding building;
    const char* nameKey;
    const char* descriptionKey;
    int topLevel;
    const EstateShopLevels& levels;
    EstateShopProgress& progress;
    ConfirmChoice& paidLevelUp;

    bool isAtTop() const { return progress.level >= topLevel; }
    int neededExp() const;
    /// The gold for the rest of the present level.
    double levelUpPrice() const;

    void gainExp(int gained, Telling telling = Telling::Tipped) const;
    void gainLevel(Telling telling = Telling::Tipped) const;
};

EstateShop workshopShop();
EstateShop blacksmithShop();
EstateShop foundryShop();

/// The blacksmith's level has just landed on one that opens a produce level.
inline Signal<> produceLevelOpened;

/// A build that waits for its answer, and the opening of the blacksmith's page that sent it.
struct BuildOrder {
    int recipe{};
    int visit{};
    /// That page, while it stays open.
    Asker asker;
};
/// The server answers a refused build too, so each answer takes the oldest build sent; an answer to none books nothing.
inline auto& pendingBuilds = roleStore<PendingRequestQueue<BuildOrder>>();
/// A level bought for gold.
struct PaidLevelUp {
    EstateBuilding building{};
};
/// The levels bought for gold that wait for their answers, each by its building. Nothing waits on screen for them, so
/// the player may buy again meanwhile: each answer books the oldest of its building, and an answer to none raises
/// nothing.
inline auto& pendingLevelUps = roleStore<PendingRequestQueue<PaidLevelUp>>();
/// The openings of the blacksmith's page since the login; each opening shows only what it built itself.
inline auto& blacksmithVisits = roleStore<int>();

/// The item that the blacksmith built last, and its model; raised when one is built.
struct BuiltItem {
    std::int64_t id{};
    int model{};
    /// The builds made since the login, this one included.
    int serial{};
    /// The opening of the page that asked for it.
    int visit{};
};
inline auto& lastBuiltItem = roleStore<std::optional<BuiltItem>>();
inline Signal<> itemBuilt;

/// The workshop's level has just landed on one that opens a grade of goods.
inline Signal<> workshopGradeOpened;

inline constexpr int FIRST_PRODUCE_LEVEL = 20;
std::vector<int> openProduceLevels();
/// The grades of the workshop's goods that its level has opened, in rising order.
std::vector<int> openWorkshopGrades();

/// The stack that a build would take from: the first that is permanent and, if it is equipment, plain. Or null.
const ItemInstance* findBuildGood(int modelId);

}  // namespace ink
