#pragma once

#include <map>

#include "game/toolkit/Window.h"

namespace ink {

class ScrollView;

/// The cities of the city war, each with what the own gang can do there: sign up, fight, or wait.
class CastellanInfoLayer : public Dialog {
public:
    static void show();

    CastellanInfoLayer();

    /// Rebuilds every city from the city war's record.
    void updateCityList();
    /// What is known of a city's war, in a tip.
    static void showCityInfo(int cityId);

private:
    void addCity(Node& cell, int cityId);
    void setBtnState(Button& button, int cityId);
    void signupCallback(int cityId);
    void fightCallback(int cityId);

    Handle<ScrollView> list;
    std::map<int, Handle<Button>> actions;
};

}  // namespace ink
