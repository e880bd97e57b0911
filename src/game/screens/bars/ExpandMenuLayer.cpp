/*
 * Runs the menu that unfolds from a toggle in the lower right corner: a row to its left and a
 * column above it. Two tables name the buttons and the function that gates each; reload() builds
 * the lines from them and keeps the buttons in `items` by slot. A tap goes through open(), which
 * lets the scene act before the screen opens, save on the pet button, which flips a small choice
 * of its own. expand() slides both lines together and reports the move through `moved`.
 */
#include "game/screens/bars/ExpandMenuLayer.h"

#include <algorithm>
#include <span>
#include <utility>

#include "game/entry/Navigation.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_estate.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/pets/CallSuitLayer.h"
#include "game/screens/pets/PetLayer.h"
#include "game/state/AutoFindWay.h"
#include "game/state/EstateStore.h"
#include "game/state/Progress.h"
#include "game/state/ScreenTags.h"
#include "game/toolkit/ScreenList.h"
#include "platform/base/ErrorTrap.h"
#include "platform/shell/InkScissorLayer.h"

namespace ink {
namespace {

// These entrances take the same way as a tap on the button, so the scene is told first here too.
const Entrance toBookHouse{Destination::BookHouse, [] { ExpandMenuLayer::open(MenuSlot::BookHouse); }};
const Entrance toEstate{Destination::Estate, [] { ExpandMenuLayer::open(MenuSlot::Estate); }};
const Entrance toHeartMethods{Destination::HeartMethods, [] { ExpandMenuLayer::open(MenuSlot::HeartMethod); }};
const Entrance toInnerForce{Destination::InnerForce, [] { ExpandMenuLayer::open(MenuSlot::InnerForce); }};
const Entrance toOpenInstances{Destination::OpenInstances, [] { ExpandMenuLayer::open(MenuSlot::Instances); }};
const Entrance toStrengthening{Destination::Strengthening, [] { ExpandMenuLayer::open(MenuSlot::Strengthen); }};
const Entrance toTavern{Destination::Tavern, [] { ExpandMenuLayer::open(MenuSlot::Tavern); }};
// Unlike the entrances above, this shows the pet window without telling the scene. It also shows
// the choice without setting petPopWanted, and passes over the choice when no menu is open.
void openPet() {
    PetLayer::show();
    if (auto* menu = findOpen<ExpandMenuLayer>()) menu->showPetPop(true);
}
const Entrance toPet{Destination::Pet, openPet};

constexpr Size BUTTON{43.5, 44.5};
constexpr double PITCH = 45;
/// The toggle's lower right corner stands this far from the window's right and bottom edges.
constexpr double OFFSET_X = 6, OFFSET_Y = 6;
// The left edge is 6 + 44 = 50 from the screen's right, and the centre 28 from the right and
// bottom edges. Both lines of buttons are measured from that centre.
constexpr Rect TOGGLE{Point{SCREEN.width - OFFSET_X - 44, OFFSET_Y}, Size{44, 44}};
constexpr double SLIDE_SECONDS = 0.5;
constexpr double SLIDE_IN_SWING = 1;
// The tag under which a slide runs, so that the next one can find and stop it.
constexpr int SLIDE = 1;
// A whole screen to the right for the row and a whole screen down for the column. Unfolded, both
// stand at the origin.
constexpr Point ROW_AWAY{SCREEN.width, 0};
constexpr Point COLUMN_AWAY{0, -SCREEN.height};

struct Entry {
    MenuSlot slot{};
    // Empty for a button that needs no function to be open.
    std::optional<GameFunction> gate;
    const char* normal{};
    const char* pressed{};
    Size size = BUTTON;

    bool isOpen() const { return !gate || functionIsOpen(*gate); }
};

// Each from the toggle outwards.
constexpr Entry BOTTOM_ROW[] = {
    {MenuSlot::BookHouse, GameFunction::Book, "UI/ui_4_9_1.png", "UI/ui_4_9_2.png"},
    {MenuSlot::Estate, GameFunction::MountainVillaMain, "UI/ui_4_10_1.png", "UI/ui_4_10_2.png"},
    {MenuSlot::Gang, GameFunction::Faction, "UI/ui_4_11_1.png", "UI/ui_4_11_2.png"},
    {MenuSlot::HeartMethod, GameFunction::HeartMethod, "UI/ui_4_47_1.png", "UI/ui_4_47_2.png"},
    {MenuSlot::InnerForce, GameFunction::InnerForce, "UI/ui_4_45_1.png", "UI/ui_4_45_2.png"},
    {MenuSlot::Pet, GameFunction::Pet, "UI/ui_4_46_1.png", "UI/ui_4_46_2.png"},
    {MenuSlot::Strengthen, GameFunction::Equip, "UI/ui_4_42_1.png", "UI/ui_4_42_2.png"},
    {MenuSlot::Tavern, GameFunction::Pub, "UI/ui_4_263_1.png", "UI/ui_4_263_2.png"},
    {MenuSlot::Hero, std::nullopt, "UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"},
};
constexpr Entry RIGHT_COLUMN[] = {
    {MenuSlot::Settings, std::nullopt, "UI/ui_7_118_1.png", "UI/ui_7_118_2.png"},
    {MenuSlot::Instances, GameFunction::OpenScene, "UI/ui_4_72_1.png", "UI/ui_4_72_1.png", {48.5, 49}},
};

/// Returns the place of the last button.
Point lineUp(std::span<const Entry> entries, Point step, Node& line, std::map<MenuSlot, Handle<Button>>& items) {
    // A closed entry is skipped before the step, so the line has no gaps. With a screen width W,
    // the row starts from W - 28 and its buttons stand at W - 73, W - 118 and so on; if the second
    // entry is closed, the third takes W - 118. With no open entry the toggle's centre is
    // returned.
    Point place = TOGGLE.center();
    for (const Entry& entry : entries) {
        if (!entry.isOpen()) continue;
        place += step;
        // Holds a reference into the table, which works because the tables last as long as the
        // program. Entries from a local array would dangle by the time of the tap.
        const auto open = [&entry] { ExpandMenuLayer::open(entry.slot); };
        items[entry.slot] = line.add<PictureButton>(ButtonArt{entry.normal, entry.pressed}, entry.size, open).at(place);
    }
    return place;
}

void slide(Node& line, bool in, Point away) {
    // A slide starts from where the row stands and ends where the last tap sends it; the one it takes over from is
    // stopped rather than left to pull against it.
    line.stopAction(SLIDE);
    // Only the way in swings past its end; the way out is a plain move.
    line.run(in ? ease(Ease::ElasticOut, moveTo(SLIDE_SECONDS, {}), SLIDE_IN_SWING) : moveTo(SLIDE_SECONDS, away),
             SLIDE);
}

}  // namespace

void ExpandMenuLayer::open(MenuSlot slot) {
    // Works without a menu too: the screen still opens, but there is no scene callback to run.
    if (const auto* menu = findOpen<ExpandMenuLayer>()) menu->tellScene();
    openMenuScreen(slot);
}

// An empty result means either that the slot has no gate or that neither table lists it; the
// caller cannot tell which.
std::optional<GameFunction> ExpandMenuLayer::gateOf(MenuSlot slot) {
    for (const auto& entries : {std::span<const Entry>(BOTTOM_ROW), std::span<const Entry>(RIGHT_COLUMN)}) {
        const auto entry = std::ranges::find(entries, slot, &Entry::slot);
        if (entry != entries.end()) return entry->gate;
    }
    return std::nullopt;
}

ExpandMenuLayer::ExpandMenuLayer(std::function<void()> beforeOpening) : beforeOpening(std::move(beforeOpening)) {
    setTag(EXPAND_MENU_LAYER_TAG);
    setTouchPriority(TOUCH_MAP - 1);
    // The open row and its pet choice lie over the scene's other bars and buttons, though under its windows.
    setZOrder(Z_WINDOW - 1);
    reload();
    // The newest menu takes over as the one that expandLastBuilt() reaches.
    lastBuilt = *this;
}

// Gates are read only while the lines are built, so a function that opens later gets its button at
// the next reload. The menu comes back folded, whatever it was before, and `moved` is not emitted.
void ExpandMenuLayer::reload() {
    removeAllChildren();
    // The buttons it refers to have just been removed, and a slot that gets no new button must not
    // keep its old entry.
    items.clear();
    menu_state = MenuState::MENU_STATE_OFF;
    petPopWanted = false;
    addBottomRow();
    addRightColumn();
    addToggle();
}

void ExpandMenuLayer::addToggle() {
    openButton =
        add<PictureButton>(buttonPair("UI/ui_7_26"), TOGGLE.size(), [this] { expand(true); }).at(TOGGLE.center());
    // The close button is the open button's arrow turned the other way.
    closeButton = add<PictureButton>(buttonPair("UI/ui_7_25"), TOGGLE.size(), [this] { expand(false); })
                      .at(TOGGLE.center())
                      .visible(false);
    for (const Face face : {Face::Normal, Face::Selected}) closeButton->face(face)->setFlipX(true);
}

void ExpandMenuLayer::addBottomRow() {
    // Clipped at the toggle's left edge, so the buttons come out from beside it instead of sliding
    // across it.
    bottomRow = add<InkScissorLayer>(Rect{0, 0, TOGGLE.x, SCREEN.height}).add().at(ROW_AWAY);
    // The row's outer edge: 25 beyond the last button's centre, a little more than half a button.
    // With all nine entries open that is W - 28 - 405 - 25 = W - 458 for a screen width W.
    leftEnd = lineUp(BOTTOM_ROW, {-PITCH, 0}, *bottomRow, items).x - 25;

    // Null while the pet function is closed; then there is no choice to build either.
    if (Button* pet = item(MenuSlot::Pet)) {
        addPetPop(pet->position());
        // The button turns over the menu's own flag, not what is shown: a choice that the assistant showed stays
        // at the first tap.
        pet->setOnTap([this] { flipPetPop(); });
    }
    // Asked for only when the estate has a button and its hall level is still unset, so a reload
    // with the level known sends nothing.
    if (item(MenuSlot::Estate) && !EstateInfo.hallLvl) {
        send(Packet_C2S_GetEstateInfo{});
        send(Packet_C2S_GetHallInfo{});
    }
}

void ExpandMenuLayer::addRightColumn() {
    // Clipped from the toggle's top upwards, so the column rises from behind that edge.
    rightColumn = add<InkScissorLayer>(Rect{0, TOGGLE.top(), SCREEN.width, SCREEN.height}).add().at(COLUMN_AWAY);
    lineUp(RIGHT_COLUMN, {0, PITCH}, *rightColumn, items);
}

// The choice is a child of the bottom row, so it slides and is clipped along with it.
void ExpandMenuLayer::addPetPop(Point petButton) {
    petPop = bottomRow->add<DynamicSprite>("UI/ui_13_744_2.png")
                 .sized(130.5, 49.5)
                 // Centred at (-13, 82) from the pet button's lower left corner.
                 .at(petButton + Point{-13 - BUTTON.width / 2, 82 - BUTTON.height / 2})
                 .visible(false);
    petPop->add<DynamicSprite>("UI/ui_13_745_2.png").anchored(Anchor::TopLeft).at(90, 2);

    // The suits' choice ends a walk that is under way before the scene hears of it.
    const auto addChoice = [this](std::string_view stem, Point place, bool endsWalk, void (*opener)()) {
        const auto choose = [this, endsWalk, opener] {
            if (endsWalk) initAutoFindWay();
            tellScene();
            opener();
            flipPetPop();
        };
        petPop->add<PictureButton>(buttonPair(stem), BUTTON, choose).at(place);
    };
    addChoice("UI/ui_4_46", {35, 25}, false, PetLayer::show);
    // The suits' gate is read here once, like those of the menu's buttons.
    if (functionIsOpen(GameFunction::PetSuit)) addChoice("UI/ui_4_249", {95, 25}, true, CallSuitLayer::show);
}

void ExpandMenuLayer::expand(bool on) {
    menu_state = on ? MenuState::MENU_STATE_ON : MenuState::MENU_STATE_OFF;
    // Both toggle buttons stand in one place, so exactly one of them may be visible.
    openButton->setVisible(!on);
    closeButton->setVisible(on);
    slide(*bottomRow, on, ROW_AWAY);
    slide(*rightColumn, on, COLUMN_AWAY);
    // Sent at the start of the slide, in both directions and with the same leftEnd; a listener has
    // to tell them apart by the first value.
    moved.emit(on, leftEnd);
    if (on) return;

    NewGuideLayer::clearGuid();
    // The flag is cleared along with the picture. Left set, it would make the first tap on the pet
    // button after the next unfolding hide a choice that is already hidden.
    petPopWanted = false;
    showPetPop(false);
}

void ExpandMenuLayer::expandLastBuilt(bool on) {
    // Does nothing while no menu is held.
    if (lastBuilt) lastBuilt->expand(on);
}

// Null for a slot without a button, such as one whose function was closed when the lines were
// built.
Button* ExpandMenuLayer::item(MenuSlot slot) const {
    const auto found = items.find(slot);
    return found == items.end() ? nullptr : found->second.get();
}

void ExpandMenuLayer::showPetPop(bool shown) {
    // There is no choice to show when the menu was built without a pet button.
    if (petPop) petPop->setVisible(shown);
}

void ExpandMenuLayer::flipPetPop() {
    petPopWanted = !petPopWanted;
    showPetPop(petPopWanted);
}

void ExpandMenuLayer::tellScene() const {
    // The callback may be empty, and calling an empty std::function throws.
    if (beforeOpening) trap("function menu", beforeOpening);
}

const UnlistedScreen<ExpandMenuLayer> unlisted{"a bar of the main scenes, which the layout check looks at in the city"};

}  // namespace ink
