#pragma once

#include "game/screens/activity/ActivitiesLayer.h"
#include "game/screens/activity/DailyLayer.h"
#include "game/screens/championship/ChampionshipLayer.h"
#include "sandbox/Championship.h"
#include "tests/support/Journey.h"

namespace ink::test {

/// A journey of the veteran, who goes to the championship as a player does: through the daily events.
class ChampionshipWay : public Journey {
protected:
    ChampionshipWay() { server.playerKind = sandbox::RoleKind::Veteran; }

    /// The sandbox's tournament, built in the words of the edition under test: its entrants are named as the role's
    /// servers name them, and logging in would tell the role its edition only after the test has built it.
    sandbox::Championship& tournament() {
        sandbox::Role& role = server.player();
        role.edition = edition;
        return role.state<sandbox::Championship>();
    }

    /// The tournament takes applications, and the veteran is not yet among its entrants.
    void takeApplications() {
        tournament().applied = 0;
        tournament().ownPlace = 0;
        tournament().setStage(ChampionStage::Application);
    }

    ChampionshipLayer& openChampionship() {
        tap(picture("UI/004.png").in(a<ActivitiesLayer>()));
        waitFor<DailyLayer>();
        tap(picture("UI/495_1.png").in(a<DailyLayer>()));
        return waitFor<ChampionshipLayer>();
    }
};

}  // namespace ink::test
