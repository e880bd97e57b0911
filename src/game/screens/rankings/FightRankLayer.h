#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "game/protocol/protocol_s2c_rankactivity.h"
#include "game/toolkit/Window.h"

namespace ink {

class CountdownLabel;

/// The ranking activity of a new server: its days on the left; on the right the chosen day's time left, its dates,
/// its leaders in five places with their claims and rewards, its rules and its whole ranking.
class FightRankLayer : public Dialog {
public:
    static constexpr int PLACES = 5;

    static void show();

    FightRankLayer();

    /// The day shown, which is also its rank type; none before the opening replies.
    std::optional<int> shownDay() const { return curType; }
    Button& claimButton(int band) const { return *places.at(static_cast<std::size_t>(band - 1)).claim; }
    Button* dayButton(int day) const;
    bool showsClaimMark(int day) const;

private:
    struct Place {
        Handle<Button> head;
        /// The player's head inside the box, which keeps its frame while the place is empty.
        Handle<Node> portrait;
        Handle<Node> name;
        Handle<Label> value;
        Handle<Button> claim;
        Handle<Label> status;
        /// The place of the player shown, for a tap on the head.
        std::optional<int> rank;
    };

    void buildPlace(int band, Point at);
    void initLeftTypeList();
    void changeRankActivityType(int day);
    void emptyPlaces();
    void showClaims(int day);
    void fillPlace(Place& place, const RankActivityPlayer& player, int type, bool isFirst);
    void claimed(int day);
    void showTimeLeft(int day, std::int64_t end);
    void showReward(int band) const;
    void showCaption() const;
    void showAllRank();
    void getReward();
    const RankActivityDayInfo* dayInfo(int type) const;

    std::optional<int> curType;
    std::array<Place, PLACES> places;
    Handle<Node> days;
    struct Day {
        Handle<Button> button;
        Handle<Node> mark;
    };
    std::map<int, Day> dayButtons;
    Handle<CountdownLabel> timeLeft;
    Handle<Label> dateRange;
};

}  // namespace ink
