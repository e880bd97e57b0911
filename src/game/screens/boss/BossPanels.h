#pragma once

#include <functional>
#include <map>

#include "game/protocol/protocol_s2c_boss.h"
#include "game/toolkit/Window.h"

namespace ink {

class DynamicActionSprite;
class DynamicSprite;
class PictureBar;
class PictureNumber;
class ScrollView;

/// A boss's head in the ladder, with its lock, blessing and kill marks.
class BossItem : public Button {
public:
    static constexpr Size SIZE{52, 52};

    BossItem(int bossId, Callback onTap);

    int bossId() const { return boss; }
    void showMarks(bool locked, bool blessed, bool killedToday);
    void setChosen(bool chosen);
    bool isLocked() const;
    bool isKilled() const;
    bool hasBlessingMark() const;
    void hideBlessingMark();

private:
    int boss;
    Handle<Node> lock, blessing, killed, frame;
};

/// The ladder's bosses, six to a page in three rows of two, between two arrows.
class BossList : public Node {
public:
    explicit BossList(const std::function<void(int)>& onPicked);

    BossItem* item(int bossId) const;
    /// Redraws every boss's marks from the ladder's state.
    void showMarks();
    void choose(int bossId);
    ScrollView& view() const { return *scroll; }

private:
    void scrollBy(double step);

    Handle<ScrollView> scroll;
    std::map<int, Handle<BossItem>> items;
};

/// Who beat the selected boss first, and the replay of that fight.
class BossFirstKill : public Node {
public:
    BossFirstKill();

    void show(const Packet_S2C_FirstBloodInfo* kill);

private:
    Handle<Label> name;
    Handle<DynamicSprite> round;
    Handle<Button> replay;
    std::optional<ReportID> report;
};

/// The special reward of the selected boss and the blessing points toward it.
class BossBlessPanel : public Node {
public:
    BossBlessPanel();

    void show(int itemId, int quality, int point);
    Button& bar() const { return *barButton; }
    bool showsEffect() const;
    const Node& effectNode() const;
    double fill() const;

private:
    Handle<Node> icon;
    Handle<DynamicActionSprite> effect;
    Handle<PictureBar> gauge;
    Handle<PictureNumber> points;
    Handle<Button> barButton;
    int point = 0;
};

/// A boss's head, description and drops, over the running scene. It can be dragged; a touch outside closes it.
class BossInfoPopup : public ModalScreen {
public:
    explicit BossInfoPopup(int bossId);

protected:
    Claim onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;

private:
    Handle<Node> box;
};

}  // namespace ink
