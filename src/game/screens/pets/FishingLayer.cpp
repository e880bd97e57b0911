#include "game/screens/pets/FishingLayer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/pets/BaitPurchase.h"
#include "game/screens/pets/PetLayer.h"
#include "game/screens/pets/PetPictures.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemTips.h"
#include "game/state/OfflineActivities.h"
#include "game/state/PetChoices.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_goldconfig.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Action.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

constexpr Size PANEL{360, 250};
constexpr Point MIDDLE{PANEL.width / 2, PANEL.height / 2};
constexpr Size CELL = ITEM_CELL;
constexpr double BAIT_PITCH = 70;
/// The baits that stand side by side; a table with more scrolls them in a strip.
constexpr int BAITS_SIDE_BY_SIDE = 3;
/// The strip's bottom and top over the middle of the screen: the buy buttons and the bait cells.
constexpr double STRIP_BOTTOM = -20, STRIP_TOP = 48;
constexpr Color CYAN{0, 255, 255};
/// The gold that each bait left costs when a run is finished at once.
constexpr int FAST_FISH_PRICE = 320;
constexpr double FLY_SECONDS = 1;

const ListedScreen<FishingLayer> listed{[] { FishingLayer::show(); }};

bool isFish(int modelId) {
    return std::ranges::any_of(*g_fish, [modelId](const FishConfig& fish) { return fish.id == modelId; });
}

// A catch's fish reaches the bag by the server's item notice, just before the catch that the banner names: while a run
// goes on here, the bag's gain tip is not given for it as well. A speed-up's catches have no banner; the bag tells
// them, also while a speed-up whose wait gave up is still unanswered.
const bool catchesTellOnce = (muteItemRewardTipsWhile([](int modelId) {
                                  const FishingLayer* open = findOpen<FishingLayer>();
                                  return open && open->isFishing() && !petRequests.speedUp.peek() && isFish(modelId);
                              }),
                              true);

}  // namespace

BaitRow baitRow(Node& panel, int baits) {
    if (baits <= BAITS_SIDE_BY_SIDE) return {panel, {-BAIT_PITCH * (baits - 1) / 2, 0}};
    const Size view{BAIT_PITCH * BAITS_SIDE_BY_SIDE, STRIP_TOP - STRIP_BOTTOM};
    auto& strip = panel.add<ScrollView>(view, Scrolling::Horizontal).at(-view.width / 2, STRIP_BOTTOM);
    strip.setContentSize({BAIT_PITCH * baits, view.height});
    return {strip.content(), {BAIT_PITCH / 2, -STRIP_BOTTOM}};
}

int totalBait() {
    int total = 0;
    for (const BaitConfig& bait : *g_bait) total += getCurrentItemCount(bait.type);
    return total;
}

int fastFishCost() {
    const double* perBait = g_goldconfig.find(FAST_FISH_PRICE);
    return static_cast<int>(std::ceil(totalBait() * (perBait ? *perBait : 0)));
}

void FishingLayer::show() {
    FishingLayer& layer = openScreen<FishingLayer>();
    const auto& offline = g_isOfflineFish;
    if (!offline) return;
    // The run that went on while the player was away goes on; a run with nothing left has nothing to resume.
    if (offline->left_count > 0) {
        g_isContinueFishing = true;
        layer.fishing = true;
        layer.setFishingMode(true);
        layer.countDown(SECONDS_PER_CATCH * offline->left_count);
    }
    g_isOfflineFish.reset();
}

FishingLayer::FishingLayer() {
    setTag(FISHING_LAYER_TAG);
    dimBackground();
    auto& panel = add<DynamicSprite>("UI/ui_13_237.png").sized(PANEL).at(SCREEN.center());
    const auto place = [&panel](Node& node, Point at) -> Node& {
        node.setPosition(panel.toScreen(at));
        return node;
    };
    add<DynamicSprite>("UI/216.png").at(panel.toScreen({MIDDLE.x, PANEL.height - 14}));
    add<DynamicSprite>("UI/211.png").at(panel.toScreen({20, MIDDLE.y}));
    basket = &place(
        add<PictureButton>(ButtonArt{"UI/pet_basket.png", "UI/pet_basket.png"}, Size{40, 40}, [this] { close(); }),
        {26, PANEL.height - 26});
    place(add<PictureButton>(ButtonArt{"UI/212.png", "UI/212.png"}, Size{56, 20}, [this] { showFishingRule(); }),
          {PANEL.width - 70, PANEL.height - 20});
    place(add<TextButton>(commonText("pet.label.feadPet"), [this] { close(); }), {PANEL.width - 50, 20});
    place(add<TextButton>(commonText("common.label.batchBuy"), [] { openScreen<BatchBaitDialog>(); }), {50, 20});
    place(add<CloseButton>([this] { close(); }), {PANEL.width - 4, PANEL.height - 4});

    timeLabel = add<CountdownLabel>(Countdown{}, 14, CYAN).at(panel.toScreen(MIDDLE));
    stop = add<PictureButton>(ButtonArt{"UI/217.png", "UI/217.png"}, Size{64, 24}, [this] {
               fishingStop();
           }).at(panel.toScreen({MIDDLE.x - 50, 40}));
    speedUp = add<TextButton>(commonText("estate.workshop.speedup"), [this] {
                  fastFishing();
              }).at(panel.toScreen({MIDDLE.x + 50, 40}));
    once = add<PictureButton>(ButtonArt{"UI/214.png", "UI/214.png"}, Size{64, 24}, [this] {
               fishingOnce();
           }).at(panel.toScreen({MIDDLE.x - 50, 40}));
    continuous = add<PictureButton>(ButtonArt{"UI/215.png", "UI/215.png"}, Size{64, 24}, [this] {
                     fishingAllTime();
                 }).at(panel.toScreen({MIDDLE.x + 50, 40}));

    petChanged.connect(*this, [this](const PetChange& change) { changed(change); });
    setFishingMode(false);
}

void FishingLayer::close() {
    // Its reply finds no screen and only ends the run in the store.
    if (fishing) stopFishing(Asker(*this));
    if (PetLayer* pets = findOpen<PetLayer>()) pets->updateFish();
    ModalScreen::close();
}

int FishingLayer::secondsLeft() const {
    return timeLabel->left();
}

const Label& FishingLayer::countdown() const {
    return *timeLabel;
}

const Label* FishingLayer::baitCount(int row) const {
    return baitPanel && row >= 1 && row <= static_cast<int>(baitCounts.size()) ? &*baitCounts[row - 1] : nullptr;
}

void FishingLayer::setFishingMode(bool on) {
    timeLabel->setVisible(on);
    stop->setVisible(on);
    once->setVisible(!on);
    continuous->setVisible(!on);
    speedUp->setVisible(on && g_isContinueFishing);
    if (!on) return addBaitPanel();
    if (baitPanel) baitPanel->removeFromParent();
    baitPanel = nullptr;
}

void FishingLayer::countDown(int seconds) {
    // The first run of an opening takes its first second at once; the later ones count in its step.
    if (!timeLabel->keepsItsStep()) {
        timeLabel->keepingStep();
        --seconds;
    }
    timeLabel->count(seconds);
}

void FishingLayer::addBaitPanel() {
    if (baitPanel) baitPanel->removeFromParent();
    baitCells.clear();
    baitCounts.clear();
    auto& panel = add<Node>().at(SCREEN.center());
    baitPanel = panel;
    panel.add<DynamicSprite>("UI/213.png").at(0, 76);
    const auto& baits = *g_bait;
    const BaitRow strip = baitRow(panel, static_cast<int>(baits.size()));
    for (int row = 1; row <= baits.size(); ++row) {
        const int type = baits.at(row).type;
        const Point at{strip.first.x + BAIT_PITCH * (row - 1), strip.first.y + 26};
        auto& cell = strip.node
                         .add<Button>(CELL,
                                      [this, type, row] {
                                          selectBaitType = type;
                                          chosenFrame->setPosition(baitCells[row - 1]->position());
                                      })
                         .at(at);
        addFramedItem(cell, type);
        // Inside the frame that marks the chosen bait.
        baitCounts.emplace_back(cell.add<Label>("", 9, Color::YELLOW).anchored(Anchor::BottomRight).at(35, 4));
        baitCells.emplace_back(cell);
        strip.node
            .add<TextButton>(
                commonText("common.label.buy"), [this, row] { buyBait(*this, row); }, Size{50, 20})
            .at(at.x, at.y - 34);
    }
    chosenFrame = strip.node.add<DynamicSprite>("UI/pet_chosen.png").sized(CELL);
    // Every return to idle chooses the first bait again.
    if (!baits.empty()) {
        selectBaitType = baits.at(1).type;
        chosenFrame->setPosition(baitCells.front()->position());
    }
    updateBait();
}

void FishingLayer::updateBait() {
    if (!baitPanel) return;
    for (int row = 1; row <= static_cast<int>(baitCounts.size()); ++row)
        baitCounts[row - 1]->setText(std::to_string(getCurrentItemCount(g_bait->at(row).type)));
}

// Each wait of the screen ends at a catch too, which the server sends unasked while a run goes on.

void FishingLayer::fishingOnce() {
    if (getCurrentItemCount(selectBaitType) <= 0) return showTip("pet.label.noBait");
    if (startFishing(false, selectBaitType, Asker(*this))) waitFor<Packet_s2c_FishStart, Packet_s2c_FishEnd>();
}

void FishingLayer::fishingAllTime() {
    // The server picks the bait of each catch, so any bait will do.
    if (totalBait() <= 0) return showTip("pet.label.noBait");
    if (startFishing(true, selectBaitType, Asker(*this))) waitFor<Packet_s2c_FishStart, Packet_s2c_FishEnd>();
}

void FishingLayer::fishingStop() {
    if (stopFishing(Asker(*this))) waitFor<Packet_s2c_FishStop, Packet_s2c_FishEnd>();
}

void FishingLayer::fastFishing() {
    if (timeLabel->left() <= 0) return;
    // The button's caption goes on inside the question.
    std::vector<TextRun> purpose{
        {joinWords({uncapitalized(commonText("estate.workshop.speedup")), "?"}), Color::WHITE}};
    confirmPrice(*this, g_fastFishTip, goldQuestion(fastFishCost(), std::move(purpose)), [this] {
        if (!fishing) return;
        if (!canAfford(fastFishCost())) return;
        if (speedUpFishing(Asker(*this))) waitFor<Packet_s2c_Fishing_SpeedUp_Result, Packet_s2c_FishEnd>();
    });
}

void FishingLayer::showFishingRule() {
    std::vector<TextRun> lines;
    for (const std::string& line : splitAtBreaks(g_bait->text)) lines.push_back({line, Color::WHITE});
    TipLayer::showMsgListTip(lines).placeNear(*basket);
}

void FishingLayer::changed(const PetChange& change) {
    using enum PetChange::Kind;
    const auto result = static_cast<FishResult>(change.result);
    // A request asked from a fishing screen closed since still moves the run that the server holds, which this screen
    // follows; but its tips are told nowhere.
    const bool asked = change.asker.stillOn(*this);
    const auto tell = [asked](std::string_view key) {
        if (asked) showTip(key);
    };
    switch (change.kind) {
        case FishingStarted:
            if (result == FishResult::Ok) {
                fishing = true;
                setFishingMode(true);
                return countDown(SECONDS_PER_CATCH * (g_isContinueFishing ? totalBait() : 1));
            }
            return tell(result == FishResult::NoBait ? "pet.label.notEnoughBait" : "common.label.unknowError");
        case FishCaught:
            if (result == FishResult::Ok) {
                if (!change.goesOn) {
                    fishing = false;
                    timeLabel->stop();
                }
                return showFishingResult(change);
            }
            if (result == FishResult::NoBait) {
                fishing = false;
                timeLabel->stop();
                setFishingMode(false);
            }
            return;
        case FishingStopped:
            if (result == FishResult::Ok) {
                fishing = false;
                timeLabel->stop();
                return setFishingMode(false);
            }
            return tell(result == FishResult::Over ? "pet.label.fishOver" : "common.label.unknowError");
        case SpedUp:
            if (result == FishResult::Ok) {
                fishing = false;
                timeLabel->stop();
                return setFishingMode(false);
            }
            if (result == FishResult::Failed) tell("common.label.unknowError");
            return;
        case BaitBought:
            if (result != FishResult::Ok) return;
            updateBait();
            return tell("common.label.buySuccessed");
        default: return;
    }
}

void FishingLayer::showFishingResult(const PetChange& change) {
    updateBait();
    const ItemConfig* fish = g_items.find(change.id);
    auto& caught = add<Node>().at(SCREEN.center().x, SCREEN.center().y + 44);
    caught.setSize(CELL);
    caught.anchored(Anchor::Center);
    addFramedItem(caught, change.id);
    // The banner's picture may come after its caption: both stand centred on the banner's place.
    auto& banner = add<Node>().at(SCREEN.center().x, SCREEN.center().y - 34);
    banner.add<DynamicSprite>("UI/218.png");
    const Color color = qualityColor(fish ? fish->quality : 0);
    banner.add<Label>((fish ? fish->itemName : std::string()) + "  * 1", 10, color).z(1);
    caught.run(spawn(moveTo(FLY_SECONDS, basket->position()), scaleTo(FLY_SECONDS, 0.1)));
    const bool ends = !change.goesOn;
    after(FLY_SECONDS, [this, caughtHandle = Handle<Node>(caught), bannerHandle = Handle<Node>(banner), ends] {
        if (caughtHandle) caughtHandle->removeFromParent();
        if (bannerHandle) bannerHandle->removeFromParent();
        // A run started during the catch's flight keeps its countdown.
        if (ends && !fishing) setFishingMode(false);
    });
}

}  // namespace ink
