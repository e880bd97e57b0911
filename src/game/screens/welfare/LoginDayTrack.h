#pragma once

#include <map>

#include "game/toolkit/DynamicSprite.h"
#include "platform/engine/Button.h"

namespace ink {

struct LoginDayReward;

/// The rewards of the login days, which are claimed in order.
class LoginDayTrack : public DynamicScale9Sprite {
public:
    LoginDayTrack();

private:
    struct Day {
        Handle<DynamicSprite> chest;
        /// Only once the day is reached.
        Handle<Button> claim;
    };

    void addDay(int row, const LoginDayReward& reward, double x);
    bool hasClaimButton(int row) const;
    void showClaimed(int row);

    /// By row, from 1.
    std::map<int, Day> days;
};

}  // namespace ink
