#include "game/screens/roulette/RouletteLayer.h"

#include <cmath>
#include <numbers>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/roulette.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/roulette/ScoreMallLayer.h"
#include "game/state/ItemStore.h"
#include "game/state/ItemTips.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/state/ShopChoices.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/PurchaseDialog.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/LocalTime.h"

namespace ink {
namespace {

const UnlistedScreen<RouletteLayer> unlisted{"it needs the event's state, which the login asks for"};

/// The event's end closes the roulette.
const int closesAtTheEnd = (rouletteEnded.connect(Owner::forever(), [] { closeScreen<RouletteLayer>(); }), 0);

constexpr Size PANEL{460, 300};
constexpr Point WHEEL{118, 136};
constexpr double RADIUS = 80, TICK_SECONDS = 0.05, LINE_PITCH = 15;
/// The rewards stand on the wheel at three quarters of an item's size.
constexpr double SLOT_SCALE = 0.75;
constexpr double SLOT_TIP_WIDTH = 128;
constexpr int GLOBAL_LOG_ASKED = 6, MOST_CARDS = 999, USUAL_CARDS = 10;
constexpr Color ORANGE{255, 165, 0};
constexpr Size QUESTION_BOX{240, 100};

/// The icons of the currency rewards, by type.
constexpr int CURRENCY_ICONS[] = {1180004, 400236, 1180136, 1180534, 1180065};

int rewardIcon(const RouletteReward& reward) {
    if (reward.rwd_type == RouletteRewardType::Item) return reward.model_id;
    const auto type = static_cast<std::size_t>(reward.rwd_type);
    return type < std::size(CURRENCY_ICONS) ? CURRENCY_ICONS[type] : 0;
}

/// The reward's icon in the frame of its quality: the slot's, and the copy that flies off it.
std::unique_ptr<QualityFrame> rewardFrame(const RouletteReward& reward) {
    const int icon = rewardIcon(reward);
    const ItemConfig* item = g_items.find(icon);
    auto frame = std::make_unique<QualityFrame>(item ? item->quality : 0);
    frame->addPicture(item ? item->iconPath() : currencyPicture(icon));
    return frame;
}

std::string rewardWords(int rewardId) {
    const RouletteRewardText text = rouletteRewardText(rewardId);
    return text.empty() ? "" : fmt::format("{}*{}", text.name, text.count);
}

/// A win's age in whole minutes, then whole hours. It never reads nought: a win of the last minute, the player's own
/// spin just now too, reads one minute ago, as the event has always shown it.
std::string ageOf(std::int64_t logTime) {
    const std::int64_t minutes = floorDiv(Clock::seconds() - logTime, 60);
    if (minutes < 60) return commonText("roulette.label.minite", std::max<std::int64_t>(minutes, 1));
    return commonText("roulette.label.hour", minutes / 60);
}

/// The wheel's questions are one pale text, centred in its box.
std::unique_ptr<Node> question(const std::string& words) {
    auto label = std::make_unique<Label>(words, DEFAULT_FONT_SIZE, TEXT_PLAIN);
    label->boxed(QUESTION_BOX, Align::Center);
    return label;
}

std::string endTime(std::int64_t time) {
    return formatLocalTime(time, "%Y-%m-%d %H:%M");
}

void askForTotalsAndWins() {
    send(Packet_C2S_RouletteQueryConsume{});
    sendAndWait<Packet_S2C_RouletteAwardLogResult>(Packet_C2S_RouletteAwardLog{GLOBAL_LOG_ASKED});
}

}  // namespace

std::array<std::string, 5> rouletteLogWords(const std::string& age, const std::string& winner,
                                            const std::string& reward) {
    std::vector<std::string> words{
        age, winner.empty() ? std::string{} : uncapitalized(commonText("roulette.label.congratulation")), winner,
        commonText("roulette.label.get"), reward};
    spaceWords(words);
    return {words[0], words[1], words[2], words[3], words[4]};
}

void RouletteLayer::show() {
    if (!g_kRoulette) return;
    // The score shown starts from nothing until the totals asked for as the screen opens have come.
    rouletteRun.total_credits = 0;
    openScreen<RouletteLayer>();
}

RouletteLayer::RouletteLayer() : Dialog(PANEL) {
    setTag(ROULETTE_LAYER_TAG);
    setTitlePicture("UI/roulette_title.png");
    // A won item would give the prize away before the wheel stops; the spin's end names it instead.
    muteItemRewardTips(*this);
    buildWheel();
    buildSide();
    updateCardNum();
    updateSelfReward();
    // The world's wins that the state brought show at once, until the log asked for below replaces them: a log slow to
    // come leaves no empty panel behind the busy indicator.
    updateGlobalReward();
    updateTotals();
    rouletteChanged.connect(*this, [this] {
        updateGlobalReward();
        if (!isSpinning()) updateSelfReward();
        updateTotals();
        updateCardNum();
    });
    scoreMallChanged.connect(*this, [this] { updateTotals(); });
    itemsChanged.connect(*this, [this] { updateCardNum(); });
    // The wheel turns on the screen that spun it. One opened since, after the wait had run out, turns nothing: the
    // prize is booked at once.
    rouletteSpun.connect(*this, [this](SpinAnswer& answer) {
        if (answer.asker.stillOn(*this)) showLotResult(answer);
    });
    askForTotalsAndWins();
}

RouletteLayer::~RouletteLayer() {
    settleRouletteSpin();
}

void RouletteLayer::buildWheel() {
    panel().add<DynamicSprite>("UI/roulette_wheel.png").sized(212, 212).at(WHEEL);
    // Each reward stands at its own slot, however many the wheel holds: placed four at a time by mirror images, a
    // wheel whose count is no multiple of four would leave rewards unseen and place slots that hold none.
    for (int k = 1; k <= ROULETTE_SLOTS; ++k) {
        const double angle = rouletteSlotAngle(k) * std::numbers::pi / 180;
        slotPlaces[k - 1] = {WHEEL.x + RADIUS * std::sin(angle), WHEEL.y + RADIUS * std::cos(angle)};
        // A slot draws the reward at its place in the list; its tip, the logs and the prize name rewards by id.
        const RouletteReward* reward = rouletteSlotReward(k);
        if (!reward) continue;
        Button& slot = panel().add<Button>().at(slotPlaces[k - 1]);
        slot.setFace(Face::Normal, rewardFrame(*reward));
        slot.setScale(SLOT_SCALE);
        slot.setOnTap([&slot, id = k - 1] {
            const RouletteRewardText text = rouletteRewardText(id);
            if (text.empty()) return;
            // The tip's line never wraps: a long name, as the Vietnamese ones are, widens the box rather than being
            // cut off.
            TipLayer::showRow(
                {{text.name, qualityColor(text.quality)}, {"*" + std::to_string(text.count), Color::WHITE}},
                SLOT_TIP_WIDTH)
                .placeNear(slot);
        });
    }
    glow = panel().add<DynamicActionSprite>("Effect/1320186", TICK_SECONDS).at(WHEEL).z(2);
    glow->setVisible(false);
    pointer =
        panel().add<DynamicSprite>("UI/roulette_pointer.png").sized(22, 70).anchored(Anchor::Bottom).at(WHEEL).z(3);
    // A new wheel points at the first slot. The pointer's picture points straight up, half a slot before the first
    // slot's middle, so it is turned by the angle of the slot it points at.
    pointer->setRotation(rouletteSlotAngle(1));
    start = panel()
                .add<PictureButton>(buttonTrio("UI/roulette_start"), Size{46, 46}, [this] { startCallback(); })
                .at(WHEEL)
                .z(4);
}

void RouletteLayer::buildSide() {
    constexpr double LEFT = 236, WIDTH = 210;
    const auto line = [this](const std::string& text, double y, Color color) -> Label& {
        return panel().add<Label>(text, 9, color).anchored(Anchor::Left).at(LEFT, y).fitted(WIDTH);
    };
    line(commonText("roulette.label.rule"), 268, TEXT_HEADING);
    line(commonText("roulette.label.rule1", g_kRoulette->exchange), 254, TEXT_DESCRIPTION);
    line(commonText("roulette.label.rule3", g_kRoulette->lottery_cost), 241, TEXT_DESCRIPTION);
    line(commonText("roulette.label.rule2", endTime(g_kRoulette->end_time)), 228, TEXT_DESCRIPTION);
    cardCount = line("", 212, Color::GREEN);
    consume = line("", 198, ORANGE);
    score = panel().add<Label>("", 9, ORANGE).anchored(Anchor::Left).at(LEFT + 110, 198).fitted(100);
    // The world's wins keep to the lines asked for: a longer log is cut off at the panel's foot, above the own wins.
    const Size globalArea{WIDTH, GLOBAL_LOG_ASKED * LINE_PITCH};
    globalLog = panel().add<Node>(globalArea).at(LEFT, 184 + LINE_PITCH / 2 - globalArea.height);
    globalLog->setClipsChildren(true);
    selfLog = panel().add().at(LEFT, 84);
    panel()
        .add<TextButton>(
            commonText("common.label.buy"), [this] { buyCards(); }, Size{60, 22})
        .at(LEFT + 40, 18);
    scoreButton = panel()
                      .add<TextButton>(
                          commonText("ROULETTE_2"), [] { ScoreMallLayer::show(); }, Size{76, 22})
                      .at(LEFT + 140, 18);
}

void RouletteLayer::startCallback() {
    if (getCurrentItemCount(ROULETTE_CARD) > 0) {
        if (spinRoulette(false, Asker(*this))) waitFor<Packet_S2C_RouletteLotteryResult>();
        return;
    }
    const int price = g_kRoulette->lottery_cost;
    const std::string words = commonText("roulette.label.buyAsk", goldAmount(price), commonText("roulette.label.card"));
    confirm(
        g_bRoulette, question(words),
        [price, spinner = Handle<Node>(*this)] {
            if (!canAfford(price)) return;
            if (spinRoulette(true, spinner ? Asker(*spinner) : Asker())) waitFor<Packet_S2C_RouletteLotteryResult>();
        },
        yesOrNo());
}

void RouletteLayer::showLotResult(SpinAnswer& answer) {
    // The reward is the server's number: one that no slot holds is booked at once, with no turn of the wheel.
    if (answer.spin.rewardId < 0 || answer.spin.rewardId >= ROULETTE_SLOTS) return;
    answer.wheelTurns = true;
    updateCardNum();
    start->setEnabled(false);
    glow->setVisible(true);
    won = answer.spin.rewardId;
    total = rouletteSpinSteps(rouletteRun.m_iCurReward, won);
    done = 0;
    ticker = every(TICK_SECONDS, [this] { tick(); });
}

double RouletteLayer::pointerRotation() const {
    return pointer->rotation();
}

void RouletteLayer::tick() {
    const int step = rouletteStepAt(done, total);
    if (step == 0) {
        ticker.cancel();
        return stopSpin();
    }
    done += step;
    rouletteRun.m_iCurReward = (rouletteRun.m_iCurReward + step) % ROULETTE_SLOTS;
    // The pointer stops on the middle of the slot after the one counted, where that slot's icon stands.
    pointer->setRotation(rouletteSlotAngle(rouletteRun.m_iCurReward + 1));
}

void RouletteLayer::stopSpin() {
    glow->setVisible(false);
    updateSelfReward();
    // The reward flies to the screen's lower right corner, and is booked when it gets there.
    // The icon that flies is a copy of the one drawn at the slot that the pointer stopped on: framed, and at its size.
    const RouletteReward* reward = rouletteSlotReward(won + 1);
    Node& flying = reward ? static_cast<Node&>(runningScene().addChild(rewardFrame(*reward))) : runningScene().add();
    flying.setScale(SLOT_SCALE);
    flying.setPosition(panel().toScreen(slotPlaces[won % ROULETTE_SLOTS]));
    flying.setZOrder(Z_WINDOW + 1);
    // The icon flies over the running scene, and may arrive after the roulette has closed. A second answer to a spin
    // sent again after a time-out turns the wheel anew while it flies: that turn books its own reward and frees the
    // button when it ends.
    const auto arrived = [screen = Handle<RouletteLayer>(*this)] {
        if (screen && screen->isSpinning()) return;
        if (screen) screen->start->setEnabled(true);
        settleRouletteSpin();
    };
    flying.run(sequence(moveTo(1, {SCREEN.width, 0}), call(arrived), removeSelf()));
    askForTotalsAndWins();
}

void RouletteLayer::buyCards() {
    const int price = g_kRoulette->lottery_cost;
    const auto buy = [this, price](int count) {
        const std::string words =
            commonText("roulette.label.buycard", goldAmount(price * count), commonText("roulette.label.card"));
        confirm(
            g_bRouletteBuy, question(words),
            [count] {
                if (buyRouletteCards(count)) waitFor<Packet_S2C_RouletteBuyCardResult>();
            },
            yesOrNo());
    };
    // The total of the batch reads in yellow.
    PurchaseLayout layout = PurchaseLayout::usual(false);
    layout.total.color = Color::YELLOW;
    add<PurchaseDialog>(PurchaseOffer{.title = commonText("common.label.batchBuy"),
                                      .countWords = commonText("shake.label.num"),
                                      .totalWords = commonText("shake.label.needGolds"),
                                      .currencyIcon = "UI/ui_4_88.png",
                                      .unitPrice = static_cast<double>(price),
                                      .mostCount = MOST_CARDS,
                                      .step = USUAL_CARDS,
                                      .firstCount = USUAL_CARDS,
                                      .held = [] { return g_leadHero.golds; },
                                      .canPay = [](double total) { return canAfford(total); },
                                      .confirmWords = commonText("common.label.buy"),
                                      .cancelWords = commonText("common.label.cancel"),
                                      .onConfirm = buy},
                        layout);
}

void RouletteLayer::updateGlobalReward() {
    globalLog->removeAllChildren();
    if (!g_kRoulette) return;
    double y = globalLog->height() - LINE_PITCH / 2;
    for (const RouletteGlobalLog& log : g_kRoulette->g_log) {
        auto& line = globalLog->add<Label>("", 9).anchored(Anchor::Left).at(0, y);
        const auto words = rouletteLogWords(ageOf(log.log_time), log.name, rewardWords(log.rwd_id));
        line.setRuns({{words[0], Color::GREEN},
                      {words[1], Color::WHITE},
                      {words[2], colorByInnerLevel(log.if_lvl)},
                      {words[3], Color::WHITE},
                      {words[4], Color::YELLOW}});
        line.fitted(210);
        y -= LINE_PITCH;
    }
}

void RouletteLayer::updateSelfReward() {
    selfLog->removeAllChildren();
    if (!g_kRoulette) return;
    double y = 0;
    for (const RouletteSelfLog& log : g_kRoulette->self_award_infos) {
        auto& line = selfLog->add<Label>("", 9).anchored(Anchor::Left).at(0, y);
        const auto words = rouletteLogWords(ageOf(log.log_time), "", rewardWords(log.reward_id));
        line.setRuns({{words[0], Color::GREEN}, {words[3], Color::WHITE}, {words[4], Color::YELLOW}});
        line.fitted(210);
        y -= LINE_PITCH;
    }
}

void RouletteLayer::updateTotals() {
    consume->setText(commonText("roulette.label.consume", rouletteRun.consumeTotal));
    score->setText(commonText("roulette.label.getScore", rouletteRun.total_credits));
    score->setVisible(g_isOpenMall);
    scoreButton->setVisible(g_isOpenMall);
}

void RouletteLayer::updateCardNum() {
    const int cards = getCurrentItemCount(ROULETTE_CARD);
    cardCount->setText(cards == 0 ? commonText("roulette.label.noCard") : commonText("roulette.label.cardNum", cards));
}

}  // namespace ink
