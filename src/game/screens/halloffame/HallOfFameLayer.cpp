/*
 * Opens the hall of fame and runs it as a chain of answers: entering asks to be let in, that
 * answer draws the frame and asks for the ladder, and the ladder's answer builds the panels or
 * tells them to renew themselves. The constructor connects the signals, while the requests start
 * in `onEnter`. `framed` records that the entry was answered; until then an arriving ladder is
 * ignored and a timer may close the screen. Refusals meet in one handler, which may show a tip,
 * close the screen or drop the panels and ask again.
 */
#include "game/screens/halloffame/HallOfFameLayer.h"

#include <spdlog/spdlog.h>

#include "game/formulas/Formatting.h"
#include "game/formulas/hallOfFame.h"
#include "game/screens/chat/ChatMapLayer.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/halloffame/CelebrityPanel.h"
#include "game/screens/halloffame/ElitePanels.h"
#include "game/screens/xinfa/XinfaLayer.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_functionOpen.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "platform/base/Numbers.h"
#include "platform/base/Strings.h"
#include "platform/engine/NineSlice.h"

namespace ink {

namespace {

// Shared by the waits for the entry and the ladder and by the timer that closes an unanswered
// screen, so that this timer runs as long as the entry's wait.
constexpr double WAIT_SECONDS = 10;
// Codes 1 to 7 show a tip, this code itself shows nothing, and 0, negative or higher codes have
// the ladder asked for again.
constexpr int HIGHEST_WORDED_CODE = 8;
constexpr Size ROUND_BUTTON{43.5, 44.5};
/// The shortcuts begin right of the chat banner's button.
constexpr double FIRST_SHORTCUT = 70, SHORTCUT_PITCH = 48;

std::string amountText(double amount) {
    return formatWhole(amount);
}

}  // namespace

void HallOfFameLayer::load() {
    if (!functionIsOpen(GameFunction::HallOfFame)) return showTip("FAME_ERROR");
    openScreen<HallOfFameLayer>();
}

HallOfFameLayer::HallOfFameLayer() {
    setTag(HALLOFFAME_LAYER_TAG);
    hallOfFameEntered.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) enterResult();
    });
    // This signal names no asker, so a ladder is taken whoever asked for it; only `framed` holds
    // it back.
    fameLadderArrived.connect(*this, [this] { queryInfoResult(); });
    // A refusal of what an earlier hall or celebrities panel asked, which the player has closed since, is not this
    // one's to tell.
    hallOfFameRefused.connect(*this, [this](FameRequest request, int code, const Asker& asker) {
        // A refused weekly request also counts while a celebrities panel is found open through its
        // asker; any other refusal must belong to this very layer.
        const bool ownPanel = request == FameRequest::Weekly && asker.open<CelebrityPanel>() != nullptr;
        if (ownPanel || asker.stillOn(*this)) networkError(request, code);
    });
}

void HallOfFameLayer::onEnter() {
    ModalScreen::onEnter();
    if (enterHallOfFame(Asker(*this))) waitFor<Packet_s2c_PkElite_Enter>({.timeout = WAIT_SECONDS});
    // Until the hall lets the player in, the screen is an empty layer that takes every touch, with no way out: an
    // entry that is never answered closes it when its wait is over, so that the championship beneath is free again.
    // The screen keeps its own time, as another wait may take the place of the entry's meanwhile.
    after(WAIT_SECONDS, [this] {
        // The timer is not cancelled when the entry is answered: it still fires, finds `framed`
        // set and does nothing.
        if (!framed) close();
    });
}

void HallOfFameLayer::onExit() {
    hallOfFameLeft.emit();
    ModalScreen::onExit();
}

void HallOfFameLayer::enterResult() {
    // Set before the ladder is asked for, because `queryInfoResult` drops a ladder that comes
    // while `framed` is false. The old value tells whether this is the first answer: a later one
    // asks for the ladder again but must not add the background and shortcuts twice.
    const bool firstEntry = !std::exchange(framed, true);
    if (askFameLadder(Asker(*this))) waitFor<EliteLadderInfo>({.timeout = WAIT_SECONDS});
    if (!firstEntry) return;
    initBackgroundViews();
    initExternalButtons(*this);
}

void HallOfFameLayer::queryInfoResult() {
    // A ladder that comes before the entry's answer is not lost for good, as `enterResult` asks
    // for one itself.
    if (!framed) return;
    if (!eliteLayer) {
        eliteLayer = add<ElitePanels>(*this);
    } else {
        // The panels stay in place and renew themselves; after `rebuildLadder` the handle is
        // empty, so the branch above makes new ones instead.
        eliteLayer->ladderArrived();
    }
    initBenefitBar();
}

void HallOfFameLayer::networkError(FameRequest request, int code) {
    // A refused entry or ladder closes the screen whatever its code says, or it would stand empty.
    const bool closes = request == FameRequest::Enter || request == FameRequest::Ladder;
    // Has to be tested before the range below, which would also take 6 but has no number to put
    // into the text. With no ladder yet, the score target is worked out from 0.
    if (code == 6) {
        const int claimed = hallOfFame.ladder ? hallOfFame.ladder->cur_reward : 0;
        showTip("FAME_ERROR_6", fameScoreTarget(claimed));
    } else if (code >= 1 && code < HIGHEST_WORDED_CODE) {
        showTipText(numberedText("FAME_ERROR_", code));
    } else if (code != HIGHEST_WORDED_CODE) {
        // Code 9, for example, lands here, and so does 0: neither has words for the player, so
        // only the log tells of them.
        spdlog::info("hall of fame: code {} asks for the ladder afresh", code);
        // The screen that closes has no ladder to build again.
        if (!closes) rebuildLadder();
    }
    if (closes) close();
}

void HallOfFameLayer::rebuildLadder() {
    // The panels go at once and the frame stands without them until the next ladder comes.
    // Clearing the handle is what sends that ladder down the building path of `queryInfoResult`.
    if (eliteLayer) eliteLayer->removeFromParent();
    eliteLayer = {};
    if (askFameLadder(Asker(*this))) waitFor<EliteLadderInfo>({.timeout = WAIT_SECONDS});
}

void HallOfFameLayer::initBackgroundViews() {
    initBackgroungLayer(*this, "Map/1220028.jpg");
    auto& plate = add<DynamicSprite>("UI/ui_13_783.png").sized(160, 34).at(240, 298).z(1);
    plate.add<DynamicSprite>("UI/676.png").at(plate.size().center());
    // Must exist before `initBenefitBar` is called, which returns at once without it.
    roleGold = add<Node>().anchored(Anchor::Left).at(8, 302);
    initBenefitBar();

    add<PictureButton>(buttonPair("UI/ui_7_66"), Size{72, 26}, [] { CelebrityPanel::open(); })
        .at(436, 296)
        .captioned(commonText("halloffame.celebrityThisWeek"), 9);
    add<WordButton>(commonText("halloffame.challengeRule"), 13, Color::GREEN, [this] { showRules(); })
        .anchored(Anchor::Right)
        .at(472, 268);
    addFameCloseButton(*this, [this] { close(); });
}

// Rebuilds the bar from the hero's present money and gold, and is called again for each ladder
// taken. The old labels are removed with the other children, so both label handles are set anew.
void HallOfFameLayer::initBenefitBar() {
    if (!roleGold) return;
    roleGold->removeAllChildren();
    double x = 0;
    const auto addPurse = [&](const char* icon, double amount) -> Label& {
        auto& picture = roleGold->add<DynamicSprite>(icon).sized(16, 16).anchored(Anchor::Left).at(x + 7, 0);
        auto& label = roleGold->add<Label>(amountText(amount), 9, Color::YELLOW).anchored(Anchor::Left).at(x + 26, 0);
        // Each purse moves `x` on by 26 for the icon, the label's width but at least 40, and a gap
        // of 10. With two labels 30 wide, the second purse starts at 76, `x` ends at 152 and the
        // bar becomes 166 wide.
        x += 26 + std::max(label.size().width, 40.0) + 10;
        (void)picture;
        return label;
    };
    moneyLabel = addPurse("UI/ui_4_17.png", g_leadHero.money);
    goldLabel = addPurse("UI/ui_4_88.png", g_leadHero.golds);
    // Added last because its width is known only once both purses are laid out; the negative z
    // puts it behind them all the same.
    roleGold->add<DynamicScale9Sprite>("UI/ui_13_621.png", Size{x + 14, 20}).anchored(Anchor::Left).at(0, 0).z(-1);
    roleGold->sized(x + 14, 20);
}

void HallOfFameLayer::updateBenifit(Purse which, double value) {
    Handle<Label> label = which == Purse::Money ? moneyLabel : goldLabel;
    if (!label) return;
    // The callback holds a handle and tests it again, since `initBenefitBar` may have removed the
    // label while it was blinking. The number shown is the one passed in, not one read from the
    // hero.
    label->run(createRefreshBenifitAction([label, value] {
        if (!label) return;
        label->setText(amountText(value));
        label->setColor(Color::YELLOW);
    }));
}

void HallOfFameLayer::showRules() {
    std::vector<TextRun> lines;
    for (const char* key : {"halloffame.ruleDesc_1", "halloffame.ruleDesc_2"}) {
        const std::vector<std::string> pieces = compomentsSepByString(commonText(key), "<br>");
        // Each text gives at most two lines, so the tip has four at the most; whatever follows a
        // second break is left out.
        for (std::size_t at = 0; at < pieces.size() && at < 2; ++at) lines.push_back({pieces[at], Color::WHITE});
    }
    // Each rule keeps to one line; only one longer than the window would break, rather than run off its edge.
    auto& tip = TipLayer::showMsgListTip(lines, {.fontSize = 10, .width = SCREEN.width});
    tip.anchored(Anchor::TopRight).at(SCREEN.width * 0.8, SCREEN.height * 0.8);
    tip.keepOnScreen();
}

void initExternalButtons(Node& layer) {
    const auto shortcut = [&layer](int slot, const ButtonArt& pictures, std::function<void()> onTap) {
        // Slots 0 to 3 stand at x 70, 118, 166 and 214, which leaves 4.5 between buttons 43.5
        // wide. A further shortcut takes the next slot number.
        const Point place{FIRST_SHORTCUT + SHORTCUT_PITCH * slot, 28};
        layer.add<DynamicSprite>("UI/ui_13_143.png").at(place);
        layer.add<DynamicSprite>("UI/ui_13_142.png").at(place);
        layer.add<PictureButton>(pictures, ROUND_BUTTON, std::move(onTap)).at(place);
    };
    shortcut(0, ButtonArt{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, [] { BaseLayer::show(Page::GeneralInfo); });
    shortcut(1, buttonPair("UI/ui_4_42"), [] { BaseLayer::show(Page::Strengthen); });
    shortcut(2, buttonPair("UI/ui_4_45"), [] { BaseLayer::showInnerForce(); });
    shortcut(3, buttonPair("UI/ui_4_47"), [] { XinfaLayer::addToRunningLayer(); });
    layer.add<ChatMapLayer>(ChatMapLayer::BriefContent::Hidden);
}

void addFameCloseButton(Node& layer, std::function<void()> onClose) {
    layer.add<PictureButton>(buttonPair("UI/ui_7_56"), Size{42, 42}, std::move(onClose)).at(452, 26);
}

// The opener goes through `load`, so the check that the function is open holds on this way in too.
const UnlistedScreen<HallOfFameLayer> unlisted{"lies over the championship screen, whose entry opens it",
                                               [] { HallOfFameLayer::load(); }};

}  // namespace ink
