/*
 * Decides at each rate opportunity whether to raise the prompt, and keeps its memory in Prefs
 * rather than in the component. NotifyRateOpportunity raises either onAskToRate or, when it does
 * not ask, afterRateOpportunity at once. After a request, afterRateOpportunity comes later,
 * through NotifyHandleAskRateEnd.
 */
#include "games/coilrun/framework/rate/snake_rate_manager.h"

#include "engine/core/math.h"
#include "engine/net/form_escape.h"
#include "engine/platform/app_info.h"
#include "engine/platform/url_opener.h"
#include "engine/prefs/prefs.h"
#include "games/coilrun/framework/store/stored_count.h"

namespace coilrun::RateKit {
void SnakeRateManager::NotifyRateOpportunity() {
    int count = OpportunityCount();
    bool asked = AlreadyAsked();
    const bool rated = AlreadyRated();
    const std::string& version = engine::AppInfo::Version();
    // A version change clears the asked flag and the count but leaves the rated flag. The locals
    // are reset too because the test below reads them: a stored count of 7 becomes 0, then 1 for
    // this opportunity.
    if (version != LastVersion()) {
        SetLastVersion(version);
        SetAlreadyAsked(false);
        asked = false;
        count = 0;
    }
    count = engine::SaturatingAdd(count, 1);
    SetOpportunityCount(count);
    // With the default of 10 the tenth opportunity asks; the eleventh does not, as the asked flag
    // is stored by then. debug_forceCanRate bypasses all three conditions.
    if (debug_forceCanRate || (!rated && !asked && count >= opportunityCountBeforeCanRate))
        AskToRate();
    else
        AfterRateOpportunity();
}

void SnakeRateManager::AskToRate() {
    // Stored before the event, so the request counts as made even if the prompt goes unanswered.
    SetAlreadyAsked(true);
    onAskToRate.Invoke();
}

void SnakeRateManager::AfterRateOpportunity() {
    afterRateOpportunity.Invoke();
}

void SnakeRateManager::Rate() {
    SetAlreadyRated(true);
    engine::UrlOpener::Open(StorePage());
}

std::string SnakeRateManager::StorePage() {
    return engine::AppInfo::StoreOrigin() + kStorePagePath +
           "?id=" + engine::FormEscape(engine::AppInfo::PackageId());
}

int SnakeRateManager::OpportunityCount() {
    return GameFramework::ReadStoredCount(opportunityCount_saveKey);
}
void SnakeRateManager::SetOpportunityCount(int count) {
    engine::Prefs::SetInt(opportunityCount_saveKey, count);
}
std::string SnakeRateManager::LastVersion() {
    return engine::Prefs::GetString(lastVersion_saveKey, "");
}
void SnakeRateManager::SetLastVersion(const std::string& version) {
    engine::Prefs::SetString(lastVersion_saveKey, version);
}
bool SnakeRateManager::AlreadyAsked() {
    return engine::Prefs::GetInt(alreadyAsked_saveKey, 0) == 1;
}
void SnakeRateManager::SetAlreadyAsked(bool asked) {
    engine::Prefs::SetInt(alreadyAsked_saveKey, asked ? 1 : 0);
}
bool SnakeRateManager::AlreadyRated() {
    return engine::Prefs::GetInt(alreadyRated_saveKey, 0) == 1;
}
void SnakeRateManager::SetAlreadyRated(bool rated) {
    engine::Prefs::SetInt(alreadyRated_saveKey, rated ? 1 : 0);
}

void SnakeRateManager::OnCreate() {
    ClaimInstance(engine::kFirstWins);
}

void SnakeRateManager::OnDestroy() {
    ReleaseInstance();
}

}  // namespace coilrun::RateKit
