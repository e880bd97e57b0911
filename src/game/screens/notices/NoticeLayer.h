#pragma once

#include "platform/base/NotBuilt.h"

namespace ink {

struct NoticeLayer {
    /// Opens the announcements of `g_noticeInfo`, in place of any that are open.
    static void show() { notBuilt("notices"); }
};

}  // namespace ink
