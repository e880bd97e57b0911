/*
 * Runs the two panels for donating money or gold to the gang, and the list of past donations. Both
 * donation panels are the same DonationPanel, and a DonationKind record supplies all that differs.
 * The record is turned into an offer and a layout for PurchaseDialog, which handles the count and
 * the confirm button and hands the count to ask. After the player agrees, ask calls the record's
 * send, which makes the request and starts the wait. The records panel only reads what the own
 * gang's record holds when it opens.
 */
#include "game/screens/gang/GangDonationPanels.h"

#include <functional>

#include <fmt/format.h>

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/gangRules.h"
#include "game/formulas/gangTechnology.h"
#include "game/state/GangChoices.h"
#include "game/state/GangTechnology.h"
#include "game/state/Purse.h"
#include "game/state/RoleStore.h"
#include "game/tables/Texts.h"
#include "game/tables/xml_gang.h"
#include "game/tables/xml_goldconfig.h"
#include "game/toolkit/Buttons.h"
#include "game/toolkit/CountField.h"
#include "game/toolkit/Messages.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "platform/engine/ScrollView.h"

namespace ink {

// The yield, the cost and the holding are functions because a record is built once and lives on:
// they read the current values at each call, where plain numbers would go stale.
struct DonationKind {
    const char* picture;
    const char* title;
    const char* line;
    const char* costKey;
    const char* heldKey;
    const char* countKey;
    const char* donateKey;
    const char* shortKey;
    const char* questionKey;
    // A reference, so that ask sees the shared setting as it stands and not a copy from when the
    // record was built.
    ConfirmChoice& choice;
    /// The gang's contribution, and the points beside it, that one donation yields.
    std::function<int()> yield;
    int points;
    std::function<double(int count)> cost;
    std::function<double()> held;
    std::function<bool(int count)> send;
    bool showsTimesMade;
};

namespace {

const UnlistedScreen<MoneyContriPannel> money{"opens from the technology tab", [] { MoneyContriPannel::show(); }};
const UnlistedScreen<GoldContriPannel> gold{"opens from the technology tab", [] { GoldContriPannel::show(); }};
const UnlistedScreen<ContributionRecordsPanel> records{"opens when the donation records arrive",
                                                       [] { ContributionRecordsPanel::show(); }};

constexpr Size PANEL{348, 190};
constexpr double LEFT = 30, TEXT_WIDTH = 290;

int moneyDonationsMade() {
    const GangRecord* own = ownGang();
    // Without a gang the count is 0, so the cost is worked out as for a first donation.
    return own ? own->iMoneyTimes : 0;
}

// The record is static, built at the first call and kept until the program ends. The offer's
// functions hold references to it, which a local record would leave dangling.
const DonationKind& moneyKind() {
    static const DonationKind kind{
        .picture = "UI/ui_13_51.png",
        .title = "GANG_57_1",
        .line = "GANG_58_1",
        .costKey = "GANG_61_1",
        .heldKey = "GANG_62_1",
        .countKey = "GANG_59_1",
        .donateKey = "GANG_57_1",
        .shortKey = "common.label.notEnoughMoney",
        .questionKey = "GANG_63_1",
        .choice = g_bMoneyContriTip,
        .yield = [] { return g_gang->contri_money_value; },
        .points = MONEY_CONTRI_GET_VALUE,
        .cost = [](int count) { return calcGangContriCostByMoney(moneyDonationsMade(), count); },
        .held = [] { return g_leadHero.money; },
        .send =
            [](int count) {
                // A refused request starts no wait, as no reply would come to end it.
                if (!donateMoneyToGang(count)) return false;
                waitFor<Packet_s2c_GangContriByMoney>();
                return true;
            },
        .showsTimesMade = true,
    };
    return kind;
}

// Gold differs from money in its cost: each donation has the same price, so three cost three times
// the table's figure, while the money cost also takes in the donations already made. The line with
// the times made is therefore left out.
const DonationKind& goldKind() {
    static const DonationKind kind{
        .picture = "UI/ui_13_51.png",
        .title = "gang.label.tribute",
        .line = "gang.label.quickTribute",
        .costKey = "gang.label.costTip",
        .heldKey = "gang.label.hasTip",
        .countKey = "gang.label.tributeTimes",
        .donateKey = "gang.label.tribute",
        .shortKey = "common.label.notEnoughGold",
        .questionKey = "GANG_63",
        .choice = g_bGoldContriTip,
        .yield = [] { return g_gang->contri_gold_value; },
        .points = GOLD_CONTRI_GET_VALUE,
        .cost = [](int count) { return count * g_goldconfig.at(GOLD_DONATION_PRICE); },
        .held = [] { return g_leadHero.golds; },
        .send =
            [](int count) {
                if (!donateGoldToGang(count)) return false;
                waitFor<Packet_s2c_GangContriByGold>();
                return true;
            },
        .showsTimesMade = false,
    };
    return kind;
}

// The panel is still under construction when this is called, so it may only be stored by reference
// here; it is first used when the player confirms. The dialog does not close on confirming,
// because ask still has a question to put and a count field to restore.
PurchaseOffer donationOffer(const DonationKind& kind, DonationPanel& panel) {
    return {.title = commonText(kind.title),
            .countWords = commonText(kind.countKey),
            .mostCount = MOST_GANG_DONATIONS,
            .totalOf = kind.cost,
            .totalText = [&kind](int, double cost) { return commonText(kind.costKey, formatWhole(cost)); },
            .noCountTip = "gang.label.inputTimes",
            .canPay = [&kind](double cost) { return canAffordFrom(kind.held(), cost, kind.shortKey); },
            .confirmWords = commonText(kind.donateKey),
            .closesOnConfirm = false,
            .onConfirm = [&panel](int count) { panel.ask(count); }};
}

// The total at 96 fills the gap that the constructor leaves in its lines at 150, 132, 114 and 78,
// so that all of them stand 18 apart.
PurchaseLayout donationLayout(const DonationKind& kind) {
    return {.frame = PANEL,
            .picture = kind.picture,
            .countWords = PurchaseText{.at = {118, 52}, .fontSize = 10, .anchor = Anchor::Right, .width = 90},
            .total = {.at = {LEFT, 96}, .fontSize = 10, .color = Color::YELLOW, .width = TEXT_WIDTH},
            .count = {.at = {150, 52}, .size = {50, 20}, .digits = 2},
            .max = PurchaseButton{.at = {216, 52}},
            .confirm = {.at = {PANEL.width / 2, 22}, .size = {84, 24}}};
}

}  // namespace

DonationPanel::DonationPanel(const DonationKind& kind)
    : PurchaseDialog(donationOffer(kind, *this), donationLayout(kind)), kind(kind) {
    const auto line = [this](double y, Color color = TEXT_PLAIN) -> Label& {
        return panel().add<Label>("", 10, color).anchored(Anchor::Left).at(LEFT, y).fitted(TEXT_WIDTH);
    };
    line(150, TEXT_HEADING).setText(commonText(kind.line));
    // Gold leaves this handle empty, and showTotal tests it before writing.
    if (kind.showsTimesMade) m_pHasContrisLabel = &line(132);
    m_pGetLabel = &line(114);
    m_pHasTips = &line(78);
    gangChanged.connect(*this, [this](const GangChange& change) {
        // Only a change of this kind redraws the figures; the other kinds of gang change are
        // passed over.
        if (change.kind == GangChange::Kind::Skills) showTotal();
    });
    // This must follow the labels, since showTotal writes to two of them without a check. The
    // class is named because a constructor runs its own class's version in any case.
    DonationPanel::showTotal();
}

// The base redraws its own total first, then the lines that depend on the same count follow. With
// a count of 3 and a yield of 10, the gain line shows 30.
void DonationPanel::showTotal() {
    PurchaseDialog::showTotal();
    const int n = count();
    if (m_pHasContrisLabel)
        m_pHasContrisLabel->setText(commonText("gang.label.contrisTimes", "", "", "", moneyDonationsMade()));
    m_pGetLabel->setText(commonText("gang.label.getTip", n * kind.yield(), n * kind.points));
    m_pHasTips->setText(commonText(kind.heldKey, formatWhole(kind.held())));
}

void DonationPanel::ask(int count) {
    const DonationKind& sent = kind;
    // While the question is out the count is put away, and whichever the answer it comes back as it was.
    const auto holdCount = [this](bool held) {
        // Editing is ended before the field is switched off and hidden, so that no input stays
        // open on a field out of sight.
        countField().endEditing();
        countField().setEnabled(!held);
        countField().setVisible(!held);
    };
    // The count is put away only if a question will really appear.
    if (kind.choice.asks()) holdCount(true);
    confirm(kind.choice, commonText(kind.questionKey, formatWhole(kind.cost(count))),
            [&sent, count, holdCount] {
                // The field comes back before the request goes out, on the same path as after a
                // refusal, so it is usable again whatever send returns.
                holdCount(false);
                sent.send(count);
            },
            {.onNo = [holdCount] { holdCount(false); }});
}

void MoneyContriPannel::show() {
    openScreen<MoneyContriPannel>();
}

MoneyContriPannel::MoneyContriPannel() : DonationPanel(moneyKind()) {}

void GoldContriPannel::show() {
    openScreen<GoldContriPannel>();
}

GoldContriPannel::GoldContriPannel() : DonationPanel(goldKind()) {}

void ContributionRecordsPanel::show() {
    openScreen<ContributionRecordsPanel>();
}

ContributionRecordsPanel::ContributionRecordsPanel() : Dialog({300, 250}, "UI/ui_13_55.png") {
    constexpr double LINE = 13;
    setTitle(commonText("gang.label.contriInfo"));
    const GangRecord* own = ownGang();
    const std::vector<GangContriRecord> shown = own ? own->kContrisInfos : std::vector<GangContriRecord>{};
    auto& list = panel().add<ScrollView>(Size{260, LINE * ONE_PAGE_MAX_CONTRIS_RECORD}).at(20, 16);
    // The content is never lower than one page, so a short list still starts at the top of the
    // view. Each record beyond a page adds 13.
    const double height =
        std::max<double>(LINE * ONE_PAGE_MAX_CONTRIS_RECORD, LINE * static_cast<double>(shown.size()));
    list.setContentSize({260, height});
    // The first record is centred half a line, 6.5, below the top, and each further one 13 lower.
    double y = height - LINE / 2;
    for (const GangContriRecord& record : shown) {
        // Type 1 takes the first wording, and any other value the second.
        const std::string kind = commonText(record.contri_type == 1 ? "GANG_66_1" : "GANG_66_2");
        const std::string gain = commonText("gang.label.gangAddExp", "", "", gangExperienceOfGain(record.contri_value));
        list.content()
            .add<Label>(std::vector<TextRun>{{record.name, colorByInnerLevel(record.neigong_lvl)},
                                             // The record is one sentence after the name, which Chinese writes on
                                             // without a blank.
                                             {(writesWordsApart() ? " " : "") +
                                                  joinWords({uncapitalized(kind), ",", uncapitalized(gain)}),
                                              Color::WHITE}},
                        9)
            .anchored(Anchor::Left)
            .at(4, y)
            .fitted(252);
        y -= LINE;
    }
    addScrollHints(list, LINE);
}

}  // namespace ink
