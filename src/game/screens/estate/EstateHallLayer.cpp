#include "game/screens/estate/EstateHallLayer.h"

#include "game/entry/Navigation.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/estate/DrawMoneyPanel.h"
#include "game/state/Cooldowns.h"
#include "game/state/EstateChoices.h"
#include "game/state/EstateHallStore.h"
#include "game/state/EstateStore.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/GuestPostPicker.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"

namespace ink {

namespace {

const ListedScreen<EstateHallLayer> listed;

constexpr Size FRAME{420, 280};
constexpr double FONT = 9;
constexpr double LINE = 14;
constexpr double LEFT = 16;
constexpr Size SLOT{40, 40};
constexpr Size HEAD{34, 34};
constexpr double SLOT_X[] = {55, 130, 205};
constexpr double RIGHT_X = 345;
constexpr Color CAPTION{255, 204, 102};

const char* badgeOf(GuestPost post) {
    switch (post) {
        case GuestPost::Steward: return "UI/124.png";
        case GuestPost::Sweeper: return "UI/123.png";
        case GuestPost::Escort: return "UI/396.png";
        case GuestPost::None: break;
    }
    return nullptr;
}

std::string nameOf(const std::vector<HallRelation>& list, std::int64_t roleId) {
    const auto found = std::ranges::find(list, roleId, &HallRelation::roleId);
    return found == list.end() ? std::string() : found->name;
}

}  // namespace

void EstateHallLayer::show() {
    openScreen<EstateHallLayer>();
}

EstateHallLayer::EstateHallLayer() : Dialog(FRAME) {
    setTag(ESTATE_HALL_LAYER_TAG);
    setTitle(commonText("estate.label.hall"));
    addHeading();
    addDrawArea();
    // Each caption stands clear of the close buttons at the top of its row's cards.
    panel().add<Label>(commonText("estate.my.customer"), FONT, CAPTION).anchored(Anchor::Left).at(LEFT, 161);
    guestRow = panel().add<Node>(Size{250, 60}).anchored(Anchor::BottomLeft).at(0, 94);
    panel().add<Label>(commonText("estate.my.hoster"), FONT, CAPTION).anchored(Anchor::Left).at(LEFT, 89);
    masterRow = panel().add<Node>(Size{250, 60}).anchored(Anchor::BottomLeft).at(0, 22);
    addStewardArea();

    // The draw's lines wait for the hall's record of this opening. The cooldown's row is weighed on opening, from the
    // record last received, and again when the cooldown changes, after a draw or a clear, and when a record comes: one
    // with no free draw left hides it, and the first record after the login shows a cooldown that runs, which the
    // opening could not. The morning's reset of the free draws redraws them too, so that the count and the price
    // shown are those that the draw button goes by.
    hallInfoChanged.connect(*this, [this] {
        updateDrawMoneyLabel();
        refreshCDstate();
    });
    cooldownsChanged.connect(*this, [this] { refreshCDstate(); });
    hallGuestsChanged.connect(*this, [this] { loadGuestListAndMasterList(); });
    // A notice of the money that a draw gives changes that line alone.
    hallDrawMoneyNoticed.connect(*this, [this] {
        amountLine->setText(
            joinWords({commonText("estate.got.money"), " ", formatWhole(hallDrawMoneyNotice.value_or(0))}));
    });
}

void EstateHallLayer::onEnter() {
    Dialog::onEnter();
    sendAndWait<Packet_S2C_GetHallInfoResult>(Packet_C2S_GetHallInfo{});
    refreshCDstate();
}

void EstateHallLayer::addHeading() {
    double y = FRAME.height - 48;
    const auto line = [&](const std::string& text) {
        panel().add<Label>(text, FONT).anchored(Anchor::Left).at(LEFT, y).fitted(130);
        y -= LINE;
    };
    line(joinWords({commonText("estate.host.name"), commonText("estate.text.estate", EstateInfo.estateName)}));
    line(joinWords({commonText("common.text.level"), "：", g_leadHero.level}));
    line(joinWords({commonText("estate.text.master"), g_leadHero.rolename}));
}

void EstateHallLayer::addDrawArea() {
    constexpr double X = 155;
    double y = FRAME.height - 48;
    for (Handle<Label>* line : {&countLine, &amountLine, &priceLine}) {
        *line = panel().add<Label>("", FONT, Color::YELLOW).anchored(Anchor::Left).at(X, y).fitted(120);
        y -= LINE;
    }
    panel()
        .add<TextButton>(
            commonText("estate.draw.button"), [this] { getEstateReward(); }, Size{52, 22})
        .at(305, 218);

    cooldownRow = panel().add<Node>(Size{130, 20}).anchored(Anchor::Left).at(X, y - 4).visible(false);
    cooldownRow->add<Label>(commonText("estate.cd.time"), FONT).anchored(Anchor::Left).at(0, 10);
    countdown =
        cooldownRow->add<CountdownLabel>(Countdown{}, FONT, drawCooldownColor()).anchored(Anchor::Left).at(40, 10);
    countdown->whenOver([this] { cooldownRow->setVisible(false); });
    cooldownRow
        ->add<PictureButton>(ButtonArt{"UI/hall_clear.png"}, Size{20, 20},
                             [this] { killDrawCooldown(*this, ClearGoldTest::BeforeAsking); })
        .at(110, 10);
}

void EstateHallLayer::addStewardArea() {
    panel().add<Label>(commonText("estate.steward.des"), FONT).wrapped(110, Align::Center).at(RIGHT_X, 160);
    // Its list of free guests hangs over the description.
    constexpr double X = 48;
    steward = panel()
                  .add<GuestPostPicker>(GuestPostLook{.post = GuestPost::Steward,
                                                      .nobody = commonText("estate.null.title"),
                                                      .appoint = commonText("estate.arrange.title"),
                                                      .dismiss = commonText("estate.abandon.title"),
                                                      .noneFree = commonText("customer.list.null"),
                                                      .area = {2 * X, 200},
                                                      .slot = {X, 110},
                                                      .name = {X, 82},
                                                      .nameFont = FONT,
                                                      .button = {X, 52},
                                                      .list = {X, 198}})
                  .anchored(Anchor::BottomLeft)
                  .at(RIGHT_X - X, 0);
}

void EstateHallLayer::updateDrawMoneyLabel() {
    if (!HallInfo) return;
    countLine->setText(
        joinWords({commonText("estate.draw.panchan"), " ", HallInfo->leftFreeCount, "/", FREE_DRAWS_AT_MOST}));
    amountLine->setText(joinWords({commonText("estate.got.money"), " ", formatWhole(HallInfo->reward_money)}));
    priceLine->setText(HallInfo->leftFreeCount > 0 ? commonText("estate.draw.free")
                                                   : commonText("draw.cost.gold", formatWhole(*paidDrawPrice())));
    countdown->setColor(drawCooldownColor());
}

void EstateHallLayer::refreshCDstate() {
    // With no free draw left, a draw costs gold and waits for nothing.
    const bool shown = HallInfo && HallInfo->leftFreeCount > 0 && drawCooldownLeft() > 0;
    if (shown) countdown->restart(Countdown::startingNow(drawCooldownLeft()));
    cooldownRow->setVisible(shown);
}

void EstateHallLayer::getEstateReward() {
    // Before the hall's record the day's draws are not known, and nothing is asked.
    if (!HallInfo) return;
    const auto draw = [] { askForTheDraw(); };
    // A free draw goes at once; the server refuses it while the cooldown runs.
    if (HallInfo->leftFreeCount > 0) return draw();
    const double price = paidDrawPrice().value_or(0);
    if (!canAfford(price)) return;
    // The question ends on the draw's own caption, set to go on after the price.
    confirmPrice(*this, g_estateRewardByGold,
                 goldQuestion(price, {{uncapitalized(commonText("estate.draw.panchan")), Color::WHITE}}), draw);
}

void EstateHallLayer::loadGuestListAndMasterList() {
    guestRow->removeAllChildren();
    masterRow->removeAllChildren();
    for (std::size_t slot = 0; slot < std::size(SLOT_X); ++slot) {
        addSlot(*guestRow, SLOT_X[slot], slot < Hall_visitor.size() ? &Hall_visitor[slot] : nullptr, true);
        addSlot(*masterRow, SLOT_X[slot], slot < Hall_master.size() ? &Hall_master[slot] : nullptr, false);
    }
    steward->redraw();
}

void EstateHallLayer::addSlot(Node& row, double x, const HallRelation* who, bool isGuest) {
    constexpr double Y = 36;
    row.add<DynamicSprite>("UI/hall_slot.png", SLOT).at(x, Y);
    if (!who) {
        row.add<Label>("? ? ?", FONT, Color::GREY).at(x, Y - 28);
        if (isGuest) {
            row.add<PictureButton>(ButtonArt{"UI/227.png"}, HEAD, [] { goTo(Destination::InviteFriends); }).at(x, Y);
        }
        return;
    }
    row.add<DynamicSprite>(guestHeadPicture(who->hero_model_id), HEAD).at(x, Y);
    row.add<Label>(who->name, FONT).at(x, Y - 28).fitted(70);
    row.add<CloseButton>([this, id = who->roleId, isGuest] { askToRemove(id, isGuest); }, CloseButton::PANEL)
        .scaled(0.6)
        .at(x + 20, Y + 18);
    if (const char* badge = isGuest ? badgeOf(who->position_type) : nullptr) {
        row.add<DynamicSprite>(badge, Size{16, 16}).at(x - 18, Y + 16);
    }
}

void EstateHallLayer::askToRemove(std::int64_t roleId, bool isGuest) {
    const std::string name = nameOf(isGuest ? Hall_visitor : Hall_master, roleId);
    confirm(commonText("opposite.remove.relation", name),
            [roleId, isGuest, name] {
                isGuest ? removeGuest(roleId) : leaveMaster(roleId);
                showTipText(commonText("opposite.over.relation", name), Color::YELLOW);
            },
            {.yesLabel = commonText("common.text.yes"), .noLabel = commonText("common.text.no")});
}

}  // namespace ink
