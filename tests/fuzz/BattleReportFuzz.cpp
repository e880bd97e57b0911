#include <cstdio>
#include <cstdlib>

#include "game/protocol/BattleReport.h"
#include "tests/fuzz/FuzzTarget.h"

// A report that can be read is written back as it was read.
INK_FUZZ_TARGET(BattleReport) {
    using namespace ink;
    const auto report = parseReportPacket(ProtocolPacket(0, std::string(input)));
    if (!report) return;
    const std::string written = writeReport(*report);
    const auto again = parseReportPacket(ProtocolPacket(0, written));
    if (!again || writeReport(*again) != written) {
        std::fputs("a battle report does not read back as it was written\n", stderr);
        std::abort();
    }
}
