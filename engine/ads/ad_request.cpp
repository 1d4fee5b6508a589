/*
 * Fills in one AdRequest through chained setters that each change it and return the builder. Build
 * returns a copy, so a builder can be kept and extended without changing requests it already gave
 * out. Test devices and keywords pile up, duplicates included, while the other setters overwrite.
 */
#include "engine/ads/ad_request.h"

#include <utility>

#include "engine/core/log.h"

namespace engine {

AdRequestBuilder& AdRequestBuilder::AddTestDevice(std::string device) {
    request_.testDevices.push_back(std::move(device));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string keyword) {
    request_.keywords.push_back(std::move(keyword));
    return *this;
}

AdRequestBuilder& AdRequestBuilder::SetGender(AdGender gender) {
    request_.gender = gender;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::SetBirthday(std::chrono::year_month_day birthday) {
    if (!birthday.ok()) {
        Log::Warning("ads: ignoring an impossible birthday in an ad request");
        // Clears a valid birthday set by an earlier call too.
        request_.birthday.reset();
        return *this;
    }
    request_.birthday = birthday;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::TagForChildDirectedTreatment(bool childDirected) {
    request_.childDirected = childDirected;
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
    request_.extras[std::move(key)] = std::move(value);
    return *this;
}

}  // namespace engine
