#pragma once

#include <optional>

#include "game/state/HeartMethodStore.h"
#include "game/toolkit/Window.h"

namespace ink {

/// A screen over which the heart methods do not lead to the drift, and the tip that says why. It registers in its own
/// source file: `const DriftRefusal refused{isLayerExit<BookshouseLayer>, "xinfa.label.leaveCangjingge"};`
struct DriftRefusal {
    DriftRefusal(bool (*isOpen)(), const char* tip);
};

class ScrollView;
class XinfaCultivation;
class XinfaHeroList;
class XinfaTips;

/// The heart methods: a hero picked on the left wears one, practises it, or takes it off; the free ones lie below.
class XinfaLayer : public ModalScreen {
public:
    /// As a scene of its own, from the function menu. Back returns to the map.
    static void scene();
    /// Over the running scene, in place of an open one. Back shows that scene again.
    static void addToRunningLayer();

    explicit XinfaLayer(bool ownScene = false);

    const OwnedHeartMethod* worn() const { return findWornHeartMethod(currentHeroId); }

protected:
    void onEnter() override;
    void onExit() override;
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showGuideStep(int step);
    void showHero();
    void pickHero(int heroId);
    void showUI();
    /// Lists the free methods; after a method goes on or comes off, the list stays where it was scrolled to.
    void showFeichu(bool keepPlace = false);
    /// Whether this screen sent what the change answers: one opened since shows no effects and no tip of it.
    bool askedHere(const HeartMethodChange& change) const;
    void changed(const HeartMethodChange& change);
    void equip(int methodId);
    void takeOff();
    void practise(bool tenTimes);
    void askRemoval(const OwnedHeartMethod& method);
    void getXiuwei();
    void openHeroWindow();
    void back();

    bool ownScene;
    int currentHeroId;
    Handle<XinfaHeroList> heroes;
    Handle<XinfaCultivation> cultivation;
    Handle<XinfaTips> tips;
    Handle<ScrollView> freeList;
    Handle<Button> xiuweiButton, backButton;
    /// The first of the free methods, where the guide points.
    Handle<Node> firstFree;
};

}  // namespace ink
