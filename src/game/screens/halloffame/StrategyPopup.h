#pragma once

#include "game/protocol/protocol_s2c_pkelite.h"
#include "game/toolkit/Window.h"

namespace ink {

/// Other players' fights against the elite faced now, each of which can be watched.
class StrategyPopup : public Dialog {
public:
    static void show(const Packet_s2c_PkElite_QueryReport& reports, const std::string& eliteName);

    StrategyPopup(const Packet_s2c_PkElite_QueryReport& reports, const std::string& eliteName);

    /// The view buttons, first report first.
    const std::vector<Handle<Button>>& viewButtons() const { return views; }

private:
    std::vector<Handle<Button>> views;
};

}  // namespace ink
