#pragma once

#include <string_view>

#include "platform/engine/Node.h"

namespace ink {

/// A track with a fill that is uncovered from the left, anchored at its centre. It follows the size of its track.
class Gauge : public Node {
public:
    /// Drawn in ink, without pictures.
    explicit Gauge(Size size);
    Gauge(std::string_view trackPicture, std::string_view fillPicture);
    Gauge(std::unique_ptr<Node> track, std::unique_ptr<Node> fill);

    double fraction() const { return fraction_; }
    /// Held between 0 and 1, unless the gauge may overfill.
    void setFraction(double fraction);
    /// Lets a fraction past 1 stretch the fill beyond the end of its track, as far as the fraction says.
    void letOverfill() { overfills_ = true; }

protected:
    void onChildResized(Node& child) override;
    virtual void arrange();

private:
    Handle<Node> track_;
    Handle<Node> window_;
    Handle<Node> fill_;
    double fraction_ = 0;
    bool overfills_ = false;
};

}  // namespace ink
