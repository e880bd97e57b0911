#pragma once

#include "game/screens/estate/DrawMoneyPanel.h"
#include "game/screens/estate/EstateEventLayer.h"
#include "game/screens/estate/EstateHallLayer.h"
#include "game/screens/estate/EstateLevelUpLayer.h"
#include "game/screens/estate/EstateSlaveryLayer.h"
#include "game/screens/wing/EstateWingLayer.h"
#include "game/screens/workshop/WorkshopBag.h"
