/*
 * Runs the screen on which heroes put on, take off and practise heart methods and on which spare
 * ones are removed. The hero tapped in the strip becomes currentHeroId; showUI() draws the panels
 * for the method that worn() returns, and showFeichu() draws the row of methods nobody wears. The
 * buttons only send requests: the screen is redrawn when the answer arrives as a HeartMethodChange
 * in changed(). Alongside, the beginner's guide is led from step to step, each finished by the
 * action it points at. getXiuwei() leads on to the drift war unless a registered refusal stands
 * against it.
 */
#include "game/screens/xinfa/XinfaLayer.h"

#include "game/entry/GameInit.h"
#include "game/entry/Navigation.h"
#include "game/formulas/Colors.h"
#include "game/formulas/WordSpacing.h"
#include "game/formulas/heartMethods.h"
#include "game/protocol/Dispatch.h"
#include "game/protocol/protocol_c2s_xinfa.h"
#include "game/screens/frame/BaseLayer.h"
#include "game/screens/guide/NewGuideLayer.h"
#include "game/screens/heroes/HeroStrip.h"
#include "game/screens/xinfa/XinfaAdvanceLayer.h"
#include "game/screens/xinfa/XinfaPanels.h"
#include "game/state/CultivationChoices.h"
#include "game/state/HeroStore.h"
#include "game/state/Progress.h"
#include "game/state/RoleStore.h"
#include "game/state/ScreenTags.h"
#include "game/tables/xml_NewGuidScript.h"
#include "game/toolkit/PublicWidget.h"
#include "game/toolkit/Requests.h"
#include "game/toolkit/Scenes.h"
#include "game/toolkit/ScreenList.h"
#include "game/toolkit/Stacking.h"
#include "game/toolkit/YesOrNo.h"
#include "platform/base/Numbers.h"
#include "platform/engine/ScrollView.h"

namespace ink {
namespace {

const MenuScreen opensHeartMethods{MenuSlot::HeartMethod, XinfaLayer::scene};

}  // namespace

/// The heroes that may wear a method, the first ten by the usual order.
class XinfaHeroList : public HeroStrip {
public:
    explicit XinfaHeroList(std::function<void(int)> onPicked) : onPicked(std::move(onPicked)) {}

    // Rebuilds the heads from the store, so it also picks up changes to the heroes themselves.
    void show(int selected) {
        std::vector<HeroSummary> listed;
        for (const int id : sortRecuritedHeroes()) listed.push_back(summarizeHero(id));
        showHeads(listed);
        markSelected(selected);
        // Each showing starts from the top, where the lead hero stands, also after the hero window has closed.
        view->scrollToStart();
    }
    // Moves only the mark, so a tap on a head far down the strip does not scroll it back to the
    // start as show() would.
    void select(int heroId) { markSelected(heroId); }

private:
    // The mark is not moved here: pickHero() receives the id and calls select() in return.
    void onHeadTapped(HeroHead& head) override { onPicked(head.heroId()); }

    std::function<void(int)> onPicked;
};

namespace {

constexpr Size FREE_VIEW{186, 64};
// Three entries fill the view exactly, 3 * 62 = 186, which is why showFeichu() allows dragging
// only from the fourth on.
constexpr double FREE_PITCH = 62;
constexpr double SWIPE_LEFT_EDGE = 300;
constexpr double SWIPE_LENGTH = 25;
constexpr double FRAME_SECONDS = 0.1;
constexpr double SCENE_FADE = 0.5;
// In the order the player goes through them: the completion of PICK_LEAD, EQUIP and PRACTISE each
// shows the following step.
constexpr int OPEN_HEART_METHODS = 754, PICK_LEAD = 755, EQUIP = 756, PRACTISE = 757, GO_BACK = 758;

const GuidedScreen<XinfaLayer> guided{"XinfaLayer"};

/// Every touch on the screen closes the detail popup before any control of the screen takes it, but for the touch on
/// the detail button, which opens and closes the popup itself.
class DetailCloser : public Node {
public:
    explicit DetailCloser(XinfaTips& tips) : tips(tips) { setTouchPriority(TOUCH_WINDOW); }

    Claim onTouchBegan(const Touch& touch) override {
        if (tips && !tips->onDetailButton(touch.location)) tips->hideDetail();
        // Shared, not swallowed, so that the touch which closes the popup still reaches the
        // control under the finger.
        return Claim::Share;
    }

private:
    Handle<XinfaTips> tips;
};

// While isOpen() returns true, the way to the drift war is barred and the tip is shown instead.
struct Refusal {
    bool (*isOpen)();
    const char* tip;
};

// The list is a local static, built on first use. A DriftRefusal constructed during static
// initialization may run before this file's own globals are ready, and still finds the list built.
std::vector<Refusal>& driftRefusals() {
    static std::vector<Refusal> refusals;
    return refusals;
}

}  // namespace

// Only the pointer to the tip is kept, so the text must live as long as the program, as a string
// literal does.
DriftRefusal::DriftRefusal(bool (*isOpen)(), const char* tip) {
    driftRefusals().push_back({isOpen, tip});
}

// The guide's step is completed before the scene is replaced. The true marks the screen as a scene
// of its own, which back() needs to know in order to leave it.
void XinfaLayer::scene() {
    NewGuideLayer::completeIfAt({OPEN_HEART_METHODS});
    runAppScene([](Scene& scene) { scene.add<XinfaLayer>(true); }, SCENE_FADE);
}

void XinfaLayer::addToRunningLayer() {
    openScreen<XinfaLayer>();
}

// The controls are made first, then the listeners, and the three drawing calls come last because
// they write to the controls. The lead hero is the one chosen at the start.
XinfaLayer::XinfaLayer(bool ownScene) : ownScene(ownScene), currentHeroId(g_leadHero.hero_id) {
    setTag(XINFA_LAYER_TAG);
    initBackgroungLayer(*this, "Map/1230003.jpg");
    heroes = add<XinfaHeroList>([this](int heroId) { pickHero(heroId); });
    cultivation = add<XinfaCultivation>(XinfaCultivation::Actions{
                                            .takeOff = [this] { takeOff(); },
                                            .practiseOnce = [this] { practise(false); },
                                            .practiseTen = [this] { practise(true); },
                                            .openAdvancement = [] { XinfaAdvanceLayer::show(); },
                                        })
                      .at(64, 66);
    tips = add<XinfaTips>([this] { getXiuwei(); }).at(252, 104);
    freeList = add<ScrollView>(FREE_VIEW, Scrolling::Horizontal).at(64, 1);
    backButton = add<PictureButton>(buttonPair("UI/ui_7_55"), Size{42, 42}, [this] { back(); }).at(455, 24);
    add<PictureButton>(ButtonArt{"UI/ui_4_12_1_1.png", "UI/ui_4_12_2_1.png"}, Size{43.5, 44.5}, [this] {
        openHeroWindow();
    }).at(408, 24);
    xiuweiButton = add<PictureButton>(buttonTrio("UI/ui_7_16"), Size{64, 24}, [this] { getXiuwei(); })
                       .at(431, 66)
                       .withPicture("UI/105.png");

    // The newest child, so that it sees each touch first.
    add<DetailCloser>(*tips);

    heartMethodsChanged.connect(*this, [this](const HeartMethodChange& change) { changed(change); });
    // A change of Xiuwei touches only the cultivation panel; the tips and the free list are left
    // as they are.
    roleValueChanged.connect(*this, [this](RoleValue value) {
        if (value == RoleValue::Xiuwei) cultivation->changeFeichu(worn());
    });
    showHero();
    showUI();
    showFeichu();
}

// The guide comes last: the constructor has by then filled the strip and the free list, which hold
// the heads and icons that it points at.
void XinfaLayer::onEnter() {
    ModalScreen::onEnter();
    send(Packet_c2s_XinFa_Enter{});
    showGuideStep(g_leadHero.guid_step);
}

// A step that belongs to another screen, or whose target does not exist at the moment, shows
// nothing. EQUIP, for example, has no target while there is no free method.
void XinfaLayer::showGuideStep(int step) {
    const Node* target = nullptr;
    if (step == PICK_LEAD) target = heroes->findHead(g_leadHero.hero_id);
    if (step == EQUIP) target = firstFree.get();
    if (step == PRACTISE) target = &cultivation->practiseButton();
    if (step == GO_BACK) target = backButton.get();
    if (target) NewGuideLayer::showGuidePop(*this, step, NewGuideLayer::facing(*target, step));
}

void XinfaLayer::onExit() {
    send(Packet_c2s_XinFa_Exit{});
    ModalScreen::onExit();
}

Claim XinfaLayer::onTouchBegan(const Touch&) {
    return Claim::Swallow;
}

// Both ends of the swipe must lie to the right of x 300, and a method must be worn. From a start
// at y 150, an end at 125 or less calls showLong(true), one at 175 or more calls showLong(false),
// and anything between is ignored. Sideways movement does not matter.
void XinfaLayer::onTouchEnded(const Touch& touch) {
    if (!worn() || touch.start.x <= SWIPE_LEFT_EDGE || touch.location.x <= SWIPE_LEFT_EDGE) return;
    if (touch.location.y <= touch.start.y - SWIPE_LENGTH) tips->showLong(true);
    if (touch.location.y >= touch.start.y + SWIPE_LENGTH) tips->showLong(false);
}

void XinfaLayer::showHero() {
    heroes->show(currentHeroId);
}

// The guide's step of the hero list is choosing the lead hero there; an equip from the free list is the step after.
void XinfaLayer::pickHero(int heroId) {
    if (heroId == g_leadHero.hero_id) NewGuideLayer::completeIfAt({PICK_LEAD}, [this] { showGuideStep(EQUIP); });
    currentHeroId = heroId;
    heroes->select(heroId);
    // The free list is not redrawn, since it does not depend on which hero is chosen.
    showUI();
}

// The panels are told of a hero without a method by a null pointer, and only then does the button
// for getting Xiuwei appear.
void XinfaLayer::showUI() {
    const OwnedHeartMethod* method = worn();
    cultivation->showUI(method);
    tips->show(method, currentHeroId);
    xiuweiButton->setVisible(method == nullptr);
}

void XinfaLayer::showFeichu(bool keepPlace) {
    // Read before the content is cleared and resized, so that keepPlace can put the list back
    // where the player had it.
    const Point place = freeList->offset();
    freeList->content().removeAllChildren();
    firstFree = {};
    std::vector<OwnedHeartMethod> free;
    for (const OwnedHeartMethod& method : ownedHeartMethods) {
        // A hero_id of 0 means that nobody wears the method. Ids missing from the table are
        // skipped here because at() below relies on finding each one.
        if (method.hero_id == 0 && g_xinfa->find(method.id)) free.push_back(method);
    }
    freeList->setContentSize(
        {std::max(FREE_VIEW.width, FREE_PITCH * static_cast<double>(free.size())), FREE_VIEW.height});
    freeList->setDraggable(free.size() > 3);
    for (std::size_t index = 0; index < free.size(); ++index) {
        // A copy, which the removal button below captures by value: the store's own entries may
        // change while the button stands.
        const OwnedHeartMethod method = free[index];
        const HeartMethodConfig& config = g_xinfa->at(method.id);
        const double x = FREE_PITCH * (static_cast<double>(index) + 0.5);
        auto& icon =
            freeList->content()
                .add<PictureButton>(ButtonArt{"UI/ui_4_20.png"}, Size{44, 44}, [this, id = method.id] { equip(id); })
                .at(x, 40);
        // The guide's EQUIP step points at this first icon.
        if (index == 0) firstFree = icon;
        icon.add<DynamicActionSprite>(heartMethodAnimation(config, HeartMethodLook::Listed, method.lvl), FRAME_SECONDS)
            .at(icon.size().center());
        freeList->content()
            .add<WordButton>(commonText("xinfa.label.remove"), 9, Color::YELLOW, [this, method] { askRemoval(method); })
            .at(x, 8);
    }
    if (keepPlace) return freeList->setOffset(place);
    freeList->scrollToStart();
}

// True only if the request came from this very screen and it is still there. A screen closed and
// opened again since the request does not count.
bool XinfaLayer::askedHere(const HeartMethodChange& change) const {
    return std::ranges::any_of(change.askers, [this](const Asker& asker) { return asker.stillOn(*this); });
}

// Cases that have drawn all they need return; those that break go on to the full redraw at the
// end, which also sends the free list back to its start.
void XinfaLayer::changed(const HeartMethodChange& change) {
    using enum HeartMethodChange::Kind;
    switch (change.kind) {
        case Practised:
            // Practice of a method that the chosen hero does not wear changes nothing here. The
            // effect's flag tells a single step from a larger one: from 3 to 4 is a difference of
            // 1 and gives false, from 3 to 13 gives true.
            if (const OwnedHeartMethod* method = findHeartMethod(change.xinfa_id); method && method == worn()) {
                // The effects play where the practise was asked; a screen opened since only redraws.
                if (askedHere(change))
                    cultivation->showUpdate(*method, saturatingDifference(change.to, change.from) > 1);
                else
                    cultivation->showUI(method);
                tips->show(method, currentHeroId);
            }
            return;
        case Removed:
            // The name is taken from the method table, not from the player's own methods, and the
            // tip appears only where the removal was asked.
            if (const HeartMethodConfig* method = g_xinfa->find(change.xinfa_id); method && askedHere(change)) {
                // Written with the plain comma, as the question before it is.
                showTipText(joinWords({inBrackets(method->name), commonText("xinfa.label.oneLevel"), ",",
                                       uncapitalized(commonText("common.label.getReward")), change.xiuwei,
                                       uncapitalized(commonText("xinfa.label.xiuwei"))}));
            }
            // A free method: the panel keeps its marks and emblem, and only its points and practise follow.
            if (worn() && worn()->id == change.xinfa_id) break;
            cultivation->changeFeichu(worn());
            showFeichu();
            return;
        case Advanced:
            // Asked from the popup over this screen, which its answer has just closed, or which the player closed once
            // he gave up waiting.
            if (change.xiuwei > 0 && change.told)
                showTipText(joinWords({commonText("common.label.getxiuwei"), " + ", std::to_string(change.xiuwei)}));
            break;
        case Equipped:
        case Unequipped:
            // The list keeps its place, so a player who has scrolled along it to equip a method is
            // not thrown back to the start.
            showUI();
            showFeichu(true);
            return;
        case Listed: break;
    }
    showUI();
    showFeichu();
}

void XinfaLayer::equip(int methodId) {
    if (freeList->isMoving()) return;
    waitFor<Packet_s2c_XinFa_Equip>();
    // The guide moves on as soon as the request is accepted for sending, without waiting for
    // changed(); if equipHeartMethod() returns false, the step stays open.
    if (equipHeartMethod(methodId, currentHeroId))
        NewGuideLayer::completeIfAt({EQUIP}, [this] { showGuideStep(PRACTISE); });
}

void XinfaLayer::takeOff() {
    const OwnedHeartMethod* method = worn();
    if (!method) return;
    waitFor<Packet_s2c_XinFa_Unequip>();
    unequipHeartMethod(method->id);
}

// Does nothing without a worn method or at the top level. The button is disabled only after the
// request was taken, so a refused one leaves it usable. The Asker lets changed() play the effects
// on this screen. Practising ten times does not complete the guide's step; only the single
// practice does.
void XinfaLayer::practise(bool tenTimes) {
    const OwnedHeartMethod* method = worn();
    if (!method || method->lvl >= HEART_METHOD_TOP_LEVEL) return;
    if (!practiseHeartMethod(method->id, tenTimes ? tenPracticeLevels(method->lvl) : 1, Asker(*this))) return;
    cultivation->disablePractise();
    if (!tenTimes) NewGuideLayer::completeIfAt({PRACTISE}, [this] { showGuideStep(GO_BACK); });
}

void XinfaLayer::askRemoval(const OwnedHeartMethod& method) {
    if (freeList->isMoving()) return;
    // A removal is refused at level 1, before any question is put.
    if (method.lvl <= 1) return showTip("xinfa.label.lowest");
    const HeartMethodConfig* config = g_xinfa->find(method.id);
    if (!config) return;
    // The question may be answered after this screen has gone, so the action holds the id and a
    // handle. Without the screen the request still goes out, but no screen shows the tip for it.
    const auto remove = [id = method.id, layer = Handle<XinfaLayer>(*this)] {
        waitFor<Packet_s2c_XinFa_Remove>();
        removeHeartMethod(id, layer ? Asker(*layer) : Asker{});
    };
    // When the player is no longer to be asked, the same action runs at once.
    if (!g_removeXinfaItemIdentify.asks()) return remove();
    // The question is written with the plain comma in both editions, as its tip is; Vietnamese sets its blank after it.
    const std::string plain =
        joinWords({commonText("xinfa.label.removeTip2"), commonText("xinfa.label.oneLevel"), ","});
    // The name has a colour of its own, so its brackets cannot be part of it: the opening one ends
    // the white text before the name, and the closing one starts the white text after it, together
    // with the question mark.
    const std::string_view opening = nameBrackets().first;
    auto question = createMulColorLabel({{commonText("xinfa.label.removeTip1"), Color::WHITE},
                                         {plain, Color::WHITE},
                                         {joinWords({commonText("xinfa.label.removeTip3"), opening}), Color::WHITE},
                                         {config->name, qualityColor(config->quality)},
                                         {writesWordsApart() ? "]?" : "】？", Color::WHITE}},
                                        11);
    confirm(g_removeXinfaItemIdentify, std::move(question), remove, yesOrAskAgain(g_removeXinfaItemIdentify));
}

void XinfaLayer::getXiuwei() {
    if (!functionIsOpen(GameFunction::Torrent)) return showTip("xinfa.label.driftnotopen");
    // Checked in the order of registration, and the first refusal that applies gives the only tip.
    // The check for the unlocked function comes before them all.
    for (const Refusal& refusal : driftRefusals()) {
        if (refusal.isOpen()) return showTip(refusal.tip);
    }
    goTo(Destination::DriftWar);
}

void XinfaLayer::openHeroWindow() {
    // The callback may run when this screen no longer exists, hence the handle. It returns to the
    // lead hero and redraws everything, as the heroes and what they wear may have changed in
    // between.
    BaseLayer::show(Page::GeneralInfo, [layer = Handle<XinfaLayer>(*this)] {
        if (!layer) return;
        layer->currentHeroId = g_leadHero.hero_id;
        layer->showHero();
        layer->showUI();
        layer->showFeichu();
    });
}

// As a scene of its own the screen has nothing beneath it to return to, so the game's start is
// called; otherwise it only takes itself off the running layer. That removal comes last because
// the screen may not outlive it.
void XinfaLayer::back() {
    NewGuideLayer::completeIfAt({GO_BACK});
    if (ownScene) return GameInit::gameStart();
    removeFromParent();
}

const ListedScreen<XinfaLayer> listed{[] { XinfaLayer::addToRunningLayer(); }};

}  // namespace ink
