#pragma once
// One live instance of a class at a time, found through Current(): the frame loop, its tree and
// the tree's scheduler. Constructing one makes it current; destroying it clears the slot.

#include <typeinfo>

namespace engine {

[[noreturn]] void AbortWithoutLiveInstance(const std::type_info& type);
void ReportSecondLiveInstance(const std::type_info& type);

template <class T>
class LiveInstance {
public:
    // Logs and aborts when none is live.
    static T& Current() {
        if (!current_) AbortWithoutLiveInstance(typeid(T));
        return *current_;
    }
    static T* TryCurrent() { return current_; }

protected:
    explicit LiveInstance(T* self) : self_(self) {
        if (current_) ReportSecondLiveInstance(typeid(T));
        current_ = self;
    }
    ~LiveInstance() {
        if (current_ == self_) current_ = nullptr;
    }
    LiveInstance(const LiveInstance&) = delete;
    LiveInstance& operator=(const LiveInstance&) = delete;

private:
    T* self_;
    inline static T* current_ = nullptr;
};

}  // namespace engine
