#pragma once
// One promoted app of the cross-promotion list.

#include <string>

namespace launcher {

struct ClassMyAds {
    std::string dbName;     // preference key of stateSave
    std::string link;       // store page opened when the player taps the app
    std::string name;       // shown on the panels and the full-screen offer
    std::string packName;   // package id, for the installed-app test and launch
    int bonus = 0;          // read from the list; nothing uses it
    std::string linkImage;  // icon address, asked at size 256
    std::string des;        // description; nothing shows it
    int stateSave = 0;      // 1 once the app was launched from the promotion

    friend bool operator==(const ClassMyAds&, const ClassMyAds&) = default;
};

}  // namespace launcher
