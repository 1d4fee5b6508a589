#pragma once
// Weak handles: a Ref reads none once its object or component is destroyed.

#include <memory>

namespace engine {

// Shared between a live thing and every Ref to it; cleared when the thing is destroyed.
struct Lifeline {
    bool alive = true;
};

// Base of everything a Ref can point at (objects and components).
class Trackable {
public:
    Trackable() : lifeline_(std::make_shared<Lifeline>()) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() { lifeline_->alive = false; }

    bool IsAlive() const { return lifeline_->alive; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

protected:
    void MarkDead() { lifeline_->alive = false; }

private:
    std::shared_ptr<Lifeline> lifeline_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            ptr_ = target;
            line_ = target->lifeline();
        }
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return line_ && line_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        line_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<Lifeline> line_;
};

}  // namespace engine
