/*
 * Fills a five-place ranking popup from replies that arrive later. The constructor builds empty
 * widgets, connects to the store's signals and only then asks for the days. The changed signal
 * rebuilds the day buttons and picks a day, and picking a day, by code or by tap, redraws the
 * places, claim buttons, dates and countdown. The chosen day lives in curType, which the taps and
 * requests read and which stays empty until a day is picked. Claims and ranking queries are noted
 * in rankActivity before their packets go out, and their answers come back through signals as
 * well.
 */
#include "game/screens/rankings/FightRankLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/rankActivity.h"
#include "game/protocol/protocol_c2s_rankactivity.h"
#include "game/screens/friends/PlayerActions.h"
#include "game/screens/rankings/FightRankList.h"
#include "game/state/RankActivityStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ServerState.h"
#include "game/tables/xmlUtils.h"
#include "game/tables/xml_heroes.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_rankActivity.h"
#include "game/toolkit/BadgedName.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

constexpr Color CYAN{0, 255, 255};

constexpr Size PANEL{450, 292};
constexpr double WAIT_SECONDS = 30;
// Buttons are 26 high, so a pitch of 32 leaves a gap of 6 between two days.
constexpr double DAY_PITCH = 32;
constexpr Size DAY_BUTTON{70, 26};
constexpr Color EMPTY_GREEN{0, 255, 0};
constexpr Color TITLE_GREY{80, 80, 80};
constexpr double TIP_FONT = 10;

/// The five places: caption, claim button and the place whose reward the view link shows.
struct PlaceLook {
    // Either a picture path or a text key for commonText; captionIsPicture tells buildPlace which
    // of the two it holds.
    const char* caption;
    bool captionIsPicture;
    const char* claimStem;
};

// Indexed by band minus one, in step with places; the array's size ties it to PLACES.
constexpr std::array<PlaceLook, FightRankLayer::PLACES> LOOKS{{
    {"UI/637_1.png", true, "UI/ui_4_305"},
    {"UI/637_2.png", true, "UI/ui_4_306"},
    {"UI/637_3.png", true, "UI/ui_4_307"},
    {"OPEN_SERVER_RANK_4", false, "UI/ui_4_308"},
    {"OPEN_SERVER_RANK_5", false, "UI/ui_4_309"},
}};

// An id missing from the hero table falls back to a fixed head, so a place still gets a picture
// path.
std::string headOf(int heroId) {
    const HeroConfig* hero = g_heroes.find(heroId);
    return fmt::format("HeroHeads/{}.png", hero ? hero->head : "1030084");
}

/// A tip is placed by its bottom left corner.
void centred(TipLayer& tip) {
    tip.at(SCREEN_CENTER.x - tip.width() / 2, SCREEN_CENTER.y - tip.height() / 2);
}

}  // namespace

void FightRankLayer::show() {
    openScreen<FightRankLayer>();
}

FightRankLayer::FightRankLayer() : Dialog(PANEL) {
    setTag(FIGHTRANK_LAYER_TAG);
    setTitlePicture("UI/655_2.png");
    // The column is 80 by 252 and centred on (52, 136), so it spans 10 to 262 upward;
    // initLeftTypeList places the buttons inside it, measuring from its top.
    days = panel().add().sized(80, PANEL.height - 40).anchored(Anchor::Center).at(52, PANEL.height / 2 - 10);

    // The longer Vietnamese caption keeps the size of the one below it, and pushes the time right.
    auto& timeCaption = panel().add<Label>(commonText("INCENTIVE_3"), 10, TEXT_HEADING);
    timeCaption.anchored(Anchor::Left).fitted(90).at(104, 262);
    // A caption 50 wide would give 156, so the time stays at 166, in line with the dates below;
    // one 80 wide moves it to 186.
    const double timeX = std::max(166.0, 104 + timeCaption.width() + 2);
    timeLeft = panel().add<CountdownLabel>(Countdown{}, 10, Color::GREEN).anchored(Anchor::Left).at(timeX, 262);
    timeLeft->fitted(110);
    panel().add<Label>(commonText("INCENTIVE_4"), 10, TEXT_HEADING).anchored(Anchor::Left).fitted(60).at(104, 244);
    dateRange = panel().add<Label>("", 9, Color::WHITE).anchored(Anchor::Left).at(166, 244).fitted(270);

    buildPlace(1, {200, 196});
    buildPlace(2, {336, 196});
    buildPlace(3, {200, 128});
    buildPlace(4, {336, 128});
    buildPlace(5, {268, 62});

    panel().add<WordButton>(commonText("GOD_WEAPON_16"), 10, CYAN, [this] { showCaption(); }).at(PANEL.width - 52, 262);
    panel()
        .add<WordButton>(joinWords({commonText("castellan.label.lookup"), commonText("OPEN_SERVER_RANK_6")}), 10, CYAN,
                         [this] { showAllRank(); })
        .at(PANEL.width - 62, 20);
    // Has to follow the five buildPlace calls, since it writes through the handles that they fill
    // in.
    emptyPlaces();

    // Nothing is drawn from days already in the store: the column stays empty until this signal
    // fires.
    rankActivityChanged.connect(*this, [this] { initLeftTypeList(); });
    rankActivityClaimed.connect(*this, [this](int day) { claimed(day); });
    // A ranking answered after another day was chosen, or once the popup that asked has closed, opens nothing over
    // this one.
    rankActivityRankingCame.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this) && curType == rankActivity.ranking.type)
            openScreen<FightRankList>(rankActivity.ranking);
    });
    // The question is queued before the packet leaves, so the asker is on record by the time a
    // reply can come. Both are given the same wait.
    rankActivity.daysAsked.queue(Asker(*this), WAIT_SECONDS);
    sendAndWait<Packet_s2c_RankActivity_Query_Infos>(Packet_c2s_RankActivity_Query_Infos{}, {.timeout = WAIT_SECONDS});
}

// Builds the fixed parts of one place and keeps handles to those that change with the day. The
// band runs from 1 to 5; another value makes at() throw.
void FightRankLayer::buildPlace(int band, Point at) {
    Place& place = places.at(static_cast<std::size_t>(band - 1));
    const PlaceLook& look = LOOKS.at(static_cast<std::size_t>(band - 1));
    auto& box = panel().add().sized(130, 62).anchored(Anchor::Center).at(at);
    if (look.captionIsPicture) {
        box.add<DynamicSprite>(look.caption, Size{40, 14}).at(22, 56);
    } else {
        box.add<Label>(commonText(look.caption), 9, Color::YELLOW).fitted(60).at(32, 56);
    }
    const Size headBox = band == 1 ? Size{40, 40} : Size{34, 34};
    place.head = box.add<PictureButton>(ButtonArt{"UI/ui_4_20.png"}, headBox,
                                        [this, band] {
                                            // The tap captures the band rather than a player,
                                            // because the box is built once and its player changes
                                            // with each day. The stored rank is matched against
                                            // the shown day's list at the moment of the tap; an
                                            // empty place has no rank and does nothing.
                                            const Place& tapped = places.at(static_cast<std::size_t>(band - 1));
                                            if (!tapped.rank || !curType) return;
                                            const RankActivityDayInfo* day = dayInfo(*curType);
                                            if (!day) return;
                                            for (const RankActivityPlayer& player : day->rankPlayers) {
                                                if (player.rank == *tapped.rank)
                                                    return askHeroDetails(player.playerName);
                                            }
                                        })
                     .at(22, 26);
    place.portrait = place.head->middle().add();
    // An empty node, so that the "nobody" label and the badged name can replace each other as its
    // child.
    place.name = box.add().anchored(Anchor::Left).at(46, 40);
    place.value = box.add<Label>("", 8, Color::WHITE).anchored(Anchor::Left).at(46, 26).fitted(82);
    // The handler takes no band: a claim is made for the whole shown day, and showClaims decides
    // which of the buttons can be pressed.
    place.claim = box.add<PictureButton>(buttonTrio(look.claimStem), Size{44, 18}, [this] { getReward(); }).at(68, 8);
    // A child of the claim button, at the centre of its 44 by 18.
    place.status = place.claim->add<Label>("", 8, Color::WHITE).at(22, 9);
    box.add<WordButton>(commonText("castellan.label.lookup"), 9, CYAN, [this, band] { showReward(band); }).at(112, 8);
}

// Looks the button up by the day's type, the key of dayButtons; null when no such day is listed.
Button* FightRankLayer::dayButton(int day) const {
    const auto found = dayButtons.find(day);
    return found == dayButtons.end() ? nullptr : found->second.button.get();
}

// This member hides the free function of the same name inside the class, which is why
// initLeftTypeList has to write ink::showsClaimMark.
bool FightRankLayer::showsClaimMark(int day) const {
    const auto found = dayButtons.find(day);
    return found != dayButtons.end() && found->second.mark->isVisible();
}

// Rebuilds the column from nothing on each change of the days, then selects a day, which redraws
// the right side too.
void FightRankLayer::initLeftTypeList() {
    days->removeAllChildren();
    // The handles point at the buttons just removed, so the map is emptied along with the column,
    // before the early return for absent days.
    dayButtons.clear();
    if (!rankActivity.infos) return;
    const int dayCount = static_cast<int>(rankActivity.infos->days.size());
    for (int index = 1; index <= dayCount; ++index) {
        // Tint and mark compare the position with cur_day, whereas showTimeLeft, showClaims and
        // getReward compare the type. The two must therefore agree: the third entry has to be of
        // type 3.
        const int type = rankActivity.infos->days[static_cast<std::size_t>(index - 1)].type;
        auto& button = days->add<PictureButton>(buttonTrio("UI/ui_7_9"), DAY_BUTTON,
                                                [this, type] { changeRankActivityType(type); });
        auto& title = button.add<DynamicSprite>(fmt::format("UI/{}_2.png", 628 + index)).at(DAY_BUTTON.center());
        // Counted down from the top of the column: with a height of 252, day 1 is centred at 239,
        // day 2 at 207 and day 3 at 175.
        button.at(days->width() / 2, days->height() - DAY_BUTTON.height / 2 - DAY_PITCH * (index - 1));
        // A past day is tinted black, its title greyed over it; a day to come has a grey title. A tint reaches what a
        // node draws itself, so each of the button's faces takes it.
        if (index < rankActivity.infos->cur_day) {
            for (const Face face : {Face::Normal, Face::Selected, Face::Disabled}) {
                if (Node* shown = button.face(face)) shown->setColor(Color::BLACK);
            }
        }
        if (index != rankActivity.infos->cur_day) title.setColor(TITLE_GREY);
        // May be null when the store holds no status for the day; the mark then stays hidden.
        const RankRewardStatus* status = rankActivity.dayStatus(type);
        auto& mark = button.add<DynamicActionSprite>("Effect/1320219", 0.1)
                         .at(DAY_BUTTON.width - 6, DAY_BUTTON.height - 6)
                         .visible(status && ink::showsClaimMark(index, rankActivity.infos->cur_day, status->ranks,
                                                                status->status));
        dayButtons[type] = {button, mark};
    }
    if (dayCount == 0) return;
    // Kept within the list at both ends: with seven days, a cur_day of 9 selects the seventh and a
    // cur_day of 0 the first. Each rebuild comes back to this day, whichever one was shown before.
    const int selected = std::min<int>(rankActivity.infos->cur_day, dayCount);
    changeRankActivityType(rankActivity.infos->days[static_cast<std::size_t>(std::max(selected, 1) - 1)].type);
}

// The result points into rankActivity.infos, so it is good only until the infos are replaced;
// callers look it up anew instead of keeping it.
const RankActivityDayInfo* FightRankLayer::dayInfo(int type) const {
    if (!rankActivity.infos) return nullptr;
    for (const RankActivityDayInfo& day : rankActivity.infos->days) {
        if (day.type == type) return &day;
    }
    return nullptr;
}

// Shows one day. The places are emptied before they are filled, so that a band without a player
// keeps its empty look instead of the previous day's leader.
void FightRankLayer::changeRankActivityType(int day) {
    curType = day;
    const RankActivityDayInfo* info = dayInfo(day);
    if (!info || !rankActivity.infos) return;
    for (auto& [type, entry] : dayButtons) entry.button->setSelected(type == day);
    emptyPlaces();
    showClaims(day);

    const DayWindow window = dayWindow(rankActivity.infos->start, day);
    dateRange->setText(dayWindowText(commonText("OPEN_SERVER_RANK_7"), window));
    showTimeLeft(day, window.end);

    for (const RankActivityPlayer& player : info->rankPlayers) {
        // A rank that belongs to no band goes to the fifth place. If several players land in one
        // place, the last in the list is the one left showing.
        const int band = rewardBand(player.rank).value_or(FightRankLayer::PLACES);
        fillPlace(places.at(static_cast<std::size_t>(band - 1)), player, info->type, band == 1);
    }
}

/// A past day is over and a later one is yet to come; only the current day counts down, to its end.
void FightRankLayer::showTimeLeft(int day, std::int64_t end) {
    // Reads infos without a test; changeRankActivityType has made sure of them before calling.
    const int today = rankActivity.infos->cur_day;
    const std::int64_t left = day == today ? end - serverNow() : 0;
    timeLeft->restart(Countdown::startingNow(left));
    // The wording is worked out from the seconds left: end minus seconds gives the present moment,
    // so an end of 1000 with 90 left passes 910. The later day is tested first because its
    // countdown is also 0 and would otherwise read as over.
    timeLeft->worded([end, isLater = day > today](int seconds) {
        if (isLater) return commonText("OPEN_SERVER_RANK_8");
        return seconds > 0 ? timeLeftText(end, end - seconds) : commonText("MOUNTAIN_VILLA_24");
    });
}

void FightRankLayer::emptyPlaces() {
    for (Place& place : places) {
        place.name->removeAllChildren();
        place.name->add<Label>(commonText("HUNT_BIRD_29"), 9, EMPTY_GREEN).anchored(Anchor::Left);
        place.value->setText("");
        place.portrait->removeAllChildren();
        // Without a rank, a tap on the head finds nobody.
        place.rank.reset();
    }
}

void FightRankLayer::showClaims(int day) {
    const RankRewardStatus* status = rankActivity.dayStatus(day);
    // A missing status counts as rank 0 and status 0, and gives no band below.
    const DayClaim claim =
        dayClaim(day, rankActivity.infos->cur_day, status ? status->ranks : 0, status ? status->status : 0);
    const std::optional<int> band = status ? rewardBand(status->ranks) : std::nullopt;
    for (std::size_t index = 0; index < places.size(); ++index) {
        Place& place = places[index];
        const bool isBand = band && *band == static_cast<int>(index) + 1;
        // Before the day is over all five buttons stay enabled, though a press must still pass the
        // day check in getReward. Once the reward can be claimed, only the player's own band is
        // enabled: band 3 is index 2.
        place.claim->setEnabled(claim == DayClaim::NotOver || (claim == DayClaim::Claimable && isBand));
        // Only the band's button says anything: that its reward waits, or that it has been taken.
        const bool says = isBand && (claim == DayClaim::Claimable || claim == DayClaim::Claimed);
        place.status->setVisible(says);
        place.status->setText(commonText(claim == DayClaim::Claimed ? "dailytask.label.got" : "MAIL_GET_REWARD"));
    }
}

void FightRankLayer::fillPlace(Place& place, const RankActivityPlayer& player, int type, bool isFirst) {
    place.name->removeAllChildren();
    place.name->add<BadgedName>(player.playerName, player.innerLvl, player.innerRound, 84, 9, ROUND_DISC);
    place.value->setText(rankValueText(player, type));
    place.portrait->removeAllChildren();
    // Scaled by 0.75 the picture is 30 wide, inside the 34 frame of the lower places; the first
    // place shows it at 40.
    place.portrait->add<DynamicSprite>(headOf(player.heroID), Size{40, 40}).scaled(isFirst ? 1 : 0.75);
    place.rank = player.rank;
}

void FightRankLayer::claimed(int day) {
    // The buttons stand for the day shown, which may no longer be the one claimed.
    if (curType == day) showClaims(day);
    // The mark goes whichever day is on show; a day that has no button is passed over.
    if (const auto button = dayButtons.find(day); button != dayButtons.end()) button->second.mark->setVisible(false);
}

// The reward row is found by the day and the rank that stands for the band; without a row no tip
// opens.
void FightRankLayer::showReward(int band) const {
    if (!curType) return;
    const RankActivityPlace* row = data_Utils_xmlUtils_getRankActivityByRankReward(*curType, bandRewardRank(band));
    if (!row) return;
    std::vector<TextRun> lines{
        {joinWords({commonText("common.label.money"), formatWhole(row->reward.money)}), Color::WHITE}};
    for (const ItemReward& item : row->reward.item) {
        const ItemConfig* model = g_items.find(item.id);
        // An item missing from the table is left out, and the rest of the reward is still listed.
        if (!model) continue;
        // Red for an item whose level is above the lead hero's takes precedence over the quality
        // colour.
        const Color color = model->useLevel > g_leadHero.level ? Color::RED : qualityColor(model->quality);
        lines.push_back({fmt::format("{}*{}", model->itemName, item.count), color});
    }
    centred(TipLayer::showMsgListTip(lines, {.fontSize = TIP_FONT}));
}

void FightRankLayer::showCaption() const {
    if (!curType) return;
    const RankActivityDay* row = data_Utils_xmlUtils_getRankActivityByDay(*curType);
    if (!row) return;
    std::vector<TextRun> lines;
    // Each piece between the breaks becomes a run of its own in the tip.
    for (const std::string& piece : compomentsSepByString(row->description, "<br>"))
        lines.push_back({piece, Color::WHITE});
    centred(TipLayer::showMsgListTip(lines, {.fontSize = TIP_FONT}));
}

void FightRankLayer::showAllRank() {
    // The day is tested first, so no question is begun without one. When begin refuses, no packet
    // is sent. The list itself opens later, from the signal connected in the constructor.
    if (!curType || !rankActivity.rankingAsked.begin(Asker(*this), WAIT_SECONDS)) return;
    // Asks for places 1 to RANK_ACTIVITY_LAST_PLACE; the field endTime carries the last place, not
    // a time. The day has to fit in eight signed bits.
    sendAndWait<Packet_s2c_RankActivity_QueryRank>(
        Packet_c2s_RankActivity_QueryRank{
            .day_id = static_cast<std::int8_t>(*curType), .begin = 1, .endTime = RANK_ACTIVITY_LAST_PLACE},
        {.timeout = WAIT_SECONDS});
}

void FightRankLayer::getReward() {
    // Only a day before the current one can be claimed: day 3 from the time cur_day is 4.
    if (!curType || !rankActivity.infos || *curType >= rankActivity.infos->cur_day) return;
    rankActivity.rewardsAsked.queue(*curType, WAIT_SECONDS);
    sendAndWait<Packet_s2c_RankActivity_GetReward>(
        Packet_c2s_RankActivity_GetReward{static_cast<std::int8_t>(*curType)}, {.timeout = WAIT_SECONDS});
}

const ListedScreen<FightRankLayer> listed;
// Nothing here calls it by name; it ties the destination to show.
const Entrance toFightRanking{Destination::FightRanking, FightRankLayer::show};

}  // namespace ink
