// Stands in until the chat and sharing screens define these.
#include "game/screens/chat/ChatLayer.h"
#include "game/screens/sharing/SNSLayer.h"
#include "platform/base/NotBuilt.h"

namespace ink {

[[gnu::weak]] void ChatLayer::sendReport(ReportID, const std::string&, const std::string&, Color, Color) {
    notBuilt("chat");
}

[[gnu::weak]] void SNSLayer::show(const SnsShareRequest&) {
    notBuilt("sharing");
}

}  // namespace ink
