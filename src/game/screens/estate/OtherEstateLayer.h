#pragma once

#include "game/protocol/protocol_s2c_estate_visits.h"
#include "game/screens/estate/EstateGround.h"

namespace ink {

/// Another player's estate, visited: its booths, its servant, and the bag over its workshop from which the player
/// steals.
class OtherEstateLayer : public EstateGround {
public:
    explicit OtherEstateLayer(const Packet_S2C_VisitResult& visit);

    std::int64_t host() const override { return visit.charac_id; }

protected:
    void onEnter() override;

private:
    void redrawBooths();
    void showWorkshopBag();
    void filch();

    Packet_S2C_VisitResult visit;
    Handle<Button> workshopBag;
};

}  // namespace ink
