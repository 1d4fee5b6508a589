/*
 * Runs the menu scene and lets a test steer the server and read the panels. Open sets ads_, so it
 * comes before AllIcons and the panel readers. The bool methods wait for a state and return
 * whether it came about.
 */
#pragma once
// The launcher's menu with the cross-promotion fed by a loopback server, and the waits on its answers.

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/net/web_client.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "launcher/scenes/launcher_scenes.h"
#include "launcher/services/my_ads.h"
#include "launcher_fixture.h"
#include "promo_server.h"

namespace launcher::test {

class Promotion : public LauncherTest {
protected:
    void Open() {
        RegisterScenes();
        rt_.Start(kMenuScene);
        Frames(1);
        ads_ = MyAds::Instance();
    }
    bool AllIcons() {
        return Settle([this] {
            for (int i = 0; i < ads_->NumberAds(); ++i)
                if (!ads_->Icon(i)) return false;
            // The loop above passes on an empty list, so a list that has not arrived yet is ruled
            // out here.
            return ads_->NumberAds() > 0;
        });
    }
    bool ListRequests(int count) {
        return Settle([&] { return promo_.Http().Requests(PromoServer::kListPath) == count; });
    }
    bool Idle() {
        return Settle([] { return engine::WebClient::InFlight() == 0; });
    }
    std::shared_ptr<const engine::Sprite> PanelIcon(int panel) {
        // Child 0 of a panel carries the image and child 1 the text.
        return ads_->Panels()[panel]->Children()[0]->GetComponent<engine::ui::Image>()->GetSprite();
    }
    std::string PanelName(int panel) {
        return ads_->Panels()[panel]->Children()[1]->GetComponent<engine::ui::Text>()->GetText();
    }
    PromoServer promo_;
    engine::Ref<MyAds> ads_;
};

}  // namespace launcher::test
