#pragma once

#include "game/protocol/MaskedFields.h"
#include "game/protocol/protocol_base.h"

namespace ink {

/// What a map tells of one player. Only the groups that changed are present.
struct BroadcastPlayerInfo {
    struct InnerForce {
        std::int16_t innerForceLvl{};
        std::int8_t innerForceRound{};

        void fields(Wire& wire) { wire(innerForceLvl, innerForceRound); }
    };

    struct Pet {
        std::int32_t pet_suit_id{}, pet_id{};
        std::int16_t pet_lvl{};

        void fields(Wire& wire) { wire(pet_suit_id, pet_id, pet_lvl); }
    };

    struct Place {
        std::int16_t x{}, y{};

        void fields(Wire& wire) { wire(x, y); }
    };

    struct Health {
        std::int8_t hp{}, dead{};

        void fields(Wire& wire) { wire(hp, dead); }
    };

    struct Cooldowns {
        std::uint8_t revive_cd{}, atk_cd{}, recover_cd{};

        void fields(Wire& wire) { wire(revive_cd, atk_cd, recover_cd); }
    };

    struct Gang {
        std::int32_t gang_id{};
        std::string totems;

        void fields(Wire& wire) {
            wire(gang_id);
            wire.text<std::int8_t>(totems);
        }
    };

    struct Title {
        std::int16_t title_id{}, type_id{};

        void fields(Wire& wire) { wire(title_id, type_id); }
    };

    std::int64_t charac_id{};
    std::optional<std::string> serverName;
    std::optional<std::int32_t> hero_id;
    std::optional<InnerForce> innerForce;
    std::optional<std::string> name;
    std::optional<std::int8_t> league_id;
    std::optional<Pet> pet;
    std::optional<Place> src, dst;
    std::optional<std::int32_t> evil_val;
    std::optional<std::int16_t> suit_effect;
    std::optional<std::int32_t> potential;
    std::optional<Health> health;
    std::optional<Cooldowns> cooldowns;
    std::optional<Gang> gang;
    std::optional<CountedList<std::int8_t, Title>> titles;
    std::optional<std::int8_t> fashion_id;

    void fields(Wire& wire) {
        wire(charac_id);
        maskedFields<std::int32_t>(wire, serverName, hero_id, innerForce, name, league_id, pet, src, dst, evil_val,
                                   suit_effect, potential, health, cooldowns, gang, titles, fashion_id);
    }
};

}  // namespace ink
