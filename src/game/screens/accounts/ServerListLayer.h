#pragma once

#include "game/channel/ServerLists.h"
#include "game/screens/accounts/ChooserWindow.h"

namespace ink {

class ScrollView;

/// The Vietnamese edition's server chooser. A tap stores the server and connects to it.
class ServerListLayer : public ChooserWindow {
public:
    static void Show(bool isAnimation);

    explicit ServerListLayer(bool isAnimation);

protected:
    void onEnter() override;

private:
    void showServers(const std::vector<ViServerEntry>& servers);

    Handle<ScrollView> list;
};

}  // namespace ink
