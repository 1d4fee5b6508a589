#pragma once
// The targeting an app sends with a load. The stand-in network only records it.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AdGender { Unknown, Male, Female };

struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    AdGender gender = AdGender::Unknown;
    std::optional<std::chrono::year_month_day> birthday;
    std::optional<bool> childDirected;  // none: the app did not say
    std::map<std::string, std::string> extras;

    friend bool operator==(const AdRequest&, const AdRequest&) = default;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddTestDevice(std::string device);
    AdRequestBuilder& AddKeyword(std::string keyword);
    AdRequestBuilder& SetGender(AdGender gender);
    // An impossible date is logged and leaves the birthday unset.
    AdRequestBuilder& SetBirthday(std::chrono::year_month_day birthday);
    AdRequestBuilder& TagForChildDirectedTreatment(bool childDirected);
    // A repeated key keeps the last value.
    AdRequestBuilder& AddExtra(std::string key, std::string value);

    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

}  // namespace engine
