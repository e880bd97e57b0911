#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/protocol/protocol_s2c_xinfa.h"
#include "game/toolkit/DynamicAction.h"
#include "game/toolkit/Window.h"

namespace ink {

struct HeartMethodConfig;
struct HeartMethodStep;

/// How the value of an attribute reads: a fraction as a percentage, anything else whole.
std::string heartMethodValueText(double value);

/// The two runs of the line that floats up when a level switches a step on: the level reached, then the attribute and
/// its value, spaced by the rule of the edition. Vietnamese goes on after a comma, the attribute in small letters.
std::array<std::string, 2> heartMethodStepTip(int level, const HeartMethodStep& step);

/// The left panel: the cultivation points, the worn method's emblem in its slot amid ten ring marks, and the practise
/// and advancement buttons.
class XinfaCultivation : public Node {
public:
    static constexpr Size SIZE{176, 250};
    static constexpr int MARKS = 10;

    struct Actions {
        std::function<void()> takeOff, practiseOnce, practiseTen, openAdvancement;
    };

    explicit XinfaCultivation(Actions wanted);

    /// A full redraw for the method that the hero wears, or for none.
    void showUI(const OwnedHeartMethod* worn);
    /// After a practise reply: the marks that have just lit flash, and the rest as in a redraw.
    void showUpdate(const OwnedHeartMethod& worn, bool isMultiple);
    /// The cultivation points and the practise buttons alone.
    void changeFeichu(const OwnedHeartMethod* worn);
    /// While a practise waits for its reply.
    void disablePractise();

    Button& centreSlot() const { return *slot; }
    Button& practiseButton() const { return *once; }
    Button& tenTimesButton() const { return *ten; }

private:
    void lightMark(int step, const HeartMethodConfig& method, bool burst);
    /// The floating line of the attribute that a level has just switched on.
    void createUpdateTip(int level, const HeartMethodStep& step);
    void showNeeds(const OwnedHeartMethod* worn);

    Actions actions;
    Handle<Label> xiuwei, needOnce, needTen;
    Handle<Button> slot, once, ten, advancement;
    Handle<DynamicActionSprite> emblem;
    std::array<Handle<DynamicActionSprite>, MARKS> marks;
};

/// The right panel: the worn method's name, values and next step, short or long, and its detail popup.
class XinfaTips : public Node {
public:
    static constexpr Size SIZE{212, 200};

    explicit XinfaTips(std::function<void()> getXiuwei);

    /// For the method that `heroId` wears, or nothing.
    void show(const OwnedHeartMethod* worn, int heroId);
    void showLong(bool isLong);
    bool isLong() const { return longShown; }
    void hideDetail();
    const Node& detailPopup() const { return *detail; }
    /// Whether a touch there falls on the button that opens and closes the detail popup.
    bool onDetailButton(Point onScreen) const { return detailButton && detailButton->hitTest(onScreen); }

private:
    void fillShort(const HeartMethodConfig& method, int level);
    void fillLong(const HeartMethodConfig& method, int level, int heroId);
    void toggleDetail();
    void buildDetail(const HeartMethodConfig& method, int level);

    bool longShown = false;
    std::optional<OwnedHeartMethod> shown;
    Handle<Node> shortPanel, longPanel, shortText, longText, detail, detailButton;
};

}  // namespace ink
