#pragma once

#include "game/toolkit/PurchaseDialog.h"

namespace ink {

class Label;

/// What a donation panel shows of its kind: money, by the price that rises with the donations made, or gold.
struct DonationKind;

/// A panel that donates to the own gang a count of times, from 1 to 99.
class DonationPanel : public PurchaseDialog {
public:
    explicit DonationPanel(const DonationKind& kind);

    /// Asks before a donation of `count` times.
    void ask(int count);

protected:
    void showTotal() override;

private:
    const DonationKind& kind;
    Handle<Label> m_pHasContrisLabel, m_pGetLabel, m_pHasTips;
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
