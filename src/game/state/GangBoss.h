#pragma once

#include <string>
#include <vector>

#include "game/state/Asker.h"
#include "game/state/GangStore.h"
#include "game/state/PendingRequestQueue.h"
#include "game/tables/xml_openedcopy.h"
#include "platform/base/Signal.h"

/// The gang bosses of the gang station: the contributions that raise their scores and the summons.
namespace ink {

/// Contributions of money each day; those beyond cost gold.
inline constexpr int MONEY_BOSS_CONTRIBUTIONS = 10;
/// The gold price of a contribution in `g_goldconfig`.
inline constexpr int GOLD_BOSS_CONTRIBUTION_PRICE = 317;
/// The contribution points that one's own contribution credits, by its kind.
inline constexpr int GOLD_BOSS_CONTRIBUTION_POINTS = 500;
inline constexpr int MONEY_BOSS_CONTRIBUTION_POINTS = 100;

/// A boss that the gang can call, as the station's first floor configures it.
struct CallableBoss {
    int id{};
    std::string name;
    int need_score{};
    int need_level{};
};

/// The callable bosses of the station's first floor, in their order.
std::vector<CallableBoss> callableGangBosses();
/// Null for a boss that the station does not configure.
const CallableBoss* findCallableBoss(const std::vector<CallableBoss>& bosses, int bossId);

/// The money contributions left today.
int moneyBossContributionsLeft();

/// The boss panel was asked for, from the scene kept with each request; its info reply opens it there alone.
/// A summons asked for: the boss named, and the panel that asked, which alone closes on its answer.
struct BossCall {
    int bossId{};
    Asker asker;
};

struct GangBossWait {
    PendingRequestQueue<Asker> info;
    PendingRequestQueue<BossCall> call;
};
inline auto& gangBossWait = roleStore<GangBossWait>();
/// The bosses' scores that the panel asked for have been booked, with the scene that asked.
inline Signal<const Asker&> gangBossInfoAnswered;

/// While a panel is shown, the members' contributions and summons reach the scores of the bosses that it lists; while
/// none is they change none, for the next opening asks for them afresh. Panels are counted: one that opens in place of
/// another comes before the other has gone.
inline int gangBossPanelsShown = 0;
/// The booked score of a boss as the panel lists it: the first with that id whose level the lead hero has reached,
/// and only while the panel is shown; null otherwise.
GangBossScore* shownGangBoss(int bossId, const std::vector<CallableBoss>& bosses);

/// The player's own summons of that boss was carried out, as asked from that panel.
inline Signal<int, const Asker&> gangBossCalled;

/// Asks for the bosses' scores; the reply opens the panel on `asker`, while it stands.
bool requestGangBossInfo(Asker asker);
// Each sends its request unless one of its kind waits for a reply; false when nothing was sent.
bool contributeToGangBoss(int bossId);
bool callGangBoss(int bossId, Asker asker = {});

}  // namespace ink
