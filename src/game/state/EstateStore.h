#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/formulas/Formatting.h"
#include "game/formulas/estateShops.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_s2c_estate.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/state/Asker.h"
#include "game/state/PendingRequest.h"
#include "game/state/PendingRequestQueue.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The player's own estate, as its record brought it and the replies since have changed it.
struct OwnEstate {
    /// Nothing until the estate's record has arrived.
    std::optional<int> hallLvl;
    int servantLvl{};
    EstateShopProgress blacksmithShop{.level = 1}, foundryShop{.level = 1}, workshop{.level = 1};
    std::string estateName;
    /// Thefts made today, and the cooldown before the next.
    int filch_times{};
    Countdown filchCooldown;
    /// What follows driving a booth out of the estate.
    Countdown forceRemoveCooldown;
    /// The player's booths in other estates, and those of others in this one.
    std::vector<EstateBoothInfo> ownnerBooths, targetBooths;
    int massageTimes{}, danceTimes{}, molestTimes{};

    // Kept as they came; nothing here reads them.
    int raid_times{}, raid_cd_time{}, openStatus{}, boothTimes{}, boothCleanTimes{}, forceRemoveTimes{};
    std::string lastMolestName;
    bool isLastMolestSuc{};

    bool hasArrived() const { return hallLvl.has_value(); }
};

inline auto& EstateInfo = roleStore<OwnEstate>();
/// The own estate's record, or a part of it, has changed.
inline Signal<> estateChanged;

inline auto& SystemNTF = roleStore<VisitorMessage>();
inline Signal<> visitorMessageChanged;

/// An answer to a visitor message, and the screen that gave it.
struct VisitorAnswer {
    Packet_C2S_ProcessVisitorMessage sent;
    Asker asker;
};

/// The answers to visitor messages that wait for the server's word on them, oldest first. The notice stays up until
/// the server's next one, so the player may answer again while one is on its way: each is queued.
inline auto& visitorAnswers = roleStore<PendingRequestQueue<VisitorAnswer>>();

/// Answers that visitor message from that screen: agrees or acknowledges, or refuses.
void answerVisitorMessage(const VisitorMessage& message, bool agreed, Asker asker = {});

/// The room that the estate's scene opens each time it is built, until the player leaves the estate: its kind and
/// its page.
struct EstateRoom {
    int type{};
    int index{};
};

/// Only the estate's exit forgets it: a scene left another way, even by a reconnection that loads the role again, opens
/// the room at the next entry.
inline auto& rememberedEstateRoom = runStore<std::optional<EstateRoom>>();

/// Whether the estate's information panel is unfolded, from one estate scene to the next. It starts unfolded; only
/// the panel's own plus and minus buttons change it.
inline auto& estatePanelUnfolded = runStore<bool>(true);

/// Another player's estate, while a visit shows it.
struct VisitedEstate {
    Packet_S2C_VisitResult record;
    /// What can be stolen there; nothing until it has arrived.
    std::optional<Packet_S2C_VisitWorkshopFinishedResult> workshop;

    std::int64_t owner() const { return record.charac_id; }
};

/// Visits, and what they ask for.
struct EstateVisits {
    /// The estate visited last. The scene shows it until the player goes home.
    std::optional<VisitedEstate> visited;
    /// A visit: whose estate, and the screen that asked for it, over which alone a refusal that comes once the wait
    /// gave up stays quiet.
    struct Visit {
        std::int64_t owner{};
        Asker asker;
    };
    /// A visit asked for again after the last one's time-out is answered after it, and each answer shows the estate
    /// that it brings; each granted visit asks for that estate's workshop, in the same order.
    PendingRequestQueue<Visit> visit;
    PendingRequestQueue<std::int64_t> workshop;
    /// A theft: whose workshop, and the visit's ground that asked, where alone its fight with the guard plays.
    struct Theft {
        std::int64_t owner{};
        Asker ground;
    };
    /// A theft sent again after its time-out is answered too, with its own counts.
    PendingRequestQueue<Theft> filch;
    /// The fight with the guard that the last theft came to.
    std::optional<ReportID> guardFight;
};

inline auto& estateVisits = roleStore<EstateVisits>();
/// A visit has been granted: its estate is to be shown.
inline Signal<> estateVisited;
/// The visited estate's booths or workshop have changed.
inline Signal<> visitedEstateChanged;
/// A theft came to a fight with the guard, in `guardFight`: it is played on the visit's ground that asked.
inline Signal<const Asker&> estateGuardFought;

/// Asks to visit that player's estate from that screen, unless a visit is being asked for.
bool visitEstate(std::int64_t owner, Asker asker = {});

/// The booths of the estate that the scene shows: the own or the visited one.
inline Signal<> estateBoothsChanged;
/// A booth that was asked from that window stands.
inline Signal<const Asker&> estateBoothSetUp;
/// A booth has been cleaned of its litter, as asked from that estate's ground: the owner of the estate that it stands
/// in, and the booth. Only the ground that asked sweeps it away; one shown since draws the booths as they now stand.
inline Signal<const Asker&, std::int64_t, std::int8_t> estateBoothSwept;

/// A booth asked for, and the window that asked, which alone closes once the booth stands.
struct BoothSetUp {
    Packet_c2s_EstateBoothCreate sent;
    Asker asker;
};

/// A litter asked to be cleaned, and the estate's ground that showed it.
struct BoothCleaning {
    Packet_c2s_EstateBoothClean sent;
    Asker asker;
};

/// A booth asked to be taken back, or driven out, and the estate's ground that showed it, which alone stays quiet of
/// an answer that comes once the wait gave up.
template <typename Sent>
struct BoothAsked {
    Sent sent;
    Asker asker;
};

/// The booth requests that wait for their replies, which book them by what was sent. One sent again after the busy
/// indicator's time-out is answered too: each answer books the money, the rewards or the gold of its own request.
struct BoothRequests {
    PendingRequestQueue<BoothSetUp> create;
    PendingRequestQueue<BoothAsked<Packet_c2s_EstateBoothRemove>> remove;
    PendingRequestQueue<BoothCleaning> clean;
    PendingRequestQueue<BoothAsked<Packet_c2s_EstateBoothForceRemove>> force;
    /// The cooldown bought off, and the ground that asked.
    PendingRequestQueue<Asker> forceCooldown;
};

inline auto& boothRequests = roleStore<BoothRequests>();

/// The management record; nothing until it has arrived since the management window opened.
inline auto& estateManage = roleStore<std::optional<Packet_s2c_EstateManageInfo>>();
/// The management record has changed: `arrived` when a new one has come, not when a draw or an odd job changed it.
inline Signal<bool> estateManageChanged;

/// The management requests that wait for their replies: a reply that nothing asked for pays no money or reward and
/// changes no record. One that comes after the window has closed still books what its request did on the server.
struct ManageRequests {
    PendingRequestQueue<bool> record;
    /// A draw, and the window that asked for it.
    PendingRequestQueue<Asker> draw;
    /// An odd job, and the window that asked for it.
    PendingRequestQueue<Asker> chores;
};

inline auto& manageRequests = roleStore<ManageRequests>();

enum class EstateList { Friends = 1, Gang = 2, Enemies = 3 };
inline constexpr std::array ESTATE_LISTS{EstateList::Friends, EstateList::Gang, EstateList::Enemies};
inline constexpr std::int16_t ESTATE_MEMBER_PAGE_SIZE = 6;

/// One of the lists of players whose estates can be visited: the pages that have arrived, joined.
struct EstateMemberList {
    std::optional<EstateMemberPage> held;
    /// One page at a time: a page asked for again before it has arrived would be joined twice. A page asked for again
    /// after its time-out is the same page, and its second answer is left as one already joined, so one wait is enough.
    PendingRequest<std::int16_t> asked;
};

inline auto& estateMembers = roleStore<std::array<EstateMemberList, ESTATE_LISTS.size()>>();
inline Signal<EstateList> estateMembersChanged;
/// The booth badge of the player whose estate it is has come or gone: the lists are the same otherwise.
inline Signal<std::int64_t, bool> estateMemberBoothMarked;

EstateMemberList& membersOf(EstateList list);
/// Asks for that page of the list, unless a page of it is on its way. True when it was asked for. `patience` is how
/// long the page is waited for: once it is over, the page may be asked for again.
bool askEstateMembers(EstateList list, std::int16_t page, double patience = REPLY_TIMEOUT);
/// Drops the pages of all three lists, and the pages asked for, as the lists close.
void forgetEstateMembers();
/// Shows or hides the booth badge of the player whose estate it is, in every list.
void markBoothAt(std::int64_t estateOwner, BoothStatus status);

}  // namespace ink
