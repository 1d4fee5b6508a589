#include "promo_server.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/settings.h"

namespace launcher::test {

std::string MakePng(int side) {
    std::vector<unsigned char> pixels(static_cast<size_t>(side) * side * 4, 200);
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &png, side, side, 4, pixels.data(), side * 4);
    return png;
}

std::string PromoServer::ListText(const std::vector<PromoApp>& apps) const {
    std::string text = "promo list v1\n";
    for (const PromoApp& app : apps) {
        std::string icon = server_.Url("/icon/" + app.Slug() + "=s144");
        text += "*\n," + app.key + "," + app.name + "," + StoreLink(app) + "," + app.package + ",1," + icon +
                ",A game to try\n";
    }
    return text;
}

void PromoServer::Serve(const std::vector<PromoApp>& apps) {
    server_.Route(kListPath, {200, ListText(apps)});
    for (const PromoApp& app : apps) server_.Route(IconPath(app), {200, MakePng(app.iconSide)});
    engine::Settings::Set("launcher.list_url", server_.Url(kListPath));
}

}  // namespace launcher::test
