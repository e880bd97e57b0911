#pragma once

#include <string>

#include "platform/engine/Node.h"

namespace ink {

/// A combat power in drawn digits, starting at the node's left.
class PotentialDigits : public Node {
public:
    PotentialDigits(std::string prefix, Size digit, double pitch);

    void setPotential(double potential);
    std::string shownText() const override { return digits; }

private:
    std::string prefix, digits;
    Size digitSize;
    double pitch;
};

}  // namespace ink
