#pragma once

namespace ink {

/// The mailbox.
struct MailLayer {
    static void show();
};

}  // namespace ink
