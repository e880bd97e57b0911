/*
 * Builds the pet screen and keeps it in step with the pet's state. The constructor lays out the
 * purse, panel and fish grid, subscribes to petChanged and then draws the first values. A tap on a
 * fish or on auto feed makes a request in this screen's name, and the outcome comes back through
 * changed(), which tells the player about it and redraws the parts concerned. Pet, purse and item
 * counts are read from the shared state at each redraw; the screen itself remembers only the pet
 * level last drawn.
 */
#include "game/screens/pets/PetLayer.h"

#include <algorithm>

#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/innerForce.h"
#include "game/formulas/pets.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/map/InkHero.h"
#include "game/screens/pets/FishingLayer.h"
#include "game/screens/pets/PetPanel.h"
#include "game/screens/pets/PetPictures.h"
#include "game/screens/pets/PetSuitLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/OfflineActivities.h"
#include "game/state/PetAttributes.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_combatPet.h"
#include "game/tables/xml_fish.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

const MenuScreen opensPet{MenuSlot::Pet, PetLayer::show};

const Entrance toFishing{Destination::Fishing, PetLayer::showFishing};

constexpr int FISH_PER_ROW = 5;
constexpr Size CELL = ITEM_CELL;
constexpr double CELL_PITCH = 46;
constexpr Point GRID_TOP_LEFT{34, 92};
constexpr double FRAME_SECONDS = 0.1;

const ListedScreen<PetLayer> listed{[] { PetLayer::show(); }};

// Both ways of feeding wait for their answer with the progress display hidden.
const Wait FEEDING{.look = ProgressHUD::Look::Hidden};

/// What a feeding gave and raised is told over the middle of the screen, under the pet's picture.
constexpr Point FEED_TIP{SCREEN.width / 2, SCREEN.height * 0.7};

template <typename... Values>
void feedTip(std::string_view key, const Values&... values) {
    InkTipLayer::sharedTip().showText(commonText(key, values...), Color::YELLOW, FEED_TIP);
}

}  // namespace

void PetLayer::show() {
    openScreen<PetLayer>();
}

// The pet screen has to open first, so that fishing comes to lie over it and the pet is still
// there beneath.
void PetLayer::showFishing() {
    show();
    FishingLayer::show();
}

PetLayer::PetLayer() {
    // Pairs with the leave packet that close() sends.
    send(Packet_c2s_EnterCombatpet{});
    setTag(PET_LAYER_TAG);
    const std::string& background = g_combatPet->background;
    // A table without a background falls back to a fixed map picture, so the path always has a
    // file name in it.
    initBackgroungLayer(*this, "Map/" + (background.empty() ? std::string("1210029") : background) + ".jpg");

    stagePicture = add<DynamicSprite>().sized(120, 120).at(96, 214);
    figure = add<DynamicActionSprite>().at(196, 168);
    addPurseAndButtons();
    petPanel = add<PetPanel>([] {
                   // The pet is looked up at the tap and not when the panel is built, so a pet
                   // gained while the screen is open counts.
                   if (!usedPet()) return showTip("pet.tip.noPet");
                   PetSuitLayer::show();
               })
                   .anchored(Anchor::BottomLeft)
                   .at(278, 20);
    addFishGrid();

    // Connected only once all widgets exist, because changed() reaches the purse labels, the panel
    // and the fish cells.
    petChanged.connect(*this, [this](const PetChange& change) { changed(change); });
    // The first fill needs both the counts made by addFishGrid() and the auto feed button made by
    // addPurseAndButtons().
    updateFish();
    updatePetInfo();
}

void PetLayer::addPurseAndButtons() {
    add<DynamicSprite>("UI/ui_4_17.png").sized(16, 16).at(14, 306);
    // Every digit shows, so that a purchase of a few gold is seen to be paid.
    money = add<Label>(formatWhole(g_leadHero.money), 10, Color::YELLOW).at(24, 306).anchored(Anchor::Left).fitted(70);
    add<DynamicSprite>("UI/ui_4_88.png").sized(16, 16).at(104, 306);
    gold = add<Label>(formatWhole(g_leadHero.golds), 10, Color::YELLOW).at(114, 306).anchored(Anchor::Left).fitted(70);

    // Each explanation opens beside its button.
    auto& fruit = add<TextButton>(commonText("pet.label.fruit"), Button::Callback{}, Size{56, 22}).at(40, 280);
    // The handler refers to the very button it belongs to, so the button is made with an empty
    // callback and gets its real one here.
    fruit.setOnTap([this, &fruit] { showFruitDetail(fruit); });
    auto& rule = add<TextButton>(commonText("pet.label.rule"), Button::Callback{}, Size{56, 22}).at(240, 300);
    rule.setOnTap([&rule] {
        std::vector<TextRun> lines;
        // The rule is one text with breaks in it; each piece becomes a run of its own for the list
        // tip.
        for (const std::string& line : splitAtBreaks(g_combatPet->rule)) lines.push_back({line, Color::WHITE});
        TipLayer::showMsgListTip(lines).placeNear(rule);
    });
    add<PictureButton>(ButtonArt{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, Size{43.5, 44.5}, [this] {
        // The callback may run when this screen is already gone, so it holds a Handle and tests it
        // before use. The fish are counted again because the items held may have changed
        // meanwhile.
        BaseLayer::show(Page::GeneralInfo, [handle = Handle<PetLayer>(*this)] {
            if (handle) handle->updateFish();
        });
    }).at(380, 300);
    add<CloseButton>([this] { close(); }).at(455, 300);

    autoFeed = add<TextButton>(commonText("pet.label.autoFeed"), [this] { autofeedFish(); }).at(80, 14);
    // Decided once, while the screen is built: if fishing opens later, the button appears with the
    // next opening of the screen.
    if (functionIsOpen(GameFunction::Fishing))
        add<TextButton>(commonText("pet.label.gotoFishing"), [this] { gotoFishing(); }).at(200, 14);
}

// Makes one cell for each row of the fish table, whose rows count from 1 without gaps. Row r lands
// at index r - 1 of both fishCells and fishCounts, and updateFish() and feedFish() rely on that
// order.
void PetLayer::addFishGrid() {
    // The last fish tapped stays marked: its outline lies over the cell's own frames.
    chosenFrame = add<DynamicSprite>("UI/pet_chosen.png").sized(CELL).z(1);
    chosenFrame->setVisible(false);
    const auto& fish = *g_fish;
    for (int row = 1; row <= fish.size(); ++row) {
        const FishConfig& kind = fish.at(row);
        const int index = row - 1;
        const int column = index % FISH_PER_ROW, line = index / FISH_PER_ROW;
        const Point at{GRID_TOP_LEFT.x + CELL_PITCH * column, GRID_TOP_LEFT.y - CELL_PITCH * line};
        // The row is captured by value, since the loop variable has moved on by the time of a tap.
        auto& cell = add<Button>(CELL, [this, row] { feedFish(row); }).at(at);
        addFramedIcon(cell, kind.quality, kind.iconID);
        fishCounts.emplace_back(cell.add<Label>("", 9, Color::GREEN).anchored(Anchor::BottomRight).at(38, 2));
        fishCells.emplace_back(cell);
    }
}

void PetLayer::close() {
    send(Packet_c2s_LeaveCombatpet{});
    // The base call comes last, as nothing of this screen is used after it.
    ModalScreen::close();
}

void PetLayer::updateProfit(bool isMoney, bool isGold) {
    // The purse is read when the blink ends, so that what it holds by then is what stays.
    const auto blink = [](Label& label, bool showsMoney) {
        // A second change during a blink ends the first one, so two blinks never run on the same
        // label.
        label.stopAllActions();
        label.run(createRefreshBenifitAction([&label, showsMoney] {
            // Yellow is the colour the label was built with; it is set again so that nothing of
            // the blink's colouring stays.
            label.setColor(Color::YELLOW);
            label.setText(formatWhole(showsMoney ? g_leadHero.money : g_leadHero.golds));
        }));
    };
    if (isMoney) blink(*money, true);
    if (isGold) blink(*gold, false);
}

// Reads the held count of each fish anew. A fish not held shows no number instead of 0, and auto
// feed can be tapped only while at least one fish is held.
void PetLayer::updateFish() {
    bool anyHeld = false;
    for (int row = 1; row <= static_cast<int>(fishCounts.size()); ++row) {
        const int held = getCurrentItemCount(g_fish->at(row).id);
        fishCounts[row - 1]->setText(held > 0 ? std::to_string(held) : "");
        anyHeld = anyHeld || held > 0;
    }
    autoFeed->setEnabled(anyHeld);
}

// Refreshes the panel on every call, since experience moves without a new level, but redraws the
// picture and the figure only when the level differs from the one last drawn.
void PetLayer::updatePetInfo() {
    const PetInfo* pet = usedPet();
    // A pet that the table does not know has nothing to draw, as none.
    const CombatPetConfig* config = pet ? g_combatPet->petList.find(pet->pet_id) : nullptr;
    if (!config) return;
    petPanel->refresh();
    // Every new level redraws the stage, so that the own figure on the map carries the pet's level too.
    if (shownPetLevel == pet->pet_lvl) return;
    // Remembered before drawing, so further calls at this level stop at the test above.
    shownPetLevel = pet->pet_lvl;
    const int stage = petStage(pet->pet_lvl);
    // A stage without an entry in the table leaves the earlier picture or figure standing.
    if (const std::string* picture = config->descImgs.find(stage)) stagePicture->show("UI/" + *picture + ".png");
    if (const std::string* model = config->uiModels.find(stage))
        figure->play("Pet/" + *model, {.delay = FRAME_SECONDS});
    // The own figure on the map follows the pet's level, unless a suit dresses it.
    if (g_leadHero.pet_suit_id == 0) InkHero::resetPetSuit(g_leadHero.roleid, pet->pet_id, pet->pet_lvl);
}

// Marks the fish and explains it first, and only then tries to feed it, so a player without a pet
// can still read what each fish gives.
void PetLayer::feedFish(int row) {
    const FishConfig* kind = g_fish->find(row);
    if (!kind) return;
    chosenFrame->setPosition(fishCells[row - 1]->position());
    chosenFrame->setVisible(true);
    // The values fill the text's placeholders in this order, so the table's text has to expect pet
    // experience, skill experience and group_attr one after the other.
    const std::string tips = fillPlaceholders(
        kind->tips, {TextValue(""), TextValue(std::to_string(kind->pet_exp)),
                     TextValue(std::to_string(kind->skill_exp)), TextValue(std::to_string(kind->group_attr))});
    // What the fish gives shows in the middle of the screen, over the pet rather than over the grid.
    TipLayer::showTipEX({{kind->name, qualityColor(kind->quality)}, {tips, Color::WHITE}})
        .anchored(Anchor::Center)
        .at(SCREEN_CENTER);
    if (!usedPet()) return showTip("pet.tip.noPet");
    // The wait starts only if the request reports success. The Asker lets showFeedResult()
    // recognise an answer that belongs to this screen.
    if (feedPetFish(kind->id, Asker(*this))) waitFor<Packet_S2C_PetFeedFishResult>(FEEDING);
}

// Names no fish, unlike feedFish(); the choice is left to autoFeedPet(). The answer arrives as
// AutoFed.
void PetLayer::autofeedFish() {
    if (!usedPet()) return showTip("pet.tip.noPet");
    if (autoFeedPet(Asker(*this))) waitFor<Packet_S2C_PetAutoFeedFishResult>(FEEDING);
}

void PetLayer::gotoFishing() {
    FishingLayer::show();
}

// Sorts the store's changes by kind and redraws no more than each kind can have altered. Kinds not
// listed here leave the screen as it is.
void PetLayer::changed(const PetChange& change) {
    using enum PetChange::Kind;
    switch (change.kind) {
        case Fed:
        case AutoFed: return showFeedResult(change);
        case BaitBought:
            // A refused purchase took nothing, whatever costs it names.
            if (change.result != static_cast<int>(FishResult::Ok)) return;
            // Only the currency that was spent blinks: with money 500 and gold 0, the gold label
            // stays still.
            return updateProfit(change.money > 0, change.gold > 0);
        case SpedUp:
            // Only a finished run has spent gold.
            if (change.result == static_cast<int>(FishResult::Ok)) updateProfit(false, true);
            return;
        case SuitBought:
            // A refused suit took no gold and gave no bonus.
            if (change.result != 0) return;
            updateProfit(false, true);
            // The level is the same after buying a suit, so this refreshes the panel but not the
            // stage picture.
            return updatePetInfo();
        case FishCaught: return updateFish();
        default: return;
    }
}

// Tells how a feeding went. Result 0 is success, possibly without any gain; the other codes are
// refusals, and some of them have a text only for feeding a single fish.
void PetLayer::showFeedResult(const PetChange& change) {
    // A feeding asked from a pet screen closed since, or answered once the player gave up waiting, is told nowhere:
    // this one only redraws what it gave.
    if (!change.asker.stillOn(*this)) {
        if (change.result != 0 || change.gains.none()) return;
        updatePetInfo();
        return updateFish();
    }
    const bool automatic = change.kind == PetChange::Kind::AutoFed;
    // A success that raised nothing is told only for auto feed; a single feeding passes silently.
    // Nothing is redrawn in either case.
    if (change.result == 0 && change.gains.none()) {
        if (automatic) showTip("BIRD_79");
        return;
    }
    if (change.result == 0) {
        const PetGains& gains = change.gains;
        feedTip("pet.label.feedPetSuccessed", "", gains.pet_exp, gains.skill_exp, gains.halo_exp);
        // Without the earlier state there is nothing to compare with, so only the gains are told.
        if (change.before) showGrowthTips(*change.before, gains);
        updatePetInfo();
        return updateFish();
    }
    // Codes 1 to 3 are shared by both ways of feeding and complete the text's key: 2 gives
    // "pet.label.feedPetError2".
    if (change.result >= 1 && change.result <= 3)
        return showTip("pet.label.feedPetError" + std::to_string(change.result));
    // For auto feed the codes 4 to 6 have no text of their own and end at the unknown error below.
    if (!automatic && change.result == 4) return showTip("BIRD_79");
    if (!automatic && change.result == 5) return showTip("pet.label.petSkillMaxPro");
    if (!automatic && change.result == 6) return showTip("pet.label.petTeamMaxPro");
    showTip("common.label.unknowError");
}

// Compares the pet before the feeding with the pet now in the store, so the store must already
// hold the result when this runs.
void PetLayer::showGrowthTips(const PetInfo& before, const PetGains& gains) {
    const PetInfo* after = usedPet();
    const CombatPetConfig* config = after ? g_combatPet->petList.find(after->pet_id) : nullptr;
    if (!config) return;
    if (gains.pet_exp > 0) {
        // The table has one entry per level, so its size serves as the highest level.
        const int top = config->lvl_exp.size();
        // The top is tested first: reaching it replaces the usual level tip, and a pet already
        // there is told so again whenever it gains experience.
        if (after->pet_lvl == top) {
            feedTip("pet.label.petLvlUpMaxTip", "", top);
        } else if (after->pet_lvl > before.pet_lvl) {
            const int stage = petStage(after->pet_lvl);
            // A new stage is told in addition to the new level, and before it.
            if (stage != petStage(before.pet_lvl)) feedTip("pet.label.petEvolveTip", "", petStageName(stage));
            feedTip("pet.label.petLvlUpTip", "", petLevelInStage(after->pet_lvl));
        }
    }
    if (gains.skill_exp > 0) {
        const int top = config->skill_lvl.size();
        // Several levels at once give one tip: going from 3 to 5 below the top tells only 5.
        if (after->skill_lvl == top) {
            feedTip("pet.label.petSkillUpMaxTip", "", top);
        } else if (after->skill_lvl > before.skill_lvl) {
            feedTip("pet.label.petSkillUpTip", "", after->skill_lvl);
        }
    }
    // The halo is told every time, also without a gain of its own.
    const int top = config->assist_lvl.size();
    if (after->halo_lvl == top) {
        feedTip("pet.label.teamUpMaxTip", "", top);
    } else if (after->halo_lvl != before.halo_lvl) {
        feedTip("pet.label.teamUpTip", "", after->halo_lvl);
    }
}

// Sums up the fruits in g_leadHero.Zhuguo, which maps an item model to the uses left: how many can
// be eaten now, what the eaten ones gave, and what remains of each.
void PetLayer::showFruitDetail(const Node& button) {
    int usable = 0;
    std::vector<std::pair<const ItemConfig*, int>> eaten;
    std::map<int, int> uses;
    for (const auto& [model, left] : g_leadHero.Zhuguo) {
        const ItemConfig* item = g_items.find(model);
        if (!item) continue;
        // A fruit counts only as far as it is both held and still allowed: 5 held with 3 uses left
        // adds 3.
        usable += std::min(getCurrentItemCount(model), left);
        uses[model] = usesMade(model, left);
        // Fewer uses left than the limit means some were eaten: a limit of 10 with 7 left
        // qualifies. A missing limit counts as 0, so such a fruit with uses left is not listed.
        if (left < item->countlimit.value_or(0)) eaten.emplace_back(item, left);
    }
    std::vector<TextRun> lines{{usable > 0 ? commonText("FRUIT_0", usable) : commonText("FRUIT_1"), Color::WHITE},
                               {" ", Color::WHITE}};
    // With nothing eaten yet the tip ends after its first line.
    if (!eaten.empty()) {
        lines.push_back({commonText("FRUIT_3"), Color::WHITE});
        const std::array<std::pair<int, const char*>, 3> captions{
            {{ATTR_ATK, "item.atk.grow"}, {ATTR_DEF, "item.def.grow"}, {ATTR_LIFE, "item.life.grow"}}};
        for (const auto& [attribute, caption] : captions) {
            // A gain can have a percentage and a flat part. A gain of 3 and 20 reads "+3% +20", a
            // part of zero is left out, and an attribute with neither gets no line.
            const UseGain gain = petFruitGain(uses, attribute);
            if (gain.percent == 0 && gain.value == 0) continue;
            std::string line = commonText(caption);
            if (gain.percent != 0) line += " +" + std::to_string(gain.percent) + "%";
            if (gain.value != 0) line += " +" + std::to_string(gain.value);
            lines.push_back({line, Color::WHITE});
        }
        if (const double speed = fruitSpeed(uses); speed != 0)
            lines.push_back({joinWords({commonText("BIRD_91"), " +", formatNumber(speed)}), Color::WHITE});
        lines.push_back({" ", Color::WHITE});
        lines.push_back({commonText("FRUIT_2"), Color::WHITE});
        // The number is the uses left, not the uses made; green marks fruits that can still be
        // eaten, white those used up.
        for (const auto& [item, left] : eaten)
            lines.push_back({item->itemName + " * " + std::to_string(left), left == 0 ? Color::WHITE : Color::GREEN});
    }
    TipLayer::showMsgListTip(lines).placeNear(button);
}

}  // namespace ink
