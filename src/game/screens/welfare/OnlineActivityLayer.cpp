#include "game/screens/welfare/OnlineActivityLayer.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "game/formulas/Formatting.h"
#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_online_activity.h"
#include "game/protocol/protocol_s2c_online_activity.h"
#include "game/screens/welfare/RewardTips.h"
#include "game/state/Asker.h"
#include "game/state/OnlineActivityStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "platform/base/Clock.h"
#include "platform/base/LocalTime.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

bool opensNow(const OnlineBoxesAsked& asked) {
    return Clock::now() < asked.deadline && isStillOpen(asked.from);
}

/// The boxes open where the player asked while he still waits there; asked again after a granted claim, over the
/// window that claimed, while it is open. A report that nobody asked for is kept and opens nothing.
const int opensOnReport = (onlineBoxesReported.connect(Owner::forever(),
                                                       [](const std::optional<OnlineBoxesAsked>& asked) {
                                                           if (g_online_activity_detail && asked && opensNow(*asked))
                                                               OnlineActivityLayer::show(*g_online_activity_detail);
                                                       }),
                           0);

// A granted claim asks for the boxes again, and the indicator waits its own full time for them, also after a claim
// whose reply came once the claim's wait was over.
const ReplyListener<Packet_s2c_OnlineActivityGetReward> refreshes{[](const Packet_s2c_OnlineActivityGetReward&) {
    if (!onlineActivityRefresh.isWaiting()) return;
    waitFor<Packet_s2c_OnlineActivityDetailInfo>();
}};

constexpr Size FRAME{356, 253.5};
constexpr Size PAGE{242.5, 170};
constexpr Size CELL{77.5, 82.5};
constexpr Size PITCH{82.5, 87.5};
constexpr int COLUMNS = 3;
constexpr int BOXES_PER_PAGE = 6;

int secondsLeft(const BoxReward& box) {
    return CDTime(box.left_time, box.timeStamp);
}

bool isCounting(const BoxReward& box) {
    return box.status == OnlineBoxState::ON_TIME && secondsLeft(box) > 0;
}

/// One box: its picture over its claim button, or over the time until it has one.
class OnlineBox : public DynamicSprite {
public:
    OnlineBox(const BoxReward& reward, Owner& window) : DynamicSprite("UI/ui_13_521.png"), box(reward), window(window) {
        Sprite::setSize(CELL);
        const bool isPicked = box.status == OnlineBoxState::PICKED;
        const ButtonArt chest{isPicked ? "UI/413_2.png" : "UI/413_1.png"};
        picture = add<PictureButton>(chest, Size{50, 50}, [this] { listContents(); }).at(CELL.width / 2, 54);

        constexpr Point FOOT{CELL.width / 2, 16};
        button =
            add<PictureButton>(buttonTrio("UI/ui_7_108"), Size{58, 20}, [this] { claim(); }).at(FOOT).visible(false);
        status = add<CountdownLabel>().at(FOOT);
        status->boxed({CELL.width - 6, 26});
        showState();
    }

    /// Only one box counts down; the others show the time that they had when the page was built.
    void countDown() {
        status->whenOver([this] { showState(); });
        status->restart(Countdown{box.left_time, box.timeStamp});
    }

private:
    void showState() {
        const std::string left = dateFormate(secondsLeft(box));
        switch (box.status) {
            case OnlineBoxState::WAIT:
                return status->setText(joinWords({commonText("onlineActivity.label.notAct"), "\n", left}));
            case OnlineBoxState::PICKED:
                button->setEnabled(false);
                return showButton("dailytask.label.got", {128, 128, 128});
            case OnlineBoxState::ON_TIME:
            case OnlineBoxState::READY:
                if (isCounting(box)) return status->setText(left);
                return showButton("item.text.draw", Color::YELLOW);
        }
    }

    void showButton(std::string_view key, Color color) {
        status->setVisible(false);
        button->captioned(commonText(key), 12, color).setVisible(true);
    }

    void listContents() const {
        RewardLines lines;
        lines.addAmount("common.label.gold", box.gold);
        lines.addAmount("common.label.money", box.money);
        lines.addAmount("onlineActivity.label.roleContri", box.role_contri);
        lines.addAmount("common.label.prestige", box.prestige);
        lines.addAmount("xinfa.label.xiuwei", box.xiuwei);
        for (const GrantedItem& item : box.items) lines.addItem(item.id, item.quality, item.count);
        lines.showBeside(*picture);
    }

    void claim() const {
        if (!claimedOnlineBox.begin({box, window})) return;
        // A refusal ends the wait; a grant hands it on to the boxes' new report.
        waitUntilDone<Packet_s2c_OnlineActivityGetReward>([](const Packet_s2c_OnlineActivityGetReward& reply) {
            return reply.result != OnlineActivityResult::RET_ONLINE_ACTIVITY_OK;
        });
        send(Packet_c2s_OnlineActivityGetReward{box.reward_id});
    }

    BoxReward box;
    /// The window that the claim is told on.
    Asker window;
    Handle<Button> picture, button;
    Handle<CountdownLabel> status;
};

}  // namespace

void OnlineActivityLayer::ask() {
    onlineBoxesAsked.queue({Asker(screenOnTop()), Clock::now() + REPLY_TIMEOUT});
    sendAndWait<Packet_s2c_OnlineActivityDetailInfo>(Packet_c2s_OnlineActivityDetailInfo{});
}

void OnlineActivityLayer::show(const Daily_Reward& day) {
    openScreen<OnlineActivityLayer>(day);
}

OnlineActivityLayer::OnlineActivityLayer(const Daily_Reward& day) : Dialog(FRAME, "UI/ui_13_509.png") {
    setTag(ONLINE_ACTIVITY_LAYER_TAG);
    setTitlePicture("UI/414.png");
    panel().add<DynamicSprite>("UI/ui_13_520.png").sized(336, 182).at(FRAME.width / 2, 127);
    addHeader(day);
    addBoxes(day);
}

void OnlineActivityLayer::addHeader(const Daily_Reward& day) {
    constexpr double SIDE = 54;
    // The edition's own shape of a day and month, as the period line below writes them: the month's and the day's
    // words after their numbers read the wrong way round in Vietnamese, which puts the day first.
    const std::string date = wordedDate(day.date_time, {.padded = false, .withYear = false, .withTime = false});
    panel().add<CaptionedSprite>("UI/412.png", Size{76, 22}, date, 11, TEXT_HEADING).at(SIDE, 199);
    panel()
        .add<Label>(commonText("onlineActivity.label.tip1"), 10, TEXT_DESCRIPTION)
        .at(SIDE, 137)
        .boxed({74, 92}, Align::Left, VerticalAlign::Top);
    panel().add<DynamicSprite>("UI/404.png").at(SIDE, 64);

    const auto when = [](std::int64_t time) {
        return std::array{formatLocalTime(time, "%-m"), formatLocalTime(time, "%-d"), formatLocalTime(time, "%H:%M")};
    };
    const auto start = when(day.activity_start_time), end = when(day.activity_end_time);
    const std::string period =
        commonText("onlineActivity.label.tip2", start[0], start[1], start[2], end[0], end[1], end[2]);
    panel().add<Label>(period, 10, Color::GREEN).at(FRAME.width / 2, 22).fitted(320);
}

void OnlineActivityLayer::addBoxes(const Daily_Reward& day) {
    const int count = static_cast<int>(day.rewards.size());
    const int lastPage = count / BOXES_PER_PAGE;
    // Each page is the view's width, and the content ends with the page that `lastPage` numbers.
    auto& view = panel().add<ScrollView>(PAGE, Scrolling::Horizontal).at(98, 42);
    view.setContentSize({(lastPage + 1) * PAGE.width, PAGE.height});

    const auto firstCounting = std::ranges::find_if(day.rewards, isCounting) - day.rewards.begin();
    for (int index = 0; index < count; ++index) {
        const int page = index / BOXES_PER_PAGE;
        const int row = index % BOXES_PER_PAGE / COLUMNS;
        auto& box = view.content().add<OnlineBox>(day.rewards[index], *this).anchored(Anchor::TopLeft);
        box.at(page * PAGE.width + index % COLUMNS * PITCH.width, PAGE.height - row * PITCH.height);
        if (index == firstCounting) box.countDown();
    }
}

}  // namespace ink
