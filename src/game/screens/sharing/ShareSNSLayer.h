#pragma once

#include "game/state/SnsShare.h"
#include "game/toolkit/Window.h"

namespace ink {

/// Shows the text that will be posted on a social network, and posts it.
class ShareSNSLayer : public Dialog {
public:
    static void show(const SnsShareRequest& request);

    explicit ShareSNSLayer(SnsShareRequest shared);

private:
    void share();

    SnsShareRequest request;
    std::string content;
};

/// Shows the words in which the channel reports a binding or a share, if it has any.
void tipSnsResult(const SnsResult& result);

}  // namespace ink
