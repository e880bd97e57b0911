#include "game/screens/wing/EstateWingLayer.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s.h"
#include "game/protocol/protocol_c2s_estate_wing.h"
#include "game/protocol/protocol_s2c_estate_wing.h"
#include "game/screens/wing/WingBoxColumn.h"
#include "game/state/Asker.h"
#include "game/state/Cooldowns.h"
#include "game/state/CrystalStore.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateChoices.h"
#include "game/state/EstateStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/Vip.h"
#include "game/state/WingStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_vip.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/GuestPostPicker.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/VillaText.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

namespace {

constexpr Size CARD{74, 104.5};
constexpr double CARD_LEFT = 165, CARD_PITCH_X = 84, CARD_TOP = 236, CARD_PITCH_Y = 110;
/// The controls lie below the cards: the buttons in a row, and under them the cost on the left and the cooldown on
/// the right.
constexpr double BUTTON_ROW_Y = 58, LINE_Y = 34, TIP_Y = 15;
constexpr double COOLDOWN_X = 350;
constexpr Color PALE_YELLOW{255, 255, 153};
constexpr Color GREY{64, 64, 64};
constexpr Color OPEN_COOLDOWN{0, 255, 255};
constexpr Color LOCKED_COOLDOWN{255, 0, 0};
constexpr double AUTO_PRACTICE_DELAY = 0.5;
constexpr int BOUGHT_LEVEL = 3;
/// The escort's panel stands right of the cards.
// High enough that the free guests' list under the escort's button, four guests long, stays inside the window.
constexpr Point ESCORT_AT{296, 144};
constexpr Size ESCORT_AREA{170, 62};
constexpr Color ESCORT_WORDS{255, 255, 204};

const ListedScreen<EstateWingLayer> listed{[] { EstateWingLayer::load(); }};

std::string wingText(std::string_view key) {
    const std::string* text = g_XmlMountainVilla->wing.find(std::string(key));
    return text ? *text : std::string();
}

const WingLevelConfig* levelConfig(int level) {
    return g_XmlEstate->estateWing.find(level);
}

bool isEnabled(int level) {
    const WingLevelConfig* config = levelConfig(level);
    return config && EstateInfo.servantLvl >= config->slaveylevel;
}

/// A wing text as one label of coloured runs.
std::unique_ptr<Node> infoLabel(std::string_view pattern, std::initializer_list<std::string> values) {
    return villaLabel(pattern, values, 10, 240);
}

/// The scene from which the wing was asked for. Its record opens the wing there, even under a scene pushed over it,
/// and nowhere once that scene has gone: a late record never opens the wing over the city. Unlike the hunts, which
/// replace the running scene and so must still be on the scene that asked, the wing only adds a window to its own
/// scene, which a fight pushed over it leaves in place. A record that comes after the busy sign gave up opens nothing,
/// even on that scene: the player has gone on there. The store has booked it all the same.
Asker askedFrom;
WaitingAsker waitedFrom;

const bool wingOpens = [] {
    s2c_dispatch_all.listen<Packet_S2C_EstateWingQueryInfoResult>(Owner::forever(), [](const auto&) {
        Scene* scene = std::exchange(askedFrom, {}).open<Scene>();
        const WaitingAsker waited = std::exchange(waitedFrom, {});
        if (!scene || !scene->isRunning() || !waited.stillWaitsOn(*scene)) return;
        if (auto* open = scene->findChild<EstateWingLayer>()) open->removeFromParent();
        scene->add<EstateWingLayer>();
    });
    return true;
}();

}  // namespace

void EstateWingLayer::load() {
    askedFrom = Asker(runningScene());
    waitedFrom = WaitingAsker(runningScene(), REPLY_TIMEOUT);
    sendAndWait<Packet_S2C_EstateWingQueryInfoResult>(Packet_C2S_EstateWingQueryInfo{});
    send(Packet_C2S_EstateWingQueryBox{});
}

EstateWingLayer::EstateWingLayer() : Dialog(FRAME) {
    setTag(ESTATE_WING_LAYER_TAG);
    setTitle(commonText("estate.wing.title"));
    initUI();
    // A practice books its crystals before it tells of the wing.
    wingChanged.connect(*this, [this] {
        updateSlaveryCardMenu();
        updateCrystals();
    });
    cooldownsChanged.connect(*this, [this] { updateCDTime(); });
    wingPracticeRefused.connect(*this, [this] { stopTraining(); });
    wingPractised.connect(*this, [this] {
        // The toggle as it stands at the answer decides: unticked during the practices, they end here; ticked during
        // a practice by hand, they go on from it. A stop or a refusal ends them until the toggle or the training
        // button is touched again, and the toggle's state is still what is remembered.
        practising = !halted && isAutoPrac && autoToggle;
        showTraining(practising);
        if (!practising) return;
        // The next practice waits a moment, and goes only while the practice still repeats and the wing is open.
        after(AUTO_PRACTICE_DELAY, [this] {
            if (practising) training();
        });
    });
}

EstateWingLayer::~EstateWingLayer() = default;

void EstateWingLayer::onEnter() {
    Dialog::onEnter();
    updateCDTime();
}

Point EstateWingLayer::cardPosition(int level) const {
    const int index = level - 1;
    const int row = index / 2;
    return {CARD_LEFT + CARD_PITCH_X * (index % 2), CARD_TOP - CARD_PITCH_Y * row};
}

void EstateWingLayer::initUI() {
    cardLayer = panel().add<Node>(FRAME).anchored(Anchor::BottomLeft).at(0, 0);
    boxes = panel().add<WingBoxColumn>(*this).anchored(Anchor::BottomLeft).at(12, 60);
    auto& crystal = panel().add<Button>(Size{30, 30}, [] {}).at(30, 35);
    // The tip stands over the counter's icon, on the screen.
    crystal.setOnTap([&crystal] {
        TipLayer::show(commonText("estate.label.crystal"), Color::WHITE, {12, 128}).placeNear(crystal);
    });
    crystal.add<DynamicSprite>("UI/ui_4_93.png", Size{30, 30}).at(15, 15);
    crystal.add<DynamicSprite>("Equipment/1180214.png", Size{24, 24}).at(15, 15);
    crystalCount = panel().add<Label>("0", 15, Color::WHITE).anchored(Anchor::Left).at(50, 35);
    addControls();
    addEscortPanel();
    wingStore.current = wingStore.firstWithPractices();
    updateSlaveryCardMenu();
    updateCrystals();
}

void EstateWingLayer::addControls() {
    trainingButton = panel()
                         .add<TextButton>(
                             commonText("estate.wing.practise"), [this] { trainingCallback(); }, Size{80, 28})
                         .at(250, BUTTON_ROW_Y);
    stopButton = panel()
                     .add<TextButton>(
                         commonText("estate.wing.stop"), [this] { stopTraining(); }, Size{80, 28})
                     .at(250, BUTTON_ROW_Y);
    stopButton->setVisible(false);
    addAutoToggle();
    if (isEnabled(BOUGHT_LEVEL)) {
        panel()
            .add<TextButton>(
                wingText("active_button"), [this] { goldActivityCallback(); }, Size{80, 26})
            .at(160, BUTTON_ROW_Y);
    }
    costLine = panel().add<Label>("", 10, Color::YELLOW).at(205, LINE_Y).fitted(170);
    cooldownLine = panel()
                       .add<CountdownLabel>(Countdown{}, 10, OPEN_COOLDOWN)
                       .at(COOLDOWN_X, LINE_Y)
                       .worded([](int left) {
                           return joinWords({commonText("estate.label.cold"), "：", dateFormate(left)});
                       })
                       .whenOver([this] { updateCDTime(); });
    cooldownLine->fitted(110);
    clearButton = panel()
                      .add<TextButton>(
                          commonText("estate.wing.clear"), [this] { clearCDCallback(); }, Size{60, 24})
                      .at(440, LINE_Y);
    cooldownTip = panel().add<Label>(commonText("MOUNTAIN_VILLA_143", wingFreeCooldownVipLevel()), 9, Color::YELLOW);
    cooldownTip->wrapped(170, Align::Center);
    cooldownTip->at(385, TIP_Y);
}

void EstateWingLayer::addEscortPanel() {
    constexpr double HEAD_X = 24, RIGHT_X = 118, BUTTON_Y = 13;
    constexpr Size BUTTON{80, 22};
    // Its list of free guests hangs under the button, over the controls below, whose touches it takes first: the panel
    // comes after them.
    escort = panel()
                 .add<GuestPostPicker>(GuestPostLook{.post = GuestPost::Escort,
                                                     .nobody = wingText("no_Escort"),
                                                     .appoint = wingText("employ_Escort"),
                                                     .dismiss = wingText("un_employ_Escort"),
                                                     .noneFree = wingText("no_Escort2"),
                                                     .tipColor = PALE_YELLOW,
                                                     .area = ESCORT_AREA,
                                                     .slot = {HEAD_X, 38},
                                                     .name = {HEAD_X, 9},
                                                     .nameFont = 8,
                                                     .nameColor = Color::GREEN,
                                                     .button = {RIGHT_X, BUTTON_Y},
                                                     .buttonSize = BUTTON,
                                                     .buttonFont = 10,
                                                     .buttonColor = ESCORT_WORDS,
                                                     .list = {RIGHT_X, BUTTON_Y - BUTTON.height / 2},
                                                     .listAnchor = Anchor::Top,
                                                     .guestArt = buttonPair("UI/ui_7_68"),
                                                     .guestFont = 12,
                                                     .guestColor = ESCORT_WORDS})
                 .anchored(Anchor::BottomLeft)
                 .at(ESCORT_AT);
    escort->add<Label>(wingText("escort_test"), 10)
        .wrapped(105, Align::Left)
        .anchored(Anchor::Left)
        .at(HEAD_X + 30, 44);
    updateEscortState();
}

void EstateWingLayer::updateEscortState() {
    escort->redraw();
}

void EstateWingLayer::addAutoToggle() {
    if (g_leadHero.vip_level < 1) return;
    const auto explain = [] {
        std::string text = commonText("MOUNTAIN_VILLA_145", wingAutoPracticeVipLevel());
        for (std::size_t at; (at = text.find("<br>")) != std::string::npos;) text.replace(at, 4, "\n");
        TipLayer::show(text, Color::WHITE, {12, 128}).at(SCREEN.center());
    };
    autoToggle = panel()
                     .add<TickBox>(isAutoPrac,
                                   [this, explain](bool on) {
                                       explain();
                                       if (on && vipPrivilege(VipPrivilege::WingAutoPractice) <= 0) {
                                           showTipText(commonText("MOUNTAIN_VILLA_146", wingAutoPracticeVipLevel()),
                                                       PALE_YELLOW);
                                           autoToggle->setSelected(false);
                                           on = false;
                                       }
                                       isAutoPrac = on;
                                       halted = false;
                                   })
                     .at(316, BUTTON_ROW_Y);
    // The label starts beside the box that it names, whatever the length of its words.
    panel()
        .add<Button>(Size{80, 20}, explain)
        .at(366, BUTTON_ROW_Y)
        .add<Label>(commonText("MOUNTAIN_VILLA_144"), 10, Color::WHITE)
        .at(2, 10)
        .anchored(Anchor::Left)
        .fitted(78);
}

void EstateWingLayer::updateSlaveryCardMenu() {
    for (int level = 1; level <= MAX_WING_LEVEL; ++level) createSlaveryCard(level);
    const WingLevelConfig* current = levelConfig(wingStore.current);
    costLine->setText(
        villaPlainText(wingText("practise_CostMoney"), {formatWhole(current ? current->practiseCostMoney : 0)}));
}

void EstateWingLayer::createSlaveryCard(int level) {
    Handle<Node>& card = cards[static_cast<std::size_t>(level - 1)];
    if (card) card->removeFromParent();
    const bool enabled = isEnabled(level);
    const bool active = wingStore.isActive(level);
    auto& button = cardLayer->add<Button>(CARD, [this, level] { slaveryCardCallback(level); }).at(cardPosition(level));
    card = button;
    const std::string name = levelConfig(level) ? wingCardPicture(level, EstateInfo.servantLvl) : std::string();
    auto& face = button.add<DynamicSprite>("UI/" + name + "_1.png", Size{66, 96}).sized(Size{66, 96}).at(CARD.center());
    if (!active) face.tinted(GREY);
    const bool isCurrent = level == wingStore.current;
    auto& frame =
        button.add<DynamicSprite>(isCurrent ? "UI/ui_13_448_2.png" : "UI/ui_13_448_1.png", CARD).at(CARD.center());
    if (!enabled) frame.tinted(GREY);
    if (active && level != 1 && wingStore.timesAt(level) > 0) {
        button.add<DynamicSprite>("UI/ui_13_450.png", Size{22, 22}).at(CARD.width - 8, CARD.height - 8);
        button.add<Label>(std::to_string(wingStore.timesAt(level)), 10, Color::YELLOW)
            .at(CARD.width - 8, CARD.height - 8);
    }
    bool& justActivated = wingStore.justActivated[static_cast<std::size_t>(level - 1)];
    if (std::exchange(justActivated, false)) {
        playEffectOnce(button, "Effect/1320110", 0.1).at(CARD.center());
    }
}

void EstateWingLayer::slaveryCardCallback(int level) {
    const WingLevelConfig* config = levelConfig(level);
    if (!config) return;
    // Each coloured piece of the texts is a line of its own.
    std::vector<TextRun> lines;
    const auto addLines = [&lines](std::string_view pattern, std::initializer_list<std::string> values) {
        for (const auto& line : villaLines(pattern, values)) lines.insert(lines.end(), line.begin(), line.end());
    };
    addLines(wingText("Card_tip_name"), {config->name});
    if (!isEnabled(level)) addLines(wingText("Card_tip_Level"), {std::to_string(config->slaveylevel)});
    addLines(wingText(fmt::format("Card_tip_{}", level)), {});
    addLines(commonText("MOUNTAIN_VILLA_156"), {config->name});
    TipLayer::showMsgListTip(lines, {12}).at(80, 200);
    if (!wingStore.isActive(level)) return;
    wingStore.current = level;
    updateSlaveryCardMenu();
}

void EstateWingLayer::trainingCallback() {
    if (isWingCooldownLocked()) return clearCDCallback();
    if (auto found = allCDTime.find(CD_ESTATE_WING); found != allCDTime.end()) found->second.state = 0;
    if (autoToggle) isAutoPrac = autoToggle->isSelected();
    halted = false;
    practising = isAutoPrac && autoToggle;
    showTraining(practising);
    training();
}

void EstateWingLayer::training() {
    if (!isRunning()) return;
    const int level = wingStore.current;
    // One practice at a time: a tap while the last one waits for its answer sends none, and the player pays for no
    // practice that was not meant. The next goes once the answer has come, or after the wait has run out.
    if (wingStore.practice.begin({level, Asker(*this)}))
        send(Packet_C2S_EstateWingPrac{static_cast<std::int8_t>(level)});
}

void EstateWingLayer::stopTraining() {
    halted = true;
    practising = false;
    showTraining(false);
}

void EstateWingLayer::showTraining(bool practising) {
    trainingButton->setVisible(!practising);
    stopButton->setVisible(practising);
}

void EstateWingLayer::clearCDCallback() {
    const double price = wingCooldownClearPrice();
    if (!holdsGold(price)) return showTipText(estateResultText(EstateResult::ESTATE_ERR_GOLD), PALE_YELLOW);
    const auto clear = [price, asker = Asker(*this)] {
        askCooldownClear(CD_ESTATE_WING, asker);
        sendAndWait<Packet_S2C_ClearCDTimeResult>(
            Packet_C2S_ClearCDTime{.cd_id = CD_ESTATE_WING, .gold = static_cast<std::uint32_t>(price)});
    };
    confirm(g_bWingPractice, infoLabel(wingText("cd_practise_Clear"), {formatWhole(price)}), clear,
            yesOrAskAgain(g_bWingPractice));
}

void EstateWingLayer::goldActivityCallback() {
    const double price = wingActivityPrice();
    if (!holdsGold(price)) return showTipText(estateResultText(EstateResult::ESTATE_ERR_GOLD), PALE_YELLOW);
    const auto buy = [asker = Asker(*this)] {
        if (wingStore.active.begin(asker)) {
            sendAndWait<Packet_S2C_EstateWingActiveResult>(Packet_C2S_EstateWingActive{BOUGHT_LEVEL});
        }
    };
    confirm(g_bSlaveryGoldActivity, infoLabel(wingText("active_Confirm"), {formatWhole(price)}), buy,
            yesOrAskAgain(g_bSlaveryGoldActivity));
}

void EstateWingLayer::updateCDTime() {
    const int left = wingCooldownLeft();
    const bool shown = left > 0;
    cooldownLine->setVisible(shown);
    clearButton->setVisible(shown);
    cooldownTip->setVisible(shown);
    if (!shown) {
        if (auto found = allCDTime.find(CD_ESTATE_WING); found != allCDTime.end()) found->second.state = 0;
        return;
    }
    cooldownLine->setColor(isWingCooldownLocked() ? LOCKED_COOLDOWN : OPEN_COOLDOWN);
    cooldownLine->restart(Countdown::startingNow(left));
}

void EstateWingLayer::updateCrystals() {
    const auto found = g_crystal.find(1);
    crystalCount->setText(std::to_string(found == g_crystal.end() ? 0 : found->second));
}

}  // namespace ink
