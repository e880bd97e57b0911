#pragma once

namespace ink {

/// The buttons of the function menu.
enum class MenuSlot {
    BookHouse,
    Estate,
    Gang,
    HeartMethod,
    InnerForce,
    Pet,
    Strengthen,
    Tavern,
    Hero,
    Settings,
    Instances,
};

}  // namespace ink
