/*
 * Keeps the skills the heroes have learnt and answers the packets that list, raise, place and
 * forget them. Handlers reach the list through skillsOf, which first adds any hero's own skill
 * that is missing. Both ways of raising a level share raisable for the conditions and pay from the
 * RoleRecord, while the slot changes are left to the shared slot functions. Forgetting a skill
 * also reaches into the StoneBag and the book house.
 */
#include "game/formulas/skills.h"

#include <algorithm>
#include <optional>

#include "game/formulas/skillSlots.h"
#include "game/protocol/protocol_c2s_skill.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_skillconfig.h"
#include "platform/base/Clock.h"
#include "sandbox/Belongings.h"
#include "sandbox/BookHouse.h"
#include "sandbox/Sandbox.h"
#include "sandbox/Skills.h"
#include "sandbox/Stones.h"

namespace ink::sandbox {

namespace {

// With 45 skills the list goes out as pages of 20, 20 and 5.
constexpr std::size_t SKILLS_PER_PAGE = 20;
constexpr int LEAD_SKILL_LEVEL = 30;
/// When the veteran learnt his skills from books, in order.
constexpr std::int32_t LONG_AGO = 1'600'000'000;

// Builds a skill that already sits in a slot; skills built without this helper are learnt but not
// placed.
LearntSkill slotted(int heroId, int skillId, int level, SkillSlot slot, std::int32_t learnTime) {
    LearntSkill skill{.model_id = skillId, .hero_id = heroId, .level = level, .learn_time = learnTime};
    skill.pos.add(slot);
    return skill;
}

/// The skills of a role as the server keeps them: every hero of the roster knows his own, in the first slot.
LearntSkills& skillsOf(Session& session) {
    // The check runs on each call, so a hero who joined the roster since the last one gets his
    // skill the next time any handler asks. The search by hero and skill keeps repeated calls from
    // adding it twice.
    auto& learnt = session.state<LearntSkills>();
    for (const OwnedHero& hero : session.state<Roster>().heroes) {
        const HeroConfig* model = g_heroes.find(hero.id);
        // A hero without a table row, or with skill id 0, has no skill of his own to add.
        if (!model || model->skill_id == 0 || learnt.find(hero.id, model->skill_id)) continue;
        learnt.skills.push_back(
            slotted(hero.id, model->skill_id, 1, SkillSlot::First, static_cast<std::int32_t>(Clock::seconds())));
    }
    return learnt;
}

// The lead hero's level is the role's own level in the RoleRecord; the others carry theirs in the
// roster. An unknown hero gets 0, which leaves raisable no room for a rise.
int heroLevel(Session& session, int heroId) {
    const auto& record = session.state<RoleRecord>();
    if (heroId == record.hero_id) return record.level;
    const OwnedHero* hero = session.state<Roster>().find(heroId);
    return hero ? hero->level : 0;
}

/// The learnt skill with its rules, when it can rise a level.
LearntSkill* raisable(Session& session, int heroId, int skillId, const SkillConfig*& rules) {
    LearntSkill* skill = skillsOf(session).find(heroId, skillId);
    // The rules are handed out even when the result is null, but a result that is not null
    // guarantees that they are set, so callers test the skill alone.
    rules = g_skillconfig.find(skillId);
    // A skill may reach its hero's level but not pass it: with a hero at 12, a skill at 11 can
    // rise and one at 12 cannot.
    return skill && rules && skill->level < heroLevel(session, heroId) ? skill : nullptr;
}

void listSkills(Session& session, const Packet_C2S_SkillAllInfo&) {
    const Packet_S2C_SkillAllInfo whole{.skills = skillsOf(session).skills};
    for (const auto& page : cutIntoPages(whole, &Packet_S2C_SkillAllInfo::skills, SKILLS_PER_PAGE)) session.send(page);
}

// Refuses every request and changes nothing, naming the hero and skill back to the client.
void study(Session& session, const Packet_C2S_SkillStudy& request) {
    session.send(Packet_S2C_SkillStudyRet{SkillResult::Refused, request.hero_id, request.skill_id});
}

void levelUp(Session& session, const Packet_C2S_SkillLevelUp& request) {
    const SkillConfig* rules = nullptr;
    LearntSkill* skill = raisable(session, request.hero_id, request.skill_id, rules);
    // The price depends on the level before the rise, so it is worked out before the level changes
    // and kept for the reply.
    const double cost = skill ? skillStepCost(*rules, skill->level) : 0;
    Packet_S2C_SkillLevelUpRet reply{SkillResult::Refused, request.hero_id, request.skill_id};
    // Payment is tried last, so no money is asked for a skill that cannot rise.
    if (skill && session.state<RoleRecord>().payMoney(cost)) {
        ++skill->level;
        reply.ret = SkillResult::Done;
        reply.money = static_cast<std::int32_t>(cost);
    }
    session.send(reply);
}

void fastLevelUp(Session& session, const Packet_C2S_SkillFastLevelUp& request) {
    auto& record = session.state<RoleRecord>();
    const auto skillId = static_cast<int>(request.skill_id);
    const SkillConfig* rules = nullptr;
    LearntSkill* skill = raisable(session, request.hero_id, skillId, rules);
    Packet_S2C_SkillFastLevelUpRet reply{SkillResult::Refused, request.hero_id, skillId};
    // The first step stands apart from the loop because it decides the result: if even one level
    // cannot be paid for, the request is refused. After that the loop buys levels one by one until
    // the hero's level or the money stops it. A skill at 3 with a hero at 10 and money for four
    // steps ends at 7.
    if (skill && record.payMoney(skillStepCost(*rules, skill->level))) {
        ++skill->level;
        const int top = heroLevel(session, request.hero_id);
        while (skill->level < top && record.payMoney(skillStepCost(*rules, skill->level))) ++skill->level;
        reply.ret = SkillResult::Done;
        reply.cur_level = skill->level;
    }
    // This is the balance left, sent on a refusal too, whereas the money in levelUp's reply is the
    // price paid.
    reply.cur_money = record.money;
    session.send(reply);
}

void equip(Session& session, const Packet_C2S_SkillEquipNtf& notice) {
    auto& learnt = skillsOf(session);
    // The notice gets no reply, and one that names a skill the hero has not learnt is ignored.
    if (LearntSkill* skill = learnt.find(notice.hero_id, notice.skill_id))
        placeSkill(learnt.skills, *skill, notice.pos);
}

void move(Session& session, const Packet_C2S_SkillMovePosNtf& notice) {
    moveSkill(skillsOf(session).skills, notice.hero_id, notice.from_pos, notice.to_pos);
}

void unequip(Session& session, const Packet_C2S_SkillUnEquipNtf& notice) {
    takeOutSkill(skillsOf(session).skills, notice.hero_id, notice.pos);
}

/// Only a skill from a book can be forgotten. Its stones go back among the held ones and its book's price back to
/// the book house.
void forget(Session& session, const Packet_c2s_SkillDelete& request) {
    auto& learnt = skillsOf(session);
    const std::optional<int> book = bookTeaching(request.skill_id);
    // Without a book nothing matches, so a skill that no book teaches stays.
    const auto erased = std::erase_if(learnt.skills, [&](const LearntSkill& skill) {
        return skill.hero_id == request.hero_id && skill.model_id == request.skill_id && book.has_value();
    });
    if (erased > 0) {
        StoneBag& bag = session.state<StoneBag>();
        // The predicate also does work: it returns the matching row's stones to the bag before the
        // row goes. That fits because erase_if asks once per row, and adding stones changes the
        // bag's stones and not the slots being walked.
        std::erase_if(bag.slots, [&](const StoneSlots& row) {
            if (row.heroId != request.hero_id || row.skillId != request.skill_id) return false;
            for (const PacketSubSkillSlot& slot : row.filled) bag.add(slot.modelID, 1);
            return true;
        });
        // Something was erased only if the book has a value, so it can be read here without
        // another test.
        refundBookPrice(session, *book);
    }
    session.send(Packet_s2c_SkillDelete{erased > 0 ? SkillResult::Done : SkillResult::Refused});
}

// Refuses every request; stones are set into skills by the handler of
// Packet_c2s_SubSkillScrollEquip.
void equipStone(Session& session, const Packet_C2S_SubSkillEquip&) {
    session.send(Packet_S2C_SubSkillEquip{SkillResult::Refused});
}

void unequipStone(Session& session, const Packet_C2S_SubSkillUnequip&) {
    session.send(Packet_S2C_SubSkillUnequip{SkillResult::Refused});
}

// The handlers are passed without a key, so the packet type in each signature decides what it
// answers.
const Feature skills([](Sandbox& sandbox) {
    sandbox.on(listSkills);
    sandbox.on(study);
    sandbox.on(levelUp);
    sandbox.on(fastLevelUp);
    sandbox.on(equip);
    sandbox.on(move);
    sandbox.on(unequip);
    sandbox.on(forget);
    sandbox.on(equipStone);
    sandbox.on(unequipStone);
});

}  // namespace

// A new role starts with an empty list, which skillsOf fills on first use.
LearntSkills::LearntSkills(Role& role) {
    if (!role.isVeteran()) return;
    const int lead = FIRST_ROLE_HERO_ID, swordsman = 100005;
    // Both heroes' own skills are listed here with their levels, so skillsOf finds them and does
    // not add them at level 1. The entries written without slotted are learnt but lie in no slot.
    skills = {
        slotted(lead, g_heroes.at(lead).skill_id, LEAD_SKILL_LEVEL, SkillSlot::First, LONG_AGO),
        slotted(lead, 600291, 20, SkillSlot::Second, LONG_AGO + 10),
        slotted(lead, 600106, 10, SkillSlot::Third, LONG_AGO + 20),
        {.model_id = 600017, .hero_id = lead, .learn_time = LONG_AGO + 30},
        {.model_id = 600867, .hero_id = lead, .level = 5},
        slotted(swordsman, g_heroes.at(swordsman).skill_id, 12, SkillSlot::First, LONG_AGO + 5),
        {.model_id = 600008, .hero_id = swordsman, .level = 3, .learn_time = LONG_AGO + 40},
    };
}

// The pointer leads into the skills vector, so it must not be kept once a skill is added or
// erased.
LearntSkill* LearntSkills::find(int heroId, int skillId) {
    const auto found = std::ranges::find_if(
        skills, [&](const LearntSkill& skill) { return skill.hero_id == heroId && skill.model_id == skillId; });
    return found == skills.end() ? nullptr : &*found;
}

void LearntSkills::learn(int heroId, int skillId, std::int32_t learnTime) {
    // Learning a known skill again changes nothing: its level, slot and learning time stay.
    if (!find(heroId, skillId)) skills.push_back({.model_id = skillId, .hero_id = heroId, .learn_time = learnTime});
}

}  // namespace ink::sandbox
