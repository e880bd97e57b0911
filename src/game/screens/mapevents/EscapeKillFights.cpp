// The escape kill's fights: the attack order on another figure, the fight notices with their poses and clocks, the
// fight log and the chat line that tell the player about their own fights, first blood, kill streaks and the reward.
#include <cstddef>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_escapekill.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/mapevents/EscapeKillLayer.h"
#include "game/state/ChatBus.h"
#include "game/state/ChatMarkup.h"
#include "game/state/EscapeKillStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "game/state/TimedEvents.h"
#include "game/tables/xml_escapeKill.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/MapSpace.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/RewardLayer.h"
#include "game/toolkit/Sound.h"
#include "platform/base/Strings.h"
#include "platform/engine/ScrollView.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

/// Between the two figures' feet on the ground.
constexpr double ATTACK_REACH = 20;
constexpr int WINNER_ATTACK_CD = 3, LOSER_RECOVER_CD = 3, LIFE_RESET_CD = 30;
constexpr double STRIKE_FRAME_SECONDS = 0.05;
constexpr double LOG_WIDTH = 131, LOG_FONT = 9, LOG_GAP = 2;
constexpr Color NUMBER_GREEN{0, 255, 0};

const EscapeTexts& texts() {
    return g_escapeConfig->text;
}

/// The pieces of a text around its placeholders "{0}" and "{1}", in order; a missing one leaves its piece empty.
std::vector<std::string> piecesAround(const std::string& text, std::initializer_list<std::string_view> holders) {
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (const std::string_view holder : holders) {
        const std::size_t at = text.find(holder, from);
        if (at == std::string::npos) {
            pieces.emplace_back();
            continue;
        }
        pieces.push_back(text.substr(from, at - from));
        from = at + holder.size();
    }
    pieces.push_back(text.substr(from));
    return pieces;
}

void colorTip(std::vector<TextRun> parts) {
    InkTipLayer::sharedTip().showColorLabel(std::move(parts));
}

const char* refusalKey(EscapeFightResult result) {
    switch (result) {
        case EscapeFightResult::FIGHT_PK_CD: return "battle.label.fightCD";
        case EscapeFightResult::FIGHT_RECOVER_CD: return "battle.label.restoreHealthCD";
        case EscapeFightResult::FIGHT_SELF_DEAD: return "battle.label.selfDied";
        case EscapeFightResult::FIGHT_TARGET_DEAD: return "battle.label.roleDied";
        case EscapeFightResult::FIGHT_INVAILED_DISTANCE: return "battle.label.farDistance";
        default: return nullptr;
    }
}

}  // namespace

void EscapeKillLayer::kill(std::int64_t roleId) {
    if (isLead(roleId)) return;
    if (g_escapeKill && g_escapeKill->state == ESCAPE_KILL_READY) return showTipText(texts().cannotFight_value);
    MapAvatar* own = ownAvatar();
    const MapAvatar* target = findAvatar(roleId);
    // Once the lead has fallen for good there is nobody to attack with.
    if (!own || !target) return;

    const Point from = own->position(), to = target->position();
    if ((to - from).length() > ATTACK_REACH) {
        // The attack follows when the lead's own walk ends, unless a touch or another walk calls it off. A rival's walk
        // that ends first does not send it: the lead would still be out of reach, and the server refuses the attack
        // as too far.
        walkOwnFigure(getMoveToDesPoint(from, to), [roleId] { send(Packet_C2S_EscapeKillFight{.roleid = roleId}); });
        return;
    }
    own->turnDirect(from.x, to.x);
    clearIntent();
    send(Packet_C2S_EscapeKillFight{.roleid = roleId});
}

void EscapeKillLayer::escapeFightNTF(const Packet_S2C_EscapeKillFightNtf& notice) {
    if (notice.result != EscapeFightResult::FIGHT_SUC) {
        if (const char* key = refusalKey(notice.result)) showTip(key);
        return;
    }
    // A side that is not on the map is left out; the other side and the log still tell of the fight.
    const auto place = [this](const EscapeFighter& side) -> MapAvatar* {
        MapAvatar* figure = findAvatar(side.id);
        Killer* killer = findKiller(side.id);
        if (!figure || !killer) return nullptr;
        killer->hpPercent = side.life_percent;
        // The lead's own walk ends with his body's actions: the fight puts him where the server says he stands, and a
        // walk that went on would carry him off that spot and send its waiting attack after a rival the fight moved.
        if (isLead(side.id)) haltOwnFigure();
        figure->setHpPercent(side.life_percent);
        figure->setPosition(geometry.pointToMobile({double(side.x), double(side.y)}));
        return figure;
    };
    MapAvatar* attacker = place(notice.atker);
    MapAvatar* target = place(notice.target);
    if (attacker && target) target->turnDirect(target->position().x, attacker->position().x);

    // A draw counts for the target.
    const bool attackerWon = notice.pk_result == EscapePkResult::AttackerWon;
    const EscapeFighter& winner = attackerWon ? notice.atker : notice.target;
    const EscapeFighter& loser = attackerWon ? notice.target : notice.atker;
    if (Killer* won = findKiller(winner.id)) {
        won->reset_life_cd = LIFE_RESET_CD;
        if (isLead(winner.id)) showLeadClocks(*won, WINNER_ATTACK_CD);
    }
    if (Killer* lost = findKiller(loser.id)) {
        lost->recover_cd = LOSER_RECOVER_CD;
        lost->reset_life_cd = LIFE_RESET_CD;
        if (isLead(loser.id)) showLeadClocks(*lost);
    }
    playFight(attackerWon ? attacker : target, attackerWon ? target : attacker, loser.life_percent <= 0);
    tellLead(notice);
}

void EscapeKillLayer::playFight(MapAvatar* winner, MapAvatar* loser, bool loserDied) {
    if (winner) {
        winner->playPose("_gj", playedOnce(*winner, STRIKE_FRAME_SECONDS, [figure = Handle(*winner)] {
                             if (figure) figure->stand();
                         }));
    }
    if (!loser) return;
    const std::int64_t loserId = loser->info.id;
    loser->playPose("_gj", playedOnce(*loser, STRIKE_FRAME_SECONDS,
                                      [map = Handle(*this), figure = Handle(*loser), loserId, loserDied] {
                                          if (!map || !figure) return;
                                          if (loserDied) return map->escapeLeaveNTF(loserId);
                                          figure->lieFallen();
                                      }));
}

void EscapeKillLayer::tellLead(const Packet_S2C_EscapeKillFightNtf& notice) {
    const int outcome = static_cast<int>(notice.pk_result);
    const bool attackerWon = notice.pk_result == EscapePkResult::AttackerWon;
    if (isLead(notice.atker.id)) {
        if (const EscapeLine* row = texts().attackLogs.find(outcome)) addPKInfo1(row->value, notice.report_id);
        if (attackerWon) addPKInfo2(notice.target.name, notice.target.iflvl);
        return;
    }
    if (isLead(notice.target.id)) {
        if (const EscapeLine* row = texts().defenceLogs.find(outcome)) addPKInfo1(row->value, notice.report_id);
        if (!attackerWon) return;
        const Markup attacker = colored(Markup(notice.atker.name), colorByInnerLevel(notice.atker.iflvl));
        postPlayerNotice(reportLink(notice.report_id, markupText("ESCAPE_KILL_8", attacker)), 0, 0);
        return;
    }
    if (attackerWon) addPKInfo2(notice.target.name, notice.target.iflvl);
}

void EscapeKillLayer::escapeFirstBloodNTF(const Packet_S2C_EscapeKillFirstBloodNtf& notice) {
    playEffectSound(g_escapeConfig->kill.kill_firstSound);
    const std::vector<std::string> pieces =
        piecesAround(replaceAll(g_escapeConfig->kill.kill_firstBlood, "{0}", ""), {"{1}"});
    const EscapeKillPresence* killer = g_escapeKillField.find(notice.role_id);
    // A killer who has left shows in the usual colour of names.
    const Color nameColor = killer ? colorByInnerLevel(killer->iflvl) : Color::WHITE;
    colorTip({{notice.name, nameColor},
              {pieces.at(0), Color::YELLOW},
              {std::to_string(notice.reward_money), NUMBER_GREEN},
              {pieces.at(1), Color::YELLOW}});
}

void EscapeKillLayer::escapeKillCountNTF(const Packet_S2C_EscapeKillCountNtf& notice) {
    const std::vector<std::string> pieces =
        piecesAround(g_escapeConfig->kill.streakFor(notice.kill_count).text, {"{0}", "{1}"});
    colorTip({{pieces.at(0), Color::YELLOW},
              {notice.name, colorByInnerLevel(notice.if_lvl)},
              {pieces.at(1), Color::YELLOW},
              {std::to_string(notice.kill_count), NUMBER_GREEN},
              {pieces.at(2), Color::YELLOW}});
}

/// The money was booked when the notice came; the popup's claim is the way back to the city.
void EscapeKillLayer::escapeRewardNTF(const Packet_S2C_EscapeKillRewardNtf& notice) {
    if (!notice.target_name.empty()) {
        const std::vector<std::string> pieces = piecesAround(texts().reward_die, {"{0}", "{1}"});
        colorTip({{pieces.at(0), Color::YELLOW},
                  {notice.target_name, colorByInnerLevel(notice.if_lvl)},
                  {pieces.at(1), Color::YELLOW},
                  {std::to_string(notice.rank), NUMBER_GREEN},
                  {pieces.at(2), Color::YELLOW}});
    } else {
        showTipText(fillPlaceholders(texts().reward_alive, {notice.rank}));
    }
    // The money that the field booked, told as a gain after the place.
    if (notice.money > 0) raiseGainTip(commonText("common.label.money"), notice.money);
    // One popup a stay: a reward told again would stack a second one, whose claim would leave the map once more.
    if (rewardShown) return;
    rewardShown = true;
    RewardBundle reward{.money = double(notice.money)};
    for (const EscapeRewardItem& item : notice.item) reward.item.push_back({.id = item.id, .count = item.count});
    RewardLayer::show(
        reward,
        [map = Handle(*this)] {
            RewardLayer::afterReward(true);
            if (map) map->close();
        },
        RewardLayer::Closing::NotAllowed);
}

void EscapeKillLayer::addPKInfo1(const std::string& text, ReportID report) {
    auto row = std::make_unique<Node>();
    auto& label = row->add<Label>(text, LOG_FONT, Color::WHITE).wrapped(LOG_WIDTH).anchored(Anchor::TopLeft);
    const std::string caption = inBrackets(commonText("battle.label.report"));
    auto& link = row->add<WordButton>(caption, LOG_FONT, NUMBER_GREEN,
                                      [map = Handle(*this), report] {
                                          if (!map || map->batList->isDragging()) return;
                                          SingleBattleLayer::playReport({.id = report});
                                      })
                     .anchored(Anchor::TopRight);
    const double height = label.height() + link.height();
    row->setSize({LOG_WIDTH, height});
    label.setPosition({0, height});
    link.setPosition({LOG_WIDTH, link.height()});
    addLogRow(std::move(row));
}

void EscapeKillLayer::addPKInfo2(const std::string& name, int innerForceLevel) {
    auto row = std::make_unique<Node>();
    auto& line = row->add<Label>(std::vector<TextRun>{{name, colorByInnerLevel(innerForceLevel)},
                                                      {replaceAll(texts().leave_killed, "{0}", ""), Color::WHITE}},
                                 LOG_FONT)
                     .wrapped(LOG_WIDTH)
                     .anchored(Anchor::TopLeft);
    row->setSize({LOG_WIDTH, line.height()});
    line.setPosition({0, line.height()});
    addLogRow(std::move(row));
}

void EscapeKillLayer::addLogRow(std::unique_ptr<Node> row) {
    Node& added = batList->content().addChild(std::move(row));
    added.setAnchor(Anchor::TopLeft);
    offset_y += added.height() + LOG_GAP;
    resetBatListSW();
}

void EscapeKillLayer::resetBatListSW() {
    // Until the rows fill the view they hang from its top; beyond it the content grows with them.
    const double height = std::max(batList->height(), offset_y);
    batList->setContentSize({batList->width(), height});
    double top = 0;
    for (Node* row : batList->content().children()) {
        row->setPosition({0, height - top});
        top += row->height() + LOG_GAP;
    }
}

std::vector<std::string> EscapeKillLayer::logTexts() const {
    std::vector<std::string> rows;
    for (const Node* row : batList->content().children()) {
        std::string text;
        for (const Node* part : row->children()) {
            if (const auto* label = dynamic_cast<const Label*>(part)) text += label->text();
        }
        rows.push_back(text);
    }
    return rows;
}

}  // namespace ink
