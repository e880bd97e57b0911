#include "game/screens/championship/ChampionshipLayer.h"

#include <vector>

#include <fmt/format.h>

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/protocol_c2s_champion.h"
#include "game/screens/championship/BracketPanel.h"
#include "game/screens/championship/BracketReports.h"
#include "game/screens/championship/ChampionRules.h"
#include "game/screens/championship/ChampionScoreLayer.h"
#include "game/screens/championship/EliminationRecord.h"
#include "game/screens/championship/PairingPopup.h"
#include "game/screens/championship/UploadPopup.h"
#include "game/screens/halloffame/HallOfFameLayer.h"
#include "game/state/HallOfFameStore.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_champion.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/DynamicSprite.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/ProgressHUD.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Sound.h"
#include "platform/shell/InkTipLayer.h"

namespace ink {
namespace {

const Entrance toChampionship{Destination::Championship, ChampionshipLayer::load};

constexpr const char* MUSIC = "Sound/shashoutang03.mp3";
constexpr const char* BACKDROP = "Scene/006.jpg";
constexpr Color COUNTDOWN_GREEN{102, 255, 0};
constexpr Point STATUS_LINE{240, 146};
/// Between the bracket's two halves.
constexpr double MIDDLE_WIDTH = 156;
constexpr Size SHOP_BUTTON{72, 30};

std::string matchText(int match) {
    return commonText(match == JUNIOR_MATCH ? "CHAMPIONSHIP_16" : "CHAMPIONSHIP_17");
}

/// The own state line names no match for an id other than the two.
std::string appliedMatchText(int match) {
    return match == JUNIOR_MATCH || match == MASTER_MATCH ? matchText(match) : std::string{};
}

const char* gradeKey(int grade) {
    switch (grade) {
        case 2: return "CHAMPIONSHIP_32";
        case 4: return "CHAMPIONSHIP_31";
        case 8: return "CHAMPIONSHIP_30";
        case 16: return "CHAMPIONSHIP_29";
        default: return "CHAMPIONSHIP_28";
    }
}

/// Whether the asker is open with no screen over it but the busy indicator, which its own answer closes.
bool standsOnTop(const Asker& asker) {
    Scene& scene = runningScene();
    const std::vector<Node*> screens = scene.children();
    for (auto screen = screens.rbegin(); screen != screens.rend(); ++screen)
        if ((*screen)->isModal() && !dynamic_cast<const ProgressHUD*>(*screen)) return asker.stillOn(*screen);
    return asker.stillOn(scene);
}

// The championship opens on the answer to its own loading; the player's fights open their list when they arrive.
/// Where the championship was asked for: it opens over that place only.
AskedFrom askedFrom;

const Owner opener;
const bool openerListens = [] {
    championChanged.connect(opener, [](const ChampionEvent& event) {
        if (event.change == ChampionChange::Opened && event.succeeded && askedFrom.isOpenAtAnswer())
            ChampionshipLayer::show();
        if (!findOpen<ChampionshipLayer>()) return;
        // The player's fights open over the screen that asked for them, not over a popup that he opened since.
        if (event.change == ChampionChange::EliminationFights && standsOnTop(championState.eliminationAnswered))
            EliminationRecord::show();
        // A pairing's fights open over the list that asked for them, not over what the player went on to.
        if (event.change == ChampionChange::PairingFights &&
            championState.pairingAnswered.asker.stillOn(findOpen<BracketReports>()))
            PairingPopup::show();
    });
    return true;
}();

}  // namespace

void ChampionshipLayer::load() {
    if (!loadChampionship()) return;
    askedFrom.ask();
    waitFor<Packet_S2C_ChampionQueryChampionInfo>();
}

void ChampionshipLayer::show() {
    if (!championState.info) return;
    resumeBackgroundMusic();
    openAsScene<ChampionshipLayer>();
}

void ChampionshipLayer::resumeBackgroundMusic() {
    playBackgroundMusic(MUSIC);
}

Asker ChampionshipLayer::asker() {
    ChampionshipLayer* open = findOpen<ChampionshipLayer>();
    return open ? Asker(*open) : Asker{};
}

ChampionshipLayer::ChampionshipLayer() {
    setTag(CHAMPIONSHIP_LAYER_TAG);
    ChampionInfo& info = *championState.info;
    info.currentMatch = matchOfLevel(g_leadHero.level);
    initBackgroungLayer(*this, BACKDROP);
    add<DynamicSprite>("UI/535.png", Size{120, 26}).at(240, 304);
    bracket = add<BracketPanel>().anchored(Anchor::BottomLeft).at(0, 0);
    buildBenefitBar();
    buildMatchButtons();
    buildButtons();

    statusLine = add().sized(0, 0);
    stageText = statusLine->add<Label>("", 10, Color::YELLOW).wrapped(MIDDLE_WIDTH - 34, Align::Center);
    stageCountdown = statusLine->add<CountdownLabel>(Countdown{}, 10, COUNTDOWN_GREEN);
    stageCountdown->worded([](int left) { return left > 0 ? dateFormate(left, ClockFormat::MinutesSeconds) : ""; });
    changeServerState(info.stageOf(JUNIOR_MATCH));

    championChanged.connect(*this, [this](const ChampionEvent& event) { changed(event); });
    hallOfFameLeft.connect(*this, [this] { updateGolds(); });
}

void ChampionshipLayer::buildBenefitBar() {
    add<DynamicSprite>("UI/ui_13_621.png", Size{168, 34}).anchored(Anchor::TopLeft).at(4, 316);
    const auto value = [this](const char* icon, double x, double y) -> Handle<Label> {
        add<DynamicSprite>(icon, Size{14, 14}).at(x, y);
        return add<Label>("", 10, Color::YELLOW).anchored(Anchor::Left).at(x + 10, y).fitted(62);
    };
    const ChampionInfo& info = *championState.info;
    moneyLabel = value("UI/ui_4_17.png", 14, 307);
    goldLabel = value("UI/ui_4_88.png", 94, 307);
    selfScoreLabel = value("UI/ui_4_235.png", 14, 291);
    championScoreLabel = value("UI/ui_4_236.png", 94, 291);
    selfScoreLabel->setText(std::to_string(info.championScore));
    championScoreLabel->setText(std::to_string(info.promotionScore));
    updateGolds();
}

void ChampionshipLayer::buildMatchButtons() {
    constexpr std::array<const char*, 2> ART{"UI/ui_7_170", "UI/ui_7_171"};
    for (int match = JUNIOR_MATCH; match <= MASTER_MATCH; ++match) {
        const auto index = static_cast<std::size_t>(match - 1);
        auto& button = add<PictureButton>(buttonPair(ART[index]), Size{84, 28}, [this, match] {
                           chooseMatch(match, true);
                       }).at(match == JUNIOR_MATCH ? 190 : 290, 274);
        selections[index] = button.add<DynamicActionSprite>("Effect/1320167", 0.05).at(42, 14);
        selections[index]->setVisible(false);
    }
}

void ChampionshipLayer::buildButtons() {
    const std::array<std::pair<const char*, std::function<void()>>, 3> row{{
        {"CHAMPIONSHIP_1", [] { ChampionRuleDialog::show(); }},
        {"CHAMPIONSHIP_3", [this] { showGrade(); }},
        {"CHAMPIONSHIP_2", [] { UploadPopup::show(); }},
    }};
    // Three buttons side by side are wider than the space between the bracket's halves under the match buttons, so
    // the row stands along the foot of the window, between the shop and the bracket reports.
    double x = 150;
    for (const auto& [key, open] : row) {
        add<TextButton>(buttonTrio("UI/ui_7_42"), commonText(key), open, Size{72, 26}).at(x, 24);
        x += 90;
    }

    matchApplyLabel = add<Label>("", 10, Color::WHITE).at(240, 106).wrapped(MIDDLE_WIDTH, Align::Center);
    auto& join = add<PictureButton>(buttonTrio("UI/ui_7_39"), Size{80, 28}, [this] { joinChampion(); }).at(240, 72);
    joinItem = join;
    joinCaption = join.add<DynamicSprite>("UI/537.png", Size{60, 20}).at(40, 15);
    appliedCaption = join.add<DynamicSprite>("UI/538.png", Size{60, 20}).at(40, 15);
    showApplied();

    // The shop's words change with the button while it is held.
    const auto shopFace = [](const char* button, const char* words) {
        auto face = std::make_unique<DynamicSprite>(button, SHOP_BUTTON);
        face->add<DynamicSprite>(words, Size{60, 20}).at(SHOP_BUTTON.center());
        return face;
    };
    addChild(createContentSizeMenuItem(shopFace("UI/ui_7_257_1.png", "UI/682_1.png"),
                                       shopFace("UI/ui_7_257_2.png", "UI/682_2.png"), SHOP_BUTTON,
                                       [] { ChampionScoreLayer::show(); }))
        .at(50, 24);
    add<PictureButton>(buttonPair("UI/ui_7_259"), Size{72, 30}, [] { BracketReports::show(); })
        .at(430, 24)
        .withPicture("UI/684_1.png");
    add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { close(); }).at(455, 296);
    // The hall of fame stands beside the way out; it tests its own function before it opens.
    add<TextButton>(
        buttonTrio("UI/ui_7_42"), commonText("champion.label.hallOfFame"), [] { HallOfFameLayer::load(); },
        Size{72, 26})
        .at(392, 296);
}

int ChampionshipLayer::shownMatch() const {
    return championState.info ? championState.info->currentMatch : JUNIOR_MATCH;
}

void ChampionshipLayer::onEnter() {
    ModalScreen::onEnter();
    watchChampionship(true);
    send(Packet_c2s_ChampionEnter{});
    chooseMatch(shownMatch(), false);
}

void ChampionshipLayer::onExit() {
    // The way back to the map is the exit button's own: a scene that takes the championship's place, as the login
    // after a lost connection does, stays.
    stageCountdown->restart({});
    send(Packet_c2s_ChampionExist{});
    watchChampionship(false);
    ModalScreen::onExit();
}

void ChampionshipLayer::close() {
    GameInit::gameStart();
}

void ChampionshipLayer::showApplied() {
    const bool applied = championState.info->applyedMatchID > 0;
    joinItem->setEnabled(!applied);
    joinCaption->setVisible(!applied);
    appliedCaption->setVisible(applied);
}

void ChampionshipLayer::updateGolds() {
    // The hall of fame may be left as the championship itself goes.
    if (!moneyLabel || !goldLabel) return;
    moneyLabel->setText(formatWhole(g_leadHero.money));
    goldLabel->setText(formatWhole(g_leadHero.golds));
}

void ChampionshipLayer::updateBenifit(Handle<Label>& value, double number) {
    value->run(createRefreshBenifitAction([value, number] {
        if (!value) return;
        value->setText(formatWhole(number));
        value->setColor(Color::YELLOW);
    }));
}

void ChampionshipLayer::changed(const ChampionEvent& event) {
    if (!championState.info) return;
    const ChampionInfo& info = *championState.info;
    switch (event.change) {
        case ChampionChange::Applied:
            if (!event.succeeded) return;
            showApplied();
            return refreshSelfState();
        case ChampionChange::Cleared:
            if (event.succeeded) updateBenifit(goldLabel, g_leadHero.golds);
            return;
        case ChampionChange::Players:
            if (event.matchID == info.currentMatch) bracket->showPlayers(*championState.bracket(event.matchID));
            return;
        case ChampionChange::Nodes:
            if (event.matchID == info.currentMatch) showBracketNodes(event.nodeID);
            if (info.applyedMatchID == event.matchID) refreshSelfState();
            return;
        case ChampionChange::Out: return refreshSelfState();
        case ChampionChange::Stage:
            changeServerState(event.stage);
            if (event.matchID == info.applyedMatchID) refreshSelfState();
            return;
        case ChampionChange::Round:
            // Vietnamese names the match as the heading of the line that follows it.
            showStageText(
                joinWords({matchText(event.matchID), writesWordsApart() ? "：" : "",
                           uncapitalized(commonText(event.elimination ? "CHAMPIONSHIP_42" : "CHAMPIONSHIP_44"))}));
            return startChampionCD();
        case ChampionChange::EliminationFight:
            refreshSelfState();
            // Each ended fight shows the player the list that holds it; an open list adds it itself.
            if (!findOpen<EliminationRecord>()) showGrade();
            return;
        case ChampionChange::MatchShown: return showSelection(event.matchID);
        case ChampionChange::Bought: {
            const ChampionGood* good = g_championConfig->exchangeItems.find(event.goodRow);
            if (!event.succeeded || !good) return;
            if (good->currency() == ChampionCurrency::ChampionPoints) updateBenifit(selfScoreLabel, info.championScore);
            if (good->currency() == ChampionCurrency::SupremePoints)
                updateBenifit(championScoreLabel, info.promotionScore);
            return;
        }
        case ChampionChange::Opened:
        case ChampionChange::Uploaded:
        case ChampionChange::Potential:
        case ChampionChange::RunOver:
        case ChampionChange::EliminationFights:
        case ChampionChange::PairingFights: return;
    }
}

void ChampionshipLayer::showBracketNodes(int changedNode) {
    const ChampionBracket& shown = *championState.bracket(shownMatch());
    const ChampionNode* final = shown.node(FINAL_NODE);
    // A single pairing redraws the champion only when it is the final, and the links only when it is decided.
    if (changedNode == 0 || changedNode == FINAL_NODE) bracket->showWinner(shown, final && final->winID > 0);
    const ChampionNode* changed = shown.node(changedNode);
    if (changedNode == 0 || (changed && changed->winID > 0)) bracket->showLinks(shown);
}

void ChampionshipLayer::chooseMatch(int match, bool fromButton) {
    // An emptied championship has no match to show until its answer comes.
    if (!championState.info || (fromButton && match == shownMatch())) return;
    waitFor<Packet_S2C_ChampionNodesInfo>();
    chooseChampionMatch(match);
}

void ChampionshipLayer::showSelection(int match) {
    selections[0]->setVisible(match == JUNIOR_MATCH);
    selections[1]->setVisible(match != JUNIOR_MATCH);
}

void ChampionshipLayer::changeServerState(ChampionStage stage) {
    if (stage == ChampionStage::EliminationFights || stage == ChampionStage::PromotionFights) {
        showStageText(commonText(stage == ChampionStage::EliminationFights ? "CHAMPIONSHIP_42" : "CHAMPIONSHIP_44"));
        return startChampionCD();
    }
    // Any other stage empties the time at once, without stopping a count: one with time left shows again at its next
    // second, and the promotion and the end leave it none.
    stageCountdown->setText("");
    switch (stage) {
        case ChampionStage::Application: return showStageText(commonText("champion.apply.des"));
        case ChampionStage::Elimination: return showStageText(commonText("champion.elemination.des"));
        case ChampionStage::Promotion:
            endStageCountdown();
            showStageText(commonText("champion.promotion.des"));
            waitFor<Packet_S2C_ChampionNodesInfo>();
            return askChampionBracket(shownMatch());
        case ChampionStage::Ended:
            endStageCountdown();
            // Vietnamese words the end to follow the match's name in the news ("...: mùa này đã kết thúc"); standing
            // alone, it begins as a sentence.
            return showStageText(capitalized(commonText("champion.status.tip6")));
        case ChampionStage::None:
        case ChampionStage::EliminationFights:
        case ChampionStage::PromotionFights: break;
    }
    showStageText("");
}

void ChampionshipLayer::endStageCountdown() {
    // The promotion and the end have no fight to count down to, also when the screen opens on them.
    championState.info->stage = {};
    stageCountdown->follow({});
}

void ChampionshipLayer::startChampionCD() {
    // The countdown shows its first second a second from now, or goes on with the new time where it runs; the stage
    // text keeps its two blanks before it.
    stageCountdown->restartAtNextSecond(championState.info->stage);
    arrangeStatusLine();
}

void ChampionshipLayer::showStageText(const std::string& text) {
    // The two blanks before the countdown stand with no stage text as well: a countdown that runs on into a stage
    // without words keeps its place after them.
    stageText->setText(text + "  ");
    arrangeStatusLine();
}

void ChampionshipLayer::arrangeStatusLine() {
    // The stage text stands centred, on one line or several, and the countdown follows its last word, so that the
    // words read on into the time.
    stageText->anchored(Anchor::Center).at(STATUS_LINE);
    const Point end = stageText->toScreen(stageText->characterPosition(std::string::npos));
    stageCountdown->anchored(Anchor::Left).at(statusLine->toLocal(end));
}

void ChampionshipLayer::refreshSelfState() {
    const ChampionInfo& info = *championState.info;
    const int applied = info.applyedMatchID;
    if (applied <= 0) return matchApplyLabel->setText("");
    const std::string match = appliedMatchText(applied);
    switch (info.stageOf(applied)) {
        case ChampionStage::Application:
            return matchApplyLabel->setText(joinWords({commonText("CHAMPIONSHIP_12"), match}));
        case ChampionStage::Elimination: return;
        case ChampionStage::EliminationFights:
            return matchApplyLabel->setText(commonText(info.isDead ? "CHAMPIONSHIP_15" : "CHAMPIONSHIP_13"));
        case ChampionStage::Promotion:
            return matchApplyLabel->setText(info.isDead ? commonText("CHAMPIONSHIP_15")
                                                        : commonText("CHAMPIONSHIP_14", match));
        case ChampionStage::None:
        case ChampionStage::PromotionFights:
        case ChampionStage::Ended: break;
    }
    const ChampionGrade grade = findSelfGrade(championState, g_leadHero.roleid);
    if (!grade.found) return matchApplyLabel->setText(commonText("CHAMPIONSHIP_15"));
    if (grade.grade == 1) {
        matchApplyLabel->setText(joinWords({commonText("CHAMPIONSHIP_36"), match, commonText("CHAMPIONSHIP_33")}));
        return endChampionRun();
    }
    if (grade.out) {
        matchApplyLabel->setText(joinWords({commonText("CHAMPIONSHIP_35"), match, commonText(gradeKey(grade.grade))}));
        return markChampionOut();
    }
    matchApplyLabel->setText(joinWords({commonText("CHAMPIONSHIP_34"), match, commonText(gradeKey(grade.grade))}));
}

void ChampionshipLayer::joinChampion() {
    // A championship asked for anew from over this screen is empty until its answer comes, or for good if none does.
    if (!championState.info || championState.info->applyedMatchID > 0) return;
    if (g_leadHero.level < CHAMPION_APPLY_LEVEL) return showTip("CHAMPIONSHIP_ERROR_51");
    if (applyForChampionship(Asker(*this))) waitFor<Packet_S2C_ChampionApply>();
}

void ChampionshipLayer::showGrade() {
    if (askEliminationFights(Asker(screenOnTop()))) waitFor<Packet_S2C_ChampionQueryEleminationReport>();
}

const UnlistedScreen<ChampionshipLayer> unlisted{"a scene of its own, opened by the server's answer",
                                                 [] { ChampionshipLayer::load(); }};

}  // namespace ink
