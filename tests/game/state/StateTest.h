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
        tipRaised.connect(listener, [this](const std::string& text, Color) { tips.push_back(text); });
        roleValueChanged.connect(listener, [this](RoleValue value) { redrawn.push_back(value); });
    }

    Owner listener;
    std::vector<std::string> tips;
    std::vector<RoleValue> redrawn;
};

}  // namespace ink::test
