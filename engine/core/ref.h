#pragma once
// Weak handles: a Ref reads none once its object or component is destroyed. get() and operator
// bool are the checks; -> and * on a handle that reads none throw DeadRefError naming the type,
// which the hook guard logs with the object's path while the frame goes on. A Ref<Base> becomes a
// Ref<Derived> only through RefCast. Refs compare, order and hash by what they were made from, so
// a handle keeps its place as a map key after its target is destroyed.

#include <atomic>
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Shared between a live thing and every Ref to it; cleared when the thing is destroyed. Counted, so
// that handles still held to destroyed things can be told from live ones.
struct Lifeline {
    Lifeline() { count_.fetch_add(1, std::memory_order_relaxed); }
    ~Lifeline() { count_.fetch_sub(1, std::memory_order_relaxed); }
    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

    bool alive = true;

    // Lifelines in memory: one per live thing, and one per destroyed thing a handle still holds.
    static long Count() { return count_.load(std::memory_order_relaxed); }

private:
    static inline std::atomic<long> count_{0};
};

// Base of everything a Ref can point at (objects and components).
class Trackable {
public:
    Trackable() : lifeline_(std::make_shared<Lifeline>()) { count_.fetch_add(1, std::memory_order_relaxed); }
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() {
        lifeline_->alive = false;
        count_.fetch_sub(1, std::memory_order_relaxed);
    }

    // Objects and components in memory, those destroyed this frame included until it ends.
    static long LiveCount() { return count_.load(std::memory_order_relaxed); }

    bool IsAlive() const { return lifeline_->alive; }
    const std::shared_ptr<Lifeline>& lifeline() const { return lifeline_; }

protected:
    void MarkDead() { lifeline_->alive = false; }

private:
    std::shared_ptr<Lifeline> lifeline_;
    static inline std::atomic<long> count_{0};
};

class DeadRefError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowDeadRef(const std::type_info& type);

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
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : ptr_(other.get()), line_(other.line_) {}

    T* get() const { return line_ && line_->alive ? ptr_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) ThrowDeadRef(typeid(T));
        return *target;
    }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        line_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.line_ == b.line_; }
    friend std::strong_ordering operator<=>(const Ref& a, const Ref& b) {
        return std::compare_three_way{}(a.line_.get(), b.line_.get());
    }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend struct std::hash;

    T* ptr_ = nullptr;
    std::shared_ptr<Lifeline> line_;
};

// The checked cast: the handle as a Ref<T> when its target is a live T, else none.
template <class T, class U>
Ref<T> RefCast(const Ref<U>& from) {
    return Ref<T>(dynamic_cast<T*>(from.get()));
}

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    size_t operator()(const engine::Ref<T>& r) const noexcept {
        return std::hash<const void*>{}(r.line_.get());
    }
};
