// The cross-promotion list as a server may send it: a list is taken whole or refused whole, and what
// it holds is what the launcher may open and store.
// Seeds: fuzz/seeds/promo_list/*
// Smoke mutations: 200000

#include "fuzz/support/fuzz_support.h"
#include "launcher/services/promo_list_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using launcher::PromoListParser;
    std::string error;
    auto records = PromoListParser::Parse(fuzz::AsText(data, size), &error);
    FUZZ_CHECK(records.has_value() == error.empty());
    if (!records) return 0;
    for (const launcher::ClassMyAds& ad : *records) {
        FUZZ_CHECK(PromoListParser::IsValidKey(ad.dbName));
        FUZZ_CHECK(PromoListParser::IsWebAddress(ad.link));
        FUZZ_CHECK(PromoListParser::IsWebAddress(ad.linkImage));
        FUZZ_CHECK(PromoListParser::IsPackageId(ad.packName));
    }
    return 0;
}
