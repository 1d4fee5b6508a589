#pragma once
// A loopback server for the cross-promotion list and its icons. Each app's icon is a PNG of the
// app's own size, served at "/icon/<slug>=s256" (the list names "=s144").

#include <string>
#include <vector>

#include "support/test_http_server.h"

namespace launcher::test {

struct PromoApp {
    std::string key;
    std::string name;
    std::string package;
    int iconSide = 8;
    // Names the app's icon and store paths; the key when empty.
    std::string slug{};

    const std::string& Slug() const { return slug.empty() ? key : slug; }
};

// A PNG of side x side pixels.
std::string MakePng(int side);
// A PNG of side x side black pixels whose data is runs of the longest match deflate has: a few bytes a
// row that inflate to side * (side + 1) bytes, a decompression bomb once the side is large.
std::string MakeBombPng(int side);

class PromoServer {
public:
    static constexpr const char* kListPath = "/promo/list.txt";

    // Routes the list and every icon, and points the launcher's list setting here.
    void Serve(const std::vector<PromoApp>& apps);
    // The list text for these apps, as the remote file has it.
    std::string ListText(const std::vector<PromoApp>& apps) const;
    std::string IconPath(const PromoApp& app) const { return "/icon/" + app.Slug() + "=s256"; }
    std::string StoreLink(const PromoApp& app) const { return server_.Url("/store/" + app.Slug()); }

    testing_net::TestHttpServer& Http() { return server_; }

private:
    testing_net::TestHttpServer server_;
};

}  // namespace launcher::test
