/*
 * Maps titles, hero culture, fashions, god weapons, discounts, drops, championship notices and
 * announcements between message bytes and records. Each packet pairs its `MESSAGE` number with a
 * `fields` that hands the members to the wire in their order, often by way of a nested record.
 * Values that are not kept are skipped by their exact size, because the fields behind them would
 * otherwise be read from the wrong place. The announcements alone are joined from chunks before
 * they are read.
 */
#pragma once

#include "game/protocol/Chunks.h"
#include "game/protocol/CultivationRecords.h"
#include "game/protocol/ItemRecords.h"

/// The replies to the small queries at the start of play, and the broadcasts that share their numbers.
namespace ink {

inline constexpr MessageType S2C_DISCOUNT_EVENT = 6362;
inline constexpr MessageType S2C_CHAMPION_ELEMINATION_START_NTF = S2C_CHAMPION_SEGMENT + 13;
inline constexpr MessageType S2C_CHAMPION_IS_START_SERVER = S2C_CHAMPION_SEGMENT + 19;
inline constexpr MessageType S2C_CHAMPION_BUY_NTF = S2C_CHAMPION_SEGMENT + 20;
inline constexpr MessageType S2C_ANNOUNCEMENTS = 8713;
inline constexpr MessageType S2C_HERO_CULTURE = 8812;
inline constexpr MessageType S2C_TITLES = 8912;
inline constexpr MessageType S2C_TITLES_CHANGED = 8915;
inline constexpr MessageType S2C_DROP_ACTIVITY = 9012;
inline constexpr MessageType S2C_FASHIONS = 9412;
inline constexpr MessageType S2C_FASHIONS_CHANGED = 9416;
inline constexpr MessageType S2C_GOD_WEAPONS = 9512;
inline constexpr MessageType S2C_GOD_WEAPON_BROADCAST = 9519;

// The count of discounts travels in a signed byte, so this must not go above 127.
inline constexpr int MAX_DISCOUNT_COUNT = 10;

struct Packet_S2C_Titles {
    static constexpr MessageType MESSAGE = S2C_TITLES;
    std::vector<RoleTitle> titles;

    void fields(Wire& wire) {
        // The byte stands before the list's count and has to be passed over first. It is not
        // stored, so a user of this record sees only the titles.
        wire.skip(sizeof(std::int8_t));  // result
        wire.list<std::int32_t>(titles);
    }
};

struct Packet_S2C_TitlesChanged {
    static constexpr MessageType MESSAGE = S2C_TITLES_CHANGED;
    std::vector<RoleTitle> titles;

    // No result byte comes first, unlike in `Packet_S2C_Titles`, so the two cannot share one
    // `fields` although their members are the same.
    void fields(Wire& wire) { wire.list<std::int32_t>(titles); }
};

struct Packet_S2C_HeroCulture {
    static constexpr MessageType MESSAGE = S2C_HERO_CULTURE;
    std::vector<HeroCultureSlot> slots;

    void fields(Wire& wire) {
        wire.skip(sizeof(std::int8_t));  // result
        // The number of slots is fixed by `CULTURE_COUNT` and not read from the message, which is
        // why this uses `rows` and not `list`.
        wire.rows(slots, CULTURE_COUNT);
    }
};

struct Packet_S2C_Fashions {
    static constexpr MessageType MESSAGE = S2C_FASHIONS;
    std::vector<FashionState> fashions;

    void fields(Wire& wire) {
        wire.skip(sizeof(std::int8_t));  // result
        wire.list<std::int32_t>(fashions);
    }
};

struct Packet_S2C_FashionsChanged {
    static constexpr MessageType MESSAGE = S2C_FASHIONS_CHANGED;
    std::vector<FashionState> fashions;

    // Starts directly with the count, without the result byte that `Packet_S2C_Fashions` skips.
    void fields(Wire& wire) { wire.list<std::int32_t>(fashions); }
};

struct Packet_S2C_GodWeapons {
    static constexpr MessageType MESSAGE = S2C_GOD_WEAPONS;
    GodWeaponState state;

    void fields(Wire& wire) { wire(state); }
};

struct Packet_S2C_GodWeaponBroadcast {
    static constexpr MessageType MESSAGE = S2C_GOD_WEAPON_BROADCAST;
    std::string name;
    std::int16_t if_lvl{};
    std::int32_t innerForceRound{}, weapon_id{};

    void fields(Wire& wire) {
        wire.text(name);
        wire(if_lvl, innerForceRound, weapon_id);
    }
};

// Starts at 1, so a `Discount` that has not been filled holds 0, which is none of these types.
enum class DiscountType : std::int8_t { FishingBait = 1, EstateWing = 2, EstateHallDraw = 3 };

struct Discount {
    DiscountType type{};
    /// The percentage of the usual price that is charged.
    std::int8_t gold_discount{};

    void fields(Wire& wire) { wire(type, gold_discount); }
};

struct DiscountEvent {
    /// They travel only with at least one discount.
    std::int32_t start_time{}, end_time{};
    std::vector<Discount> discounts;

    void fields(Wire& wire) {
        constexpr auto most = static_cast<std::size_t>(MAX_DISCOUNT_COUNT);
        // Done only for writing, and before the count is taken, so that the count and the rows
        // agree: 12 discounts are cut to 10 and announced as 10. The cut is made in the record
        // itself, so the caller's surplus is gone afterwards.
        if (!wire.reading() && discounts.size() > most) discounts.resize(most);
        // When reading, this is the number announced, which may exceed the most: of 12 announced,
        // the `std::min` below takes 10.
        const std::size_t count = wire.count<std::int8_t>(discounts);
        // Without discounts the message ends at its count, and reading on would run past it. The
        // times then keep the values they had, 0 in a fresh record.
        if (count == 0) return;
        wire.skip(sizeof(std::int32_t));  // sys_time
        wire(start_time, end_time);
        // The discounts end the message: of more than the most, the first are kept.
        wire.rows(discounts, std::min(count, most));
    }
};

struct Packet_S2C_DiscountEvent {
    static constexpr MessageType MESSAGE = S2C_DISCOUNT_EVENT;
    DiscountEvent event;

    void fields(Wire& wire) { wire(event); }
};

struct DroppedItem {
    std::int32_t id{}, quality{}, count{};

    void fields(Wire& wire) { wire(id, quality, count); }
};

struct DropActivityInfo {
    // Unsigned, whereas the times of `DiscountEvent` are signed; take care when comparing the two.
    std::uint32_t start_time{}, end_time{};
    std::vector<DroppedItem> items;
    /// The kinds of scene where they drop.
    std::vector<std::int32_t> scenes;

    void fields(Wire& wire) {
        wire(start_time, end_time);
        // Each list brings its own two-byte count, so the items must be gone through completely
        // before the count of the scenes can be read.
        wire.list<std::int16_t>(items);
        wire.list<std::int16_t>(scenes);
    }
};

struct Packet_S2C_DropActivity {
    static constexpr MessageType MESSAGE = S2C_DROP_ACTIVITY;
    DropActivityInfo activity;

    void fields(Wire& wire) { wire(activity); }
};

enum class ChampionshipStatus : std::int8_t { NotStarted = 0, Started = 1 };

struct Packet_S2C_ChampionIsStartServer {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_IS_START_SERVER;
    // Despite its name this holds the status, so 0 means not started rather than success.
    ChampionshipStatus result{};

    void fields(Wire& wire) { wire(result); }
};

struct Packet_S2C_ChampionNotice {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_ELEMINATION_START_NTF;
    std::uint8_t matchID{}, msgID{};

    void fields(Wire& wire) { wire(matchID, msgID); }
};

struct Packet_S2C_ChampionRechargeBroadcast {
    static constexpr MessageType MESSAGE = S2C_CHAMPION_BUY_NTF;
    std::int32_t itemID{};
    std::string name;
    std::int16_t innerForceLevel{};
    std::int8_t quality{};
    AttrList attrs;

    void fields(Wire& wire) {
        wire(itemID);
        // Eight bytes between the item and the name; they must be skipped at full width, or the
        // name would be read from inside the id.
        wire.skip(sizeof(std::int64_t));  // the player's id
        wire.text(name);
        wire(innerForceLevel);
        // The round takes one byte here, while `Packet_S2C_GodWeaponBroadcast` carries and keeps
        // one of four bytes.
        wire.skip(sizeof(std::int8_t));  // the inner-force round
        wire(quality);
        // At most `EQUIP_MAX_ATTR_COUNT` attributes are kept. The list has to stay the last field,
        // as `lastList` is meant for the end of a message.
        wire.lastList<std::int16_t>(attrs, EQUIP_MAX_ATTR_COUNT);
    }
};

struct Packet_S2C_Announcements {
    static constexpr MessageType MESSAGE = S2C_ANNOUNCEMENTS;
    // The text may be split between chunks at any point, so a single chunk need not be valid JSON;
    // only the joined text is.
    static constexpr Chunking CHUNKING = Chunking::Joined;
    std::string json;

    // Takes all that remains, with no length in front, so no field can follow it.
    void fields(Wire& wire) { wire.restText(json); }
};

}  // namespace ink
