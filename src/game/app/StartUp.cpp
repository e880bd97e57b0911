#include "game/app/StartUp.h"

#include <set>

#include "game/tables/TableFolders.h"
#include "game/tables/Texts.h"
#include "platform/base/NotBuilt.h"
#include "platform/engine/Assets.h"
#include "platform/shell/Folders.h"
#include "platform/shell/NXAlertLayer.h"
#include "platform/shell/NXChannel_Help.h"

namespace ink {

void prepareGame() {
    const std::set<int> vietnameseChannels{3, 10004, 10006, 10008, 20006, 20008, 20009, 20011};
    const bool vietnamese = vietnameseChannels.contains(NXChannel_Help::getChannelID());
    loadTexts(vietnamese ? Edition::Vietnamese : Edition::Chinese, {cachePath(), appPackageFolder()});
    NXAlertLayer::setDefaultLabels(commonText("common.label.ok"), commonText("common.label.cancel"));
    std::vector<std::string> artFolders{cachePath(), appPackageFolder()};
    if (vietnamese) artFolders.insert(artFolders.begin() + 1, appPackageFolder() / "vi");
    assets().setSearchFolders(std::move(artFolders));
    resetTables();
    setTableFolders(cachePath() / "XML_DATA", packagedTables(vietnamese ? "vi" : "zh"));
}

void UpdateLayerShow() {
    notBuilt("start-up");
}

}  // namespace ink
