#include "game/screens/hunt/HuntLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/Formatting.h"
#include "game/protocol/protocol_c2s_fossick.h"
#include "game/protocol/protocol_s2c_fossick.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/hunt/AutoHuntLayer.h"
#include "game/screens/hunt/BuyHammerLayer.h"
#include "game/screens/hunt/HuntRewardLog.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/state/Asker.h"
#include "game/state/ItemStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/TreasureHuntChoices.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ShortcutButton.h"
#include "game/toolkit/Sound.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/engine/Label.h"

namespace ink {
namespace {

const Entrance toTreasureHunt{Destination::TreasureHunt, [] { HuntLayer::checkResource(); }};

}  // namespace

namespace {

constexpr double SCENE_FADE = 0.5;
constexpr double OPEN_WAIT = 10, GROW_WAIT = 0.8;
constexpr int VIP_FOR_MUCH_GOLD = 5;
constexpr Size BOX{44.5, 48};
constexpr Size CARD{40, 40};
constexpr Color LABEL_COLOR{255, 255, 204}, HAMMER_COLOR{255, 255, 203}, LEVEL_COLOR{0, 255, 0};
constexpr Color RULES_COLOR{255, 255, 160}, YELLOW{255, 255, 0};
const std::string MUSIC = "Sound/qingcuishanzhuang04.mp3";

const ListedScreen<HuntLayer> listed{[] {
    fossickState.boxInfo = FossickBoxInfo{.left_count = 10, .cur_count = 3};
    HuntLayer::loadHuntLayer();
}};

/// The scene from which the hunt was entered. The board of its way in replaces that scene only while it still runs and
/// the busy sign holds the player there: a late board finds him gone on, to another scene, into a fight over this one
/// or into a window of it, and opens nothing there. Nothing when the store was entered by another way.
std::optional<WaitingAsker> askedFrom;

/// The reply to the way in opens the screen. A board that nobody asked for builds the screen again while it is shown,
/// from the new board, as a first one does; the automatic run ends with the screen that ran it. Elsewhere it opens
/// nothing.
const int opensOnEntry = (fossickChanged.connect(Owner::forever(),
                                                 [](const FossickChange& change) {
                                                     if (change.kind == FossickChange::Kind::Board) {
                                                         if (!findOpen<HuntLayer>()) return;
                                                         fossickState.autoRun.reset();
                                                         return HuntLayer::loadHuntLayer();
                                                     }
                                                     if (change.kind != FossickChange::Kind::Entered) return;
                                                     const auto asked = std::exchange(askedFrom, std::nullopt);
                                                     if (asked && !asked->stillWaitsOn(runningScene())) {
                                                         // The player never came in: the server hears so.
                                                         return send(Packet_C2S_FossickExitNtf{});
                                                     }
                                                     HuntLayer::loadHuntLayer();
                                                 }),
                          0);

}  // namespace

std::string purseText(double held) {
    // Whole units only, rounded down as everywhere money shows, and written out in full, as large as it is.
    return formatWhole(held);
}

const char* growButtonFace(GrowType type) {
    switch (type) {
        case GrowType::Money: return "UI/ui_7_62";
        case GrowType::Gold: return "UI/ui_7_63";
        case GrowType::MuchGold: return "UI/ui_7_64";
    }
    throw std::out_of_range("no grow type " + std::to_string(static_cast<int>(type)));
}

Point huntBoxCenter(int number) {
    const int column = (number - 1) % 4, row = (number - 1) / 4;
    return {270.0 + 55 * column, 260.0 - 52 * row};
}

void HuntLayer::checkResource(const std::function<void()>& onClosed) {
    fossickState.leaveTo = onClosed;
    if (!enterTreasureHunt()) return;
    askedFrom = WaitingAsker(runningScene(), OPEN_WAIT);
    waitFor<Packet_S2C_Fossick_Base_Info>({.timeout = OPEN_WAIT});
}

void HuntLayer::loadHuntLayer() {
    runAppScene([](Scene& scene) { scene.add<HuntLayer>(); }, SCENE_FADE);
}

HuntLayer::HuntLayer() {
    setTag(HUNT_LAYER_TAG);
    vipGrow = g_leadHero.vip_level >= VIP_FOR_MUCH_GOLD;
    initBackgroungLayer(*this, "Map/1230003.jpg");

    addShortcuts();
    addRules();
    preview = add<HuntRewardPreview>().at(4, 180);
    // The list of every level opens over the log.
    preview->setZOrder(5);
    log = add<HuntRewardLog>().at(4, 41);

    addBoard();
    addHammers();
    addGrows();
    add<DynamicSprite>("UI/ui_13_164.png").sized(48, 222).at(215, 150);
    hammerGrowCardMenu = add<Node>(Size{48, 222}).anchored(Anchor::Center).at(215, 150);
    updateHammerUplevelCard();

    playerMoneyLabel->setText(purseText(g_leadHero.money));
    playerGoldLabel->setText(purseText(g_leadHero.golds));
    hammerNumberLabel->setText(std::to_string(fossickState.boxInfo ? fossickState.boxInfo->cur_count : 0));

    fossickChanged.connect(*this, [this](const FossickChange& change) { changed(change); });
    // Each purse label flashes when its own value changes: a hammer bought with gold leaves the money label still.
    roleValueChanged.connect(*this, [this](RoleValue value) {
        if (value == RoleValue::Money) updateMoney();
        if (value == RoleValue::Gold) updateGold();
    });
    playBackgroundMusic(MUSIC);
}

/// The way out, and the shortcuts to the heroes and the strengthening.
void HuntLayer::addShortcuts() {
    add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, [this] { close(); }).at(26, 22);
    heroButton = addShortcutButton(*this, "UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png", [this] {
        const Handle<HuntLayer> screen(*this);
        BaseLayer::show(Page::GeneralInfo, [screen] {
            if (!screen) return;
            screen->updateHammerUplevelCard();
            if (auto* panel = findOpen<AutoHuntLayer>()) panel->updateHammerUplevelCard();
        });
    });
    heroButton->setPosition({100, 21});
    addShortcutButton(*this, "UI/ui_4_42_1.png", "UI/ui_4_42_2.png", [] {
        BaseLayer::show(Page::Strengthen);
    }).setPosition({146, 21});
}

/// The rules, in a tip of their own.
void HuntLayer::addRules() {
    add<DynamicSprite>("UI/ui_13_158.png").sized(100, 30).at(55, 300);
    add<DynamicSprite>("UI/097.png").sized(56, 22).at(55, 300);
    add<Button>(Size{70, 18},
                [] {
                    std::vector<TextRun> lines;
                    for (int tip = 1; tip <= 4; ++tip) {
                        // A rule may hold further lines.
                        for (const std::string& line : splitAtBreaks(commonText(fmt::format("hunt.label.tip{}", tip))))
                            lines.push_back({line, Color::WHITE});
                    }
                    // Hung from its top left corner, a fifth of the way across and a quarter of the way down.
                    auto& tip = TipLayer::showMsgListTip(lines);
                    tip.anchored(Anchor::TopLeft).at(SCREEN.width * 0.2, SCREEN.height * 0.75);
                    tip.keepOnScreen();
                })
        .at(55, 276)
        .captioned(commonText("hunt.label.tiptitle"), 9, RULES_COLOR);
}

/// The board, with the purse in its top row.
void HuntLayer::addBoard() {
    // The board's window first and its inset over it: the window is a whole panel, not a hollow frame, and drawn over
    // the inset it would hide it.
    add<DynamicSprite>("UI/ui_13_167.png").sized(236, 262).at(352, 182);
    add<DynamicSprite>("UI/ui_13_168.png").sized(228, 214).at(352, 182);
    add<DynamicSprite>("UI/ui_4_1.png").sized(14, 14).at(258, 300);
    playerMoneyLabel = add<Label>("", 9, LABEL_COLOR).at(268, 300).anchored(Anchor::Left).fitted(80);
    add<DynamicSprite>("UI/ui_4_2.png").sized(16, 14).at(370, 300);
    playerGoldLabel = add<Label>("", 9, LABEL_COLOR).at(380, 300).anchored(Anchor::Left).fitted(80);
    for (int number = 1; number <= MAX_FOSSICK_BOX_COUNT; ++number) {
        const auto index = static_cast<std::size_t>(number - 1);
        auto& button = add<Button>(BOX, [this, number] { tapBox(number); }).at(huntBoxCenter(number));
        boxes[index] = button;
        boxImages[index] = button.add<DynamicSprite>("").sized(40, 40).at(BOX.width / 2, BOX.height / 2 + 2);
        boxLevels[index] = button.add<Label>("", 9, LEVEL_COLOR).at(BOX.width - 6, 6);
        showBox(number);
    }
}

/// The hammers, the purchase and the automatic run.
void HuntLayer::addHammers() {
    add<DynamicSprite>("UI/ui_13_163.png").sized(80, 24).at(150, 300);
    add<DynamicSprite>("UI/ui_4_97.png").sized(20, 20).at(124, 300);
    hammerNumberLabel = add<Label>("", 10, HAMMER_COLOR).at(160, 300).fitted(44);
    HammerItem =
        add<TextButton>(
            buttonTrio("UI/ui_7_33"), commonText("common.label.buy"), [this] { buyHammerCallback(); }, Size{44, 22})
            .at(215, 300);
    autoItem =
        add<TextButton>(
            buttonTrio("UI/ui_7_33"), commonText("hunt.label.autohunt"), [] { AutoHuntLayer::create(); }, Size{44, 22})
            .at(215, 276);
    stopAutoItem =
        add<TextButton>(
            buttonTrio("UI/ui_7_33"), commonText("common.label.stop"), [this] { stopAutoOpenBox(); }, Size{44, 22})
            .at(215, 276);
    stopAutoItem->setVisible(false);
}

/// The grows under the board, the third from VIP 5.
void HuntLayer::addGrows() {
    for (const GrowType type : {GrowType::Money, GrowType::Gold, GrowType::MuchGold}) {
        const int tag = static_cast<int>(type);
        const double x = 290 + 62 * (tag - 1);
        auto& button = add<PictureButton>(buttonTrio(growButtonFace(type)), Size{56, 30}, [this, type] {
                           tapGrow(type);
                       }).at(x, 52);
        growItems[static_cast<std::size_t>(tag - 1)] = button;
        auto& icon =
            add<DynamicSprite>(growPaysGold(type) ? "UI/ui_4_2.png" : "UI/ui_4_1.png").sized(14, 14).at(x - 18, 26);
        auto& price = add<Label>(formatWhole(growPrice(type)), 9, LABEL_COLOR).at(x - 8, 26).anchored(Anchor::Left);
        if (type == GrowType::MuchGold && !vipGrow) {
            button.setVisible(false);
            icon.setVisible(false);
            price.setVisible(false);
        }
    }
}

void HuntLayer::onExit() {
    autoTickId.cancel();
    ModalScreen::onExit();
}

Button& HuntLayer::growCard(int level) const {
    const auto found = std::ranges::find(GROW_CARDS, level, &GrowCard::level);
    if (found == GROW_CARDS.end()) throw std::out_of_range("no grow card of level " + std::to_string(level));
    return *cards.at(static_cast<std::size_t>(found - GROW_CARDS.begin()));
}

namespace {

/// The label flashes, then shows what the role holds by then.
void flashPurse(const Handle<Label>& label, const double& held) {
    label->stopAllActions();
    label->run(createRefreshBenifitAction([label, &held] {
        if (!label) return;
        label->setText(purseText(held));
        label->setColor(LABEL_COLOR);
    }));
}

}  // namespace

void HuntLayer::updateMoney() {
    flashPurse(playerMoneyLabel, g_leadHero.money);
}

void HuntLayer::updateGold() {
    flashPurse(playerGoldLabel, g_leadHero.golds);
}

void HuntLayer::updateHuntMoneyAndGold() {
    updateMoney();
    updateGold();
}

Button& addGrowCardButton(Node& parent, const GrowCard& card, const std::function<void(int level)>& use) {
    const int held = getCurrentItemCount(card.itemId);
    // Without a card the tap shows what the card is.
    Button::Callback onTap = [id = card.itemId] { ItemsInformationLayer::show(id); };
    if (held > 0) onTap = [use, level = card.level] { use(level); };
    // The card's picture on the two frames of its quality, without the glow that other icons of that quality have.
    const ItemConfig* item = g_items.find(card.itemId);
    const auto addCardFace = [item](Button& button, Face face) -> Node& {
        auto& frame = button.addFace<QualityFrame>(face, item ? item->quality : 0);
        if (item) frame.addPictureAsItComes(item->iconPath());
        return frame;
    };
    Button& button = parent.add<Button>(std::move(onTap));
    addCardFace(button, Face::Normal);
    // Held down, the card lights up.
    Node& pressed = addCardFace(button, Face::Selected);
    pressed.add<DynamicSprite>("UI/ui_4_62.png").sized(CARD).at(CARD.width / 2, CARD.height / 2).z(2).setScale(0.9);
    // The count stands in the corner whatever it is, none and one too.
    button.add<Label>(std::to_string(held), 8, LEVEL_COLOR).anchored(Anchor::BottomRight).at(37, 2).z(1).fitted(34);
    return button;
}

void HuntLayer::updateHammerUplevelCard() {
    hammerGrowCardMenu->removeAllChildren();
    double y = 222 - CARD.height / 2 - 2;
    for (std::size_t index = 0; index < GROW_CARDS.size(); ++index) {
        const GrowCard& card = GROW_CARDS[index];
        Button& button = addGrowCardButton(*hammerGrowCardMenu, card, [this](int level) { useHammerGrowCard(level); });
        button.setPosition({24, y});
        cards[index] = button;
        y -= CARD.height + 3;
    }
}

void HuntLayer::useHammerGrowCard(int upToLevel) {
    if (fossickState.autoRun) return showTip("MODULE_LOCK_TIP_AUTO_FOSSIC");
    if (!findBox(upToLevel).empty()) return showTip("FOSSICK_29", upToLevel);
    useGrowCard(upToLevel, Asker(*this));
}

void HuntLayer::tapBox(int number) {
    if (!fossickState.boxInfo || fossickState.boxInfo->box(number).isClicking) return;
    if (fossickState.boxInfo->cur_count <= 0) {
        showTip("common.label.notEnoughHammer");
        return buyHammerCallback();
    }
    if (openHuntBox(number))
        waitFor<Packet_S2C_Fossick_Open_Box>({.timeout = OPEN_WAIT, .look = ProgressHUD::Look::Hidden});
}

void HuntLayer::tapGrow(GrowType type) {
    if (!canPayGrow(type)) {
        return showTip(growPaysGold(type) ? "common.label.notEnoughGold" : "common.label.notEnoughMoney");
    }
    if (type == GrowType::Money) {
        if (growBoard(type, Asker(*this), GROW_WAIT))
            waitFor<>({.timeout = GROW_WAIT, .look = ProgressHUD::Look::Hidden});
        return;
    }
    showTipLayerGrow(type);
}

void HuntLayer::showTipLayerGrow(GrowType type) {
    ConfirmChoice& choice = type == GrowType::Gold ? g_grow2BoxItemIdentify : g_grow3BoxItemIdentify;
    std::vector<TextRun> question{{commonText("common.alert.askCost"), Color::WHITE},
                                  {goldAmount(growPrice(type)), YELLOW},
                                  {commonText("hunt.label.grow"), Color::WHITE}};
    confirmPrice(*this, choice, std::move(question), [type, asker = Asker(*this)] {
        if (growBoard(type, asker, GROW_WAIT)) waitFor<>({.timeout = GROW_WAIT, .look = ProgressHUD::Look::Hidden});
    });
}

void HuntLayer::buyHammerCallback() {
    openScreen<BuyHammerLayer>();
}

void HuntLayer::close() {
    if (!fossickState.autoRun || !g_exitSearchInAuto.asks()) return leave();
    // The alert's own OK and Cancel; a cancel asks again next time, as a tick counts only with a leave.
    ink::confirm(*this, g_exitSearchInAuto, commonText("FOSSICK_22"), [this] { leave(); });
}

void HuntLayer::leave() {
    send(Packet_C2S_FossickExitNtf{});
    autoTickId.cancel();
    fossickState.autoRun.reset();
    if (auto back = fossickState.leaveTo) return back();
    GameInit::gameStart();
}

}  // namespace ink
