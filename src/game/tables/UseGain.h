#pragma once

namespace ink {

class Cell;

/// What one marrow-wash pill or pet fruit adds to an attribute, or what several add together.
struct UseGain {
    /// A whole percentage of the base value.
    int percent{};
    int value{};

    double appliedTo(double base) const { return base * (1 + percent / 100.0) + value; }

    void add(const UseGain& gain, int uses) {
        percent += gain.percent * uses;
        value += gain.value * uses;
    }
};

/// How far the lead role must have come for a pill or a breakthrough.
struct InnerForceNeed {
    int needinnerforceround{};
    int needinnerforcelvl{};

    /// A higher round always suffices.
    bool isMetBy(int round, int level) const {
        return round > needinnerforceround || (round == needinnerforceround && level >= needinnerforcelvl);
    }
};

void readCell(const Cell& cell, UseGain& row);
void readCell(const Cell& cell, InnerForceNeed& row);

}  // namespace ink
