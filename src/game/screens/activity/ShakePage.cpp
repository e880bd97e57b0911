/*
 * Lays out its widgets once, in the constructor, and afterwards only fills, swaps or toggles them
 * through the handles it keeps. Taps leave through the callbacks in Controls, so nothing here
 * sends a shake; the owner reports back with `showRun` or `showSending` for the buttons and with
 * `reveal` for a result. A reveal plays its animations first, puts the pictures in place as they
 * end, and hands control back through `done`. The countdown, the emblem and the word row read the
 * shared `g_shake_infos`.
 */
#include "game/screens/activity/ShakePage.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/screens/activity/ActivityStyle.h"
#include "game/screens/activity/Reveal.h"
#include "game/screens/activity/ShakePictures.h"
#include "game/state/ItemStore.h"
#include "game/state/ShakeStore.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TextColumn.h"

namespace ink {
namespace {

constexpr double FRAME_SECONDS = 0.1;
constexpr const char* REWARD_REVEAL = "Effect/1320131";
constexpr const char* WORD_REVEAL = "Effect/1320132";
constexpr const char* ROW_REVEAL = "Effect/1320134";

constexpr Size SLOT{56, 56};
constexpr Size WORD{34, 34};
constexpr double SLOT_Y = 205;
constexpr double WORD_ROW_Y = 126;

// Adds to what the slot already holds, so the slot must be bare: `reveal` empties it beforehand. A
// prize without a picture leaves it without a caption too.
void showReward(Node& slot, const IconGridReward& reward) {
    const auto [picture, name] = lookOf(reward);
    if (picture.empty()) return;
    slot.add<DynamicSprite>(picture).sized(40, 40).at(SLOT.center());
    slot.add<Label>(fmt::format("{}*{}", name, reward.count), 10, PALE_YELLOW).at(SLOT.width / 2, -10).fitted(86);
}

// 90000 seconds become 1 day and a rest of 3600 for `dateFormate`. At zero or below the text is
// empty, so an ended or unknown countdown shows nothing.
std::string timeLeft(int seconds) {
    constexpr int DAY = 24 * 60 * 60;
    return seconds > 0 ? commonText("shake.label.restTime", seconds / DAY, dateFormate(seconds % DAY)) : "";
}

// Follows the choice made in `ShakeLayer::shake`: gold is asked for only when no card is left, so
// the gold price shows only then.
std::string priceOfOneShake() {
    const int cards = getCurrentItemCount(SHAKE_CARD);
    if (cards > 0) return joinWords({commonText("shake.label.free"), std::to_string(cards)});
    return joinWords({commonText("shake.label.costGold"), formatWhole(shakePrice())});
}

}  // namespace

ShakePage::ShakePage(const Controls& controls) {
    for (const char* animation : {REWARD_REVEAL, WORD_REVEAL, ROW_REVEAL}) prepareReveal(animation);

    add<DynamicScale9Sprite>("UI/ui_13_354.png", Size{450, 92}).at(237, 198);
    add<CountdownLabel>(g_shake_infos ? g_shake_infos->ends : Countdown{}, 11, Color::YELLOW)
        .worded(timeLeft)
        .at(237, 256);
    // The loop leaves x one step of 90 past the last reward slot (62, 152, 242 and so on), so the
    // slot of the won word continues the row however many rewards there are.
    double x = 62;
    for (Handle<Node>& slot : rewardSlots) {
        slot = addSlot({x, SLOT_Y}, SLOT);
        x += 90;
    }
    wordWon = addSlot({x, SLOT_Y}, SLOT);
    addEmblem();
    addWordRow();
    addRules();
    addButtons(controls);

    // Has to follow `addButtons`, which creates the glow. The listener below covers only changes
    // from now on, so the present state is read once here.
    updateChangeAction();
    s2c_dispatch_all.listen<Packet_s2c_ShakeReward_IconRewards>(*this, [this](const auto&) { updateChangeAction(); });
}

/// Returns the empty node that the slot's content goes on.
Node& ShakePage::addSlot(Point place, Size area) {
    add<DynamicSprite>("UI/ui_4_20.png").sized(area).at(place);
    // The frame is a sibling of this node, not its parent: `removeAllChildren` on a slot clears
    // the content and keeps the frame.
    return add(area).anchored(Anchor::Center).at(place);
}

void ShakePage::addEmblem() {
    const ShakeInfo& info = g_shake_infos.value();
    if (info.exchange_icon.empty()) return;

    Button& emblem = add<Button>(SLOT, nullptr).at(418, SLOT_Y);
    emblem.middle().add<DynamicActionSprite>("Effect/" + info.exchange_icon, FRAME_SECONDS);
    // The button is made without a callback because the callback needs the button itself, to place
    // the tip. The prompt is captured by value and so does not depend on `g_shake_infos` at the
    // time of the tap.
    emblem.setOnTap([&emblem, prompt = info.exchange_icon_prompt] {
        TipLayer::show(prompt, Color::WHITE, NARROW_TIP).placeNear(emblem);
    });
}

void ShakePage::addWordRow() {
    // Without `g_shake_infos` the count is 0, so the loop body may read it unchecked. Words are
    // appended in order, which puts word n at `words[n - 1]`; `revealWord` relies on that.
    for (int word = 1; word <= wordCount(); ++word) {
        const WordLook look = g_shake_infos->icon_status.has(word) ? WordLook::Collected : WordLook::Missing;
        Node& slot = addSlot({42.0 * word - 6, WORD_ROW_Y}, {38, 38});
        words.emplace_back(slot.add<DynamicSprite>(wordPicture(word, look)).sized(WORD).at(slot.size().center()));
    }
}

void ShakePage::addRules() {
    // The view reaches past the texts on every side, so that it clips neither their outlines nor their accents.
    constexpr double PAD = 2;
    constexpr Rect AREA{18 - PAD, 20, 265 + 2 * PAD, 78 + PAD};
    auto& rules = add<TextColumn>(AREA.size(), PAD).at(AREA.origin());
    rules.skip(PAD);
    for (int rule = 1; rule <= 3; ++rule)
        rules.addText(numberedText("shake.label.rule", rule), 9, TEXT_DESCRIPTION, PAD, 2);
    rules.finish();
}

void ShakePage::addButtons(const Controls& controls) {
    const auto addButton = [this](const char* caption, Point place, const Button::Callback& onTap) -> Button& {
        return add<PictureButton>(buttonTrio("UI/ui_7_66"), Size{74, 28}, onTap).at(place).withPicture(caption);
    };
    singleButton = addButton("UI/455.png", {334, 66}, controls.shake);
    cardLabel = add<Label>("", 10, PALE_YELLOW).at(334, 42).fitted(88);
    // The batch and stop buttons share one place and both start visible, and the price label
    // starts empty. A `showRun` must therefore follow the construction.
    batchButton = addButton("UI/456.png", {418, 66}, controls.batch);
    stopButton = addButton("UI/458.png", {418, 66}, controls.stop);
    glow = addButton("UI/452.png", {418, WORD_ROW_Y}, controls.exchange)
               .middle()
               .add<DynamicActionSprite>("Effect/1320081", FRAME_SECONDS);
}

void ShakePage::showRun(const ShakeRun& shakes) {
    // A single shake sent from this page leaves the batch button in place, closed; a page built anew while it is on
    // its way offers the stop button instead (`showSending`).
    singleButton->setEnabled(shakes.isIdle());
    batchButton->setEnabled(shakes.isIdle());
    batchButton->setVisible(!shakes.isBatch());
    stopButton->setVisible(shakes.isBatch());
    // Read anew on every call, as the stock of cards may have changed with the last shake.
    cardLabel->setText(priceOfOneShake());
}

// Must come after `showRun`, which for a single shake would show the batch button again and hide
// the stop button.
void ShakePage::showSending() {
    singleButton->setEnabled(false);
    batchButton->setEnabled(false);
    batchButton->setVisible(false);
    stopButton->setVisible(true);
}

// Fills the slots without animation, for a page built anew. The slots are as many as the rewards,
// since their array takes its size from the same type.
void ShakePage::showRewards(const Rewards& rewards) {
    for (std::size_t index = 0; index < rewards.size(); ++index) showReward(*rewardSlots[index], rewards[index]);
}

void ShakePage::reveal(const ShakeReward& reward, const std::function<void()>& done) {
    revealWord(reward.icon_id);
    updateChangeAction();
    for (std::size_t index = 0; index < rewardSlots.size(); ++index) {
        Node& slot = *rewardSlots[index];
        // The slots all play the same animation at the same pace, so the last one stands for the
        // whole row. `done` must run once per reveal, because it moves the owner's run on.
        const bool isLast = index + 1 == rewardSlots.size();
        slot.removeAllChildren();
        // The prize is copied because the callback runs after this call has returned, when
        // `reward` may already hold another result.
        playReveal(slot, REWARD_REVEAL, FRAME_SECONDS, [&slot, prize = reward.rewards[index], isLast, done] {
            showReward(slot, prize);
            if (isLast) done();
        });
    }
}

void ShakePage::revealWord(int word) {
    wordWon->removeAllChildren();
    // The slot is cleared before this test, so a shake that won no word does not leave the
    // previous one standing. With 5 words, 0 and 6 both stop here.
    if (word < 1 || word > std::ssize(words)) return;

    playReveal(*wordWon, WORD_REVEAL, FRAME_SECONDS, [this, word] {
        wordWon->add<DynamicSprite>(wordPicture(word, WordLook::Won)).sized(48, 48).at(SLOT.center());
    });
    // The sprite in the row keeps its old picture until the animation ends. A word collected
    // earlier goes the same way and ends with the picture it had.
    DynamicSprite& inRow = *words[word - 1];
    playReveal(inRow, ROW_REVEAL, FRAME_SECONDS,
               [&inRow, word] { inRow.show(wordPicture(word, WordLook::Collected)); });
}

void ShakePage::updateChangeAction() {
    // Only the animation within the exchange button is hidden; the button itself stays and still
    // opens the exchange.
    glow->setVisible(canExchangeAny());
}

const UnlistedScreen<ShakePage> unlisted{"the first page of the shake activity, which is listed"};

}  // namespace ink
