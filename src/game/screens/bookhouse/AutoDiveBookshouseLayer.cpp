// The hang-up panel: its settings, its start and stop, its two timers.
#include "game/screens/bookhouse/AutoDiveBookshouseLayer.h"

#include <fmt/format.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/bookHouse.h"
#include "game/screens/bookhouse/AutoDiveBookshouseMoreLayer.h"
#include "game/screens/bookhouse/BookshouseLayer.h"
#include "game/screens/bookhouse/HangupLotWheels.h"
#include "game/state/BookHouseStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_bookshouse.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TickBox.h"
#include "game/toolkit/WheelPicker.h"
#include "platform/base/Clock.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

// Caps both the field's range and what the max button fills in.
constexpr int MOST_RUNS = 99;
constexpr double LEFT = 16;
constexpr double RIGHT = 232;
constexpr double RIGHT_WIDTH = 204;
constexpr int ROWS_SHOWN = 4;
constexpr double FONT = 10;
constexpr Color CYAN{0, 255, 255};
constexpr Color LIGHT_YELLOW{255, 240, 170};

}  // namespace

// Replaces an open panel instead of stacking a second one. The old one is removed directly and not
// through close(), which would stop to ask while its timers run.
void AutoDiveBookshouseLayer::create(int) {
    // The house is the one that the lobby shares.
    if (auto* open = findOpen<AutoDiveBookshouseLayer>()) open->removeFromParent();
    runningScene().add<AutoDiveBookshouseLayer>().tagged(BOOKHOUSE_AUTO_LAYER_TAG);
}

void AutoDiveBookshouseLayer::hangupQueryNtf(Scene& scene, const BHHangupQueryResult& hangUp) {
    // Both choices must be written before the panel is added, since its constructor reads the
    // house and the settings from them; rebuild then puts the reported hang-up on top.
    bookHouseChoices.l_iFloorId = hangUp.house_id;
    bookHouseChoices.l_kHangupConfig = hangUp.settings;
    auto& panel = scene.add<AutoDiveBookshouseLayer>().z(Z_POPUP);
    panel.rebuild(hangUp);
}

AutoDiveBookshouseLayer::AutoDiveBookshouseLayer() : Dialog(SIZE) {
    const int house = bookHouseChoices.l_iFloorId;
    // Must come before initLeft, which reads the tick box's state and the wheels' positions from
    // this set. Without reported settings it starts from default ones.
    l_kHangupSet =
        hangupWheelsOf(bookHouseChoices.l_kHangupConfig.value_or(HangupSettings{}), houseResourceKinds(house));
    title = setTitle(commonText("bookshouse.label.hangup"));
    initLeft();
    initRight();

    bookHouseHangupAnswered.connect(*this,
                                    [this](HangupAnswer what, bool ok) { showAnswer(static_cast<int>(what), ok); });
    bookHouseHangupRan.connect(*this, [this](const BHHangupInfo& run, bool isEnd) { showHangupReward(run, isEnd); });
    // Keys can change while the panel is open, so their label follows the record.
    bookHouseChanged.connect(*this, [this] { refreshKeys(); });
}

const Label& AutoDiveBookshouseLayer::restTimeLabel() const {
    return *restTime;
}

// The title's timer stands for both, since startTimers and stopTimers switch the two together.
// close() relies on this to decide whether to ask.
bool AutoDiveBookshouseLayer::hasTimers() const {
    return titleTimer.active();
}

void AutoDiveBookshouseLayer::initLeft() {
    Node& on = panel();
    // An unknown house gives an empty name rather than failing.
    const BookHouseFloor* house = findBookFloor(bookHouseChoices.l_iFloorId);
    on.add<Label>(house ? house->name : std::string(), 12, CYAN).at(115, 256).fitted(190);
    keys = on.add<Label>("", FONT, LIGHT_YELLOW).anchored(Anchor::Left).at(LEFT, 236).fitted(190);
    refreshKeys();

    on.add<Label>(commonText("bookshouse.label.diveTimes"), FONT).anchored(Anchor::Left).at(LEFT, 214).fitted(100);
    diveTimes = on.add<CountField>(Size{36, 20}, 2).at(140, 214);
    diveTimes->between(1, MOST_RUNS);
    diveTimes->setCount(1);
    maxer = on.add<TextButton>(
                  buttonPair("UI/ui_7_9"), commonText("common.label.max"), [this] { maxCallback(); }, Size{46, 22})
                .at(188, 214);
    more = on.add<TextButton>(
                 buttonPair("UI/ui_7_9"), commonText("bookshouse.label.more"),
                 [this] {
                     // The run count is hidden before the lot dialog goes up.
                     showRunCount(false);
                     AutoDiveBookshouseMoreLayer::create(*this);
                 },
                 Size{96, 24})
               .at(115, 188);

    on.add<Label>(commonText("bookshouse.label.lockSet"), FONT, Color::YELLOW)
        .anchored(Anchor::Left)
        .at(LEFT, 162)
        .fitted(120);
    box = on.add<TickBox>(l_kHangupSet.iDrawlot == 1, [this](bool ticked) { boxCallback(ticked); }).at(152, 162);
    lotState = on.add<DynamicSprite>("UI/ui_4_152_2.png").sized(40, 20).at(190, 162);
    // The wheels get a node of their own, so that buildWheels can empty it without touching the
    // rest of the panel. The node and lotState must both exist before the first build.
    wheels = on.add();
    buildWheels(l_kHangupSet.iDrawlot == 1);

    double y = 96;
    for (const char* key :
         {"bookshouse.label.autoDiveTip1", "bookshouse.label.autoDiveTip2", "bookshouse.label.autoDiveTip3"}) {
        Label& hint =
            on.add<Label>(commonText(key), 9, Color::WHITE).anchored(Anchor::TopLeft).at(LEFT, y).wrapped(196);
        // Each hint starts below the wrapped height of the one before, so longer texts push the
        // later ones down instead of overlapping them.
        y -= hint.height() + 3;
    }
}

void AutoDiveBookshouseLayer::initRight() {
    Node& on = panel();
    // Four rows of 30 make the view 120 high.
    const Size view{RIGHT_WIDTH, ROWS_SHOWN * 30.0};
    on.add<DynamicScale9Sprite>("UI/ui_13_249.png", view).anchored(Anchor::Top).at(RIGHT + view.width / 2, 262);
    list = on.add<ScrollView>(view).anchored(Anchor::Top).at(RIGHT + view.width / 2, 262);
    list->setContentSize(view);

    const auto line = [&on](const char* key, double y, Color color) {
        on.add<Label>(commonText(key), FONT).anchored(Anchor::Left).at(RIGHT, y).fitted(110);
        return Handle<Label>(on.add<Label>("0", FONT, color).anchored(Anchor::Left).at(RIGHT + 114, y).fitted(90));
    };
    costMoney = line("bookshouse.label.costMoney", 132, Color::WHITE);
    costGold = line("bookshouse.label.costGold", 116, Color::YELLOW);
    on.add<Label>(withColon(commonText("bookshouse.label.restTime")), FONT)
        .anchored(Anchor::Left)
        .at(RIGHT, 100)
        .fitted(110);
    // The end of the countdown stops the timers and restores the title but leaves the mode alone:
    // the button keeps its caption, and the run results stay.
    restTime = on.add<CountdownLabel>(Countdown{}, FONT).anchored(Anchor::Left).at(RIGHT + 114, 100).whenOver([this] {
        stopTimers();
        title->setText(commonText("bookshouse.label.hangup"));
    });
    on.add<Label>(commonText("bookshouse.label.income"), FONT).anchored(Anchor::Left).at(RIGHT, 84).fitted(110);
    for (int entry = 0; entry < 4; ++entry) {
        const int line = entry / 2;
        const Point at{RIGHT + (entry % 2) * (RIGHT_WIDTH / 2), 68.0 - 15.0 * line};
        incomes.emplace_back(
            on.add<Label>("", FONT, Color::GREEN).anchored(Anchor::Left).at(at).fitted(RIGHT_WIDTH / 2 - 4));
        incomes.back()->setVisible(false);
    }
    start = on.add<TextButton>(buttonPair("UI/ui_7_9"), commonText("common.label.start"), [this] {
                  startCallback();
              }).at(RIGHT + RIGHT_WIDTH / 2, 24);
}

// Builds both wheels anew from l_kHangupSet, so a caller changes the set first and then calls
// this. turnable says whether the player may turn them, apart from whether they are drawn bright.
void AutoDiveBookshouseLayer::buildWheels(bool turnable) {
    HangupWheels& set = l_kHangupSet;
    // Positions count from 1, so a set that holds 0 is raised to the first picture, and the raised
    // value is also what a later start sends.
    set.iDrawlotType = std::max(set.iDrawlotType, 1);
    set.iDrawlotValue = std::max(set.iDrawlotValue, 1);
    wheels->removeAllChildren();
    // Reads startMode, which is why updateStartAndStop sets it before it rebuilds the wheels.
    const bool bright = startMode && set.iDrawlot == 1;
    // Each turn writes straight into the working set, so startCallback has nothing to collect from
    // the wheels.
    drawlotType = addLotWheel(
        *wheels, lotTypePictures(), {50, 104}, set.iDrawlotType,
        [this](int position) { l_kHangupSet.iDrawlotType = position; }, turnable, bright);
    drawlotValue = addLotWheel(
        *wheels, lotValuePictures(), {120, 104}, set.iDrawlotValue,
        [this](int position) { l_kHangupSet.iDrawlotValue = position; }, turnable, bright);
    lotState->show(set.iDrawlot == 1 ? "UI/ui_4_152_1.png" : "UI/ui_4_152_2.png");
}

void AutoDiveBookshouseLayer::boxCallback(bool on) {
    // Stored before the rebuild, which takes the brightness and the state picture from it.
    l_kHangupSet.iDrawlot = on ? 1 : 0;
    buildWheels(on);
}

void AutoDiveBookshouseLayer::maxCallback() {
    // With 120 keys it fills in 99, with 7 keys 7.
    diveTimes->setCount(std::min(BookshouseLayer::getKeyNum(), MOST_RUNS));
}

// One button serves both modes: while a hang-up runs it asks for the stop, otherwise it orders the
// runs. Neither path changes the mode here.
void AutoDiveBookshouseLayer::startCallback() {
    if (!startMode) {
        // The packet goes out only if the request could begin.
        if (bookHouseRequests.hangupStop.begin(true)) {
            sendAndWait<Packet_s2c_BooksHouse_HangupStopRes>(Packet_c2s_BooksHouse_HangupStop{});
        }
        return;
    }
    // The keys held limit the order: 20 typed with 7 keys becomes 7, and the field is corrected so
    // that the player sees what is sent. A key count below zero is treated as none, and with no
    // runs nothing is sent.
    const int runs = std::max(std::min(diveTimes->count(), BookshouseLayer::getKeyNum()), 0);
    diveTimes->setCount(runs);
    if (runs == 0) return;
    const int house = bookHouseChoices.l_iFloorId;
    const Packet_c2s_BooksHouse_HangupStart order{
        .house_id = house,
        .count = static_cast<std::int16_t>(runs),
        .settings = hangupSettingsOf(l_kHangupSet, houseResourceKinds(house))};
    if (!bookHouseRequests.hangupStart.begin({order, Asker(*this)})) return;
    // Counted only once the request has begun, so that a refused start leaves no answer to wait
    // for.
    ++startsAwaited;
    sendAndWait<Packet_s2c_BooksHouse_HangupStartRes>(order);
}

// Switches every control between choosing and running. The results are wiped on entering a hang-up
// and not on leaving it, so the player can still read the last totals after it ends.
void AutoDiveBookshouseLayer::updateStartAndStop(bool toStartMode) {
    startMode = toStartMode;
    diveTimes->setEnabled(toStartMode);
    maxer->setEnabled(toStartMode);
    more->setEnabled(toStartMode);
    box->setEnabled(toStartMode);
    buildWheels(toStartMode);
    start->caption().setText(commonText(toStartMode ? "common.label.start" : "common.label.stop"));
    if (toStartMode) return;

    // The nodes leave the list before their handles are dropped, as clearing the map alone would
    // leave the rows on screen.
    for (auto& [run, row] : rows) row->removeFromParent();
    rows.clear();
    // Content as large as the view itself leaves nothing to scroll until rows are added.
    list->setContentSize(list->size());
    m_iCostMoney = m_iCostGold = 0;
    costMoney->setText("0");
    costGold->setText("0");
    restTime->setText("00:00:00");
    m_kAllIncome.clear();
    for (const Handle<Label>& income : incomes) income->setVisible(false);
}

/// The time left counts down, and the title's dots run, until the hang-up's end.
void AutoDiveBookshouseLayer::startTimers(Countdown hangup) {
    // Ends an earlier count first, so a second call starts over with a single title timer and one
    // dot.
    stopTimers();
    m_iHangupFlag = 1;
    restTime->restart(hangup);
    titleTimer = every(0.5, [this] { updateHangup(); });
}

// From here on hasTimers() is false, so close() takes the panel away without a question.
void AutoDiveBookshouseLayer::stopTimers() {
    restTime->restart(Countdown{});
    titleTimer.cancel();
}

void AutoDiveBookshouseLayer::updateHangup() {
    title->setText(joinWords(
        {commonText("bookshouse.label.autoHangup"), std::string(static_cast<std::size_t>(m_iHangupFlag), '.')}));
    // Runs 1, 2, 3 and back to 1: 3 % 3 + 1 = 1, so the title never shows zero dots.
    m_iHangupFlag = m_iHangupFlag % 3 + 1;
}

void AutoDiveBookshouseLayer::refreshKeys() {
    keys->setText(joinWords({commonText("bookshouse.label.canDiveTimes"), BookshouseLayer::getKeyNum()}));
}

void AutoDiveBookshouseLayer::showRunCount(bool shown) {
    diveTimes->setVisible(shown);
    // The field comes back locked if a hang-up is running, as updateStartAndStop had left it.
    diveTimes->setEnabled(shown && startMode);
}

// While the timers run, closing only asks: a yes sends the stop and keeps the panel up for now, a
// no leaves the hang-up going. With no timers the panel goes at once.
void AutoDiveBookshouseLayer::close() {
    if (hasTimers()) {
        return confirm(commonText("bookshouse.label.closeTips"),
                       [this] {
                           // Cleared first, so that a stop that cannot begin leaves no mark of a
                           // wish to close. The flag turns true only after this path has sent its
                           // stop, which sets it apart from a stop by the button.
                           m_bClose = false;
                           if (!bookHouseRequests.hangupStop.begin(true)) return;
                           sendAndWait<Packet_s2c_BooksHouse_HangupStopRes>(Packet_c2s_BooksHouse_HangupStop{});
                           m_bClose = true;
                       },
                       {.onNo = [this] { m_bClose = false; }});
    }
    stopTimers();
    removeFromParent();
}

const UnlistedScreen<AutoDiveBookshouseLayer> unlisted{
    "opened by the lobby for a cleared house, or by a hang-up that the server reports",
    [] { AutoDiveBookshouseLayer::create(bookHouseChoices.l_iFloorId); }};

}  // namespace ink
