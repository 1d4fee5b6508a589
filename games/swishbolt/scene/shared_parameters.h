#pragma once
// Settings assets: shared records registered by resource path and made on first load, and the base
// that keeps one cached instance per settings type.

#include <functional>
#include <memory>
#include <string>

namespace swishbolt {

class ParameterAssets {
public:
    using Factory = std::function<std::shared_ptr<void>()>;
    static void Register(const std::string& path, Factory factory);
    // None when no asset has that path.
    static std::shared_ptr<void> Load(const std::string& path);
    static void Clear();
};

// T names its asset with a static kAssetName.
template <class T>
class SharedParameters {
public:
    virtual ~SharedParameters() = default;

    // Loads the asset named after T once, under the folder a_path when it is not empty; a failed load
    // is tried again on the next call.
    static std::shared_ptr<T> Get(const std::string& a_path = {}) {
        if (m_parameters) return m_parameters;
        std::string path = a_path.empty() ? std::string(T::kAssetName) : a_path + "/" + T::kAssetName;
        m_parameters = std::static_pointer_cast<T>(ParameterAssets::Load(path));
        return m_parameters;
    }
    static void ForgetCached() { m_parameters.reset(); }

private:
    static inline std::shared_ptr<T> m_parameters;
};

}  // namespace swishbolt
