#pragma once

#include <map>
#include <string>

#include "game/toolkit/Window.h"

namespace ink {

class Button;
class DynamicSprite;
class Label;
class ScrollView;

/// The book house's lobby, a scene of its own: the houses with their level limits, the keys and free dives, and the
/// ways to dive, to hang up a cleared house and to exchange books. Closing it returns to the map.
class BookshouseLayer : public ModalScreen {
public:
    static void show();

    BookshouseLayer();

    void close() override;

    /// Whether a dive can be paid: a key or a free dive. Tips when not.
    static bool isHasKey();
    /// Key items, and the free dives.
    static int getKeyNum();
    /// The player's VIP allows hang-ups and has cleared the house.
    static bool isAutoDive(int houseId);

    Button& houseButton(int houseId) const { return *houses.at(houseId); }
    Button& diveButton() const { return *dive; }
    Button& autoDiveButton() const { return *autoDive; }
    const Label& housePlate() const { return *houseName; }

    /// The animation files that its dives load, each marked where its frames go when the lobby's scene does.
    const std::map<std::string, bool>& diveResources() const { return resList; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void initLeftInfo();
    void initRightInfo();
    void houseCallback(int houseId);
    void selectHouse(int houseId);
    void refreshKeys();
    void checkResource();
    void loadDiveLayer();

    bool entered = false;
    /// By file name; true for a frame list, false for its texture.
    std::map<std::string, bool> resList;
    std::map<int, Handle<Button>> houses;
    std::map<int, Handle<DynamicSprite>> faces;
    Handle<ScrollView> list;
    Handle<Label> keyNums, freeTimes, houseName;
    Handle<Button> dive, autoDive;
};

}  // namespace ink
