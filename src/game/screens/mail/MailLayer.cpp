#include "game/screens/mail/MailLayer.h"

#include "platform/base/NotBuilt.h"

namespace ink {

void MailLayer::show() {
    notBuilt("mail");
}

}  // namespace ink
