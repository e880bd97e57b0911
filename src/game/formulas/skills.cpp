/*
 * Works out skill costs, qualities and sub-skill chances from the tables, and fills
 * level-dependent numbers into description texts. The text functions walk a view from front to
 * back: a helper tries to take a braced number off its start, and when it fails, one character is
 * handled as plain text. The helpers shorten the view only on success, which lets callers go on
 * from the same place. Skill and pet descriptions come back as one string, buff descriptions as
 * separate lines.
 */
#include "game/formulas/skills.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/tables/Texts.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_buffs.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_reel.h"
#include "game/tables/xml_skillconfig.h"
#include "game/tables/xml_subSkill.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {

namespace {

constexpr int PLAIN_SKILL_QUALITY = 1;
/// A pet skill's damage grows for each level within its step of twenty.
constexpr int PET_LEVELS_PER_SKILL = 20;
/// A description expands its first three pairs; a further one stays as written.
constexpr int MAX_EXPANDED_PAIRS = 3;

/// Takes a number in braces off the start of `text`, which stays as it is when there is none.
std::optional<double> takeBracedNumber(std::string_view& text) {
    const std::size_t close = text.find('}');
    if (!text.starts_with('{') || close == std::string_view::npos) return std::nullopt;
    const std::optional<double> number = parseNumber(text.substr(1, close - 1));
    // Cut off only after parsing succeeded, so a brace around other text stays in place for the
    // caller to copy.
    if (number) text.remove_prefix(close + 1);
    return number;
}

/// Takes a buff's placeholder, a brace, decimal digits and a brace, off the start of `text`. Anything else in braces
/// is plain text.
std::optional<int> takePlaceholder(std::string_view& text) {
    const std::size_t close = text.find('}');
    // Empty braces are refused explicitly, since the digit test below would pass on an empty
    // string.
    if (!text.starts_with('{') || close == std::string_view::npos || close == 1) return std::nullopt;
    const std::string_view digits = text.substr(1, close - 1);
    if (!std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const std::optional<std::int64_t> number = parseInteger(digits);
    if (!number) return std::nullopt;
    text.remove_prefix(close + 1);
    // Limited before the cast, so a number too large for an int becomes the largest int instead of
    // wrapping to another effect's number.
    return static_cast<int>(std::min<std::int64_t>(*number, std::numeric_limits<int>::max()));
}

}  // namespace

double skillLevelUpCost(const SkillConfig& skill, int level, int targetLevel) {
    double cost = 0;
    // Counting in double lets the loop end even when the target is the largest int. From level 3
    // to 5, with 100 initial and coefficient 10, the steps cost 260 and 350, together 610. A
    // target at or below the level costs 0.
    for (double next = level + 1.0; next <= targetLevel; ++next) {
        cost += skill.initialversus + next * next * skill.versuscoefficient;
    }
    return cost;
}

double skillStepCost(const SkillConfig& skill, int level) {
    // The saturating sum avoids overflow at the largest int, where the target equals the level and
    // the cost is 0.
    return skillLevelUpCost(skill, level, saturatingAdd(level, 1));
}

std::optional<int> bookTeaching(int skillId) {
    std::optional<int> teaching;
    for (const auto& [bookId, book] : g_books->books) {
        const ItemConfig* item = g_items.find(bookId);
        // The search goes on after a match, so the last of several books teaching the skill
        // counts.
        if (item && item->skillID == skillId) teaching = bookId;
    }
    return teaching;
}

int skillQuality(int skillId) {
    const SubSkillConfig* master = g_subSkill.find(skillId);
    return master ? master->quality : PLAIN_SKILL_QUALITY;
}

std::string skillDescriptionAt(std::string_view description, int level) {
    // With the closing "{}" gone, a pair is just two braced numbers in a row.
    const std::string text = replaceAll(replaceAll(description, "{%}", "%"), "{}", "");
    std::string shown;
    int expanded = 0;
    for (std::string_view rest = text; !rest.empty();) {
        // Both numbers are taken from a copy; `rest` moves on only when the pair is complete, so a
        // lone "{10}" is shown as written.
        std::string_view afterPair = rest;
        const std::optional<double> base = expanded < MAX_EXPANDED_PAIRS ? takeBracedNumber(afterPair) : std::nullopt;
        const std::optional<double> step = base ? takeBracedNumber(afterPair) : std::nullopt;
        if (base && step) {
            // The base is the value at level 1: "{10}{2}{}" at level 5 gives 10 + 4 * 2 = 18.
            shown += formatNumber(*base + saturatingAdd(level, -1) * *step);
            rest = afterPair;
            ++expanded;
        } else {
            shown += rest.front();
            rest.remove_prefix(1);
        }
    }
    return shown;
}

double subSkillProbability(int masterSkillId, int slot, const List<int>& stones) {
    const ReelStone* stone = nullptr;
    for (int each = 1; each <= slot; ++each) {
        stone = stones.contains(each) ? g_reel->items.find(stones.at(each)) : nullptr;
        // An empty slot or an unknown stone anywhere up to this slot stops the sub-skill from
        // acting. After the loop `stone` is the slot's own.
        if (!stone) return 0;
    }
    const SubSkillConfig* master = g_subSkill.find(masterSkillId);
    const SubSkill* subSkill = master ? master->subSkill.find(slot) : nullptr;
    return stone && subSkill ? subSkill->prop + stone->probability : 0;
}

int exchangeStoneId(int group, int slot, int level) {
    // The table lists the level 1 stone, and higher levels follow it by id.
    return g_reel->exchanges.at(group).items.at(slot) + level - 1;
}

std::string petSkillDescription(const SkillConfig& skill, int totalSkillLevel) {
    if (skill.skilleffect.empty()) return skill.description;

    const SkillEffect& effect = skill.skilleffect.begin()->second;
    // Total level 45 counts as 5 within its step; with damage 200 and growth 10 that shows (200 +
    // 50) * 2 = 500.
    const int level = totalSkillLevel % PET_LEVELS_PER_SKILL;
    const double damage = (effect.punctureDamage + effect.punctureDamageUpdate * level) * 2;
    return fillPlaceholders(skill.description, {TextValue(formatNumber(damage))});
}

std::vector<std::string> buffDescriptionLines(const BuffConfig& buff, int skillLevel) {
    std::vector<std::string> lines;
    std::string line;
    for (std::string_view rest = buff.buffinfo; !rest.empty();) {
        const std::optional<int> number = takePlaceholder(rest);
        if (!number) {
            // Spaces and carriage returns are dropped from the text between placeholders.
            if (rest.front() != ' ' && rest.front() != '\r') line += rest.front();
            rest.remove_prefix(1);
            continue;
        }
        const BuffEffect* effect = buff.effects.find(*number);
        // The sign is dropped, so the wording has to say whether the effect raises or lowers. A
        // number without an effect shows 0.
        const double value = effect ? std::abs(effect->atLevel(skillLevel)) : 0;
        // A piece ends with its placeholder and the one percent sign that may follow it; a percent sign anywhere in
        // the piece makes its value a percentage.
        const bool marked = rest.starts_with('%');
        if (marked) rest.remove_prefix(1);
        const bool isPercent = marked || line.find('%') != std::string::npos;
        // A value of 0.25 becomes "25%" when the sign follows. Only a placeholder completes a
        // line, so text after the last one is not returned.
        lines.push_back(line + (isPercent ? formatNumber(value * 100) : formatNumber(value)) + (marked ? "%" : ""));
        line.clear();
    }
    return lines;
}

}  // namespace ink
