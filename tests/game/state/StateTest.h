#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/state/HeroStore.h"
#include "game/state/Notices.h"
#include "game/state/RoleStore.h"
#include "tests/support/Journey.h"

namespace ink::test {

/// A client with a level-1 role and nothing else, that notes what the rules announce.
class StateTest : public Journey {
protected:
    static constexpr int LEAD = FIRST_ROLE_HERO_ID;

    void SetUp() override {
        launchBare();
        storeLeadRole({.roleid = 1, .hero_id = LEAD, .level = 1});
        allHeros = {{.id = LEAD, .pos = 4, .recruited = true}};
        tipRaised.connect(listener, [this](const std::string& text, Color) { raisedTips.push_back(text); });
        roleValueChanged.connect(listener, [this](RoleValue value) { redrawn.push_back(value); });
    }

    Owner listener;
    /// Every tip that the rules raised, in order; the journey's `tips` holds those that `tipped` has not counted.
    std::vector<std::string> raisedTips;
    std::vector<RoleValue> redrawn;
};

}  // namespace ink::test
