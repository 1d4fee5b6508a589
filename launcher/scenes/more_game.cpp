/*
 * Opens the developer's store page through the platform's URL opener, with the address built
 * afresh by DataGame on each press.
 */
#include "launcher/scenes/more_game.h"

#include "engine/platform/url_opener.h"
#include "launcher/services/data_game.h"

namespace launcher {

void MoreGame::OpenDeveloperPage() {
    engine::UrlOpener::Open(DataGame::DeveloperPage());
}

}  // namespace launcher
