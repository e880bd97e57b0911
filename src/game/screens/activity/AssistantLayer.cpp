/*
 * Shows fixed advice: a column of wish buttons beside a board that lists the chosen wish's
 * suggestions. The constructor builds the frame and the menu, and choosing a wish calls
 * `showWish`, which empties the list and has `fillRow` draw a row for each suggestion in the
 * `WISHES` table. A tap on a row's button ends in `follow`, which hands the destination to `goTo`
 * and closes the activity window where that is needed. The list node must exist before the first
 * wish is activated, because `showWish` writes into it.
 */
#include "game/screens/activity/AssistantLayer.h"

#include <algorithm>

#include "game/entry/Navigation.h"
#include "game/screens/activity/ActivenessLayer.h"
#include "game/screens/activity/ActivityStyle.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/ScrollHints.h"
#include "game/toolkit/ScrollViewGenerator.h"
#include "platform/shell/Menus.h"

namespace ink {
namespace {

constexpr Rect BOARD{120, 46, 233, 216};
constexpr Size ROW{221, 39.5};
/// The texts and the button keep this far in from the row's ends.
constexpr double MARGIN = 15;
constexpr int ROWS_SHOWN = 4;
constexpr Size WISH_BUTTON{94, 60};
/// The wishes' buttons lie in cells of this height, the usual room apart.
constexpr double WISH_PITCH = 60 + 6;

// Decides what `addButton` draws: one shared picture for `Go`, a wider button with a caption for
// `Vip`, the feature's own icon on a backdrop for `FunctionIcon`.
enum class Look { Go, Vip, FunctionIcon };

/// A sentence of three text keys, of which the second names the feature.
struct Suggestion {
    const char *leadIn, *target, *closing;
    Destination destination;
    Look look = Look::Go;
    int stars = 5;
    // Read for `FunctionIcon` alone, so a suggestion with that look must name a picture; the
    // others leave it null.
    const char* icon = nullptr;
};

struct Wish {
    const char *caption, *button;
    std::vector<Suggestion> suggestions;
};

// Rows built here share their first and last text key, so an entry gives just the feature's name,
// destination and icon, and its stars where they differ from 5.
Suggestion strengthBy(const char* target, Destination destination, const char* icon, int stars = 5) {
    return {
        "daily.label.ByTheWayOf", target, "daily.label.EnhanceStrength", destination, Look::FunctionIcon, stars, icon};
}

using To = Destination;
constexpr const char* GO_TO = "daily.label.YouCanGoto";

// Holds text keys, which are looked up as the rows are drawn. The order is the order on screen,
// and in the second wish it matters twice: `addButton` shifts the backdrop at positions 4 and 6,
// which are the inner force and the pet, so a row inserted above them must move those numbers too.
const std::array<Wish, 3> WISHES{{
    {"daily.label.WannaLevelUp",
     "UI/ui_7_231",
     {
         {GO_TO, "common.label.storyInstance", "daily.label.LevelUp.ImproveLevel", To::StoryInstances},
         {GO_TO, "foundry.open.instance", "daily.label.LevelUp.ImproveLevel", To::OpenInstances},
     }},
    {"daily.label.WannaPowerful",
     "UI/ui_7_232",
     {
         strengthBy("TIP_TITLE_7", To::Tavern, "UI/ui_4_263"),
         strengthBy("daily.label.WannaPowerful.FoundryEquipment", To::Foundry, "UI/ui_4_10"),
         strengthBy("daily.label.WannaPowerful.HeartMethodSelfDiscipline", To::HeartMethods, "UI/ui_4_47"),
         strengthBy("daily.label.WannaPowerful.PracticingInternalStrength", To::InnerForce, "UI/ui_4_45"),
         strengthBy("daily.label.WannaPowerful.GetTips", To::BookHouse, "UI/ui_4_9"),
         strengthBy("daily.label.WannaPowerful.TheCultivationOfStrangeBird", To::Pet, "UI/ui_4_46"),
         strengthBy("TIP_TITLE_6", To::Strengthening, "UI/ui_4_42", 4),
         strengthBy("daily.label.WannaPowerful.GangTechnology", To::GangTechnology, "UI/ui_4_11", 4),
     }},
    {"daily.label.WannaWealthy",
     "UI/ui_7_233",
     {
         {"daily.label.Become", "daily.label.WannaWealthy.VIP", "daily.label.WannaWealthy.VIP.tail", To::LoginReward,
          Look::Vip},
         {GO_TO, "daily.label.WannaWealthy.NPC", "daily.label.WannaWealthy.NPC.tail", To::Seller},
         {GO_TO, "daily.label.WannaWealthy.HillHall", "daily.label.WannaWealthy.HillHall.tail", To::Estate},
         {GO_TO, "daily.label.WannaWealthy.Travel", "daily.label.WannaWealthy.Travel.tail", To::Travel},
         {"daily.label.YouCanParticipate", "daily.label.WannaWealthy.BattleRoyaleAndBattlefield",
          "daily.label.WannaWealthy.BattleRoyaleAndBattlefield.tail", To::ActivityCalendar},
     }},
}};

/// Most features open over the window. The workshop takes its place; the walk to the story instances leaves it behind,
/// closing it once the walk has begun or the list has opened, and also when no quest leads to an instance.
void follow(Destination destination) {
    // `destination` is a copy, so it stays readable even if closing the window destroys the button
    // whose tap led here.
    if (destination == To::Foundry) closeScreen<ActivenessLayer>();
    goTo(destination);
    if (destination == To::StoryInstances) closeScreen<ActivenessLayer>();
}

// Returns the button unplaced, since `fillRow` anchors it. A function icon's backdrop is placed
// here and added first, so that it lies behind the button.
Button& addButton(Node& row, const Suggestion& suggestion, int position) {
    constexpr double BUTTON_SCALE = 0.98;
    const auto go = [destination = suggestion.destination] { follow(destination); };
    if (suggestion.look == Look::Go) {
        return row.add<PictureButton>(buttonPair("UI/613"), Size{34, 34}, go).scaled(BUTTON_SCALE);
    }

    if (suggestion.look == Look::FunctionIcon) {
        constexpr Size ICON{35, 36};
        constexpr double BACKDROP = 52.5 * 0.8;
        // The inner force's and the pet's icons sit low and to the left in their pictures.
        const bool sitsAside = position == 4 || position == 6;
        // The centre of an icon whose right edge stands at the margin: 221 - 15 - 17.5 = 188.5
        // across, 19.75 up.
        const Point middle{ROW.width - MARGIN - ICON.width / 2, ROW.height / 2};
        row.add<DynamicSprite>("UI/ui_13_618_2.png")
            .sized(BACKDROP, BACKDROP)
            .at(sitsAside ? middle + Point{-5, -2} : middle);
        return row.add<PictureButton>(buttonPair(suggestion.icon), ICON, go).scaled(BUTTON_SCALE);
    }
    constexpr Size CAPTION{44.5, 12};
    Button& button = row.add<PictureButton>(buttonPair("UI/ui_7_234"), Size{58, 20.5}, go);
    // Both faces get a caption picture of their own, so the caption changes along with the face.
    button.face(Face::Normal)->add<DynamicSprite>("UI/615_1.png").sized(CAPTION).at(button.size().center());
    button.face(Face::Selected)->add<DynamicSprite>("UI/615_2.png").sized(CAPTION).at(button.size().center());
    return button;
}

void fillRow(Node& row, const Suggestion& suggestion, int position) {
    constexpr double STAR = 17;
    row.add<DynamicScale9Sprite>("UI/ui_13_737.png", ROW).at(ROW.center());
    // Children from this index on belong to the button, backdrop included. They are measured after
    // `addButton` and the anchoring, as their left edges are not final before.
    const std::size_t before = row.children().size();
    addButton(row, suggestion, position).anchored(Anchor::Right).at(ROW.width - MARGIN, ROW.height / 2);
    // The sentence ends before the button and what stands behind it.
    double buttonLeft = ROW.width;
    const std::vector<Node*> parts = row.children();
    for (std::size_t child = before; child < parts.size(); ++child)
        buttonLeft = std::min(buttonLeft, parts[child]->bounds().x);

    const std::vector<TextRun> sentence{{commonText(suggestion.leadIn), PALE_YELLOW},
                                        {commonText(suggestion.target), Color::GREEN},
                                        {commonText(suggestion.closing), PALE_YELLOW}};
    // With a function icon the backdrop, 42 wide, reaches left to 188.5 - 21 = 167.5, which leaves
    // the sentence 167.5 - 15 - 3 = 149.5 units, or 144.5 where the backdrop is shifted.
    row.add<Label>(sentence, 10).anchored(Anchor::Left).at(MARGIN, 28).fitted(buttonLeft - MARGIN - 3);

    const Node& caption =
        row.add<Label>(commonText("daily.label.recommend"), 9, PALE_YELLOW).anchored(Anchor::Left).at(MARGIN, 11);
    for (int star = 0; star < suggestion.stars; ++star) {
        // Measured from the caption's right edge, as its width depends on the text: the star
        // centres lie 10.5, 29.5, 48.5 units beyond it, and so on in steps of 19.
        const double x = caption.bounds().right() + 2 + STAR / 2 + star * (STAR + 2);
        row.add<DynamicSprite>("UI/ui_4_286.png").sized(STAR, STAR).at(x, 11);
    }
}

}  // namespace

AssistantLayer::AssistantLayer() {
    add<DynamicScale9Sprite>("UI/ui_13_738.png", BOARD.size()).at(BOARD.center());
    add<DynamicSprite>("UI/614.png").anchored(Anchor::BottomRight).at(464, 10);
    list = add();

    auto& menu = add<InkSingleMenu>();
    // The first button's upper edge is level with the board's: 262 - 30 = 232, then 166 and 100
    // for the next two.
    double y = BOARD.top() - WISH_BUTTON.height / 2;
    for (std::size_t index = 0; index < WISHES.size(); ++index, y -= WISH_PITCH) {
        const Wish& wish = WISHES[index];
        const auto choose = [this, index] { showWish(index); };
        Button& button = menu.add<PictureButton>(buttonPair(wish.button), WISH_BUTTON, choose).at(60, y);
        button.face(Face::Selected)->add<DynamicSprite>("UI/ui_13_736.png").at(WISH_BUTTON.width + 6, 30);
        button.middle().add<Label>(commonText(wish.caption), 11, PALE_YELLOW).at(0, -19).fitted(WISH_BUTTON.width - 8);
        // Shows the first wish, so it has to run after `list` is set and while `built` is still
        // false; otherwise its arrows would not wait for a touch.
        if (index == 0) button.activate();
    }
    built = true;
}

void AssistantLayer::showWish(std::size_t index) {
    // Refers into the constant `WISHES` table, so the row callback below may keep the reference
    // after this method returns.
    const std::vector<Suggestion>& suggestions = WISHES.at(index).suggestions;
    const GridLayout layout{
        .totalNumber = static_cast<int>(suggestions.size()), .cellsNumberExtendible = ROWS_SHOWN, .cellSize = ROW};

    list->removeAllChildren();
    auto& rows = list->add<ScrollViewGenerator>(layout).at(BOARD.x + 6, BOARD.top() - 20);
    rows.passData([&suggestions](Node& row, int position) {
        // Positions count from 1, the vector from 0.
        fillRow(row, suggestions[position - 1], position);
        return true;
    });
    // A wish that the player chooses comes after his touch has been seen: its arrows tell at once what lies hidden, as
    // the next touch would, and never point above a list at its top.
    addScrollHints(rows, ROW.height, {12.5, 6}, built ? HintsStart::AtOnce : HintsStart::AfterATouch);
}

// Opens the whole activity window at this tab, since the assistant is shown as part of it.
const ListedScreen<AssistantLayer> listed{[] { ActivenessLayer::open(ActivenessLayer::Tab::Assistant); }};

}  // namespace ink
