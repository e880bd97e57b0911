#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/Button.h"

namespace ink {

class DynamicActionSprite;
class Label;
class LifeBarNode;
struct SpriteFrame;

/// The seconds of each frame of an NPC's strike and fall in a fight, and of its idling after a strike that it stands;
/// 0 for the figure's usual pace.
struct NpcFightPace {
    double strike = 0, fall = 0, standAfter = 0;
};

/// A soldier that the server moves over a war map: it strides or runs, faces its way, strikes and falls. Its
/// position is that of its feet; touches on it go nowhere else.
class WalkingNpcFigure : public Button {
public:
    static constexpr Size ITEM{30, 80};
    /// Map units a second.
    static constexpr double SPEED = 50;

    /// `model` is the name of its animations below "NPCModel/".
    WalkingNpcFigure(std::string name, std::string model, double lifeFraction);

    /// Changed only by `reuseAs`.
    std::string name, model;

    /// The figure of a fallen NPC comes back as another: shown again, standing, at full life, under its new name.
    void reuseAs(std::string newName, std::string newModel);

    void setLife(double fraction);
    /// The life bar, and the name above it whether or not the bar shows.
    void showLifeBar(bool shown);
    void showName(bool shown);
    bool isNameShown() const;
    void setNameColor(Color color);

    void faceRight(bool right);
    /// A straight walk from where it stands. It stands again at the end, unless a walk still plays by then.
    void walkTo(Point destination, double seconds, bool runs);
    /// Stops a walk where it has come to, so that the next order starts from there.
    void stopWalking();
    /// From now on its stride or run goes on in place at the end of a walk, until the next order; it stands only when
    /// that animation has not come to play.
    void keepStepAtArrival() { stepsAtArrival = true; }
    /// The raft's bandits: the body stands centred under its name, and the bar and the name keep their heights over
    /// the feet whatever the frames' size. The figure takes taps over `UNDER_NAME_ITEM` above its feet, and idles
    /// at `standSeconds` a frame.
    static constexpr Size UNDER_NAME_ITEM{32.5, 65};
    void standUnderName(double standSeconds);
    /// Takes taps over `area`, whose bottom middle is at its feet, in place of `ITEM`; the figure, its bar and its
    /// name stay where they are drawn.
    void takeTapsOver(Size area);
    bool isWalking() const;
    /// Jumps aboard from where it is: the `jump` animation, a hop to `over`, the `landing` animation and a hop down to
    /// `spot`, where it stands and `landed` runs. It counts as walking until then.
    void jumpOn(const std::string& jump, const std::string& landing, Point over, Point spot, double hopSeconds,
                std::function<void()> landed);
    using FightPace = NpcFightPace;
    /// Stops walking and strikes; then stands with the life it has left, or falls and is hidden. `done` runs once the
    /// last of these animations has played.
    void fight(bool falls, double lifeAfter, FightPace pace = {}, std::function<void()> done = {});
    /// A march that comes while the strike of a fight that it stands still plays: the strike's end is dropped, so
    /// that it does not stand the figure in the middle of its walk, and the life it has left shows at once. A fall
    /// plays on.
    void endStrikeForMarch();
    void stand();
    /// The animation that the body plays, and the life that its bar shows.
    std::string pose() const;
    double lifeShown() const;

private:
    void fitTo(const SpriteFrame& frame);
    void placeOverhead();

    Handle<DynamicActionSprite> body;
    Handle<LifeBarNode> lifeBar;
    Handle<Label> nameLabel;
    /// Over the body's middle until its frames have come, then over the frames' figure.
    double overheadX = ITEM.width / 2, overheadY = ITEM.height;
    /// How far the box's left edge lies further out than `ITEM`'s, which the overhead parts make up for.
    double widening = 0;
    int walksRunning = 0;
    bool stepsAtArrival = false;
    bool underName = false;
    double standFrame;
    /// Counts the fights, so that the end of an earlier one does not act on a later one.
    int fightNumber = 0;
    /// The life left after a strike still playing of a fight that the figure stands, and what waits for its end.
    std::optional<double> lifeAfterStrike;
    std::function<void()> afterStrike;
};

/// A fort of a war map: its idle animation ("_dj" of `model`), its life as a bar and as "left/most", and its name.
/// Its position is that of its foot.
class FortFigure : public Button {
public:
    FortFigure(const std::string& model, Size size, const std::string& name, bool facesRight,
               std::function<void()> onTap = {});

    void setLife(int left, int most);
    int life() const { return left; }
    const Label& lifeLine() const { return *lifeText; }

private:
    Handle<LifeBarNode> lifeBar;
    Handle<Label> lifeText;
    int left = 0;
};

}  // namespace ink
