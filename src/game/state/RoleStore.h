#pragma once

#include "game/protocol/LeadRole.h"
#include "game/state/Store.h"
#include "platform/base/Signal.h"

namespace ink {

inline auto& g_leadHero = roleStore<LeadRole>();

/// Makes a received record the lead role.
void storeLeadRole(LeadRole role);

/// What the status bar shows of the role and its world.
enum class RoleValue {
    Gold,
    Money,
    Prestige,
    Antecedents,
    Xiuwei,
    Stamina,
    VipLevel,
    TopVip,
    CityCaptureDiscount,
    SystemNotice,
    Potential
};

inline Signal<RoleValue> roleValueChanged;
/// The lead hero's experience has changed. Tells whether its level did, and the level before.
inline Signal<bool, int> leadExpChanged;

// Whoever writes a field of the lead role calls its hook afterwards.
inline void updateTotalGold() {
    roleValueChanged.emit(RoleValue::Gold);
}
inline void updateTotalMoney() {
    roleValueChanged.emit(RoleValue::Money);
}
inline void updateTotalPrestige() {
    roleValueChanged.emit(RoleValue::Prestige);
}
inline void updateTotalAntecedents() {
    roleValueChanged.emit(RoleValue::Antecedents);
}
inline void updateTotalXiuwei() {
    roleValueChanged.emit(RoleValue::Xiuwei);
}
inline void updateStamina() {
    roleValueChanged.emit(RoleValue::Stamina);
}
inline void updateVipLvl() {
    roleValueChanged.emit(RoleValue::VipLevel);
}
inline void updateTopVip() {
    roleValueChanged.emit(RoleValue::TopVip);
}
inline void updateCityCaptureDiscount() {
    roleValueChanged.emit(RoleValue::CityCaptureDiscount);
}
inline void updateSystemNotice() {
    roleValueChanged.emit(RoleValue::SystemNotice);
}
inline void updatePotential() {
    roleValueChanged.emit(RoleValue::Potential);
}

// Book a price that the server has taken, and call the hook.
void spendGold(double amount);
void spendMoney(double amount);

// Store the total that a reply carries, with no tip, and call the hook.
void setGold(double total);
void setMoney(double total);

bool checkStaminaIsNotEnough(int amount);
/// Spends the free stamina first.
void costStamina(int amount);
/// Posts the free stamina to the chat.
void showFreeStaminaMsg();

}  // namespace ink
