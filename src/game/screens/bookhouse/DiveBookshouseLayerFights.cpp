// Fights with the guardians, the report panel, the resources that fly to their counters, and the end of the dive.
#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/bookhouse/DiveBookshouseLayer.h"
#include "game/screens/bookhouse/DiveGuardian.h"
#include "game/screens/bookhouse/DiveResultPanel.h"
#include "game/state/BookHouseStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_books.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr double STRIKE_FRAME_SECONDS = 0.05;
constexpr double LYING_FRAME_SECONDS = 0.2;
constexpr double FLY_SPEED = 280;
constexpr double REPORT_LINE = 15;
constexpr double REPORT_FONT = 9;

}  // namespace

// Asks the server for a fight with the guardian in m_iCurNpc. Nothing is changed on screen here:
// the life bars, the report and the countdowns move only in showFightResult.
void DiveBookshouseLayer::fight() {
    // A walk toward a guardian that the end of the dive overtook arrives behind the result panel: no fight follows.
    if (!bookHouseDive || !bookHouseDive->hasHero()) return;
    // The empty check has to come first, because the other side dereferences m_iCurNpc. When
    // begin() refuses, no request goes out and no wait starts.
    if (!m_iCurNpc || !bookHouseRequests.fight.begin(*m_iCurNpc)) return;
    // Every touch waits for the answer, with nothing shown.
    sendAndWait<Packet_s2c_BooksHouse_Fight>(Packet_c2s_BooksHouse_Fight{*m_iCurNpc},
                                             {.look = ProgressHUD::Look::Hidden});
}

// Plays out one fight's answer. Hero and guardian may each be missing, so every use is guarded,
// while the report is written from the tables and needs neither. A result that is neither side's
// win changes only the report, the hero's facing and life bar, and the countdowns.
void DiveBookshouseLayer::showFightResult(const DiveFight& fought) {
    updateReport(fought);
    MapAvatar* hero = ownAvatar();
    const auto item = guardianItems.find(fought.area_id);
    DiveGuardian* guardian = item == guardianItems.end() ? nullptr : item->second.get();
    if (hero) {
        if (guardian) hero->turnDirect(hero->position().x, guardian->position().x);
        hero->setHpPercent(fought.cur_life);
    }

    if (fought.battle_result == BattleResult::BATTLE_RESULT_ATTACKER_WIN) {
        m_bMainHeroDie = false;
        // Copied before the guardian is removed, since the effect and the flying resources both
        // start from it. Without a guardian the hero's own place serves, and without a hero the
        // screen's centre.
        const Point spot = guardian ? guardian->position() : (hero ? hero->position() : SCREEN_CENTER);
        if (hero) {
            hero->setVisible(false);
            playEffectOnce(ground(), "Effect/dg", STRIKE_FRAME_SECONDS,
                           [hero = Handle<MapAvatar>(*hero)] {
                               if (hero) hero->setVisible(true);
                           })
                .at(spot)
                .z(Z_FIGURES + 1);
        }
        if (guardian) guardian->removeFromParent();
        // The entry goes together with the figure, so that guardianItems holds only standing
        // guardians; gameOver relies on that when it tests for an empty map. Erasing an area that
        // has no entry does nothing.
        guardianItems.erase(fought.area_id);
        if (fought.reward) {
            for (const BHResInfo& gain : fought.reward->reses_info) flyResource(gain.id, spot);
        }
        // The counters show the new totals at once, without waiting for the flying pictures to
        // land.
        updateResLabel();
    } else if (fought.battle_result == BattleResult::BATTLE_RESULT_TARGET_WIN) {
        // Set before the strike starts, because playMainHeroGDAnimation tests it when the strike
        // ends. If it has been cleared by then, the hero stays on its feet.
        m_bMainHeroDie = true;
        if (guardian) {
            if (bookHouseDive) {
                // The answer brings only the life the guardian has left, so the full value comes
                // from the stored area. If the area is not there, the bar stays as it was.
                const auto unit = bookHouseDive->areas.find(fought.area_id);
                if (unit != bookHouseDive->areas.end()) guardian->setLife(fought.area_life, unit->second.total_life);
            }
            guardian->strike(hero ? hero->position() : guardian->position(), [this] { playMainHeroGDAnimation(); });
        } else {
            playMainHeroGDAnimation();
        }
    }
    // Comes last: a cooldown that does not start counting runs fightCooldownOver inside this call,
    // and by then guardianItems and m_bMainHeroDie must already show the outcome.
    restartCountdowns();
}

void DiveBookshouseLayer::playMainHeroGDAnimation() {
    MapAvatar* hero = ownAvatar();
    if (!hero || !m_bMainHeroDie) return;
    hero->setHpPercent(0);
    setGray(hero->sprite(), true);
    // Beaten in the house, the hero lies with its life bar and name lowered only as far as a beaten fighter's, and
    // its lying pose runs at the house's pace of the guardians' poses.
    hero->lieFallen(true, MapAvatar::DEFEATED_BAR, LYING_FRAME_SECONDS);
}

// Adds the outcome, then a replay button, then one line for each reward of a won fight. A loss
// takes two lines, a win with two rewards four. The guardian's name comes from the tables by area,
// and stays empty if a row is missing.
void DiveBookshouseLayer::updateReport(const DiveFight& fought) {
    const bool won = fought.battle_result == BattleResult::BATTLE_RESULT_ATTACKER_WIN;
    std::string guardian;
    if (const BookHouseFloor* shown = house()) {
        if (const BookHouseArea* area = shown->kAreas.find(fought.area_id)) {
            if (const BookHouseGuardian* group = g_bookshouse->kNpcGroup.find(area->npcgroup)) guardian = group->name;
        }
    }
    const std::string said = commonText(won ? "bookshouse.label.kill" : "bookshouse.label.beKilled");
    const std::size_t gap = said.find("{0}");
    // Without a placeholder, find() gives npos and this one run takes the whole text. With "Beat
    // {0}!" the gap is 5: the runs are "Beat ", the name in green, and "!" from index 8.
    std::vector<TextRun> runs{{said.substr(0, gap), Color::WHITE}};
    if (gap != std::string::npos) {
        runs.push_back({guardian, Color::GREEN});
        runs.push_back({said.substr(gap + 3), Color::WHITE});
    }
    auto outcome = std::make_unique<Label>(std::move(runs), REPORT_FONT);
    outcome->anchored(Anchor::Left);
    addReportLine(std::move(outcome));

    const ReportID report = fought.report_id;
    auto replay = std::make_unique<Button>(Size{60, REPORT_LINE - 1}, [this, report] {
        // A drag that starts on the button is meant to scroll the list, so its release must not
        // open the replay.
        if (reportView->isDragging()) return;
        const auto backToMusic = [this] { playMusic(); };
        SingleBattleLayer::playReport(
            {.id = report, .caller = Witness(*this), .winCallback = backToMusic, .failedCallback = backToMusic});
    });
    replay->add<Label>(inBrackets(commonText("battle.label.report")), REPORT_FONT, Color::YELLOW)
        .anchored(Anchor::Right)
        .at(60, (REPORT_LINE - 1) / 2);
    replay->anchored(Anchor::Right);
    addReportLine(std::move(replay));

    if (!won || !fought.reward) return;
    for (const BHResInfo& gain : fought.reward->reses_info) {
        auto line = std::make_unique<Label>(
            joinWords({commonText("common.label.getReward"), bookResourceName(gain.id), "×", gain.count}), REPORT_FONT,
            Color::GREEN);
        line->anchored(Anchor::Left);
        addReportLine(std::move(line));
    }
}

// Puts a line at the bottom of the report. The caller must set the anchor first, as it decides the
// side the line stands on.
void DiveBookshouseLayer::addReportLine(std::unique_ptr<Node> line) {
    const bool alignsRight = line->anchor().x > 0.5;
    ++reportLines;
    // The content is never lower than the view. In a view 60 high four lines fit; the fifth makes
    // the content 75 high, so the first line's centre moves from 52.5 to 67.5 and the new one
    // stands at 7.5.
    const double height = std::max(reportView->height(), reportLines * REPORT_LINE);
    Node& content = reportView->content();
    content.setSize({reportView->width(), height});
    // From the top, newest last: the lines already there move up with the top.
    int index = 0;
    // Runs before the new line is added, so that index counts only the older ones, from the top
    // down.
    for (Node* child : content.children()) {
        child->setY(height - (index + 0.5) * REPORT_LINE);
        ++index;
    }
    Node& added = content.addChild(std::move(line));
    added.at(alignsRight ? reportView->width() - 4 : 4, height - (reportLines - 0.5) * REPORT_LINE);
    if (auto* label = dynamic_cast<Label*>(&added)) label->fitted(reportView->width() - 8);
    reportView->scrollToEnd();
}

// Flies one picture in three stages: a burst at the start, the flight to the counter, and a
// landing after which the sprite removes itself. A kind without a counter has nowhere to land and
// is skipped.
void DiveBookshouseLayer::flyResource(int kind, Point from) {
    const auto counter = counters.find(kind);
    if (counter == counters.end()) return;
    const Point goal{counter->second->position().x, SCREEN.height - 38.5};
    // The sprite is a child of the layer and not of the ground, so the ground's point has to be
    // turned into a screen point.
    const Point start = ground().toScreen(from);
    auto& sprite = add<DynamicActionSprite>().anchored(Anchor::Bottom).at(start).z(1);
    const Handle<DynamicActionSprite> flying(sprite);
    // The speed is constant, so the time follows the distance: 140 units take half a second.
    const double seconds = (goal - start).length() / FLY_SPEED;
    // The stages are written last first, because each one captures the one that follows it. They
    // hold a Handle and do nothing once the sprite is gone.
    const auto land = [flying, kind] {
        if (!flying) return;
        flying->play(fmt::format("Effect/1320059_{}_3", kind), playedOnce(*flying, 0.05, [flying] {
                         if (flying) flying->removeFromParent();
                     }));
    };
    const auto fly = [flying, kind, goal, seconds, land] {
        if (!flying) return;
        flying->play(fmt::format("Effect/1320059_{}_2", kind), {.delay = 0.15});
        flying->run(sequence(moveTo(seconds, goal), call(land)));
    };
    sprite.play(fmt::format("Effect/1320059_{}_1", kind), playedOnce(sprite, 0.025, fly));
}

// Starts both countdowns over from the table's times, whoever won the fight.
void DiveBookshouseLayer::restartCountdowns() {
    m_iCDTimeFight.reset();
    lifeCD->count(g_bookshouse->cd_life);
    lifeCD->setVisible(true);
    fightCD->count(g_bookshouse->cd_fight);
    // A count that is not running right after its start leaves nothing to wait for, so the step
    // after the cooldown is taken here.
    if (!fightCD->isCounting()) fightCooldownOver();
}

// An earlier refresh still running is stopped, so that two never overlap. The amount is read when
// the callback runs, not when the refresh starts.
void DiveBookshouseLayer::updateMoney() {
    money->stopAllActions();
    money->run(createRefreshBenifitAction([label = Handle<Label>(money)] {
        if (label) label->setText(formatWhole(g_leadHero.money));
    }));
}

void DiveBookshouseLayer::updateGold() {
    gold->stopAllActions();
    gold->run(createRefreshBenifitAction([label = Handle<Label>(gold)] {
        if (label) label->setText(formatWhole(g_leadHero.golds));
    }));
}

void DiveBookshouseLayer::updateResLabel() {
    for (const auto& [kind, label] : counters) label->setText(fmt::format("×{}", gathered(kind)));
}

// Stops the dive's clock and hands over to the result panel. The wander timer is cancelled only
// when no guardian is left to move.
void DiveBookshouseLayer::gameOver() {
    totalCD->stop();
    if (guardianItems.empty()) wanderTimer.cancel();
    DiveResultPanel::show(houseId);
}

}  // namespace ink
