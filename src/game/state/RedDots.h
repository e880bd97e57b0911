#pragma once

#include <set>

#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

/// The buttons that can ask for attention. The thousands give the group.
enum ActivityButton : int {
    BTN_ARENA = 1001,
    BTN_CHALLENGE = 1002,
    BTN_HUNT = 1003,
    BTN_DIG = 1004,
    BTN_ESCAPEKILL = 1005,
    BTN_WRESTWAR = 1006,
    BTN_DRIFTWAR = 1007,
    BTN_TOWER = 1008,
    BTN_TREASUREWAR = 1009,
    BTN_INTRUDER = 1010,
    BTN_CITYWAR = 1011,
    BTN_CHALLENGECOPY = 1012,
    BTN_SECTS = 1013,
    BTN_TRAVEL = 1014,
    BTN_MINBATTLE = 1015,
    BTN_ACTIVENESS = 1016,
    BTN_OPENSERVERREWARD = 1017,
    BTN_CHAMPION = 1018,
    BTN_HUNTBIRD = 1019,
    BTN_ALLISEAL = 1020,
    BTN_MAGICARMS = 1021,
    BTN_FIRSTRECHARGE = 2000,
    BTN_ACTIVITY = 2001,
    BTN_ONLINEREWARD = 2002,
    BTN_OFFLINEREWARD = 2003,
    BTN_LOGINREWARD = 2004,
    BTN_ARENAREWARD = 2005,
    BTN_MAIL = 2006,
    BTN_ROULETTE = 2007,
    BTN_FESTIVAL = 2008,
    BTN_WRESTWARREWARD = 2009,
    BTN_TREASUREREWARD = 2010,
    BTN_INTRUDERREWARD = 2011,
    BTN_CITYWARREWARD = 2012,
    BTN_ONLINEACTIVITY = 2013,
    BTN_SHAKEREWARD = 2014,
    BTN_GOLDEGG = 2015,
    BTN_FUND = 2016,
    BTN_MOREPLAYER = 2017,
    BTN_RANK = 2018,
    BTN_FIRSTCHARGE = 2019,
    BTN_FIGHTRANK = 2020,
};

/// The button of the activity bar that a group collects under.
enum class ButtonGroup { Daily = 1, Welfare = 2 };

constexpr ButtonGroup groupOf(ActivityButton button) {
    return static_cast<ButtonGroup>(button / 1000);
}

/// The marked buttons.
inline auto& g_btn_action = roleStore<std::set<ActivityButton>>();

inline Signal<ActivityButton, bool> btnActionChanged;
/// A countdown that the activity bar shows has begun.
inline Signal<> btnCountdownStarted;

/// Marks or clears a button, whether or not it is on screen.
void updateBtnAction(ActivityButton button, bool marked);
void updateBtnCDState();

bool isButtonMarked(ActivityButton button);
bool isGroupMarked(ButtonGroup group);

}  // namespace ink
