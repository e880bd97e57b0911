/*
 * Shows the servant's popups: one offers a service or compares levels, one chooses how a raise is
 * paid, and one celebrates a granted raise. Figures come from the table row of
 * EstateInfo.servantLvl and from servicesLeft(), and the lines are laid out upward from the
 * button. A service or raise first takes its slot in servantRequests, and its packet goes out only
 * when begin() agrees. The levels popup leads to ServantLevelChoice, which sends a money raise at
 * once but asks again before a gold one.
 */
#include "game/screens/estate/ServantPopups.h"

#include "game/protocol/protocol_s2c_estate_servant.h"
#include "game/screens/estate/SelfEstateLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/map/NPCTalkDialog.h"
#include "game/state/EstateServant.h"
#include "game/state/EstateStore.h"
#include "game/state/RoleStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_heroRun.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/VillaText.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

const UnlistedScreen<ServantActionPopup> popupUnlisted{"opens from a button of the servant's screen"};
const UnlistedScreen<ServantLevelChoice> choiceUnlisted{"opens from the servant's level"};
const UnlistedScreen<ServantRaisedLayer> raisedUnlisted{"follows a granted raise of the servant"};

constexpr double FONT = 9;
constexpr double LINE = 15;
constexpr double BUTTON_Y = 20;
// Height of the lowest line, not the topmost: y grows upward, so further lines are stacked above
// this one and the button keeps its place below.
constexpr double FIRST_LINE_Y = 48;
constexpr double SERVICE_WIDTH = 220;
constexpr double LEVEL_COLUMN = 165;
constexpr Size CHOICE{250, 150};
constexpr double FRAME_SECONDS = 0.1;
// The talk lines are drawn by keys 1 to this number, so the table needs an entry for each of them.
constexpr int TALK_LINES = 4;
constexpr Color PALE_YELLOW{255, 255, 153};
constexpr Color GREEN{0, 255, 0};

/// The servant's screen under the popups, which asks for its services; nobody when it has closed.
Asker servantScreen() {
    EstateSlaveryLayer* servant = findOpen<EstateSlaveryLayer>();
    return servant ? Asker(*servant) : Asker{};
}

void tipServant(std::string_view key) {
    showTipText(servantText(key), PALE_YELLOW);
}

/// A text's lines at its "<br>" breaks: an empty one between two counts, an empty last one does not.
std::vector<std::vector<TextRun>> serviceLines(std::string_view pattern, std::initializer_list<std::string> values) {
    std::vector<std::vector<TextRun>> lines = villaLines(pattern, values);
    const auto isEmpty = [](const std::vector<TextRun>& line) {
        return std::ranges::all_of(line, [](const TextRun& run) { return run.text.empty(); });
    };
    // The size check keeps a lone empty line and also guards back() when there are no lines. One
    // trailing line is dropped at most, so a text ending in two breaks keeps one blank line.
    if (lines.size() > 1 && isEmpty(lines.back())) lines.pop_back();
    return lines;
}

/// The seven effects of a level, in the order of their lines, and whether a higher value is the better.
struct Effect {
    // The current level's column uses nowKey. The next level's column uses upKey if the value
    // improves and nextKey if it does not.
    std::string nowKey, nextKey, upKey;
    // Each entry sets exactly one of these two member pointers, depending on whether the table
    // column is a double or an int. valueOf() dereferences count whenever amount is null, so an
    // entry with neither would break it.
    double ServantLevelConfig::*amount{};
    int ServantLevelConfig::*count{};
    bool lowerIsBetter = false;
};

// Both columns of showLevels() walk this list, which is what keeps an effect on the same height
// left and right. A new effect needs only an entry here, since the panel's height is counted from
// the list.
const std::vector<Effect>& effects() {
    static const std::vector<Effect> all{
        {"tip_messageTimes", "tip_nextmessageTimes", "tip_next_up_messageTimes", nullptr,
         &ServantLevelConfig::effect_massageTimes},
        {"tip_messageRecover", "tip_nextmessageRecover", "tip_next_up_messageEffect", nullptr,
         &ServantLevelConfig::effect_staminaAdd},
        {"tip_danceTimes", "tip_nextdanceTimes", "tip_next_up_danceTimes", nullptr,
         &ServantLevelConfig::effect_danceTimes},
        {"tip_danceXiuwei", "tip_nextdanceXiuwei", "tip_next_up_danceXiuwei", nullptr,
         &ServantLevelConfig::effect_xiuweiAdd},
        {"tip_molestTimes", "tip_nextmolestTimes", "tip_next_up_molestTimes", nullptr,
         &ServantLevelConfig::effect_molestTimes},
        {"tip_molestmoney", "tip_nextmolestmoney", "tip_next_up_molestmoney", &ServantLevelConfig::effect_molestmoney},
        {"tip_boothCDTimeRatio", "tip_nextboothCDTimeRatio", "tip_next_up_boothCDTimeRatio",
         &ServantLevelConfig::effect_workshopRatio, nullptr, true},
    };
    return all;
}

// Whole counts are widened to double, so that one comparison serves every effect.
double valueOf(const Effect& effect, const ServantLevelConfig& row) {
    return effect.amount ? row.*effect.amount : row.*effect.count;
}

std::string shownValue(const Effect& effect, const ServantLevelConfig& row) {
    return effect.lowerIsBetter ? reductionText(valueOf(effect, row)) : formatNumber(valueOf(effect, row));
}

}  // namespace

// Joins the runs of all lines into one label, so a "<br>" in the table text does not break the
// line here. Texts that need their breaks go through serviceLines() instead.
std::unique_ptr<Label> servantLine(std::string_view key, std::initializer_list<std::string> values, double fontSize,
                                   Color plain) {
    std::vector<TextRun> runs;
    for (std::vector<TextRun>& line : villaLines(servantPattern(key), values, plain)) {
        runs.insert(runs.end(), line.begin(), line.end());
    }
    return std::make_unique<Label>(std::move(runs), fontSize);
}

// The height of 100 is provisional, as showService() and showLevels() resize the panel to their
// lines. The counts in the text are a snapshot from the moment of opening, so each action reads
// servicesLeft() again when tapped. A level without a table row shows an effect of 0.
ServantActionPopup::ServantActionPopup(Kind kind, std::optional<Packet_S2C_VisitResult> shown)
    : PopupPanel({SERVICE_WIDTH, 100}, "UI/ui_13_237.png"), kind(kind), visit(std::move(shown)) {
    const ServantLevelConfig* own = servantRow(EstateInfo.servantLvl);
    const ServantServices left = servicesLeft();
    switch (kind) {
        case Kind::Level: showLevels(); break;
        case Kind::Massage:
            showService("tip_message_button",
                        {std::to_string(own ? own->effect_staminaAdd : 0), std::to_string(left.massages)},
                        "estate.label.massage", [this] { massage(); });
            break;
        case Kind::Dance:
            showService("tip_dance_button",
                        {std::to_string(own ? own->effect_xiuweiAdd : 0), std::to_string(left.dances)},
                        "estate.label.dance", [this] { dance(); });
            break;
        case Kind::Tease:
            showService("tip_dalliance_button", {std::to_string(left.teases)}, "estate.label.molest",
                        [this] { tease(); });
            break;
    }
}

// The button is centred on the panel's present width, so the panel must be resized before this is
// called.
Button& ServantActionPopup::addButton(std::string_view captionKey, std::function<void()> onTap) {
    return panel()
        .add<TextButton>(commonText(captionKey), std::move(onTap), Size{84, 24})
        .at(panel().width() / 2, BUTTON_Y);
}

void ServantActionPopup::onEnter() {
    PopupPanel::onEnter();
    // Only a massage and a dance have a guide step of their own; the other kinds fall to
    // GUIDE_OFF.
    const int step = kind == Kind::Massage ? EstateSlaveryLayer::GUIDE_MASSAGE
                     : kind == Kind::Dance ? EstateSlaveryLayer::GUIDE_DANCE
                                           : GUIDE_OFF;
    // No bubble appears on a visited estate, nor on the levels popup, which never fills
    // serviceButton.
    if (visit || !serviceButton || !NewGuideLayer::isAt({step})) return;
    // The lines fill the panel above the button, so the bubble stands left of it.
    NewGuideLayer::show(*this, step, NewGuideLayer::facing(*serviceButton, step, GuideDirection::Left),
                        GuideDirection::Left);
}

void ServantActionPopup::onExit() {
    // Closed without its service, the servant's own screen points at the service again.
    auto* servant = findOpen<EstateSlaveryLayer>();
    if (servant && servant->isRunning()) servant->pointAtService();
    PopupPanel::onExit();
}

void ServantActionPopup::showService(std::string_view textKey, std::initializer_list<std::string> values,
                                     std::string_view captionKey, std::function<void()> onTap) {
    const std::vector<std::vector<TextRun>> lines = serviceLines(servantPattern(textKey), values);
    // Three lines give a height of 48 + 45 + 8 = 101 and stand at 78, 63 and 48.
    resizePanel({SERVICE_WIDTH, FIRST_LINE_Y + LINE * static_cast<double>(lines.size()) + 8});
    double y = FIRST_LINE_Y + LINE * static_cast<double>(lines.size() - 1);
    for (const std::vector<TextRun>& line : lines) {
        panel().add<Label>(line, FONT).at(SERVICE_WIDTH / 2, y).fitted(SERVICE_WIDTH - 16);
        y -= LINE;
    }
    // Kept so that onEnter() can aim the guide's bubble at it.
    serviceButton = addButton(captionKey, std::move(onTap));
}

// Lists the present level's cost and effects and, if there is a next level, a second column beside
// it with the button to raise her. At the highest level, or when the next row is missing, the
// popup is a single column without a button.
void ServantActionPopup::showLevels() {
    const int level = EstateInfo.servantLvl;
    const ServantLevelConfig* now = servantRow(level);
    const ServantLevelConfig* next = level < g_XmlEstate->servant.iMaxLvl ? servantRow(level + 1) : nullptr;
    if (!now) return;

    std::vector<std::unique_ptr<Label>> left;
    left.push_back(servantLine("tip_nameTF", {std::to_string(level)}, FONT));
    if (next) {
        left.push_back(servantLine("tip_updateCost", {}, FONT));
        // The gold price is asked for the level to be reached, not the present one, as in the
        // choice and its confirmation.
        left.push_back(servantLine(
            "tip_updateCost3", {servantMoneyText(next->cond_money), formatWhole(servantGoldPrice(level + 1))}, FONT));
    } else {
        left.push_back(servantLine("tip_updateCost2", {}, FONT));
    }
    left.push_back(servantLine("tip_nowEffect", {}, FONT));
    for (const Effect& effect : effects()) left.push_back(servantLine(effect.nowKey, {shownValue(effect, *now)}, FONT));

    const double width = next ? 2 * LEVEL_COLUMN + 10 : LEVEL_COLUMN + 10;
    // With a next level there are four lines above seven effects, so 11 lines put the top at 48 +
    // 165 = 213 and the panel is 340 by 232. Without one there are 10 lines, and the panel is 175
    // by 202.
    const double top = FIRST_LINE_Y + LINE * static_cast<double>(left.size());
    resizePanel({width, top + (next ? LINE + 4 : 4)});
    double y = top - LINE;
    for (std::unique_ptr<Label>& line : left) {
        panel().addChild(std::move(line)).anchored(Anchor::Left).at(12, y);
        y -= LINE;
    }
    if (!next) return;

    // The next level's column ends on the same bottom line; an effect that gets better is marked.
    panel().addChild(servantLine("Update_ConfirmPanel", {}, FONT)).anchored(Anchor::Right).at(width - 12, top + 2);
    // The heading stands at 48 + 15 * 7 = 153, level with the left column's own effects heading,
    // and the effects follow from 138 down to 48.
    y = FIRST_LINE_Y + LINE * static_cast<double>(effects().size());
    panel().addChild(servantLine("tip_nextEffect", {}, FONT)).anchored(Anchor::Left).at(LEVEL_COLUMN + 4, y);
    for (const Effect& effect : effects()) {
        y -= LINE;
        const double was = valueOf(effect, *now), will = valueOf(effect, *next);
        // An unchanged value is not better. A booth ratio going from 0.9 to 0.8 would be marked,
        // while a massage count staying at 3 would not.
        const bool better = effect.lowerIsBetter ? will < was : will > was;
        panel()
            .addChild(servantLine(better ? effect.upKey : effect.nextKey, {shownValue(effect, *next)}, FONT))
            .anchored(Anchor::Left)
            .at(LEVEL_COLUMN + 4, y);
        if (better) panel().add<DynamicSprite>("UI/ui_4_83.png", Size{9, 9}).at(width - 14, y);
    }
    addButton("estate.level.up", [this] {
        openScreen<ServantLevelChoice>();
        removeFromParent();
    });
}

void ServantActionPopup::massage() {
    // Without a massage left, or with begin() refusing, the popup stays open and nothing is sent.
    if (servicesLeft().massages <= 0) return tipServant("can_not_message");
    if (!servantRequests.massage.begin(servantScreen())) return;
    sendAndWait<Packet_s2c_EstateServantMassage>(Packet_C2S_EstateServantMassage{});
    removeFromParent();
    // Finishing this step moves the guide on, so her screen is asked to point at the next service.
    // It is looked up inside the callback because it may have closed by then.
    NewGuideLayer::completeIfAt({EstateSlaveryLayer::GUIDE_MASSAGE}, [] {
        if (auto* servant = findOpen<EstateSlaveryLayer>()) servant->pointAtService();
    });
}

void ServantActionPopup::dance() {
    if (servicesLeft().dances <= 0) return tipServant("can_not_sing");
    if (!servantRequests.dance.begin(servantScreen())) return;
    sendAndWait<Packet_s2c_EstateServantDance>(Packet_C2S_EstateServantDance{});
    removeFromParent();
    // Unlike the massage, the dance asks for no further pointing once its step is done.
    NewGuideLayer::completeIfAt({EstateSlaveryLayer::GUIDE_DANCE});
}

// The popup closes first, whatever the outcome; the refusals are shown as tips, and a permitted
// tease goes on to a talk dialog before anything is sent.
void ServantActionPopup::tease() {
    removeFromParent();
    if (!visit) return;
    const std::int64_t target = visit->charac_id;
    // The visit's record learns of a tease after the screens that showed it have closed.
    const bool teased = estateVisits.visited && estateVisits.visited->owner() == target
                            ? estateVisits.visited->record.isMolest == 1
                            : visit->isMolest == 1;
    if (teased) return tipServant("Isdalliance_yes");
    if (servicesLeft().teases <= 0) return tipServant("can_not_molest");

    const List<std::string>& talk = g_XmlMountainVilla->Slavey_roletalk_fight;
    const std::string* line = talk.find(randomInt(1, TALK_LINES));
    const std::string* head = g_playerTypesInfo->cHeadPic.find(g_leadHero.hero_id);
    // The target and the asking screen are captured by value now, because the request leaves only
    // when the dialog ends.
    const auto ask = [target, screen = servantScreen()] {
        if (servantRequests.tease.begin({target, screen})) {
            sendAndWait<Packet_s2c_EstateServantMolest>(Packet_c2s_EstateServantMolest{.targetID = target});
        }
    };
    // Continuing and closing both send the tease, so the dialog offers no way to call it off.
    // Should both callbacks run, the second is sent only if begin() allows it.
    NPCTalkDialog::show({.head = head ? *head : std::string(), .name = g_leadHero.rolename, .text = line ? *line : ""},
                        {.onContinue = ask, .onClose = ask});
}

ServantLevelChoice::ServantLevelChoice() : PopupPanel(CHOICE) {
    // The maximum level is not checked here: showLevels() offers this choice only when a next
    // level exists.
    const int next = EstateInfo.servantLvl + 1;
    const ServantLevelConfig* row = servantRow(next);
    panel()
        .add<CloseButton>([this] { removeFromParent(); }, CloseButton::PANEL)
        .at(CHOICE.width - 12, CHOICE.height - 12);
    panel().addChild(servantLine("Update_Check_titel", {}, 12)).at(CHOICE.width / 2, CHOICE.height - 20);
    panel().addChild(servantLine("Update_Check_updateTitelt", {std::to_string(next)}, 10)).at(CHOICE.width / 2, 108);

    // Starts on the money row, matching byMoney's initial true. It is added before the two rows so
    // that they lie over it, and its heights 80 and 50 must stay equal to theirs and to those in
    // choose().
    highlight = panel().add<Node>(Size{200, 26}).anchored(Anchor::Center).at(CHOICE.width / 2, 80);
    addBacking(*highlight, "UI/ui_13_237.png");
    highlight->add<DynamicSprite>("UI/servant_tick.png", Size{14, 14}).at(12, 13);
    // Inside this lambda, row is the new button; in the calls below it is again the table row,
    // whose absence shows a price of 0.
    const auto addRow = [this](std::unique_ptr<Label> words, double y, bool money) {
        auto& row = panel().add<Button>(Size{200, 26}, [this, money] { choose(money); }).at(CHOICE.width / 2, y);
        row.addChild(std::move(words)).at(100, 13);
    };
    addRow(servantLine("Update_Check_money", {servantMoneyText(row ? row->cond_money : 0)}, FONT), 80, true);
    addRow(servantLine("Update_Check_gold", {formatWhole(servantGoldPrice(next))}, FONT), 50, false);
    panel()
        .add<TextButton>(
            commonText("estate.level.up"), [this] { raise(); }, Size{84, 24})
        .at(CHOICE.width / 2, 20);
}

// A touch beside the panel reaches nothing and leaves the choice open.
Claim ServantLevelChoice::onTouchBegan(const Touch&) {
    return Claim::Swallow;
}

// Only moves the mark and remembers the choice; nothing is sent before raise().
void ServantLevelChoice::choose(bool money) {
    byMoney = money;
    highlight->setY(money ? 80 : 50);
}

// The server checks the money, the gold and the hall's level.
void ServantLevelChoice::raise() {
    removeFromParent();
    if (byMoney) {
        if (!servantRequests.moneyRaise.begin(EstateSlaveryLayer::raiseAsker())) return;
        return sendAndWait<Packet_s2c_EstateServantMoneyUpdate>(Packet_C2S_EstateServantMoneyUpdate{});
    }
    const double price = servantGoldPrice(EstateInfo.servantLvl + 1);
    // This popup has already been removed, so the question is owned by nobody that could close,
    // and its lambda captures nothing. The request's slot is taken only on a yes, so a declined
    // question leaves no raise pending.
    ink::confirm(Owner::forever(), servantLine("Update_ConfirmPanel_one", {formatWhole(price)}, FONT), [] {
        if (!servantRequests.goldRaise.begin(EstateSlaveryLayer::raiseAsker())) return;
        sendAndWait<Packet_s2c_EstateServantGoldUpdate>(Packet_C2S_EstateServantGoldUpdate{});
    });
}

ServantRaisedLayer::ServantRaisedLayer() {
    dimBackground();
    // The panel with the new level waits for the effect to end, as showResult() is its closing
    // callback.
    playEffectOnce(*this, "Effect/1320092", FRAME_SECONDS, [this] { showResult(); }).at(SCREEN_CENTER);
}

void ServantRaisedLayer::showResult() {
    // The level is read when the effect ends, so EstateInfo must already hold the raised one by
    // then.
    const int level = EstateInfo.servantLvl;
    const ServantLevelConfig* row = servantRow(level);
    auto& panel = add<DynamicScale9Sprite>(Dialog::USUAL_PANEL, Size{300, 230}).at(SCREEN_CENTER);
    // A level without a row loses its picture and title, but the words and the OK button still
    // come, so the layer can be closed.
    if (row) {
        panel.add<DynamicSprite>("UI/" + row->imageIco + "_1.png", Size{60, 80}).sized(Size{60, 80}).at(150, 168);
        panel.addChild(servantLine("Update_title_sing", {row->name}, 12, {255, 255, 179})).at(150, 114);
    }
    const std::string* words = g_XmlMountainVilla->Slavey_updateinfo.find(level);
    panel.addChild(villaLabel(words ? *words : "", {}, FONT, 250, GREEN)).anchored(Anchor::Center).at(150, 76);
    panel
        .add<TextButton>(commonText("common.label.ok"),
                         [this] {
                             removeFromParent();
                             // Her screen belongs to the own estate: a raise granted late, once the player has gone
                             // visiting or left the estate, opens it nowhere else.
                             if (findOpen<SelfEstateLayer>()) EstateSlaveryLayer::show();
                         })
        .at(150, 24);
}

}  // namespace ink
