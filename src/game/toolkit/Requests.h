#pragma once

#include "game/protocol/Dispatch.h"
#include "game/toolkit/ProgressHUD.h"

namespace ink {

/// Sends a request behind the busy indicator, which its reply's handler closes.
template <typename Request>
void sendAndWait(const Request& request, double timeout = ProgressHUD::USUAL_TIMEOUT,
                 ProgressHUD::Look look = ProgressHUD::Look::Dimmed) {
    ProgressHUD::show(timeout, look);
    send(request);
}

}  // namespace ink
