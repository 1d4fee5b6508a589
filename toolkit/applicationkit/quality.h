#pragma once
// The global low-end flag that costly objects and the frame rate depend on. Nothing in the system
// sets it, so every device counts as high end.

namespace ApplicationKit {

class Quality {
public:
    static bool LowEnd() { return lowEndOverride_; }
    static void SetLowEnd(bool lowEnd) { lowEndOverride_ = lowEnd; }
    static bool HighEnd() { return !lowEndOverride_; }
    static void SetHighEnd(bool highEnd) { lowEndOverride_ = !highEnd; }

private:
    static inline bool lowEndOverride_ = false;
};

}  // namespace ApplicationKit
