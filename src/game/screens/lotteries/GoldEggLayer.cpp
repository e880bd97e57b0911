/*
 * Runs the golden egg event: the player breaks single eggs for a card or gold, or a series of
 * random eggs for gold. ask() sends the query, and the layer opens once goldEggsShown reports the
 * answer. Each break is a request whose reply arrives through goldEggBroken and goes to
 * showEggStartResult(), which plays the animation and then calls brokenInSeries(). Single breaks
 * and series share that path; `breakTimes` tells them apart, being above zero only while a series
 * runs.
 */
#include "game/screens/lotteries/GoldEggLayer.h"

#include "game/formulas/WordSpacing.h"
#include "game/screens/items/ItemsInformationLayer.h"
#include "game/screens/lotteries/GoldEggSeriesDialog.h"
#include "game/state/GoldEggStore.h"
#include "game/state/ItemStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ShopChoices.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/ItemIcon.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/LocalTime.h"
#include "platform/base/Numbers.h"

namespace ink {
namespace {

const UnlistedScreen<GoldEggLayer> unlisted{"it opens on the event's answer, which the welfare hub asks for"};

AskedFrom askedFrom;

/// The player's question is answered: the eggs open where it was asked.
const int opensOnAnswer = (goldEggsShown.connect(Owner::forever(),
                                                 [] {
                                                     // The answer opens the eggs only if the screen that
                                                     // asked is still the open one.
                                                     if (askedFrom.isOpenAtAnswer()) GoldEggLayer::show();
                                                 }),
                           0);

constexpr Size PANEL{440, 300}, EGG{50, 60};
constexpr const char* SERIES_IDLE = "UI/517.png";
constexpr const char* SERIES_RUNNING = "UI/522.png";

std::string eventTime(std::uint32_t start, std::uint32_t end) {
    return commonText("EGG_0", formatLocalTime(start, "%-m"), formatLocalTime(start, "%-d"),
                      formatLocalTime(start, "%H:%M"), formatLocalTime(end, "%-m"), formatLocalTime(end, "%-d"),
                      formatLocalTime(end, "%H:%M"));
}

// Both ends are included, matching the eggs' numbers, which start from 1.
int randomEgg() {
    return randomInt(1, GOLD_EGG_COUNT);
}

void waitForBreak() {
    waitFor<Packet_s2c_GoldEgg_Start>();
}

}  // namespace

GoldEggLayer::GoldEggLayer() : Dialog(PANEL) {
    setTitlePicture("UI/516.png");
    // The event's data must have arrived before the layer is built, as it is read here without a
    // test.
    const GoldEggInfo& info = *goldEggs.info;
    panel()
        .add<Label>(eventTime(info.start_time, info.end_time), 10, TEXT_DESCRIPTION)
        .at(PANEL.width / 2, 262)
        .fitted(400);

    // The rewards on offer, centred in one line.
    const double first = PANEL.width / 2 - (static_cast<double>(info.reward.size()) - 1) * 22;
    // The icons are 44 apart around the panel's middle: three rewards stand at x 176, 220 and 264.
    // The size is made a double before 1 is taken off, so an empty list does not wrap round.
    for (std::size_t at = 0; at < info.reward.size(); ++at) {
        const GoldEggReward& reward = info.reward[at];
        const Point place{first + static_cast<double>(at) * 44, 224};
        // Only an item is drawn: a prize of another kind keeps its place in the line as an empty frame, which opens
        // nothing when tapped.
        if (reward.type != GoldEggReward::ITEM) {
            panel().add<QualityFrame>(0).at(place);
            continue;
        }
        panel()
            .add<ItemButton>(reward.id, reward.quality, 0,
                             [reward] { ItemsInformationLayer::show(reward.id, reward.quality); })
            .at(place);
    }

    for (int egg = 1; egg <= GOLD_EGG_COUNT; ++egg) {
        // Six eggs to a row, centred: egg 1 is at x 65 and egg 6 at 375; egg 7 starts the second
        // row at 65 again.
        const double x = PANEL.width / 2 + ((egg - 1) % 6 - 2.5) * 62;
        const double y = egg <= 6 ? 164 : 100;
        Button& button = panel().add<Button>([this, egg] { pressEgg(egg); }).at(x, y);
        button.addFace<DynamicSprite>(Face::Normal, "UI/ui_4_231.png").sized(EGG);
        // Eggs count from 1 and the array from 0, hence the shift here and in
        // showEggStartResult().
        eggBtn[egg - 1] = button;
    }

    Button& series =
        panel().add<PictureButton>(buttonTrio("UI/ui_7_66"), TextButton::USUAL_SIZE, [this] { pressSeries(); });
    series.at(PANEL.width - 70, 34);
    seriesCaption = series.add<DynamicSprite>(SERIES_IDLE).at(series.size().center());
    panel()
        .add<Label>(commonText("EGG_10", info.cost_gold), 10, TEXT_PLAIN)
        .anchored(Anchor::Left)
        .at(24, 44)
        .fitted(260);
    eggCardNumLabel = panel().add<Label>("", 10, TEXT_PLAIN).anchored(Anchor::Left).at(24, 24).fitted(260);
    // Needs the label created just above; later calls come from itemsChanged and from each
    // successful break.
    showCards();

    // A break that eggs closed since had asked for plays nothing here, and is no egg of this screen's series.
    goldEggBroken.connect(*this, [this](const auto& reply, const Asker& asker) {
        if (asker.stillOn(*this)) showEggStartResult(reply);
    });
    itemsChanged.connect(*this, [this] { showCards(); });
}

void GoldEggLayer::pressEgg(int egg) {
    const int cards = getCurrentItemCount(GOLD_EGG_CARD);
    const int price = goldEggs.info->cost_gold;
    // Gold matters only when no card is left.
    if (cards == 0 && !canAfford(price)) return;
    // Cards go first, unasked.
    if (cards > 0) {
        if (breakGoldEgg(GoldEggCost::Card, egg, Asker(*this))) waitForBreak();
        return;
    }
    // The Asker is made when the question is put, not when it is answered, so the break belongs to
    // the screen as it was then.
    confirm(
        g_goldEggStart, commonText("EGG_6", price),
        [egg, asker = Asker(*this)] {
            if (breakGoldEgg(GoldEggCost::Gold, egg, asker)) waitForBreak();
        },
        yesOrNo());
}

void GoldEggLayer::pressSeries() {
    // During a series the same button stops it. A break already on its way still plays out when
    // its reply comes, but no other follows.
    if (breakTimes > 0) return endSeries();
    // This covers the price of one break, not of the whole series.
    if (!canAfford(goldEggs.info->cost_gold)) return;
    openScreen<GoldEggSeriesDialog>(goldEggs.info->cost_gold, [this](int count) { startSeries(count); });
}

void GoldEggLayer::startSeries(int count) {
    breakTimes = count;
    seriesCaption->show(SERIES_RUNNING);
    breakNextOfSeries();
}

void GoldEggLayer::breakNextOfSeries() {
    // A series pays in gold whatever cards are held.
    if (breakGoldEgg(GoldEggCost::Gold, randomEgg(), Asker(*this))) waitForBreak();
}

void GoldEggLayer::brokenInSeries() {
    // After a single break, or a series stopped in between, the count goes from 0 to -1;
    // endSeries() then puts it back to 0. A series of 3 asks for the next egg at 2 and at 1, and
    // ends at 0.
    breakTimes -= 1;
    if (breakTimes > 0) return breakNextOfSeries();
    endSeries();
}

void GoldEggLayer::endSeries() {
    breakTimes = 0;
    seriesCaption->show(SERIES_IDLE);
}

void GoldEggLayer::ask() {
    // The place is noted before the query goes out, because the answer's handler checks it.
    askedFrom.ask();
    queryGoldEggs();
    waitFor<Packet_s2c_GoldEgg_Infos>();
}

void GoldEggLayer::showCards() {
    eggCardNumLabel->setText(joinWords({commonText("EGG_1"), std::to_string(getCurrentItemCount(GOLD_EGG_CARD))}));
}

void GoldEggLayer::showEggStartResult(const Packet_s2c_GoldEgg_Start& reply) {
    // Any other result, such as a refusal in the middle of a series, ends the series without an
    // animation.
    if (reply.result != GoldEggResult::Broken) return endSeries();
    showCards();
    // The egg is the server's number: one that is no egg plays nothing, but counts in a series, which goes on at once
    // rather than waiting for an animation that never ends.
    if (reply.egg_index < 1 || reply.egg_index > GOLD_EGG_COUNT) return brokenInSeries();
    Button& egg = *eggBtn[reply.egg_index - 1];
    auto& effect = panel().add<DynamicActionSprite>().at(egg.position()).z(2);
    // The three stages are written from last to first, since each captures the one that follows
    // it. The egg is hidden when the second stage starts and shown again at the end, and only then
    // may the next break of a series be sent.
    const auto finish = [this, &effect, &egg] {
        egg.setVisible(true);
        effect.removeFromParent();
        brokenInSeries();
    };
    const auto third = [&effect, finish] { effect.play("Effect/1320172", playedOnce(effect, 0.05, finish)); };
    const auto second = [&effect, &egg, third] {
        egg.setVisible(false);
        effect.play("Effect/1320171_2", playedOnce(effect, 0.05, third));
    };
    effect.play("Effect/1320175_2", playedOnce(effect, 0.1, second));
}

}  // namespace ink
