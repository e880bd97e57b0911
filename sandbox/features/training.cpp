// The three training slots: books give them experience, and a breakthrough ends each tier of ten levels.
#include "game/formulas/training.h"

#include <algorithm>
#include <numeric>

#include "game/protocol/protocol_c2s_hero.h"
#include "game/protocol/protocol_c2s_start.h"
#include "game/protocol/protocol_c2s_training.h"
#include "game/protocol/protocol_s2c_start.h"
#include "game/protocol/protocol_s2c_training.h"
#include "sandbox/Belongings.h"
#include "sandbox/ItemNotices.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Training.h"

namespace ink::sandbox {
namespace {

/// Every third training strikes twice as hard.
constexpr int TRAININGS_PER_HIT = 3;

// Held per role in the session's state and shared by the handlers below. A slot's experience and
// break level belong to the slot, not to the hero in it, and a hero_id of 0 marks a slot that has
// been freed.
struct TrainingSlots {
    /// The veteran trains two heroes, one of them past his first breakthrough; the third slot is free.
    explicit TrainingSlots(Role& role) {
        slots = {{.pos = 1}, {.pos = 2}, {.pos = 3}};
        if (!role.isVeteran()) return;
        slots[0] = {.pos = 1, .hero_id = 100005, .exp = 150};
        slots[1] = {.pos = 2, .hero_id = 100006, .exp = 300, .break_level = TRAINING_LEVELS_PER_BREAK};
    }

    // Looks a slot up by its position, which counts from 1, not by its index in the vector.
    // Positions come straight from requests, so an unknown one gives null and callers must check.
    // The pointer stays good because nothing here adds or removes slots after construction.
    HeroCultureSlot* find(int pos) {
        const auto slot = std::ranges::find(slots, pos, &HeroCultureSlot::pos);
        return slot == slots.end() ? nullptr : &*slot;
    }

    std::vector<HeroCultureSlot> slots;
    // Counts the trainings of all slots together, across requests, so a training in one slot
    // brings the next double strike nearer for the others too.
    int trainings = 0;
};

/// The experience at which the slot's tier ends and waits for a breakthrough.
int tierEnd(const TrainingPositionConfig& position, const HeroCultureSlot& slot) {
    // Experience adds up from the first level and isn't reset by a breakthrough, so the sum covers
    // the passed tiers as well: break level 0 sums the first 10 levels, break level 10 the first
    // 20. The cap keeps the sum inside a shorter level table.
    const int levels = std::min<int>(slot.break_level + TRAINING_LEVELS_PER_BREAK, position.levels.size());
    return std::accumulate(position.levels.begin(), position.levels.begin() + levels, 0);
}

/// Spends a book for each training up to `times`, stopping where the tier ends, and gives what each gathered;
/// nothing when the slot cannot be trained.
std::vector<TrainingGain> train(Session& session, int pos, int times) {
    auto& state = session.state<TrainingSlots>();
    HeroCultureSlot* slot = state.find(pos);
    const TrainingPositionConfig* position = g_training->positions.find(pos);
    // A slot already at its tier's end is refused here, so the loop below runs at least once and
    // an empty result always means a refusal.
    if (!slot || !position || slot->break_level >= TRAINING_LAST_BREAK_LEVEL || slot->exp >= tierEnd(*position, *slot))
        return {};
    const int book = trainingBookModel(slot->break_level).value_or(0);
    const TrainingItemConfig* item = findTrainingItem(book);
    // The books must cover all the trainings asked for, even when the tier ends sooner and fewer
    // are spent.
    if (!item || item->normalexp <= 0 || session.state<Inventory>().countOf(book) < times) return {};

    const int end = tierEnd(*position, *slot);
    std::vector<TrainingGain> gains;
    while (std::ssize(gains) < times && slot->exp < end) {
        // Counted before the test, so the 3rd, 6th and 9th trainings strike double. With 25
        // experience to go and 10 a book, a fresh counter gives 10, 10 and then 5, the third being
        // a double 20 cut to fit.
        const bool hit = ++state.trainings % TRAININGS_PER_HIT == 0;
        // What the tier's end holds back comes off the last training.
        const int gained = std::min(item->normalexp * (hit ? 2 : 1), end - slot->exp);
        gains.push_back({hit ? TrainingHit::Big : TrainingHit::Normal, gained});
        slot->exp += gained;
    }
    // Books are taken last, as only the loop tells how many were used; that is at most `times`,
    // which the count above has covered.
    ItemChangeList changes;
    if (!session.state<Inventory>().take(book, static_cast<int>(gains.size()), changes)) return {};
    reportQuietly(session, changes);
    return gains;
}

void answerSlots(Session& session, const Packet_C2S_HeroCultureQuery&) {
    session.send(Packet_S2C_HeroCulture{session.state<TrainingSlots>().slots});
}

void trainOnce(Session& session, const Packet_C2S_HeroCultureTrain& request) {
    const std::vector<TrainingGain> gains = train(session, request.pos, 1);
    // A refusal carries the zero result, while a success leaves the field at the packet's own
    // default.
    if (gains.empty()) return session.send(Packet_S2C_HeroCultureTrainResult{.result = {}, .pos = request.pos});
    session.send(
        Packet_S2C_HeroCultureTrainResult{.exp_added = gains[0].value,
                                          .exp_type = static_cast<std::int8_t>(gains[0].type == TrainingHit::Big),
                                          .pos = request.pos});
    reportPotential(session);
}

void trainFast(Session& session, const Packet_C2S_HeroCultureFastTrain& request) {
    std::vector<TrainingGain> gains = train(session, request.pos, FAST_TRAIN_TIMES);
    if (gains.empty()) return session.send(Packet_S2C_HeroCultureFastTrainResult{.result = {}, .pos = request.pos});
    session.send(Packet_S2C_HeroCultureFastTrainResult{.trainings = std::move(gains), .pos = request.pos});
    reportPotential(session);
}

void breakThrough(Session& session, const Packet_C2S_HeroCultureActive& request) {
    HeroCultureSlot* slot = session.state<TrainingSlots>().find(request.pos);
    const TrainingPositionConfig* position = g_training->positions.find(request.pos);
    // A row exists only if both slot and position were found, so the check for it below also
    // guards their use in the conditions.
    const BreakthroughConfig* row = slot && position ? nextBreakthrough(*position, slot->break_level) : nullptr;
    const auto& record = session.state<RoleRecord>();
    Packet_S2C_HeroCultureActiveResult reply{.result = {}, .pos = request.pos};
    if (!row) return session.send(reply);
    // A refusal tells the inner force that the breakthrough needs.
    reply.need_inner_force_round = row->needinnerforceround;
    reply.need_inner_force_lvl = row->needinnerforcelvl;
    // Training stops exactly at the tier's end, so a slot has to be filled up before it can break
    // through.
    if (slot->exp < tierEnd(*position, *slot) || record.level < row->needrolelvel ||
        !row->isMetBy(record.inner_force_round, record.inner_force_lvl))
        return session.send(reply);
    ItemChangeList changes;
    // Tried after the other conditions, since success already changes the inventory; a failure
    // still answers with the needed inner force.
    if (!session.state<Inventory>().take(row->tupoitemid, row->count, changes)) return session.send(reply);
    reportQuietly(session, changes);
    // Moves the tier's end on by ten levels, which lets `train` accept the slot again.
    slot->break_level += TRAINING_LEVELS_PER_BREAK;
    // Replaces the whole reply, so the zero result and the needs set for a refusal don't go out
    // with the success.
    reply = {.break_level = slot->break_level, .pos = request.pos};
    session.send(reply);
    reportPotential(session);
}

void changeHero(Session& session, const Packet_C2S_HeroCultureChange& request) {
    auto& state = session.state<TrainingSlots>();
    HeroCultureSlot* slot = state.find(request.pos);
    const OwnedHero* hero = session.state<Roster>().find(request.hero_id);
    // The role's own hero can't be put in a slot.
    if (!slot || !hero || !hero->recruited || hero->id == session.state<RoleRecord>().hero_id)
        return session.send(Packet_S2C_HeroCultureChangeResult{TrainingResult::HeroRefused, request.pos});
    // Frees the hero's former slot first, so that he isn't trained twice. Choosing the slot he is
    // already in clears it and then sets it again.
    for (HeroCultureSlot& other : state.slots) {
        if (other.hero_id == request.hero_id) other.hero_id = 0;
    }
    slot->hero_id = request.hero_id;
    session.send(Packet_S2C_HeroCultureChangeResult{TrainingResult::Ok, request.pos});
    reportPotential(session);
}

/// A dismissed hero leaves the first slot that trains him.
void freeDismissedHero(Session& session, const Packet_C2S_HeroFireNtf& notice) {
    // Acts only if the roster no longer shows the hero as recruited, so the dismissal must have
    // been booked before this runs.
    const OwnedHero* hero = session.state<Roster>().find(notice.hero_id);
    if (!hero || hero->recruited) return;
    auto& slots = session.state<TrainingSlots>().slots;
    const auto slot = std::ranges::find(slots, notice.hero_id, &HeroCultureSlot::hero_id);
    if (slot != slots.end()) slot->hero_id = 0;
}

const Feature training([](Sandbox& sandbox) {
    sandbox.alsoOn(freeDismissedHero);
    sandbox.on(answerSlots);
    sandbox.on(trainOnce);
    sandbox.on(trainFast);
    sandbox.on(breakThrough);
    sandbox.on(changeHero);
});

}  // namespace

AttrMap trainingGainsOf(Role& role, int heroId) {
    return slotTrainingGains(role.state<TrainingSlots>().slots, heroId);
}

// The new hero takes over the slot's experience and break level. `fromHero` must be a real hero's
// id, as 0 would match the freed slots.
void passTrainingSlot(Role& role, int fromHero, int toHero) {
    for (HeroCultureSlot& slot : role.state<TrainingSlots>().slots) {
        if (slot.hero_id == fromHero) slot.hero_id = toHero;
    }
}

}  // namespace ink::sandbox
