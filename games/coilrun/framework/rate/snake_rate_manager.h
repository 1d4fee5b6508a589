#pragma once
// When to ask the player for a rating. Each rate opportunity (a confirmed game over) is counted per
// app version; the player is asked once in a version when opportunityCountBeforeCanRate have come,
// and never again once they have rated. A new version starts the count and the asked flag over. A
// rating of goodPreRating stars or more opens the app's store page ("/store/apps/details" with the
// package id under "id", on the store's host from the app's store page setting). Every end of an
// opportunity, asked or not, raises afterRateOpportunity. A second copy destroys itself quietly.
//
// Stored: "RateManager_OpportunityCount2" (int), "RateManager_LastVersion2" (text),
// "RateManager_AlreadyAsked2" and "RateManager_AlreadyRated2" (int, 1 for true).

#include <string>

#include "engine/core/event.h"
#include "engine/core/single_instance.h"

namespace coilrun::RateKit {

class SnakeRateManager : public engine::SingleInstance<SnakeRateManager> {
public:
    static constexpr const char* opportunityCount_saveKey = "RateManager_OpportunityCount2";
    static constexpr const char* lastVersion_saveKey = "RateManager_LastVersion2";
    static constexpr const char* alreadyAsked_saveKey = "RateManager_AlreadyAsked2";
    static constexpr const char* alreadyRated_saveKey = "RateManager_AlreadyRated2";
    static constexpr const char* kStorePagePath = "/store/apps/details";

    static inline engine::Event<> onAskToRate;
    static inline engine::Event<> afterRateOpportunity;

    int opportunityCountBeforeCanRate = 10;
    int goodPreRating = 4;
    std::string iTunesAppId;
    bool debug_forceCanRate = false;

    void NotifyRateOpportunity();
    void AskToRate();
    void AfterRateOpportunity();
    // The prompt ended (a rating or its close button).
    void NotifyHandleAskRateEnd() { AfterRateOpportunity(); }
    // Marks the app rated and opens its store page.
    void Rate();

    static int OpportunityCount();
    static void SetOpportunityCount(int count);
    static std::string LastVersion();
    static void SetLastVersion(const std::string& version);
    static bool AlreadyAsked();
    static void SetAlreadyAsked(bool asked);
    static bool AlreadyRated();
    static void SetAlreadyRated(bool rated);
    // The store's details page of this app.
    static std::string StorePage();

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace coilrun::RateKit
