#include "game/app/StartUp.h"

#include <functional>
#include <string>
#include <vector>

#include "game/channel/ChannelRecord.h"
#include "game/channel/Reports.h"
#include "game/formulas/WordSpacing.h"
#include "game/screens/login/ConnectionAlerts.h"
#include "game/screens/login/UpdateLayer.h"
#include "game/tables/TableFolders.h"
#include "game/toolkit/Download.h"
#include "platform/base/ErrorTrap.h"
#include "platform/base/Files.h"
#include "platform/engine/Assets.h"
#include "platform/engine/Director.h"
#include "platform/engine/RunSpacing.h"
#include "platform/shell/Folders.h"
#include "platform/shell/Settings.h"

namespace ink {
namespace {

/// These are read only when they are used. A deployment that lacks one that its channel uses stops here, not in the
/// middle of a login.
void requireServiceSettings() {
    for (const std::string_view key : serviceSettingsOf(g_platform)) settings().text(key);
}

/// The runs of a label join by the same rule as the pieces of any other text.
void spaceRuns(std::vector<TextRun>& runs) {
    std::vector<std::string> texts;
    texts.reserve(runs.size());
    for (TextRun& run : runs) texts.push_back(std::move(run.text));
    spaceWords(texts);
    for (std::size_t index = 0; index < runs.size(); ++index) runs[index].text = std::move(texts[index]);
}

/// An update in the cache takes the place of what the app package holds.
void loadEdition(Edition edition) {
    const bool vietnamese = edition == Edition::Vietnamese;
    loadTexts(edition, {cachePath(), appPackageFolder()});
    setRunSpacing(vietnamese ? spaceRuns : std::function<void(std::vector<TextRun>&)>{});

    std::vector<std::string> artFolders{cachePath(), appPackageFolder()};
    if (vietnamese) artFolders.insert(artFolders.begin() + 1, appPackageFolder() / "vi");
    assets().setSearchFolders(std::move(artFolders));

    resetTables();
    setTableFolders(cachePath() / "XML_DATA", packagedTables(vietnamese ? "vi" : "zh"));
}

}  // namespace

void prepareGame(Owner& app) {
    selectChannel();
    requireServiceSettings();
    loadEdition(g_platform.edition);
    initCacheResourceDirector(g_platform.ftpPath);
    initMessages(app);
    director().backPressed.connect(app, android_back);
}

void UpdateLayerShow() {
    trap("update screen", [] { openAsScene<UpdateLayer>(); });
    curl_morvane_register();
    curl_wanpu_register();
}

}  // namespace ink
