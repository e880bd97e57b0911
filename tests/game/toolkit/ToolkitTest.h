#pragma once

#include "game/toolkit/Download.h"
#include "platform/shell/Settings.h"
#include "tests/support/Journey.h"

namespace ink::test {

/// An empty scene whose pictures come from the sandbox.
class Toolkit : public Journey {
protected:
    void start() {
        launchBare();
        initCacheResourceDirector(settings().text("resourceHost") +
                                  (edition == Edition::Chinese ? "/ink/inkm" : "/ink/VI"));
    }
};

}  // namespace ink::test
