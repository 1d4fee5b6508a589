#pragma once
// Named input layers that can be switched off; a layer is active until it is switched off, and
// the switches outlive scenes. Main thread only.

#include <set>
#include <string>

namespace ButtonKit {

class InputLayer {
public:
    static void Activate(const std::string& name, bool active);
    static bool IsActive(const std::string& name);

private:
    static inline std::set<std::string, std::less<>> ms_oInactiveInputLayerNames;
};

}  // namespace ButtonKit
