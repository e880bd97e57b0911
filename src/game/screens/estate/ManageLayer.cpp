/*
 * Draws the estate's management window: the income, odd-jobs and booths tabs of the player's own
 * estate, or the booths alone when a visit's record is passed in. Entering asks for a fresh
 * record, and its arrival sets hasRecord and lets updateUI build the content for the first time.
 * From then on updateUI clears the content and builds one tab anew, so nothing placed inside the
 * content outlasts a redraw. The draw, the odd job and the setting up of a booth each go through a
 * request's begin, with this window as the asker, before a packet is sent. In the booths, a tap
 * passes through choose and mark to chosenBooth, which askSetUp reads.
 */
#include "game/screens/estate/ManageLayer.h"

#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/estateRules.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate_booths.h"
#include "game/protocol/protocol_s2c_estate_booths.h"
#include "game/screens/estate/EstateLayer.h"
#include "game/state/EstateBooths.h"
#include "game/state/EstateStore.h"
#include "game/tables/xml_MountainVilla.h"
#include "game/tables/xml_estate.h"
#include "game/tables/xml_items.h"
#include "game/toolkit/Ornaments.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TabRow.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/VillaText.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/engine/ScrollView.h"

namespace ink {

namespace {

constexpr Size FRAME{382, 261.5};
constexpr Size CONTENT{360, 190};
constexpr Size BOOTH_VIEW{350, 150};
constexpr Size BOOTH_ICON{40, 40};
// The first button stands half a pitch in, so that each type is centred in its own 70 units. Five
// types fill the 350 of the view exactly, and a sixth widens the content to 420 and makes it
// scroll.
constexpr double BOOTH_PITCH = 70, FIRST_BOOTH = 35, BOOTH_Y = 80, GAIN_LINE = 11;
constexpr Color GREEN{0, 255, 0};
constexpr Color GREY{128, 128, 128};
constexpr Color PALE_YELLOW{255, 255, 153};
constexpr double FONT = 10;

const UnlistedScreen<ManageLayer> unlisted{"opens over the estate",
                                           [] { ManageLayer::show(ManageLayer::Tab::Income); }};

std::string villaTip(std::string_view key) {
    // A key that the table lacks gives an empty text, so the callers can show the result without a
    // test of their own.
    const std::string* text = g_XmlMountainVilla->exectip.find(std::string(key));
    return text ? villaPlainText(*text) : std::string();
}

/// An amount with its unit after it, where Vietnamese writes the unit in small letters: "30000 bạc", as the saved
/// money reads.
std::string amountOf(double amount, std::string_view unitKey) {
    return joinWords({formatWhole(amount), " ", uncapitalized(commonText(unitKey))});
}

/// One line for each reward that is not nothing: the amount and its unit, green, and each item in the colour of its
/// quality.
std::vector<TextRun> rewardLines(const BoothGoodsConfig& goods) {
    std::vector<TextRun> lines;
    const auto add = [&](double amount, std::string_view unitKey) {
        if (amount != 0) lines.push_back({amountOf(amount, unitKey), GREEN});
    };
    add(goods.reward_money, "common.label.money");
    add(goods.reward_exp, "common.label.exp");
    add(goods.reward_gold, "common.label.gold");
    add(goods.reward_prestige, "common.label.prestige");
    add(goods.reward_xiuwei, "common.label.xiuwei");
    for (const ItemReward& item : goods.reward_item) {
        // An item that the table doesn't know still gets its line, without a name: a count of 3
        // reads " * 3", in the colour of its quality.
        const ItemConfig* model = g_items->find(item.id);
        lines.push_back(
            {(model ? model->itemName : "") + " * " + std::to_string(item.count), qualityColor(item.quality)});
    }
    return lines;
}

int ownHallLevel() {
    // Until the hall's level is known it counts as 1, so only the types and limits of the lowest
    // level apply.
    return EstateInfo.hallLvl.value_or(1);
}

}  // namespace

void ManageLayer::show(Tab tab, std::optional<Packet_S2C_VisitResult> visit) {
    // A value outside the three tabs falls back to Income, since updateUI's switch would draw
    // nothing for it. A visit overrides the tab asked for, because only the booths make sense in
    // another's estate.
    const Tab known = tab == Tab::OddJobs || tab == Tab::Booths ? tab : Tab::Income;
    openScreen<ManageLayer>(visit ? Tab::Booths : known, std::move(visit));
}

ManageLayer::ManageLayer(Tab tab, std::optional<Packet_S2C_VisitResult> visited)
    : Dialog(FRAME), tab(tab), visit(std::move(visited)) {
    setTitle(commonText("estate.manage.title"));
    // The parameter visited has been moved from by now, so the member is the one to test. Without
    // a row of tabs a visit can't leave the booths, and each later use of tabs has to check for
    // it.
    if (!visit) {
        tabs = panel().add<TabRow>(Size{84, 24}, 90).at(FRAME.width / 2 - 90, FRAME.height - 46);
        // The order must follow the values of Tab, because mark is given the value less one:
        // Booths is 3, the third tab added, and is marked as 2.
        for (const auto& [each, key] : {std::pair{Tab::Income, "estate.draw.money"},
                                        {Tab::OddJobs, "estate.label.oddJobs"},
                                        {Tab::Booths, "estate.booth.text"}}) {
            tabs->addTab(commonText(key), [this, each] {
                // Written through this because the constructor's parameter has the same name and
                // would hide the member.
                this->tab = each;
                updateUI();
            });
        }
    }
    content = panel().add<Node>(CONTENT).anchored(Anchor::Bottom).at(FRAME.width / 2, 10);
    // The content waits for the record that this opening asks for; a record left from an earlier opening is not
    // shown, but a tab tapped meanwhile draws what needs no record.
    if (tabs) tabs->mark(static_cast<int>(tab) - 1);
    // A draw or an odd job answered late, for an earlier opening, changes the old record: it shows here only once this
    // opening's own has come. Either redraws the money's line or the jobs left; the booths show nothing of the record,
    // and keep the type chosen there.
    estateManageChanged.connect(*this, [this](bool arrived) {
        // Once set, this stays set for the life of the window: a later change with arrived false
        // must not hide a record already shown.
        hasRecord = hasRecord || arrived;
        // An odd job done while the odd jobs are open redraws them with one fewer left. The same
        // change under the booths redraws nothing, since showBooths would put the choice back to
        // type 1.
        if (hasRecord && (arrived || this->tab != Tab::Booths)) updateUI();
    });
    // A booth asked from a window closed since leaves this one open.
    estateBoothSetUp.connect(*this, [this](const Asker& asker) {
        if (asker.stillOn(*this)) removeFromParent();
    });
}

void ManageLayer::onEnter() {
    Dialog::onEnter();
    // Every opening asks for its own record, even while an earlier opening's is still on its way.
    manageRequests.record.queue(true);
    // The constructor has already connected estateManageChanged, so the answer can't come before
    // there is something to hear it.
    sendAndWait<Packet_s2c_EstateManageInfo>(Packet_c2s_EstateManageInfo{});
}

void ManageLayer::updateUI() {
    // The tab's nodes go before the new ones are made. Otherwise each redraw would lay a second
    // set of buttons and labels over the first.
    content->removeAllChildren();
    if (tabs) tabs->mark(static_cast<int>(tab) - 1);
    switch (tab) {
        case Tab::Income: return showIncome();
        case Tab::OddJobs: return showOddJobs();
        case Tab::Booths: return showBooths();
    }
}

void ManageLayer::showIncome() {
    // A tab tapped before the record has come leaves the content empty, and the record's arrival
    // calls updateUI again and fills it.
    if (!hasRecord || !estateManage) return;
    content
        ->add<TextButton>(
            commonText("estate.draw.money"), [this] { drawIncome(); }, Size{84, 26})
        .at(CONTENT.width / 2, 130);
    content
        ->add<Label>(
            joinWords({commonText("estate.current.save"), ":", estateManage->income, commonText("general.tip.money")}),
            FONT + 1, GREEN)
        .at(CONTENT.width / 2, 90);
    content->add<Label>(commonText("estate.desc.draw"), FONT, GREEN)
        .wrapped(CONTENT.width - 40, Align::Center)
        .at(CONTENT.width / 2, 50);
}

void ManageLayer::drawIncome() {
    if (!hasRecord || !estateManage) return;
    // With nothing saved the player gets a tip at once, and no request is begun or sent.
    if (estateManage->income == 0) return showTipText(villaTip("0"), Color::YELLOW);
    // The packet goes out only if begin agrees, so a refused tap sends nothing.
    if (manageRequests.draw.begin(Asker(*this))) {
        sendAndWait<Packet_s2c_EstateManageGetIncome>(Packet_c2s_EstateManageGetIncome{});
    }
}

void ManageLayer::showOddJobs() {
    if (!hasRecord || !estateManage) return;
    const HallLevelConfig* hall = g_XmlEstate->hallInfo.find(ownHallLevel());
    // With a limit of 5 at this hall level and 2 jobs done, 3 are left. After the fifth it comes
    // to 0, which disables the button below.
    const int left = (hall ? hall->manage.maxTimes : 0) - estateManage->manageTimes;
    constexpr int PICTURES = 6, IN_A_ROW = 3;
    for (int picture = 0; picture < PICTURES; ++picture) {
        // Rows are counted from the top, and y falls by 50 for each. Picture 4 gets row 1 and
        // column 1, so it stands at 180, 115 and shows the file numbered 5, as the files count
        // from 1.
        const int row = picture / IN_A_ROW;
        const int column = picture % IN_A_ROW;
        content->add<DynamicSprite>("UI/ui_13_462_" + std::to_string(picture + 1) + ".png", Size{44, 44})
            .at(90 + 90 * column, 165 - 50 * row);
    }
    oddJobButton = content
                       ->add<TextButton>(
                           commonText("estate.label.oddJobs"),
                           [this] {
                               if (manageRequests.chores.begin(Asker(*this))) {
                                   sendAndWait<Packet_s2c_EstateManageManager>(Packet_c2s_EstateManageManager{});
                               }
                           },
                           Size{84, 26})
                       .at(CONTENT.width / 2, 62);
    // Both are needed, a post held and a job left. The state is set at each redraw, so it follows
    // the record after each job.
    oddJobButton->setEnabled(estateManage->holdsAPost() && left != 0);
    content->add<Label>(villaTip("6"), FONT, Color::YELLOW)
        .wrapped(CONTENT.width - 40, Align::Center)
        .at(CONTENT.width / 2, 34);
    content->add<Label>(commonText("estate.label.restOdd", left), FONT, GREEN).at(CONTENT.width / 2, 14);
}

void ManageLayer::showBooths() {
    // Unlike the other two tabs, this one doesn't test hasRecord: it draws from the tables and
    // from EstateInfo, so a tap on its tab works before the record comes.
    content
        ->add<PictureButton>(ButtonArt{"UI/ui_4_116.png"}, Size{24, 24},
                             [] {
                                 const std::string* rules = g_XmlMountainVilla->exectip.find("boothsrule");
                                 std::vector<TextRun> lines;
                                 for (std::vector<TextRun>& line : villaLines(rules ? *rules : "")) {
                                     std::string text;
                                     // The runs of a line are joined into one, so that one entry
                                     // of the tip is one line of the rules. The runs' own colours
                                     // are dropped for white.
                                     for (const TextRun& run : line) text += run.text;
                                     lines.push_back({text, Color::WHITE});
                                 }
                                 TipLayer::showMsgListTip(lines).at(SCREEN.width * 0.3, SCREEN.height * 0.5);
                             })
        .at(CONTENT.width - 14, CONTENT.height + 12);

    boothList =
        content->add<ScrollView>(BOOTH_VIEW, Scrolling::Horizontal).anchored(Anchor::Bottom).at(CONTENT.width / 2, 32);
    const std::vector<const BoothGoodsConfig*> goods = boothGoodsInOrder();
    // 70 units a type, and never narrower than the view: a shorter list stands still from the view's left edge.
    boothList->setContentSize(
        {std::max(BOOTH_VIEW.width, BOOTH_PITCH * static_cast<double>(goods.size())), BOOTH_VIEW.height});
    // The old frame went with the cleared content, and mark must not try to remove it again. The
    // buttons' map is emptied for the same reason, before addBoothType fills it.
    selection = {};
    boothButtons.clear();
    // Type 1 is chosen as the list opens, its frame on it: it needs the lowest hall level, and so is the first button.
    chosenBooth = 1;
    for (std::size_t index = 0; index < goods.size(); ++index) {
        // The third type, index 2, stands at 35 + 140 = 175, the middle of the view.
        addBoothType(*goods[index], FIRST_BOOTH + BOOTH_PITCH * static_cast<double>(index));
    }
    boothList->scrollToStart();

    // Only a visit names an estate to set a booth up in, so the player's own estate gets a line of
    // text in place of the button.
    if (visit) {
        setUpButton = content
                          ->add<TextButton>(
                              commonText("estate.booth.text"), [this] { askSetUp(); }, Size{84, 24})
                          .at(CONTENT.width / 2, 14);
    } else {
        content->add<Label>(commonText("estate.booth.other"), FONT, PALE_YELLOW)
            .wrapped(CONTENT.width - 20, Align::Center)
            .at(CONTENT.width / 2, 14);
    }
}

void ManageLayer::addBoothType(const BoothGoodsConfig& goods, double x) {
    // The player's own hall level decides this, in a visited estate too, and not the level of the
    // host's hall.
    const bool isOpen = goods.ownLvl <= ownHallLevel();
    const EstateBoothInfo* selling = nullptr;
    for (const EstateBoothInfo& booth : EstateInfo.ownnerBooths) {
        // Only a standing booth counts. Should two sell the same type, the later one in the list
        // is the one the button leads to.
        if (booth.status == BoothStatus::Standing && booth.itemType == goods.id) selling = &booth;
    }
    Node& list = boothList->content();
    // The estate's id is copied out because the button outlives this call, and a pointer into
    // ownnerBooths could be left dangling when that list changes.
    const std::optional<std::int64_t> sellsAt = selling ? std::optional(selling->targetID) : std::nullopt;
    // The button keeps goods by reference, so the table's entry must last as long as the button
    // does. The vector in showBooths holds only pointers, and its end does no harm.
    auto& button = list.add<Button>(BOOTH_ICON,
                                    [this, &goods, sellsAt] {
                                        // A drag of the list that ends on a button must not count
                                        // as a tap on it.
                                        if (boothList->isDragging()) return;
                                        if (!sellsAt) return choose(goods);
                                        // The type of the booth that sells leads to the estate where it stands.
                                        removeFromParent();
                                        EstateLayer::visit(*sellsAt);
                                    })
                       .at(x, BOOTH_Y);
    // Stored before the call of mark at the end, which looks the button up here to place the
    // frame.
    boothButtons[goods.id] = button;
    // The backdrop comes first and the goods' picture over it. A quality_ImageIco of 3 gives the
    // backdrop file 13.
    button.add<DynamicSprite>("Equipment/" + std::to_string(goods.quality_ImageIco + 10) + ".png", BOOTH_ICON)
        .at(BOOTH_ICON.center());
    button.add<DynamicSprite>("Equipment/" + std::to_string(goods.imageIco) + ".png", BOOTH_ICON)
        .at(BOOTH_ICON.center());
    if (selling)
        button.add<DynamicSprite>("UI/125.png", Size{20, 20})
            .anchored(Anchor::TopRight)
            .at(BOOTH_ICON.width, BOOTH_ICON.height);
    // The button is greyed but still answers: a tap shows the cost and gains of a type not yet
    // open, while mark disables the set-up button for it.
    if (!isOpen) setGray(button, true);

    const Color nameColor = isOpen ? colorToccc3Type(goods.quality_namecolor).value_or(Color::WHITE) : GREY;
    list.add<Label>(goods.name, FONT, nameColor).at(x, BOOTH_Y + 30).fitted(BOOTH_PITCH - 4);
    // The heading just under the button, and the lines close under it, so that a type of four gains still shows its
    // last one whole above the list's foot.
    double y = BOOTH_Y - 28;
    list.add<Label>(commonText("estate.can.got"), FONT - 1, isOpen ? GREEN : GREY).at(x, y).fitted(BOOTH_PITCH - 4);
    for (const TextRun& line : rewardLines(goods)) {
        // From the heading at 52 the gains go down to 41, 30, 19 and 8. A fifth would fall at -3,
        // below the list's foot.
        y -= GAIN_LINE;
        list.add<Label>(line.text, FONT - 1, isOpen ? line.color : GREY).at(x, y).fitted(BOOTH_PITCH - 4);
    }
    if (goods.id == 1) mark(goods);
}

void ManageLayer::mark(const BoothGoodsConfig& goods) {
    chosenBooth = goods.id;
    // The frame is a child of the list and not of the button, so the old one has to be taken away
    // by hand before the next is added.
    if (selection) selection->removeFromParent();
    const Handle<Node>& button = boothButtons[goods.id];
    // At 46 units the frame shows 3 beyond each side of the 40-unit button. The test is needed
    // because the lookup makes an empty handle for a type without a button.
    if (button)
        selection = boothList->content().add<DynamicSprite>("UI/ui_13_463.png", Size{46, 46}).at(button->position());
    // There may be no button: the player's own estate has none, and in a visit the first mark
    // comes while the list is still being built, before showBooths adds it.
    if (setUpButton) setUpButton->setEnabled(goods.ownLvl <= ownHallLevel());
}

void ManageLayer::choose(const BoothGoodsConfig& goods) {
    mark(goods);
    std::vector<TextRun> lines{{goods.name, Color::YELLOW},
                               {" ", Color::WHITE},
                               {commonText("common.label.cost"), Color::YELLOW},
                               {amountOf(goods.costs_money, "common.label.money"), Color::WHITE},
                               {commonText("common.label.income"), Color::YELLOW}};
    // The gains reuse the list's lines but all in white, so that yellow is left to the headings.
    for (const TextRun& line : rewardLines(goods)) lines.push_back({line.text, Color::WHITE});
    lines.push_back({commonText("estate.label.boothTime"), Color::YELLOW});
    // The time is divided by 3600 to give hours: 7200 reads as 2.
    lines.push_back({joinWords({std::to_string(goods.cdTime / 3600), commonText("common.label.hour")}), Color::WHITE});
    TipLayer& tip = TipLayer::showMsgListTip(lines);
    if (const Handle<Node>& button = boothButtons[goods.id]) {
        tip.placeNear(*button);
    } else {
        tip.at(SCREEN.width / 2, SCREEN.height / 2);
    }
}

void ManageLayer::askSetUp() {
    const BoothGoodsConfig* goods = boothGoods(chosenBooth);
    if (!visit || !goods) return;
    // The request is fixed as the question opens, so a yes sends the type named in the question.
    // The type travels in 16 bits, which limits a table id to 32767.
    const Packet_c2s_EstateBoothCreate request{.masterID = visit->charac_id,
                                               .itemType = static_cast<std::int16_t>(goods->id)};
    auto question = std::make_unique<Label>(commonText("estate.label.boothAsk", visit->characName, goods->name), 11);
    question->boxed({230, 45});
    confirm(
        std::move(question),
        [request, asker = Asker(*this)] {
            // The request begins only on a yes. The action holds copies of the request and the
            // asker and never uses the window itself.
            if (boothRequests.create.begin({request, asker})) sendAndWait<Packet_s2c_EstateBoothCreate>(request);
        },
        yesOrNo());
}

}  // namespace ink
