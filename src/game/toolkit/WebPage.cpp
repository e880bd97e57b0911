#include "game/toolkit/WebPage.h"

#include <string>

#include "game/toolkit/Messages.h"
#include "platform/net/Url.h"
#include "platform/shell/Device.h"

namespace ink {

void openWebPage(std::string_view url) {
    // An address that is not a web page is refused below, and is no use to the player either.
    if (!ink_openURL(url) && isWebAddress(url)) showTip("common.tip.noBrowser", std::string(url));
}

}  // namespace ink
