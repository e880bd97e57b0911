#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "platform/engine/Action.h"

namespace ink {

/// Changes a property gradually: `read(node)` gives its first value, `apply(node, first, progress)` sets it.
template <class Read, class Apply>
class Tween final : public Timeline {
public:
    Tween(double seconds, Read reader, Apply applier) : Timeline(seconds), read(reader), apply(std::move(applier)) {}

    void start(Playback&) override { first.reset(); }
    void seek(Playback& playback, double time) override { show(playback.node, time / duration()); }
    void finish(Playback& playback) override { show(playback.node, 1); }

private:
    void show(Node& node, double progress) {
        // Read late, because a node that starts an action in its constructor is placed only afterwards.
        if (!first) first = std::invoke(read, node);
        apply(node, *first, progress);
    }

    Read read;
    Apply apply;
    std::optional<std::invoke_result_t<Read, Node&>> first;
};

template <class Read, class Apply>
Action tweenFrom(double seconds, Read read, Apply apply) {
    return std::make_unique<Tween<Read, Apply>>(seconds, read, std::move(apply));
}

/// Exact at both ends.
template <class Value>
Value blend(Value from, Value to, double progress) {
    return from * (1 - progress) + to * progress;
}

}  // namespace ink
