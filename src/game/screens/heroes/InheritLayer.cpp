/*
 * Runs the popup in which one hero's experience passes to another. The giver is fixed when the
 * popup opens; the receiver comes from the drop-down, and both choosing a receiver and ticking the
 * gold box ask for a preview of the pair. The preview arrives through inheritPreviewed and fills
 * the receiver's lower row. The inherit button needs a receiver, goes through a confirmation and
 * then sends the order. The popup closes when a reply reports success and the giver's stored state
 * shows that it has given.
 */
#include "game/screens/heroes/InheritLayer.h"

#include <fmt/format.h>

#include "game/formulas/WordSpacing.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_s2c_inherit.h"
#include "game/screens/heroes/HeroHead.h"
#include "game/state/HeroChoices.h"
#include "game/state/HeroStore.h"
#include "game/state/Inheritance.h"
#include "game/state/ScreenTags.h"
#include "game/state/Vip.h"
#include "game/toolkit/PriceQuestion.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/TipLayer.h"
#include "game/toolkit/YesOrNo.h"

namespace ink {

/// A hero's head over its level and experience, now and after the inheritance.
class InheritPanel : public DynamicSprite {
public:
    static constexpr Size SIZE{164, 122};

    InheritPanel() : DynamicSprite("UI/hero_form.png") {
        sized(SIZE);
        portrait = add<HeroPortrait>("").at(PORTRAIT);
        add<Label>(commonText("gang.label.level"), 10, TEXT_HEADING).at(LEVEL_COLUMN, 54).fitted(34);
        add<Label>(commonText("common.label.exp"), 10, TEXT_HEADING).at(EXP_COLUMN, 54).fitted(62);
        now = addRow("inherit.label.now", 35, TEXT_PLAIN);
        after = addRow("inherit.label.after", 16, Color::GREEN);
    }

    /// The outcome stays empty until it is given.
    void showHero(const OwnedHero& hero) {
        // Replaces the whole portrait node, so the handle must be set again for the next call to
        // remove the right one.
        portrait->removeFromParent();
        portrait = add<HeroPortrait>(summarizeHero(hero.id).head).at(PORTRAIT);
        now.show(std::to_string(hero.level), std::to_string(hero.exp));
        after.show("", "");
    }

    void showOutcome(int level, int exp) { after.show(std::to_string(level), std::to_string(exp)); }

private:
    static constexpr Point PORTRAIT{SIZE.width / 2, 91};
    static constexpr double LEVEL_COLUMN = 74, EXP_COLUMN = 125;

    struct Row {
        Handle<Label> level, exp;

        void show(std::string_view levelText, std::string_view expText) const {
            level->setText(levelText);
            exp->setText(expText);
        }
    };

    Row addRow(std::string_view textKey, double y, Color color) {
        add<Label>(commonText(textKey), 10, TEXT_DESCRIPTION).anchored(Anchor::Left).at(9, y).fitted(46);
        return {add<Label>("", 10, color).at(LEVEL_COLUMN, y), add<Label>("", 10, color).at(EXP_COLUMN, y).fitted(62)};
    }

    Handle<Node> portrait;
    Row now, after;
};

namespace {

// Only the popup of the giver who has now given closes: an answer that comes after its popup was closed leaves the
// popup that the player has opened since for another giver as it is.
const ReplyListener<Packet_s2c_InheritStart> inherited{[](const Packet_s2c_InheritStart& reply) {
    const InheritLayer* open = findOpen<InheritLayer>();
    const OwnedHero* giver = open ? findOwnedHero(open->giverId()) : nullptr;
    // The stored hero decides here, not a hero named in the reply. The flag is tested as a bit, so
    // other bits of inherit_state make no difference.
    const bool hasGiven = giver && (giver->inherit_state & OwnedHero::GAVE_INHERITANCE) != 0;
    if (reply.result == InheritResult::Done && hasGiven) closeScreen<InheritLayer>();
}};

constexpr Size FRAME{382, 261.5};
// With the giver's column at 96 the receiver's is at 286, and the two panels, each 164 wide, leave
// a gap of 26 between them for the arrow.
constexpr double GIVER_COLUMN = 96, RECEIVER_COLUMN = FRAME.width - GIVER_COLUMN;
constexpr double HEADER_ROW = 212, PANEL_ROW = 134;
constexpr Size CHOOSER{140, 24};

std::string nameAndLevel(const HeroSummary& hero) {
    return fmt::format("{} Lv.{}", hero.name, hero.level);
}

/// What the gold option costs and brings.
std::vector<TextRun> goldOffer() {
    constexpr Color WORDING{255, 255, 181};
    // The runs also serve as plain text in inheritRequest, which joins them without separators, so
    // any space between them must come from the texts themselves.
    return {{captionBeforeValue(commonText("common.label.cost")), WORDING},
            {goldAmount(inheritGoldPrice()), Color::YELLOW},
            {commonText("got.extra.text"), TEXT_PLAIN},
            {"10%", Color::YELLOW},
            {commonText("experience.trans.text"), WORDING}};
}

}  // namespace

void InheritLayer::show(int giverId) {
    openScreen<InheritLayer>(giverId);
}

InheritLayer::InheritLayer(int giverId) : Dialog(FRAME, "UI/ui_13_191.png"), fromHeroId(giverId) {
    setTag(INHERIT__LAYER_TAG);
    setTitle(commonText("inherit.label.text"), 14).setY(FRAME.height - 19);

    const HeroSummary giver = summarizeHero(giverId);
    const std::vector<TextRun> header{{withPlainColon(commonText("label.text.inheritHero")), TEXT_PLAIN},
                                      {giver.name, giver.nameColor}};
    panel().add<Label>(header, 11).at(GIVER_COLUMN, HEADER_ROW).fitted(InheritPanel::SIZE.width);
    chooser =
        panel()
            .add<TextButton>(
                buttonPair("UI/hero_chooser"), commonText("choose.trans.hero"), [this] { toggleCandidates(); }, CHOOSER)
            .at(RECEIVER_COLUMN, HEADER_ROW);

    auto& giverPanel = panel().add<InheritPanel>().at(GIVER_COLUMN, PANEL_ROW);
    if (const OwnedHero* hero = findOwnedHero(giverId)) {
        giverPanel.showHero(*hero);
        // The giver's lower row repeats its present level and experience, and no preview changes
        // it: a preview fills the receiver's panel only.
        giverPanel.showOutcome(hero->level, hero->exp);
    }
    panel().add<DynamicSprite>("UI/hero_arrow.png").at(FRAME.width / 2, PANEL_ROW);
    receiverPanel = panel().add<InheritPanel>().at(RECEIVER_COLUMN, PANEL_ROW);

    // Without the privilege there is no box to tick, so isGoldSelected stays false and the order
    // goes out without gold.
    if (vipPrivilege(VipPrivilege::InheritWithGold) == 1) addGoldOption();
    auto& rules = panel().add<TextButton>(commonText("inherit.label.rules"), nullptr).at(48, 26);
    rules.setOnTap([this, &rules] { showRules(rules); });
    panel()
        .add<TextButton>(
            commonText("inherit.label.text"), [this] { inheritRequest(); }, Size{90, 26})
        .at(FRAME.width / 2, 26);

    // A preview asked for by a popup closed since, or for the receiver chosen before, does not tell of this one's.
    inheritPreviewed.connect(*this, [this] {
        if (!targetheroid || inheritance.previewed != InheritPair{fromHeroId, *targetheroid}) return;
        // One preview holds both outcomes, with and without gold; the state of the tick when it
        // arrives picks the one shown.
        const Hero_Info& outcome = inheritance.preview->outcome(isGoldSelected);
        receiverPanel->showOutcome(outcome.level, outcome.exp);
    });
}

void InheritLayer::addGoldOption() {
    auto& box = panel().add<Toggle>([this](bool ticked) {
        // The flag changes first, since the handler of an arriving preview reads it. With no
        // receiver chosen yet the request does nothing, and the flag is kept for later.
        isGoldSelected = ticked;
        inheritInfoRequest();
    });
    box.at(26, 57).sized(18, 18);
    box.addFace<DynamicSprite>(Face::Normal, "UI/ui_15_1.png");
    box.addFace<DynamicSprite>(Face::Selected, "UI/ui_15_1.png").add<DynamicSprite>("UI/ui_15_2.png").at(9, 9);
    panel().add<Label>(goldOffer(), 10).anchored(Anchor::Left).at(40, 57).fitted(325);
}

void InheritLayer::showRules(const Node& button) {
    std::vector<TextRun> lines;
    for (const char* key : {"inherit.rule.one", "inherit.rule.two", "inherit.rule.three"}) {
        // The size before the push gives the rule's number: 0 + 1 for the first, 2 + 1 for the
        // last.
        lines.push_back({joinWords({lines.size() + 1, ".", commonText(key)}), Color::WHITE});
    }
    TipLayer::showMsgListTip(lines).placeNear(button);
}

void InheritLayer::toggleCandidates() {
    // A second tap on the chooser closes the open list. This relies on the handle reading as empty
    // once its node is removed; otherwise the list could not be opened again.
    if (dropDown) return dropDown->removeFromParent();
    const std::vector<int> candidates = inheritCandidates(fromHeroId);
    if (candidates.empty()) return showTip("inherit.tip.noContionalHero");

    constexpr Size ROW{CHOOSER.width, 20};
    // Three candidates give 3 * 20 + 6 = 66, with rows centred at 53, 33 and 13 and a border of 3
    // left above and below them.
    const Size size{ROW.width, ROW.height * static_cast<double>(candidates.size()) + 6};
    dropDown = panel().add<DynamicScale9Sprite>("UI/ui_13_237.png", size).anchored(Anchor::Top);
    dropDown->at(RECEIVER_COLUMN, chooser->bounds().y);

    double y = size.height - 3 - ROW.height / 2;
    for (const int heroId : candidates) {
        const HeroSummary hero = summarizeHero(heroId);
        const auto choose = [this, heroId] { chooseReceiver(heroId); };
        dropDown->add<WordButton>(nameAndLevel(hero), 10, hero.nameColor, choose, ROW).at(ROW.width / 2, y);
        y -= ROW.height;
    }
}

void InheritLayer::chooseReceiver(int heroId) {
    // Must be set before the request, which does nothing without a receiver.
    targetheroid = heroId;
    inheritInfoRequest();
    dropDown->removeFromParent();
    // Showing the hero also empties the lower row, so the outcome of a receiver chosen before does
    // not stand under this one.
    if (const OwnedHero* hero = findOwnedHero(heroId)) receiverPanel->showHero(*hero);

    const HeroSummary receiver = summarizeHero(heroId);
    chooser->captioned(nameAndLevel(receiver), 11, receiver.nameColor);
}

void InheritLayer::inheritInfoRequest() {
    if (targetheroid) requestInheritPreview({fromHeroId, *targetheroid});
}

void InheritLayer::inheritRequest() {
    if (!targetheroid) return showTip("inherit.tip.noTargetHero");

    std::string question;
    if (isGoldSelected) {
        for (const TextRun& part : goldOffer()) question += part.text;
    } else {
        // The question goes on after the rule's comma: in Vietnamese with a small letter.
        question =
            joinWords({commonText("inherit.rule.two"), ",", uncapitalized(commonText("common.text.continue")), "?"});
    }
    // Each way of inheriting has its own choice, so "don't ask again" for one leaves the other
    // asking.
    ConfirmChoice& choice = isGoldSelected ? g_inherit_gold : g_inherit_normal;
    // The callback holds its own copy of the order, so a yes sends the pair and the way that the
    // question was about.
    const InheritOrder order{fromHeroId, *targetheroid, isGoldSelected};
    confirm(
        choice, question, [order] { requestInheritance(order); }, yesOrAskAgain(choice));
}

const UnlistedScreen<InheritLayer> unlisted{"needs a hero to inherit from", [] { InheritLayer::show(GUIDE_HERO_ID); }};

}  // namespace ink
