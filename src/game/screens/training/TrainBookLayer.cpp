/*
 * Draws the training slots and turns taps into training, breakthrough and hero change requests.
 * The chosen slot number steers everything: the drawing methods and the requests look its slot up
 * afresh in the training store. A tap is first checked against the player's level, VIP level,
 * inner force or books, and then sent; the bar, marks and buttons wait for the store's training
 * events, which followReplies answers by redrawing. Whenever the train buttons are rebuilt,
 * updateFireList has to run after updateUpItemText, since it decides which buttons show.
 */
#include "game/screens/training/TrainBookLayer.h"

#include "game/formulas/HeroKinds.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/training.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_training.h"
#include "game/protocol/protocol_s2c_training.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/frame/CommonTipLayer.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/screens/shops/MarketLayer.h"
#include "game/screens/training/TrainBookPanels.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/TrainingStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/LifeBarNode.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/TipLayer.h"

namespace ink {
namespace {

// Slots go down the left side: slot 1 stands at height 226, slot 2 at 226 - 74 = 152, and so on.
constexpr double SLOT_X = 36;
constexpr double SLOT_TOP = 226;
constexpr double SLOT_PITCH = 74;
constexpr double CHOSEN_SCALE = 1.15;
constexpr double MIDDLE = 196;
constexpr Size BAR{180, 9};
constexpr Point TRAIN{146, 60};
constexpr Point FAST{250, 60};
constexpr Size ACTION{84, 28};
// Shift from an action button's place to its small detail button: the one for TRAIN at (146, 60)
// lands on (200, 78).
constexpr Point DETAIL_OFFSET{54, 18};
constexpr int FAST_TRAINING_VIP = 4;

const PageOf<TrainBookLayer> page{Page::TrainBook};
const ListedPage<TrainBookLayer> listed{Page::TrainBook};

/// The pictures of a book's buttons.
std::string buttonPicture(int bookModel) {
    // A model not listed, 400996 among them, gets the default picture.
    switch (bookModel) {
        case 400997: return "ui_7_195";
        case 400998: return "ui_7_196";
        case 400999: return "ui_7_197";
        default: return "ui_7_192";
    }
}

std::string detailPicture(int bookModel) {
    // Counts on from 400996: that model gives ui_7_214 and 400999 gives ui_7_217. Unlike
    // buttonPicture it has no default, so a model outside the run would name some other picture.
    return "ui_7_" + std::to_string(214 + (bookModel - 400996));
}

void refuse(std::string_view textKey) {
    showTipText(commonText(textKey), Color::YELLOW);
}

// Holds nothing of the tab, so it can serve as a tip's callback whatever has become of the tab by
// then. With no frame open the market is still shown.
void closeWindowForMall() {
    MarketLayer::show();
    if (BaseLayer* frame = findOpen<BaseLayer>()) frame->removeFromParent();
}

}  // namespace

TrainBookLayer::TrainBookLayer() {
    slotRow = add();
    add<DynamicSprite>("UI/innerforce_stage.png").sized(240, 262).at(MIDDLE, 136);
    tierName = add<Label>("", 12, TEXT_HEADING).at(MIDDLE, 246).fitted(220);
    marks = add<TierMarks>().anchored(Anchor::Center).at(MIDDLE, 212);
    expBar = add<PictureBar>("UI/innerforce_bar_0.png", "UI/innerforce_bar_1.png", BAR)
                 .anchored(Anchor::Center)
                 .at(MIDDLE, 180);
    expText = add<Label>("", 8, Color::WHITE).at(MIDDLE, 180).fitted(BAR.width);
    attributes = add<TrainingAttributes>().anchored(Anchor::Center).at(396, 136);
    // The controls come before updateFireList, which reaches through their handles to show or hide
    // them. The replies are followed last, when drawnLevel already holds a drawn level to compare
    // with.
    buildControls();
    drawSlots();
    updateUpItemText();
    updateFireList();
    followReplies();
}

// Looked up on each call, so a change of the chosen slot or of the store is seen at once. The
// training and book methods take null as break level 0, while breakThrough gives up on it.
const HeroCultureSlot* TrainBookLayer::slot() const {
    return findTrainingSlot(selected);
}

void TrainBookLayer::buildControls() {
    fastButton = add<TextButton>(
                     commonText("stone.kufu.fastUp"), [this] { fastTrain(); }, ACTION)
                     .at(FAST);
    // This button outlives changes of slot, so its book is worked out at the tap and not when it
    // is built.
    fastDetail = add<PictureButton>(buttonPair("UI/ui_7_214"), Size{20, 20}, [this] {
                     const int book = trainingBookModel(slot() ? slot()->break_level : 0).value_or(0);
                     TipLayer::showMsgListTip(fastTrainDetailLines(book)).placeNear(*fastDetail);
                 }).at(FAST + DETAIL_OFFSET);
    // Stands in the middle of the same line as the two training buttons; updateFireList never
    // shows both sets together.
    breakButton = add<TextButton>(
                      commonText("trainbook_turn_text"), [this] { breakThrough(); }, ACTION)
                      .at(MIDDLE, TRAIN.y);
    breakDetail = add<PictureButton>(buttonPair("UI/ui_7_214"), Size{20, 20}, [this] {
                      if (const HeroCultureSlot* shown = slot()) {
                          TipLayer::showMsgListTip(breakthroughDetailLines(shown->pos, shown->break_level))
                              .placeNear(*breakDetail);
                      }
                  }).at(Point{MIDDLE, TRAIN.y} + DETAIL_OFFSET);
}

void TrainBookLayer::followReplies() {
    // A reply for a slot left since its request redraws the one chosen now, whose bar it has not changed: the effects
    // play over the bar of the slot that gained.
    trainingChanged.connect(*this, [this](TrainingEvent event, int pos) {
        // The new hero's head is drawn larger only while his slot is the chosen one: one head at a time is larger.
        if (event == TrainingEvent::HeroChanged) return drawSlots();
        // A breakthrough can change the book that the slot needs. The new buttons are made before
        // updateFireList, which then hides them if the slot cannot train.
        if (event == TrainingEvent::Broken) updateUpItemText();
        // Has to be read before updateFireList overwrites it. Going from level 3 to 4 plays the
        // second effect too; more experience within level 3 plays the first alone.
        const int before = drawnLevel;
        updateFireList();
        if (pos == selected) updateExpAddEffect(event == TrainingEvent::Broken || drawnLevel != before);
    });
    // What a training gave is told on the tab that sent it, not on one opened since, nor for one that nobody sent:
    // its experience is booked and redrawn all the same.
    trainingGained.connect(*this, [this] {
        // The signal brings no data of its own: the gains must be in the store before it fires.
        const TrainingGains& gains = *training.lastGains;
        if (!gains.asker || !gains.asker->stillOn(*this)) return;
        if (gains.quick) {
            // The parts stand apart by a plain comma, in Chinese too.
            std::vector<std::string> tip{commonText("INNERFORCE_33")};
            // Without critical hits their part goes together with its comma, so a tip has either
            // three parts or two.
            if (gains.criticalHits > 0) tip.insert(tip.end(), {",", commonText("INNERFORCE_33_1", gains.criticalHits)});
            tip.insert(tip.end(), {",", commonText("INNERFORCE_33_2", gains.exp)});
            showTipText(joinWordsOf(std::move(tip)), Color::YELLOW);
        } else {
            showTipText(commonText("INNERFORCE_32", gains.exp), Color::YELLOW);
        }
        // Over the window that holds the tab, not behind it.
        if (gains.criticalHits > 0)
            playEffectOnce(runningScene(), "InnerForce/1320037", USUAL_FRAME_SECONDS).at(SCREEN.center()).z(Z_POPUP);
    });
}

void TrainBookLayer::drawSlots() {
    slotRow->removeAllChildren();
    for (int pos = 1; pos <= CULTURE_COUNT; ++pos) {
        const Point place{SLOT_X, SLOT_TOP - SLOT_PITCH * (pos - 1)};
        const HeroCultureSlot* held = findTrainingSlot(pos);
        // A slot that has not arrived and one without a hero both get the empty picture, which can
        // be chosen like a head. The cast gives both branches the common type Node, without which
        // the conditional would not compile.
        Node& head = held && held->hero_id != 0
                         ? static_cast<Node&>(
                               slotRow->add<HeroHead>(summarizeHero(held->hero_id), [this, pos] { chooseSlot(pos); }))
                         : slotRow->add<PictureButton>(ButtonArt{.normal = "UI/ui_4_20.png"}, HeroHead::SIZE,
                                                       [this, pos] { chooseSlot(pos); });
        head.setAnchor(Anchor::Center);
        head.at(place);
        // What follows is for the chosen slot alone. Its change button can rely on the selection,
        // because choosing another slot rebuilds the whole row.
        if (pos != selected) continue;
        head.setScale(CHOSEN_SCALE);
        slotRow
            ->add<TextButton>(
                commonText("trainbook_change"), [this] { openHeroList(); }, Size{44, 20})
            .at(place + Point{0, -34});
    }
}

void TrainBookLayer::chooseSlot(int pos) {
    if (pos == selected) return;
    // Set before the redraws, since all three read it.
    selected = pos;
    drawSlots();
    updateUpItemText();
    updateFireList();
}

void TrainBookLayer::updateUpItemText() {
    const std::optional<int> book = trainingBookModel(slot() ? slot()->break_level : 0);
    // With no book for this break level the former buttons stay in place, and updateFireList alone
    // decides whether they are seen.
    if (!book) return;
    // Both buttons hang on one node, so removing it clears the pair, and hiding it hides the pair.
    if (trainButtons) trainButtons->removeFromParent();
    trainButtons = add();
    const std::string picture = buttonPicture(*book);
    trainButtons
        ->add<TextButton>(
            buttonPair("UI/" + picture), commonText("trainbook_up_" + std::to_string(*book)), [this] { train(); },
            ACTION)
        .at(TRAIN);
    trainDetail = trainButtons
                      ->add<PictureButton>(buttonPair("UI/" + detailPicture(*book)), Size{20, 20},
                                           [this, book = *book] {
                                               TipLayer::showMsgListTip(trainDetailLines(book)).placeNear(*trainDetail);
                                           })
                      .at(TRAIN + DETAIL_OFFSET);
}

// Draws the chosen slot's progress and picks one of three states: training, tier full and waiting
// for a breakthrough, or last break level reached. A slot that has not arrived is drawn as an
// empty one; without a table row for the position the former drawing stays.
void TrainBookLayer::updateFireList() {
    const HeroCultureSlot* shown = slot();
    const TrainingPositionConfig* position = g_training->positions.find(selected);
    const HeroCultureSlot empty{.pos = selected};
    const HeroCultureSlot& held = shown ? *shown : empty;
    if (!position) return;

    const TrainingProgress progress = trainingProgress(*position, held.exp);
    drawnLevel = progress.level;
    const int lit = litTierMarks(*position, held.exp, held.break_level);
    // A need of 0 is passed to the bar as 1, so its full length is never zero; the text beside it
    // still tells the 0.
    expBar->update(progress.exp, progress.needed > 0 ? progress.needed : 1);
    expText->setText(std::to_string(progress.exp) + "/" + std::to_string(progress.needed));
    tierName->setText(trainingStageName(*position, held.break_level));
    attributes->show(trainingGains(*position, progress.level, held.break_level));

    const bool atTop = held.break_level >= TRAINING_LAST_BREAK_LEVEL;
    // The last lit mark of a tier swaps the bar and training buttons for the breakthrough ones. At
    // the last break level both flags are false, so all the buttons and the bar are hidden and no
    // mark is lit.
    const bool tierFull = !atTop && lit >= TRAINING_LEVELS_PER_BREAK;
    const bool training = !atTop && !tierFull;
    marks->light(atTop ? 0 : lit);
    // Checked because these buttons exist only once a book was found, while the others are built
    // with the tab.
    if (trainButtons) trainButtons->setVisible(training);
    for (Button* control : {&*fastButton, &*fastDetail}) control->setVisible(training);
    for (Button* control : {&*breakButton, &*breakDetail}) control->setVisible(tierFull);
    expBar->setVisible(training);
    expText->setVisible(training);
}

void TrainBookLayer::updateExpAddEffect(bool levelChanged) {
    playEffectOnce(*this, "Effect/1320192_1", USUAL_FRAME_SECONDS).at(MIDDLE, 180);
    if (levelChanged) playEffectOnce(*this, "Effect/1320192_4", USUAL_FRAME_SECONDS).at(TRAIN);
}

void TrainBookLayer::train() {
    const int book = trainingBookModel(slot() ? slot()->break_level : 0).value_or(0);
    if (getCurrentItemCount(book) < 1) return offerBooks(book, false);
    // The asker is noted before the request goes out, so that the reply's gains can be told on
    // this tab only. No book is deducted here.
    beginTraining(false, Asker(*this));
    send(Packet_C2S_HeroCultureTrain{selected});
}

void TrainBookLayer::fastTrain() {
    // The VIP level is checked before the books, so a player below 4 is refused and not offered
    // books that he could not use this way.
    if (g_leadHero.vip_level < FAST_TRAINING_VIP) return refuse("INNERFORCE_37");
    const int book = trainingBookModel(slot() ? slot()->break_level : 0).value_or(0);
    // The books for the whole run must be in hand: one short of FAST_TRAIN_TIMES leads to the
    // offer, not to a shorter run.
    if (getCurrentItemCount(book) < FAST_TRAIN_TIMES) return offerBooks(book, false);
    beginTraining(true, Asker(*this));
    send(Packet_C2S_HeroCultureFastTrain{selected});
}

// Does nothing without a slot, a position or a further breakthrough. The role level, the inner
// force and the items are then checked in turn, and the first one lacking is told; only lacking
// items lead to the offer of the market.
void TrainBookLayer::breakThrough() {
    const HeroCultureSlot* shown = slot();
    const TrainingPositionConfig* position = g_training->positions.find(selected);
    const BreakthroughConfig* row = shown && position ? nextBreakthrough(*position, shown->break_level) : nullptr;
    if (!row) return;
    if (g_leadHero.level < row->needrolelvel) return refuse("INNERFORCE_ERROR_4");
    if (!row->isMetBy(g_leadHero.inner_force_round, g_leadHero.inner_force_lvl)) {
        // The table holds the needed inner force as one level number, which is split into grade
        // and step for the message.
        const InnerForceStage stage = getInnerMeg(row->needinnerforcelvl);
        return showTipText(commonText("INNERFORCE_ERROR_10", row->needinnerforceround, stage.grade, stage.step));
    }
    if (getCurrentItemCount(row->tupoitemid) < row->count) return offerBooks(row->tupoitemid, true);
    send(Packet_C2S_HeroCultureActive{selected});
}

void TrainBookLayer::openHeroList() {
    // The picker hangs on the scene, not on the tab, so its callback keeps the slot number and not
    // the tab. A pick made for slot 2 stays with slot 2 whatever is chosen later.
    const int pos = selected;
    runningScene().add<TrainingHeroPicker>([pos](int heroId) {
        const HeroCultureSlot* held = findTrainingSlot(pos);
        // Picking the hero already in the slot sends nothing.
        if (held && held->hero_id == heroId) return;
        // The change is noted with its slot and hero before the request leaves, as training does
        // with its asker.
        beginTrainingChange(pos, heroId);
        send(Packet_C2S_HeroCultureChange{pos, heroId});
    });
}

void TrainBookLayer::offerBooks(int itemModel, bool forBreakthrough) {
    // The title and text differ between a breakthrough and a training, while the button's wording
    // and the way to the market are shared.
    CommonTipLayer::show({.title = commonText(forBreakthrough ? "TIP_TITLE_21" : "TIP_TITLE_22"),
                          .model_id = itemModel,
                          .content = commonText(forBreakthrough ? "TIP_TXT_21" : "TIP_TXT_22"),
                          .clickName = commonText("TIP_BTN_21"),
                          .callback = closeWindowForMall});
}

}  // namespace ink
