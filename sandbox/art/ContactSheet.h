#pragma once

#include <string>
#include <vector>

#include "sandbox/art/Canvas.h"

namespace ink::sandbox::paint {

struct Specimen {
    std::string name;
    Canvas picture;
};

/// A PNG of the pictures, each above its name. Those wider than `widest` design units are shrunk.
std::string contactSheet(const std::vector<Specimen>& specimens, double widest);

}  // namespace ink::sandbox::paint
