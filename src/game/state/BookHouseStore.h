#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/formulas/bookHouse.h"
#include "game/protocol/protocol_c2s_bookshouse.h"
#include "game/protocol/protocol_s2c_bookshouse.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// What the player holds in the book house, from the state sent after login and the changes the client makes since.
struct BookHouseInfo {
    /// By resource kind, 1 to 8. Not whole: a dive's gains are multiplied by its lot before the server's totals come.
    std::map<int, double> kReses;
    /// Free dives left; one is used before a key.
    int iFreeKeys{};
    /// The house of the last dive, 0 for none, with what that dive gathered.
    int iLastHouseId{};
    std::vector<BHResInfo> kGotResesInfo;
    std::vector<BHItemInfo> kItemsInfo;
    /// The houses cleared: only these may be hung up.
    std::vector<int> kRoomId;

    /// 0 for a kind not known yet.
    double resource(int kind) const;
    bool hasCleared(int house) const;
    void markCleared(int house);
    /// Totals as the server sends them. Kinds outside 1 to 8 are dropped, and a kind left unnamed is 0.
    void setReses(const std::vector<BHResInfo>& totals);
    /// Gains, `times` each. Kinds outside 1 to 8 are dropped.
    void addReses(const std::vector<BHResInfo>& gains, double times = 1);
    /// A dive's entry: a free dive if one is left, otherwise the key item.
    void useDive(std::optional<std::int64_t> keyItemId);
};

inline auto& g_pBookshouseInfo = roleStore<BookHouseInfo>();

/// A dive from the allowed entry to the settling of its gains.
struct BookHouseDive {
    int house{};
    /// Nothing until the enter reply lets the hero in: before that, or after a refusal, there is no hero to move.
    std::optional<Packet_s2c_BooksHouse_Enter> entered;
    /// The guardians still standing, by area id: one beaten, or listed without life, is none.
    std::map<int, BookHouseAreaUnit> areas;
    int lifeRate{};
    /// What the fights won gathered, by kind.
    std::vector<BHResInfo> gains;
    std::vector<BHItemInfo> items;
    /// The lot's multiplier, once drawn.
    std::optional<double> multiplier;
    /// The dive ends once: by its time, or by its last guardian.
    bool over = false;

    bool hasHero() const { return entered.has_value() && !over; }
    bool allBeaten() const;
};

inline auto& bookHouseDive = roleStore<std::optional<BookHouseDive>>();

/// A hang-up started from the panel, with its runs as the server reports them.
struct BookHouseHangup {
    Packet_c2s_BooksHouse_HangupStart order;
    std::vector<BHHangupInfo> runs;
    /// The last run has been reported: what it gathered waits to be collected.
    bool finished = false;
};

inline auto& bookHouseHangup = roleStore<std::optional<BookHouseHangup>>();

/// What the book-house screens share while the game runs: the house chosen, and the hang-up settings.
struct BookHouseChoices {
    /// The house chosen in the lobby.
    int l_iFloorId = 1;
    /// The settings saved on the server, with a lot and the special rule on where their types are set; nothing until
    /// they have been asked for.
    std::optional<HangupSettings> l_kHangupConfig;
};

inline auto& bookHouseChoices = runStore<BookHouseChoices>();

/// A house's entry checked, and the lobby that asked: the dive opens over that lobby only, while the player still waits
/// there for the answer.
struct BookHouseEntryCheck {
    std::int32_t house{};
    WaitingAsker asker;
};

/// A book asked for in exchange, and the exchange window that asked: the book flies off that window only.
struct BookExchangeAsked {
    std::int32_t book{};
    Asker asker;
};

/// A hang-up's start, and the panel that sent it: a refusal is told on that panel only.
struct HangupStartAsked {
    Packet_c2s_BooksHouse_HangupStart order;
    Asker asker;
};

/// The requests that wait for their replies, by what they asked for.
struct BookHouseRequests {
    /// A check sent again after its time-out is answered too, and each one let in takes a dive.
    PendingRequestQueue<BookHouseEntryCheck> entryCheck;
    /// The house whose door was passed. The server answers each entry, a refusal too: the answer to a dive's entry that
    /// came after its time-out is its own, and the next dive's entry is answered after it.
    PendingRequestQueue<int> entering;
    /// The area attacked. A fight sent after the last one's time-out is fought as well: each answer is its own fight.
    PendingRequestQueue<int> fight;
    /// The book asked for, and the window that asked. One sent again after its time-out is answered as well, each
    /// answer for its own book.
    PendingRequestQueue<BookExchangeAsked> exchange;
    /// The lot drawn; one drawn after the last one's time-out is charged by its own answer, at its own price.
    PendingRequestQueue<BookHouseLotKind> lot;
    /// The totals and the hang-up's lots are booked whether asked for or not: their waits only keep one in flight.
    PendingRequest<bool> totals;
    /// A start, a stop or a claim of the hang-up sent again after its time-out is answered after it: a refused first
    /// does not take the place of a second that was granted.
    PendingRequestQueue<HangupStartAsked> hangupStart;
    PendingRequestQueue<bool> hangupStop, hangupReward;
    /// Booked whether asked for or not, as the totals are.
    PendingRequest<bool> hangupConfig;
};

inline auto& bookHouseRequests = roleStore<BookHouseRequests>();

/// Resources, free dives or cleared houses changed.
inline Signal<> bookHouseChanged;
/// The answer to an entry check: whether that house lets the player in.
inline Signal<const BookHouseEntryCheck&, bool> bookHouseEntryChecked;
/// The dive was entered, refused, or a fight changed it.
inline Signal<> bookHouseDiveChanged;
/// A fight was fought; the report follows in it.
inline Signal<const DiveFight&> bookHouseFought;
/// The dive is over, once.
inline Signal<> bookHouseDiveOver;
/// The lot's answer: the multiplier, or nothing for a refusal, with the outcome to show.
inline Signal<std::optional<double>, int> bookHouseLotDrawn;
/// A book was exchanged.
inline Signal<const BookExchangeAsked&> bookHouseBookExchanged;
/// The hang-up started, ran, stopped or was collected.
inline Signal<> bookHouseHangupChanged;
/// What the hang-up's requests were answered: its start, its stop and the collection of what it gathered.
enum class HangupAnswer { Started, Stopped, Collected };
inline Signal<HangupAnswer, bool> bookHouseHangupAnswered;
/// One run of the hang-up has finished; true for its last.
inline Signal<const BHHangupInfo&, bool> bookHouseHangupRan;

/// Whether one of the recruited heroes could learn a book. Of several that cannot, the last one examined decides.
enum class BookLearning { Learnable = 0, LevelTooLow = 1, WrongSect = 2 };
BookLearning isExchange(int bookItemId);

/// Ends the dive once, and tells the server. False when it was over already or there is none.
bool finishDive();
/// Adds the dive's gains, times the lot's multiplier or once without one, asks the server's totals and forgets the
/// dive with its fights and lots still unanswered.
void settleDive();

}  // namespace ink
