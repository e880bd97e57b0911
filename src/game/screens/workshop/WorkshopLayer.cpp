/*
 * Builds the workshop page and turns its taps into requests. The constructor lays out the nodes
 * and connects to the workshop's signals; entering the page asks for the current record and starts
 * a tick of one second. Producing, collecting, cancelling and speeding up do not touch the drawn
 * queue themselves: workshopChanged has the slots drawn anew from the shared g_kWorkShopInfo. Each
 * redraw and each tick end in refreshProduceTime, which sets the bar, the time and the icon's fill
 * together. Until the first change arrives, queueShown keeps the slots empty and the countdown
 * hidden.
 */
#include "game/screens/workshop/WorkshopLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/protocol/protocol_c2s_estate_workshop.h"
#include "game/protocol/protocol_s2c_estate_workshop.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/state/EstateChoices.h"
#include "game/state/EstateShops.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/WorkshopStore.h"
#include "game/tables/xml_items.h"
#include "game/tables/xml_workshop.h"
#include "game/toolkit/GuestPostPicker.h"
#include "game/toolkit/ItemPager.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ShopLevelBar.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

namespace {

constexpr double WIDTH = 444;
constexpr double TAB_ROW = 229;
constexpr Size ICON{40, 40};
constexpr double GOOD_PITCH = 64, GOODS_ROW = 185;
constexpr Size SLOT{44, 44};
// The queue stands left of the middle, so that the sweeper has the right.
constexpr double QUEUE_MIDDLE = WIDTH / 2 - 32;
// Six slots centred on the queue's middle start two and a half pitches to its left. With the
// middle at 190 they run from 60 to 320.
constexpr double SLOT_PITCH = 52, FIRST_SLOT = QUEUE_MIDDLE - 2.5 * SLOT_PITCH;
constexpr double UPPER_SLOTS = 110, LOWER_SLOTS = 60;
constexpr int SLOTS_IN_A_ROW = 6;
constexpr Size BAR{200, 12};
constexpr double COUNTDOWN_ROW = 22;
constexpr Color MONEY_COLOR{255, 255, 204};
constexpr Color PALE_YELLOW{255, 255, 153};
constexpr double SWEEPER_X = WIDTH - 38;
constexpr Size SWEEPER_AREA{84, 112};

const PageOf<WorkshopLayer> workshopPage{Page::Workshop};
const ListedPage<WorkshopLayer> listed{Page::Workshop};

// Returns a reference, so an unknown id needs a string that outlives the call: the static empty
// one.
const std::string& nameOf(int modelId) {
    static const std::string nothing;
    const ItemConfig* model = g_items->find(modelId);
    return model ? model->itemName : nothing;
}

std::string iconOf(int modelId) {
    const ItemConfig* model = g_items->find(modelId);
    return model ? model->iconPath() : std::string();
}

}  // namespace

WorkshopLayer::WorkshopLayer() {
    setTag(WORKSHOP_LAYER_TAG);
    add<ShopLevelBar>(workshopShop(), WIDTH);
    tabs = add<ItemPager>(PagerLayout{{260, 26}, 4, 1, {63, 26}, 63}).at(WIDTH / 2 - 130 + 8, TAB_ROW - 13);
    add<PictureButton>(buttonPair("UI/forge_previous"), Size{22, 22}, [this] {
        tabs->showPage(tabs->page() - 1);
    }).at(WIDTH / 2 - 145, TAB_ROW);
    add<PictureButton>(buttonPair("UI/forge_next"), Size{22, 22}, [this] {
        tabs->showPage(tabs->page() + 1);
    }).at(WIDTH / 2 + 161, TAB_ROW);
    goods = add<Node>(Size{WIDTH, 60}).anchored(Anchor::BottomLeft).at(8, GOODS_ROW - 30);

    add<Label>(commonText("estate.workshop.queue"), 11, TEXT_HEADING).at(QUEUE_MIDDLE, UPPER_SLOTS + 32);
    queue = add<Node>(Size{WIDTH, 120}).anchored(Anchor::BottomLeft).at(0, 0);

    countdown = add<Node>(Size{WIDTH, 30}).anchored(Anchor::BottomLeft).at(8, COUNTDOWN_ROW - 15);
    bar = countdown->add<PictureBar>("UI/ui_4_13.png", "UI/ui_4_14.png", BAR).at(WIDTH / 2 - 40, 15);
    timeText = countdown->add<Label>("", 10, Color::WHITE).at(WIDTH / 2 - 40, 15);
    countdown
        ->add<TextButton>(
            commonText("estate.workshop.speedup"), [this] { clearProduceTime(); }, Size{72, 24})
        .at(WIDTH / 2 + 120, 15);
    countdown->setVisible(false);

    addSweeperSlot();
    // Fills the tabs and the goods through their handles, so both nodes must have been made by
    // now.
    loadTabButtons();
    // The twelve slots stand empty until the queue changes: the queue and its countdown wait for the answer to the
    // opening's own request, rather than show what was left from before.
    rebuildQueue();
    workshopChanged.connect(*this, [this] {
        // Has to be set before the redraw, which treats the queue as empty while this is false.
        queueShown = true;
        rebuildQueue();
    });
    workshopGradeOpened.connect(*this, [this] { loadTabButtons(); });
}

void WorkshopLayer::onEnter() {
    FramePage::onEnter();
    sendAndWait<Packet_S2C_GetWorkshopInfoResult>(Packet_C2S_GetWorkshopInfo{});
    updateSweeperHead();
    tick = every(1, [this] { refreshProduceTime(); });
}

// Ends the tick that onEnter started, so the countdown is not refreshed while the page is off the
// stage. The next entry starts a new one.
void WorkshopLayer::onExit() {
    tick.cancel();
    FramePage::onExit();
}

void WorkshopLayer::addSweeperSlot() {
    add<Label>(commonText("estate.sweep.des"), 8).wrapped(SWEEPER_AREA.width, Align::Center).at(SWEEPER_X, 136);
    // Positions in the look count from the area's lower left corner, so 42 is its middle. Placing
    // the area at SWEEPER_X less the same 42 puts its left edge at 364 and its middle on 406.
    const double middle = SWEEPER_AREA.width / 2;
    // Its list of free guests stands on the button and rises over the slot: the page ends under the button, and the
    // button stays free to close the list again.
    sweeper = add<GuestPostPicker>(GuestPostLook{.post = GuestPost::Sweeper,
                                                 .nobody = commonText("estate.null.title"),
                                                 .appoint = commonText("workshop.employ.sweeper"),
                                                 .dismiss = commonText("workshop.abandon.sweeper"),
                                                 .noneFree = commonText("customer.list.null"),
                                                 .tipColor = PALE_YELLOW,
                                                 .tipFont = 10,
                                                 .area = SWEEPER_AREA,
                                                 .slot = {middle, 95},
                                                 .name = {middle, 67},
                                                 .button = {middle, 47},
                                                 .buttonSize = {80, 22},
                                                 .list = {middle, 59},
                                                 .listAnchor = Anchor::Bottom})
                  .anchored(Anchor::BottomLeft)
                  .at(SWEEPER_X - middle, 0);
}

void WorkshopLayer::updateSweeperHead() {
    sweeper->redraw();
}

// The order matters: drawTabs may put selectedGrade back to the first grade, and the goods are
// then listed for that corrected choice. As the grade passed on is already the selected one,
// loadProduceByLevel does not draw the tabs a second time.
void WorkshopLayer::loadTabButtons() {
    drawTabs();
    tabs->showPage(0);
    loadProduceByLevel(selectedGrade);
}

void WorkshopLayer::drawTabs() {
    const std::vector<int> grades = openWorkshopGrades();
    // A choice that is not among the open grades would leave no tab selected, so it falls back to
    // the first grade.
    if (std::ranges::find(grades, selectedGrade) == grades.end()) selectedGrade = FIRST_WORKSHOP_GRADE;
    // The cell builder holds its own copy of the grades and does not depend on this local list
    // after the call returns.
    tabs->setCells(static_cast<int>(grades.size()), [this, grades](Node& cell, int index) {
        const int grade = grades[static_cast<std::size_t>(index)];
        const std::string caption = capitalized(commonText("common.label.grade", grade));
        cell.add<TabButton>(
                caption, [this, grade] { loadProduceByLevel(grade); }, Size{61, 24})
            .setSelected(grade == selectedGrade);
    });
}

void WorkshopLayer::loadProduceByLevel(int grade) {
    // A tab chosen on a later page leaves the row on that page.
    if (std::exchange(selectedGrade, grade) != grade) drawTabs();

    goods->removeAllChildren();
    const ProduceGrade* row = g_workshop->produce_level.find(grade);
    if (!row) return;
    // Centres the row on 222: five goods start at 94 and end at 350, a single one stands at 222.
    // The size becomes a double before 1 is taken off, since an unsigned 0 would wrap round for an
    // empty row.
    const double first = WIDTH / 2 - GOOD_PITCH * (static_cast<double>(row->item.size()) - 1) / 2;
    double x = first;
    for (const int modelId : row->item) {
        // A good without a product row is still drawn, with a price of 0, but a tap on it ends in
        // produceResourceRequest without a request.
        const WorkshopProduct* product = g_workshop->produce_item.find(modelId);
        auto& button = goods->add<Button>(ICON, [this, modelId] { produceResourceRequest(modelId); }).at(x, 40);
        button.add<DynamicSprite>("UI/workshop_slot.png", ICON).at(ICON.center());
        button.add<DynamicSprite>(iconOf(modelId), ICON).at(ICON.center());
        goods->add<Label>(nameOf(modelId), 9, Color::GREEN).at(x, 12).fitted(GOOD_PITCH - 4);
        goods->add<DynamicSprite>("UI/ui_4_1.png", Size{10, 10}).at(x - 18, 0);
        goods->add<Label>(formatWhole(product ? product->costmoney : 0), 9, MONEY_COLOR)
            .anchored(Anchor::Left)
            .at(x - 11, 0);
        x += GOOD_PITCH;
    }
}

// The checks run from the workshop's state to the player's purse, and the first that fails ends
// the tap. A record not yet here and an unknown product end it silently, a full queue with a tip.
void WorkshopLayer::produceResourceRequest(int modelId) {
    const Workshop& workshop = g_kWorkShopInfo;
    if (!workshop.hasArrived()) return;
    if (workshop.isFull()) return showTip("workshop.queue.full");
    const WorkshopProduct* product = g_workshop->produce_item.find(modelId);
    if (!product) return;
    if (!canAffordMoney(product->costmoney, "recurite.money.unenough")) return;
    if (g_kWorkShopInfo.produce.begin(modelId)) {
        // Only a production that was started ends the wait: a refused one leaves the indicator to its time-out.
        waitUntilDone<Packet_S2C_ProduceResourceResult>([](const Packet_S2C_ProduceResourceResult& reply) {
            return reply.result == WorkshopResult::ESTATE_RESULT_OK;
        });
        send(Packet_C2S_ProduceResource{modelId});
    }
}

// Draws all slots afresh. The fill handle is cleared with the old nodes, since it belongs to one
// of them; addEntry sets it again if an entry is producing.
void WorkshopLayer::rebuildQueue() {
    queue->removeAllChildren();
    producingFill = {};
    const Workshop& workshop = g_kWorkShopInfo;
    // Before the first change the store may still hold an earlier queue, so it counts as empty
    // here.
    const std::size_t held = queueShown && workshop.queue ? workshop.queue->size() : 0;
    for (std::size_t slot = 0; slot < WORKSHOP_QUEUE_SIZE; ++slot) {
        const auto column = static_cast<double>(slot % SLOTS_IN_A_ROW);
        // The first six slots take the upper row and the rest the lower. Slot 8 is in column 2, at
        // 60 + 2 * 52 = 164 across and 60 up.
        const Point at{FIRST_SLOT + SLOT_PITCH * column, slot < SLOTS_IN_A_ROW ? UPPER_SLOTS : LOWER_SLOTS};
        queue->add<DynamicSprite>("UI/workshop_slot.png", SLOT).at(at);
        if (slot < held) addEntry(workshop.queue->at(slot), at);
    }
    // A new fill starts with no height, so it is sized at once instead of standing empty until the
    // next tick.
    refreshProduceTime();
}

void WorkshopLayer::addEntry(const WorkshopEntry& entry, Point at) {
    // The tap comes later, when the queue this reference points into may have changed, so the
    // button keeps the entry by value.
    const WorkshopEntry copy = entry;
    auto& button = queue->add<Button>(SLOT, [this, copy] { tapEntry(copy); }).at(at);
    button.add<DynamicSprite>(iconOf(entry.res_model_id), ICON).at(SLOT.center());
    // A finished entry keeps its plain icon. The others get a second picture laid over it, and
    // only the producing one also gets the fill on top of that.
    if (entry.status == WorkshopStatus::Finished) return;
    button.add<DynamicSprite>("UI/ui_13_384.png", SLOT).at(SLOT.center());
    if (entry.status != WorkshopStatus::Producing) return;
    // The icon comes back from the bottom as the production goes on.
    auto& fill = button.add<Node>(Size{ICON.width, 0}).anchored(Anchor::Bottom).at(SLOT.width / 2, 2);
    // The icon inside keeps its full size and stands on the lower edge, while the clipping node
    // grows: at half way the node is 20 high and shows the lower 20 of the icon's 40.
    fill.setClipsChildren(true);
    fill.add<DynamicSprite>(iconOf(entry.res_model_id), ICON).anchored(Anchor::Bottom).at(ICON.width / 2, 0);
    producingFill = fill;
}

// Only a production already under way asks before it is cancelled; a waiting entry is cancelled at
// once.
void WorkshopLayer::tapEntry(const WorkshopEntry& entry) {
    switch (entry.status) {
        case WorkshopStatus::Finished:
            if (g_kWorkShopInfo.collect.begin({entry.res_id, Asker(*this)})) {
                sendAndWait<Packet_S2C_GetResourceResult>(Packet_C2S_GetResource{entry.res_id});
            }
            return;
        case WorkshopStatus::Producing:
            // The answer takes the id by value, because the entry belongs to the tapped button,
            // and a redraw of the queue removes that button while the question may still stand.
            return confirm(joinWords({commonText("workshop.cancel.produce"), nameOf(entry.res_model_id)}),
                           [id = entry.res_id] { cancelProduction(id); },
                           {commonText("common.text.yes"), commonText("common.text.no")});
        case WorkshopStatus::Waiting: return cancelProduction(entry.res_id);
    }
}

// Runs on each tick and after each redraw. With no seconds left it hides the whole countdown and
// leaves the bar and the text as they were.
void WorkshopLayer::refreshProduceTime() {
    if (!queueShown) return countdown->setVisible(false);
    tickWorkshop();
    const Workshop& workshop = g_kWorkShopInfo;
    const int left = workshop.secondsLeft();
    countdown->setVisible(left > 0);
    if (left <= 0) return;
    const auto total = static_cast<double>(workshop.production.seconds);
    // The share done when the count began, and what the time since has added to it: the bar and the icon fill to the
    // end exactly as the count reaches 0, however often the queue is drawn again on the way.
    const double start = workshop.startPercent / 100.0;
    // If 40 percent was done at the start and 50 of 100 seconds are left, this gives 0.4 + 0.6 *
    // 0.5 = 0.7. A total of 0 counts as done, which also avoids dividing by it.
    const double done = total > 0 ? start + (1 - start) * (1 - left / total) : 1;
    bar->setFraction(done);
    timeText->setText(dateFormate(left));
    // No entry may be producing, so the handle is checked first. The clamp keeps the height within
    // the icon: 120 seconds left of 100 with a start of 0 would otherwise give a share of -0.2.
    if (producingFill) producingFill->sized(ICON.width, ICON.height * std::clamp(done, 0.0, 1.0));
}

void WorkshopLayer::clearProduceTime() {
    if (g_kWorkShopInfo.secondsLeft() <= 0) return;
    const double price = produceClearPrice();
    if (!canAfford(price)) return;
    // Looks up the producing entry when the answer comes, because the production may have ended
    // while the question stood; then nothing is sent. It captures nothing, so it does not depend
    // on the page.
    const auto finish = [] {
        const WorkshopEntry* running = g_kWorkShopInfo.producing();
        if (running && g_kWorkShopInfo.clear.begin(running->res_id)) send(Packet_C2S_ClearProduceTime{});
    };
    const std::string question =
        joinWords({commonText("common.alert.askCost"), goldAmount(price), commonText("common.alert.askCleanCD")});
    confirm(g_killWorkshopProduceCD, question, finish, yesOrAskAgain(g_killWorkshopProduceCD));
}

}  // namespace ink
