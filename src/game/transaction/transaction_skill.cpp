/*
 * Keeps the learnt skills, their levels and the lead hero's money in step with the server. The
 * skill list arrives in pages, and each page also sends out the sub-skill queries for its own
 * skills. Both kinds of level-up take their pending request, book level and money, and only then
 * emit, so listeners read the new values.
 */
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_sub_skill.h"
#include "game/protocol/protocol_s2c_skill.h"
#include "game/state/RoleStore.h"
#include "game/state/SkillStore.h"

namespace ink {
namespace {

void transaction_SkillAllInfo(const Packet_S2C_SkillAllInfo& page) {
    for (const LearntSkill& skill : page.skills) {
        // Only skills that have sub-skills are worth a query of their own.
        if (!isHaveSubskill(skill.model_id)) continue;
        send(Packet_c2s_SubSkillQuery{.heroID = static_cast<std::uint32_t>(skill.hero_id),
                                      .skillModelID = static_cast<std::uint32_t>(skill.model_id)});
    }
    mergePage(allSkillInfo, page.header, page.skills);
    skillsChanged.emit(SkillChange::Learnt);
}

// Skills are learnt from books; the server's answer to a plain study changes nothing here.
void transaction_SkillStudyRet(const Packet_S2C_SkillStudyRet&) {}

void transaction_SkillLevelUpRet(const Packet_S2C_SkillLevelUpRet& reply) {
    // Taken before the result is checked, so that a refusal also clears the pending request.
    const Asker asked = skillRequests.levelUps.take().value_or(Asker{});
    if (reply.ret != SkillResult::Done) return;
    if (LearntSkill* skill = findLearntSkill(reply.hero_id, reply.skill_id)) ++skill->level;
    // This reply carries the price, not the balance: 500 held and 120 in the reply leave 380. The
    // level likewise rises by one.
    g_leadHero.money -= reply.money;
    updateTotalMoney();
    skillsChanged.emit(SkillChange::Levels);
    skillLevelRaised.emit(reply.hero_id, reply.skill_id, false, asked);
}

void transaction_SkillFastLevelUpRet(const Packet_S2C_SkillFastLevelUpRet& reply) {
    const Asker asked = skillRequests.fastLevelUps.take().value_or(Asker{});
    if (reply.ret != SkillResult::Done) return;
    // Unlike the single step, this reply gives the final level and the money left, so both are
    // assigned, not counted on.
    if (LearntSkill* skill = findLearntSkill(reply.hero_id, reply.skill_id)) skill->level = reply.cur_level;
    g_leadHero.money = reply.cur_money;
    updateTotalMoney();
    skillsChanged.emit(SkillChange::Levels);
    skillLevelRaised.emit(reply.hero_id, reply.skill_id, true, asked);
}

void transaction_s2c_SkillDelete(const Packet_s2c_SkillDelete& reply) {
    // Refusals are passed on as well, as false.
    bookSkillForget(reply.result == SkillResult::Done);
}

// Stones go into sub-skills by the sub-skill requests, so these two answers carry nothing to book.
void transaction_SubSkillEquip(const Packet_S2C_SubSkillEquip&) {}
void transaction_SubSkillUnequip(const Packet_S2C_SubSkillUnequip&) {}

const Handlers handlers{transaction_SkillAllInfo,        transaction_SkillStudyRet,   transaction_SkillLevelUpRet,
                        transaction_SkillFastLevelUpRet, transaction_s2c_SkillDelete, transaction_SubSkillEquip,
                        transaction_SubSkillUnequip};

}  // namespace
}  // namespace ink
