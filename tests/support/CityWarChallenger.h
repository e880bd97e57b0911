#pragma once

#include "sandbox/Belongings.h"
#include "sandbox/GangWars.h"
#include "sandbox/Gangs.h"

namespace ink::test {

/// The veteran's own gang holds a city, and a gang holds or attacks one at a time: to attack one, the role chairs a
/// gang that holds none.
inline void chairTheChallengingGang(sandbox::RoleRecord& record, sandbox::GangWorld& world, Edition edition) {
    const sandbox::SandboxGang& gang = *world.find(sandbox::CHALLENGER_GANG);
    record.iGangId = gang.id;
    record.gang_position = GANG_POSITION_CHAIRMAN;
    record.gang_flag = gang.flag.in(edition);
}

}  // namespace ink::test
