#include "game/screens/sects/SectsPassLayer.h"

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/sects.h"
#include "game/protocol/Muting.h"
#include "game/screens/battle/SingleBattleLayer.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/sects/SectList.h"
#include "game/screens/sects/SectsHangUpLayer.h"
#include "game/screens/sects/SubSceneLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/SceneStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/SectChoices.h"
#include "game/state/SectStore.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/BadgedName.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Strings.h"

namespace ink {
namespace {

/// The sect trials cannot be entered from within. Every way in refuses while a floor is shown, the side-task board's
/// too: a floor is left only by its own ways out, the back button with its question and leave notice among them.
bool refusedWithin() {
    if (!findOpen<SubSceneLayer>()) return false;
    showTip("sects.label.leaveSects");
    return true;
}
const Entrance toSectTrials{Destination::SectTrials, [] { SectsPassLayer::show(); }, refusedWithin};

constexpr double RIGHT_MIDDLE = 330;
constexpr Size BOTTOM_BUTTON{72, 30};
constexpr Color KEYS_COLOR = Color::GREEN;
constexpr int REWARD_COLUMNS = 3;
constexpr double REWARD_PITCH = 45;
constexpr Color REWARD_COUNT_COLOR{255, 204, 66};
constexpr Size ENTRY_QUESTION_BOX{240, 100};
constexpr double ENTRY_QUESTION_FONT = 11.5;

/// The pass reward of a sect at a difficulty: the money first, as an item of its own, then the items in their order.
std::vector<std::pair<int, double>> rewardList(const SectConfig& sect, int difficulty) {
    std::vector<std::pair<int, double>> list;
    const SectReward* reward = sect.rewards.find(difficulty);
    if (!reward) return list;
    if (reward->money > 0) list.emplace_back(ITEM_MONEY, reward->money);
    for (const ItemReward& item : reward->items) list.emplace_back(item.id, item.count);
    return list;
}

}  // namespace

void SectsPassLayer::show() {
    constexpr double FADE_SECONDS = 0.5;
    runAppScene(
        [](Scene& scene) {
            auto& screen = scene.add<SectsPassLayer>();
            const int highest = SectProgress::getMaxSects();
            screen.list->scrollTo(std::min(highest, std::max(1, g_sectsConfig->list.size() - 2)));
            screen.selectSect(highest);
        },
        FADE_SECONDS);
}

SectsPassLayer::SectsPassLayer() {
    setTag(SECTS_LAYER_TAG);
    // The sect screens stand in for the map; the floor keeps the map quiet in turn.
    muteMapTraffic(*this);
    add<ColorLayer>(Color::BLACK).sized(SCREEN);
    buildPurse();
    list = add<SectList>([this](int id) { selectSect(id); }).anchored(Anchor::BottomLeft).at(18, 100);
    buildDetails();
    buildButtons();
    setDifficulty(g_sectSelection.currentDiffculty);

    roleValueChanged.connect(*this, [this](RoleValue) { updatePurse(); });
    itemsChanged.connect(*this, [this] { updatePurse(); });
    sectsFirstPassChanged.connect(*this, [this] { SectsQueryFirstpass(); });
    // The list and the rewards stay as they are after a reset, but the Hang-up button follows it: a sect just started
    // over is no longer passed, and the server would refuse to sweep it.
    sectsProgressChanged.connect(*this, [this] { updateHangUpButton(); });
    // The first sect in normal mode is asked for first; the selection's answer comes after it and stays.
    querySectFirstPass(1, SECT_NORMAL);
    waitFor<Packet_S2C_Sects_Query_Firstpass>();
}

void SectsPassLayer::buildPurse() {
    add<DynamicSprite>("UI/ui_4_17.png", Size{14, 14}).at(16, 304);
    playerMoneyLabel = add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(26, 304).fitted(62);
    add<DynamicSprite>("UI/ui_4_88.png", Size{14, 14}).at(96, 304);
    playerGoldLabel = add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(106, 304).fitted(62);
    todayTimesLabel = add<Label>("", 10, KEYS_COLOR).anchored(Anchor::Left).at(10, 284).fitted(170);
    updatePurse();
}

void SectsPassLayer::buildDetails() {
    add<DynamicSprite>("UI/444.png", Size{120, 26}).at(RIGHT_MIDDLE, 302);
    picture = add<DynamicSprite>("", Size{140, 84}).at(255, 236);
    requirement = add<Label>("", 8, Color::YELLOW).at(255, 186).wrapped(150, Align::Center);

    add<DynamicSprite>("UI/459.png", Size{80, 18}).at(255, 166);
    rewardGrid = add().sized(140, 100).anchored(Anchor::TopLeft).at(185, 156);

    add<DynamicSprite>("UI/441.png", Size{80, 18}).at(410, 236);
    firstPassName = add().sized(0, 0).at(410, 212);
    reportItem = add<TextButton>(
                     buttonTrio("UI/ui_7_42"), commonText("boss.label.fightMethod"),
                     [this] {
                         if (firstPassReport != 0) SingleBattleLayer::playReport({.id = firstPassReport});
                     },
                     Size{60, 24})
                     .at(410, 186);
    reportItem->setEnabled(false);

    // The drop-down shows only the mode's name; the caption before it, worded as the hang-up form's, says what it
    // chooses.
    add<Label>(withColon(commonText("sects.label.hard1")), 10, TEXT_DESCRIPTION).anchored(Anchor::Right).at(386, 150);
    auto& dropDown = add<PictureButton>(buttonPair("UI/ui_7_46"), Size{72, 22}, [this] { chooseDifficulty(); });
    difficultyItem = dropDown.at(426, 150);
    difficultyLabel = dropDown.add<Label>("", 10).at(36, 11).fitted(64);
}

void SectsPassLayer::buildButtons() {
    const auto addButton = [this](const char* caption, double x, Button::Callback onTap) -> Button& {
        auto& button = add<PictureButton>(buttonTrio("UI/ui_7_52"), BOTTOM_BUTTON, std::move(onTap));
        button.withPicture(caption).at(x, 30);
        return button;
    };
    hangUpItem = addButton("UI/443.png", 250, [] {
        SectsHangUpLayer::show(g_sectSelection.currentSelectedIndex, g_sectSelection.currentDiffculty);
    });
    enterItem = addButton("UI/077.png", 340, [this] { enter(); });
    resetItem = addButton("UI/442.png", 430, [this] { showTipLayerReset(); });
    add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { close(); }).at(32, 30);
}

void SectsPassLayer::close() {
    GameInit::gameStart();
}

void SectsPassLayer::onExit() {
    ModalScreen::onExit();
    forgetSectFirstPassQueries();
}

void SectsPassLayer::updatePurse() {
    // Rounded down, as on the status bar and every other purse: a total rounded up would promise gold the player lacks.
    playerMoneyLabel->setText(formatWhole(g_leadHero.money));
    playerGoldLabel->setText(formatWhole(g_leadHero.golds));
    todayTimesLabel->setText(
        joinWords({commonText("sects.label.todayTimes"), std::to_string(getCurrentItemCount(SECT_KEY_ITEM))}));
}

void SectsPassLayer::selectSect(int sectId) {
    const SectConfig* sect = g_sectsConfig->list.find(sectId);
    if (!sect || shownSect == sectId) return;
    shownSect = sectId;
    g_sectSelection.currentSelectedIndex = sectId;
    list->mark(sectId);
    picture->show(fmt::format("UI/tzmp_{}.jpg", sectId));
    requirement->setText(commonText(sectId == 1 ? "sects.label.levelLimit" : "sects.label.levelLimit2", sect->level));
    showRewards();
    updateHangUpButton();
    querySectFirstPass(sectId, g_sectSelection.currentDiffculty);
    waitFor<Packet_S2C_Sects_Query_Firstpass>();
}

void SectsPassLayer::chooseDifficulty() {
    if (difficultyChoices) {
        difficultyChoices->removeFromParent();
        difficultyLabel->setVisible(true);
        return;
    }
    difficultyLabel->setVisible(false);
    difficultyChoices = add<ColorLayer>(Color::BLACK.withAlpha(200)).sized(72, 44).anchored(Anchor::Top).at(426, 138);
    for (const int difficulty : {SECT_NORMAL, SECT_HARD}) {
        difficultyChoices
            ->add<WordButton>(
                sectDifficultyName(difficulty), 10, TEXT_PLAIN, [this, difficulty] { setDifficulty(difficulty); },
                Size{72, 22})
            .at(36, difficulty == SECT_NORMAL ? 33 : 11);
    }
}

void SectsPassLayer::setDifficulty(int difficulty) {
    if (difficultyChoices) difficultyChoices->removeFromParent();
    difficultyLabel->setVisible(true);
    difficultyLabel->setText(sectDifficultyName(difficulty));
    g_sectSelection.currentDiffculty = difficulty;
    showRewards();
    updateHangUpButton();
}

void SectsPassLayer::showRewards() {
    rewardGrid->removeAllChildren();
    const SectConfig* sect = g_sectsConfig->list.find(g_sectSelection.currentSelectedIndex);
    if (!sect) return;
    int position = 0;
    for (const auto& [id, count] : rewardList(*sect, g_sectSelection.currentDiffculty)) {
        const int row = position / REWARD_COLUMNS, column = position % REWARD_COLUMNS;
        const Point place{column * REWARD_PITCH + 27, 73 - row * REWARD_PITCH};
        const auto amount = static_cast<std::int64_t>(count);
        // Every reward writes its count, a single one too, in the trials' own gold.
        Button* icon = nullptr;
        if (id == ITEM_MONEY) {
            // The money stands first on its line, as an item's name before its count: capitalised and with
            // nothing between it and the "*", as its text written to stand within a sentence would leave.
            icon = &rewardGrid->add<ItemButton>(id, 1, 0, [this, amount] {
                const std::string money(trim(capitalized(commonText("general.tip.money"))));
                TipLayer::showMsgListTip({{fmt::format("{}*{}", money, amount), Color::WHITE}}).placeNear(*rewardGrid);
            });
        } else {
            // An item that the item table lacks is framed as of quality 1, as the money is.
            const std::optional<int> quality = g_items.find(id) ? std::nullopt : std::optional<int>{1};
            icon = &rewardGrid->add<TooltipItemButton>(id, quality, 0);
        }
        icon->at(place);
        icon->add<Label>(std::to_string(amount), 8, REWARD_COUNT_COLOR)
            .anchored(Anchor::BottomRight)
            .at(38, 2)
            .z(1)
            .fitted(34);
        ++position;
    }
}

void SectsPassLayer::updateHangUpButton() {
    hangUpItem->setEnabled(
        SectProgress::isTheTaskPass(g_sectSelection.currentSelectedIndex, g_sectSelection.currentDiffculty));
}

void SectsPassLayer::SectsQueryFirstpass() {
    firstPassName->removeAllChildren();
    const auto& info = g_sectsFirstPass.info;
    if (!info) return;
    firstPassName->add<BadgedName>(info->name, info->if_lvl, info->inner_force_round, 110, 12).at(-55, 0);
    firstPassReport = info->report_id;
    reportItem->setEnabled(!info->name.empty());
}

void SectsPassLayer::enter() {
    const int sect = g_sectSelection.currentSelectedIndex;
    if (!SectProgress::canEnterTheSects(sect)) return showTip("SECTS_2_2", g_sectsConfig->list.at(sect).level);
    if (!SectProgress::isEntered()) return showTipLayerEnter();
    sendEntry();
}

void SectsPassLayer::showTipLayerEnter() {
    auto question = std::make_unique<Label>(
        commonText("sects.label.costYaoshi", "", sectKeysPerRun(g_sectSelection.currentDiffculty)), ENTRY_QUESTION_FONT,
        TEXT_PLAIN);
    question->boxed(ENTRY_QUESTION_BOX);
    confirm(
        g_enterSectsItemIdentify, std::move(question), [this] { sendEntry(); },
        yesOrAskAgain(g_enterSectsItemIdentify));
}

void SectsPassLayer::sendEntry() {
    const int floor = SectProgress::getCurrentFloorId();
    g_sectSelection.currentFloorId = floor;
    if (enterSubscene({SCENE_SECT_TRIALS, g_sectSelection.currentSelectedIndex, floor,
                       static_cast<std::int8_t>(g_sectSelection.currentDiffculty)})) {
        waitFor<Packet_S2C_Subscene_Enter>();
    }
}

void SectsPassLayer::showTipLayerReset() {
    if (!SectProgress::isEntered()) return showTip("sects.label.noreset");
    confirm(
        g_resetSectsItemIdentify, std::make_unique<Label>(commonText("sects.label.reset"), 12, Color::WHITE),
        [] {
            if (resetSubscene({SCENE_SECT_TRIALS, g_sectSelection.currentSelectedIndex,
                               static_cast<std::int8_t>(g_sectSelection.currentDiffculty)})) {
                waitFor<Packet_S2C_Scene_Reset>();
            }
        },
        yesOrAskAgain(g_resetSectsItemIdentify));
}

const ListedScreen<SectsPassLayer> listed{[] { SectsPassLayer::show(); }};

}  // namespace ink
