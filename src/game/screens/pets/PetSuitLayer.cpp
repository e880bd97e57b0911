#include "game/screens/pets/PetSuitLayer.h"

#include <cmath>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/pets.h"
#include "game/screens/pets/CallSuitTab.h"
#include "game/screens/pets/PetPanel.h"
#include "game/screens/pets/PetSuitTips.h"
#include "game/state/PetChoices.h"
#include "game/state/Purse.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_combatPet.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/engine/Label.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

/// Cells to a page of the stage and suit tabs: three columns of two.
constexpr int EACH_PAGE_COUNT = 6;
constexpr int COLUMNS = 3;
constexpr Size CELL{120, 104};
constexpr Size GRID{CELL.width * COLUMNS, CELL.height * 2};
constexpr Point GRID_PLACE{(BaseDialog::FRAME.width - GRID.width) / 2, 26};
/// Suits from this id on are called ones, which have a tab of their own.
constexpr int FIRST_CALLED_SUIT = 20000;
constexpr double FRAME_SECONDS = 0.1;
const std::string LOCK = "UI/pet_suit_lock.png";

const ListedScreen<PetSuitLayer> listed;

std::vector<std::string> tabNames() {
    return {commonText("pet.label.petList"), commonText("pet.label.suitList"), commonText("BIRD_83")};
}

const CombatPetConfig* usedPetConfig() {
    const PetInfo* pet = usedPet();
    return pet ? g_combatPet->petList.find(pet->pet_id) : nullptr;
}

int usedPetLevel() {
    const PetInfo* pet = usedPet();
    return pet ? pet->pet_lvl : 0;
}

/// The suits of the suit tab: the bought ones, owned or not, and every other owned suit below the called ones.
std::vector<const PetSuitConfig*> suitsOnTab() {
    std::vector<const PetSuitConfig*> suits;
    for (const auto& [id, suit] : g_buySuit) suits.push_back(&suit);
    for (const OwnedPetSuit& owned : g_petSuitInfo.own_pet_suits) {
        if (g_buySuit.contains(owned.suit_id)) continue;
        if (const PetSuitConfig* suit = findPetSuit(owned.suit_id)) suits.push_back(suit);
    }
    std::erase_if(suits, [](const PetSuitConfig* suit) { return suit->id >= FIRST_CALLED_SUIT; });
    return suits;
}

std::string actionLabel(int suitId) {
    if (!findIsHaveSuit(suitId)) return commonText("pet.label.activeSuit");
    return commonText(g_petSuitInfo.dressed_pet_suit == suitId ? "common.label.cancel" : "pet.label.dressSuit");
}

}  // namespace

void PetSuitLayer::show() {
    openScreen<PetSuitLayer>();
}

PetSuitLayer::PetSuitLayer()
    : BaseDialog("UI/pet_suit_title.png", tabNames(),
                 [this](int position) { showTab(static_cast<Tab>(position - 1)); }) {
    setTag(PETSUIT_LAYER_TAG);
    pet_suit_bg = panel().add().sized(FRAME.width, contentTop()).anchored(Anchor::BottomLeft).at(0, 0);
    petChanged.connect(*this, [this](const PetChange& change) {
        if (change.kind == PetChange::Kind::SuitBought) buySuitResult(change);
    });
    showTab(Tab::Stages);
}

void PetSuitLayer::showTab(Tab chosen) {
    tab = chosen;
    selectTab(static_cast<int>(chosen) + 1);
    pet_suit_bg->removeAllChildren();
    cells.clear();
    actions.clear();
    chosenFrames.clear();
    callTab.reset();
    switch (chosen) {
        case Tab::Stages: return showPetList();
        case Tab::Suits: return showSuitList();
        case Tab::CallSuits: return showCallSuitList();
    }
}

void PetSuitLayer::reloadSuitList() {
    // A purchase answered once the player has gone on to another tab leaves that tab as it is: the suit tab shows the
    // new suit when it is next built, and its cells must not fill the panel of the stages or the called suits.
    if (tab != Tab::Suits) return;
    const Point scrolled = suitSW ? suitSW->offset() : Point{};
    showTab(Tab::Suits);
    if (suitSW) suitSW->setOffset(scrolled);
}

Button* PetSuitLayer::cell(int tag) const {
    return widgetOf(cells, tag);
}

Button* PetSuitLayer::actionButton(int suitId) const {
    return widgetOf(actions, suitId);
}

bool PetSuitLayer::isChosen(int tag) const {
    const auto found = chosenFrames.find(tag);
    return found != chosenFrames.end() && found->second->isVisible();
}

void PetSuitLayer::markChosen(int tag) {
    for (const auto& [id, frame] : chosenFrames) frame->setVisible(id == tag);
}

ScrollView& PetSuitLayer::addGrid(int cellCount) {
    auto& grid = pet_suit_bg->add<ScrollView>(GRID, Scrolling::Horizontal).at(GRID_PLACE);
    const int pages = std::max(1, (cellCount + EACH_PAGE_COUNT - 1) / EACH_PAGE_COUNT);
    grid.setContentSize({GRID.width * pages, GRID.height});
    grid.enablePaging();
    suitSW = grid;
    return grid;
}

Node& PetSuitLayer::addCell(ScrollView& grid, int position, int tag, const std::string& name, Color color,
                            const std::string& figure, bool locked, std::function<void()> onTap) {
    const int page = position / EACH_PAGE_COUNT, slot = position % EACH_PAGE_COUNT;
    const int column = slot % COLUMNS, row = slot / COLUMNS;
    const Point corner{page * GRID.width + column * CELL.width, GRID.height - (row + 1) * CELL.height};
    Node& place = grid.content().add().sized(CELL).anchored(Anchor::BottomLeft).at(corner);
    auto& frame =
        place.add<DynamicSprite>("UI/pet_suit_chosen.png").sized(CELL.width - 6, CELL.height - 6).at(CELL.center());
    frame.setVisible(false);
    chosenFrames[tag] = frame;
    auto& button = place.add<Button>(Size{CELL.width - 12, 64}, std::move(onTap)).at(CELL.width / 2, 58);
    button.add<DynamicSprite>("UI/pet_suit_cell.png").sized(button.size()).at(button.size().center());
    button.add<DynamicActionSprite>(figure, FRAME_SECONDS).at(button.size().center());
    if (locked) button.add<DynamicSprite>(LOCK).sized(18, 18).at(button.width() - 10, button.height() - 10);
    place.add<DynamicSprite>("UI/218.png").sized(CELL.width - 16, 16).at(CELL.width / 2, CELL.height - 12);
    place.add<Label>(name, 10, color).at(CELL.width / 2, CELL.height - 12).fitted(CELL.width - 24);
    cells[tag] = button;
    return place;
}

void PetSuitLayer::showPetList() {
    const CombatPetConfig* config = usedPetConfig();
    if (!config) return;
    ScrollView& grid = addGrid(config->names.size());
    const int reached = petStage(usedPetLevel());
    for (int stage = 1; stage <= config->names.size(); ++stage) {
        const std::string* model = config->runModels.find(stage);
        addCell(grid, stage - 1, stage, config->names.at(stage), petStageColor(stage),
                model ? "NPCModel/" + *model : std::string(), reached < stage, [this, stage] { showPetInfo(stage); });
    }
}

void PetSuitLayer::showPetInfo(int stage) {
    // The stages are cells of one choice, as the suits are: the one tapped is marked, reached or not.
    markChosen(stage);
    // Only a pet of level 0 has the first stage still before it; no stage comes before that one.
    if (petStage(usedPetLevel()) >= stage) return;
    const std::string before = petStageName(stage - 1);
    std::string growth = fillPlaceholders(g_combatPet->evolutionTip, {TextValue("10"), TextValue("")});
    // After the name of the stage before, the words go on mid-sentence, so in Vietnamese they start small.
    if (!before.empty()) growth = uncapitalized(growth);
    // Above the whole cell, name and all: over the figure alone it would hide the name of the stage it tells of.
    TipLayer::showTipEX(
        {{before, petStageColor(stage - 1)}, {growth, Color::WHITE}, {petStageName(stage), petStageColor(stage)}})
        .placeNear(*chosenFrames.at(stage));
}

void PetSuitLayer::showSuitList() {
    pet_suit_bg->add<DynamicSprite>("UI/pet_suit_caption.png").at(FRAME.width / 2, contentTop() - 14);
    const std::vector<const PetSuitConfig*> suits = suitsOnTab();
    ScrollView& grid = addGrid(static_cast<int>(suits.size()));
    const int petLevel = usedPetLevel();
    for (int position = 0; position < static_cast<int>(suits.size()); ++position) {
        const PetSuitConfig& suit = *suits[position];
        const int id = suit.id;
        const bool locked = suit.pet_need_lvl > petLevel;
        Node& place = addCell(grid, position, id, suit.name, colorToccc3Type(suit.color).value_or(Color::WHITE),
                              "NPCModel/" + suit.run_model, locked, [this, id] { showSuitInfo(id); });
        auto& action = place
                           .add<TextButton>(
                               actionLabel(id), [this, id] { actionCallback(id); }, Size{64, 20})
                           .at(CELL.width / 2, 14);
        action.setEnabled(!locked);
        action.setVisible(false);
        actions[id] = action;
    }
    // The dressed suit comes up chosen, with its bonuses.
    if (cells.contains(g_petSuitInfo.dressed_pet_suit)) showSuitInfo(g_petSuitInfo.dressed_pet_suit);
}

void PetSuitLayer::showSuitInfo(int suitId) {
    markChosen(suitId);
    bool unlocked = false;
    for (const auto& [id, action] : actions) {
        const bool chosen = id == suitId && action->isEnabled();
        action->setVisible(chosen);
        if (id == suitId) unlocked = action->isEnabled();
    }
    const PetSuitConfig* suit = findPetSuit(suitId);
    if (!suit || !chosenFrames.contains(suitId)) return;
    // At the whole cell, which holds the action button too: a long tip under the figure alone would hide the button
    // that the same tap brought up.
    TipLayer::showTipHVEX(suitInfoLines(*suit, unlocked)).placeNear(*chosenFrames.at(suitId));
}

void PetSuitLayer::actionCallback(int suitId) {
    if (findIsHaveSuit(suitId)) {
        // Neither has a reply: the dressed suit changes at once.
        dressPetSuit(g_petSuitInfo.dressed_pet_suit == suitId ? 0 : suitId);
        return reloadSuitList();
    }
    const PetSuitConfig* suit = g_buySuit.find(suitId);
    if (!suit) return;
    // The suits ask in plain text: the price stands in white, as its words do.
    std::vector<TextRun> question = goldQuestion(suit->gold, {{commonText("pet.tip.isActiveSuit"), Color::WHITE}});
    for (TextRun& run : question) run.color = Color::WHITE;
    confirmPrice(*this, g_avtiveSuitTip, question, [this, suitId] { purchase(suitId); });
}

void PetSuitLayer::purchase(int suitId) {
    const PetSuitConfig* suit = g_buySuit.find(suitId);
    if (!suit || !canAfford(suit->gold)) return;
    if (buyPetSuit(suitId, Asker(*this))) waitFor<Packet_S2C_BuyPetSuitResult>();
}

void PetSuitLayer::buySuitResult(const PetChange& change) {
    const auto result = static_cast<BuyPetSuitResult>(change.result);
    // A purchase asked from a suit screen closed since is told nowhere: this one only shows the suit owned.
    if (!change.asker.stillOn(*this)) {
        if (result == BuyPetSuitResult::Ok) reloadSuitList();
        return;
    }
    if (result != BuyPetSuitResult::Ok) {
        if (const std::string_view key = suitPurchaseTipKey(result); !key.empty()) showTip(key);
        return;
    }
    // The handler has booked the gold and the suit; the pet screen beneath redraws by itself.
    showTip(suitPurchaseTipKey(result));
    reloadSuitList();
    if (const PetSuitConfig* suit = findPetSuit(change.id)) {
        for (const auto& [type, value] : suit->attr) attrAddTip(type, value);
    }
}

void PetSuitLayer::showCallSuitList() {
    callTab = pet_suit_bg->add<CallSuitTab>(Size{FRAME.width, contentTop()});
}

}  // namespace ink
