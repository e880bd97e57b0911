#pragma once

#include <vector>

#include "game/protocol/BookHouseRecords.h"
#include "game/tables/MapArea.h"
#include "game/tables/xml_bookshouse.h"

namespace ink {

/// The house of that id; null for none.
const BookHouseFloor* findBookFloor(int id);

/// The floor that the list preselects: the highest open one, or the first when none is open.
int preselectedBookFloor(int roleLevel);

/// Inside or on the floor's ellipse.
bool isOnBookFloor(const BookHouseFloor& floor, MapSpot spot);

/// A guardian's next goal: a random whole point of its circle.
MapSpot roamingSpot(const BookHouseArea& area);

/// Kind 1 costs money, the others gold.
double drawLotPrice(int drawKind);

/// The name of a kind of book resource; empty for an unknown kind.
std::string bookResourceName(int kind);

/// The resource kinds that a house yields, in table order; none for an unknown house.
std::vector<int> houseResourceKinds(int houseId);

/// A hang-up's lots as the panel's wheels show them. A lot value's wheel lists 4, 3, 2, 1 from the top, and the key
/// is a position in the house's list of kinds: the wheels count from 1, and 0 stands for a wheel never set.
struct HangupWheels {
    int iDrawlot{};
    int iDrawlotType{};
    int iDrawlotValue{};
    int iSpecialDrawlot{};
    int iSpecialDrawlotType{};
    int iSpecialDrawlotValue{};
    int iLotKey = 1;
    int iLotValue{};

    bool operator==(const HangupWheels&) const = default;
};

/// A lot value's wheel position, and back: 5 - v either way, and 0 stays 0 on the way to the wheel.
int lotWheelPosition(int value);
int lotValueAt(int position);
/// A special lot's resource kind, and back: its position in the house's list of kinds, from 1, and the kind at a
/// position. A kind that the house does not yield, or none, stands at the first; a position past the list sends the
/// first kind, and 0 for a house that yields none.
int lotKeyPosition(int lotKey, const std::vector<int>& houseKinds);
int lotKeyAt(int position, const std::vector<int>& houseKinds);

/// The wheels for settings as saved; a key that the house does not yield stands at its first kind.
HangupWheels hangupWheelsOf(const HangupSettings& saved, const std::vector<int>& houseKinds);
/// The settings that a start request carries for the wheels.
HangupSettings hangupSettingsOf(const HangupWheels& wheels, const std::vector<int>& houseKinds);

/// The item models of the books in the order of the exchange screen.
std::vector<int> booksInExchangeOrder();

}  // namespace ink
