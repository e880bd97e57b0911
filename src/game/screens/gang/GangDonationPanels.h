#pragma once

#include "game/toolkit/Window.h"

namespace ink {

class CountField;
class Label;

/// What a donation panel shows of its kind: money, by the price that rises with the donations made, or gold.
struct DonationKind;

/// A panel that donates to the own gang a count of times, from 1 to 99.
class DonationPanel : public Dialog {
public:
    explicit DonationPanel(const DonationKind& kind);

    /// The count that the field shows; 0 while it is no number.
    int count() const;

protected:
    void refresh();
    void donate();

private:
    const DonationKind& kind;
    Handle<CountField> m_pTimesEditBox;
    Handle<Label> m_pHasContrisLabel, m_pGetLabel, m_pCostLabel, m_pHasTips;
};

class MoneyContriPannel : public DonationPanel {
public:
    static void show();
    MoneyContriPannel();
};

class GoldContriPannel : public DonationPanel {
public:
    static void show();
    GoldContriPannel();
};

/// The donations of the gang's members, the latest first as the server sends them.
class ContributionRecordsPanel : public Dialog {
public:
    static void show();
    ContributionRecordsPanel();
};

}  // namespace ink
