#include "game/state/BookHouseStore.h"

#include <algorithm>

#include "game/formulas/PartyTypes.h"
#include "game/protocol/Dispatch.h"
#include "game/state/HeroStore.h"
#include "game/state/ItemStore.h"
#include "game/tables/xml_bookshouse.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"

namespace ink {
namespace {

bool isKind(int kind) {
    return kind >= 1 && kind <= static_cast<int>(BOOKSHOUSE_RES_MAX_COUNT);
}

}  // namespace

double BookHouseInfo::resource(int kind) const {
    const auto found = kReses.find(kind);
    return found == kReses.end() ? 0 : found->second;
}

bool BookHouseInfo::hasCleared(int house) const {
    return std::ranges::find(kRoomId, house) != kRoomId.end();
}

void BookHouseInfo::markCleared(int house) {
    if (!hasCleared(house)) kRoomId.push_back(house);
}

void BookHouseInfo::setReses(const std::vector<BHResInfo>& totals) {
    kReses.clear();
    for (int kind = 1; kind <= static_cast<int>(BOOKSHOUSE_RES_MAX_COUNT); ++kind) kReses[kind] = 0;
    for (const BHResInfo& entry : totals) {
        if (isKind(entry.id)) kReses[entry.id] = entry.count;
    }
}

void BookHouseInfo::addReses(const std::vector<BHResInfo>& gains, double times) {
    for (const BHResInfo& entry : gains) {
        if (isKind(entry.id)) kReses[entry.id] += entry.count * times;
    }
}

void BookHouseInfo::useDive(std::optional<std::int64_t> keyItemId) {
    // A count of free dives below 0 is none: the lobby shows none and lets the player in on a key alone, so the dive
    // that the server let in took that key, the one that its answer names.
    if (iFreeKeys > 0) {
        --iFreeKeys;
    } else if (keyItemId) {
        setCurrentItemCount(*keyItemId, -1);
    } else {
        setCurrentItemCountByModelId(g_bookshouse->keyModelID, -1);
    }
}

bool BookHouseDive::allBeaten() const {
    return entered.has_value() && areas.empty();
}

BookLearning isExchange(int bookItemId) {
    const ItemConfig* book = g_items.find(bookItemId);
    if (!book) return BookLearning::Learnable;
    const int restrict = book->partyrestrict.value_or(EVERY_PARTY);
    BookLearning answer = BookLearning::Learnable;
    for (const auto& hero : allHeros) {
        if (!hero.recruited) continue;
        if (book->useLevel > hero.level) {
            answer = BookLearning::LevelTooLow;
            continue;
        }
        const HeroConfig* config = g_heroes.find(hero.id);
        const int party = config ? config->party : 0;
        if (restrict == party || restrict == EVERY_PARTY) return BookLearning::Learnable;
        const std::vector<int> bits = getPartyrestrictArray(restrict);
        const std::vector<int> own = getPartyrestrictArray(party);
        if (std::ranges::any_of(own, [&](int bit) { return std::ranges::find(bits, bit) != bits.end(); })) {
            return BookLearning::Learnable;
        }
        answer = BookLearning::WrongSect;
    }
    return answer;
}

bool finishDive() {
    if (!bookHouseDive || bookHouseDive->over) return false;
    bookHouseDive->over = true;
    send(Packet_c2s_BooksHouse_Exit_House{});
    bookHouseDiveOver.emit();
    return true;
}

void settleDive() {
    if (!bookHouseDive) return;
    const double times = bookHouseDive->multiplier.value_or(1);
    g_pBookshouseInfo.addReses(bookHouseDive->gains, times);
    bookHouseDive.reset();
    // The fights and lots still unanswered were the dive's: an answer that comes now is dropped, and one that never
    // comes is not taken for the next dive's, whose lot would be charged at its price.
    bookHouseRequests.fight = {};
    bookHouseRequests.lot = {};
    if (bookHouseRequests.totals.begin(true)) send(Packet_c2s_BooksHouse_Got_Res{});
    bookHouseChanged.emit();
}

}  // namespace ink
