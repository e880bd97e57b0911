/*
 * Tells whether a daily task can be taken, words the one in hand, and mirrors what a new task
 * costs and what a hand-in earns. All of it works on the shared dailyTaskData, whose task leads to
 * its floor, dialog and grade in the config tables. Granting rewards reads the point total stored
 * there, so the new total has to be in place before the call, with the earlier one passed in.
 */
#include "game/state/DailyTaskStore.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/taskBoards.h"
#include "game/formulas/unlocking.h"
#include "game/state/CrystalStore.h"
#include "game/state/GangStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Progress.h"
#include "game/state/RewardData.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_dailytask.h"
#include "game/tables/xml_openedcopy.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

/// Each name once, in the order of the models. A group's model counts as the number it spells, so "01020254" is
/// the model 1020254.
std::vector<std::string> targetNames(const OpenMapFloor& floor, const std::vector<int>& models) {
    std::vector<std::string> names;
    // A figure is named once, also where two of the listed models share its name.
    for (const int model : models) {
        for (const auto& [id, area] : floor.areas) {
            for (const MonsterGroup& group : area.npcs) {
                const bool isNew = std::ranges::find(names, group.name) == names.end();
                if (isNew && parseNumber(group.model) == model) names.push_back(group.name);
            }
        }
    }
    return names;
}

void openBox(const DailyTaskBox& box, bool tells) {
    const RewardData gains{.gold = box.gold,
                           .money = box.money,
                           .antecedents = box.antecedent,
                           .prestige = box.prestige,
                           .xiuwei = box.xiuwei,
                           .stamina = box.stamina};
    if (tells) {
        updateRewardData(gains);
    } else {
        bookRewardData(gains);
    }
    updateHeroExp(g_leadHero.hero_id, box.exp);
    // The contribution is booked only on the record of the gang that the lead hero is in now; with
    // no record, or one of another gang, it is left out.
    if (GangRecord* gang = ownGang(); gang && gang->iGangId == g_leadHero.iGangId) {
        gang->iContris = saturatingAdd(gang->iContris, box.gangcontris);
    }
    for (const auto& [kind, amount] : box.list) {
        if (tells) {
            updateCrystalByID(kind, amount);
        } else {
            bookCrystalByID(kind, amount);
        }
    }
}

}  // namespace

bool isDailyTaskAvailable() {
    return dailyTaskData.left > 0 && isDailyTaskBoardOpen(roleProgress());
}

std::optional<std::string> getDailyTaskMsg() {
    constexpr std::string_view PLACE = "args";
    const DailyTask& task = dailyTaskData.task;
    const OpenMapConfig* map = dailyTaskMap(task);
    const OpenMapFloor* floor = map ? map->floor.find(dailyTaskFloor(task)) : nullptr;
    const DailyTaskDialog* dialog = g_dailyTaskConfig->dialogs.find(task.dialog_id);
    const DailyTaskLine* order = dialog ? g_dailyTaskConfig->dialogtypes.find(dialog->type) : nullptr;
    const DailyTaskQuality* grade = dailyTaskGrade(task);
    // An unknown map shows up here as a missing floor, and an unknown dialog as a missing order,
    // so this one test covers every failed lookup.
    if (!floor || !grade || !order || order->str.find(PLACE) == std::string::npos) return std::nullopt;

    const std::string targets = fmt::format("{}", fmt::join(targetNames(*floor, dailyTaskModels(task)), ","));
    return joinWords({commonText("dailytask.label.xia"), " ", replaceAll(order->str, PLACE, floor->name), targets,
                      fmt::format("({}/{})", dailyTaskData.complete, grade->count)});
}

void payDailyRefresh(DailyRefresh kind, bool withTokens) {
    // A visit is paid in money by the hero's level, whatever withTokens says; the other kinds cost
    // gold or tokens.
    if (kind == DailyRefresh::Visit) return spendMoney(dailyRefreshMoney(g_leadHero.level));

    const DailyRefreshPrice price = dailyRefreshPrice(kind);
    if (!withTokens) return spendGold(price.gold);
    if (const auto stack = getCurrentItemId(DAILY_REFRESH_TOKEN)) setCurrentItemCount(*stack, -price.tokens);
}

void grantDailyRewards(int oldPoint, bool tells) {
    int point = 0;
    for (const DailyTaskBox& box : g_dailyTaskConfig->points) {
        ++point;
        // Boxes count from 1 in table order, and one opens when its number lies above the old
        // total but not above the new: going from 2 to 4 points opens boxes 3 and 4. An unchanged
        // total opens none.
        if (point > oldPoint && point <= dailyTaskData.point) openBox(box, tells);
    }

    const DailyTaskQuality* grade = dailyTaskGrade(dailyTaskData.task);
    // The boxes are paid by now, so an unknown grade costs only the grade's own reward.
    if (!grade) return;
    updateRewardData({.stamina = grade->stamina});
    g_leadHero.prestige = saturatingAdd(g_leadHero.prestige, grade->prestige);
    updateTotalPrestige();
}

}  // namespace ink
