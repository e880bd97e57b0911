#include "game/state/Cooldowns.h"

#include <utility>

#include "game/formulas/Formatting.h"
#include "platform/base/Clock.h"

namespace ink {

int cooldownLeft(int id) {
    const auto found = allCDTime.find(id);
    return found == allCDTime.end() ? 0 : Countdown{found->second.cd_sec, found->second.timeStamp}.left();
}

void setCooldown(int id, int seconds) {
    CDTimeItem& cooldown = allCDTime[id];
    cooldown.id = id;
    cooldown.cd_sec = seconds;
    cooldown.timeStamp = Clock::seconds();
    cooldownsChanged.emit();
}

void askCooldownClear(int id, Asker asker) {
    // Sent whether or not another waits: a clearing sent again after its wait ran out is answered twice.
    cooldownClearsAsked.queue({id, std::move(asker)});
}

}  // namespace ink
