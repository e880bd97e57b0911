#pragma once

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

/// The item models of the books in the order of the exchange screen.
std::vector<int> booksInExchangeOrder();

}  // namespace ink
