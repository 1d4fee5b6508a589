#pragma once
// A doubly linked list kept in ascending priority order. Items of equal priority stay in the order
// they were added. Walking follows each link's successor at the moment it moves on, so a link added
// behind the one being visited is visited in the same walk, and a link removed while it is visited
// still leads on to its old successor.

#include <memory>
#include <type_traits>

#include "engine/core/ref.h"

namespace skyhoop {

class IPriority {
public:
    virtual ~IPriority() = default;
    // Lower values come first.
    virtual int GetPriority() const = 0;
};

template <class T>
class Chain {
public:
    // Engine objects are held weakly: a destroyed item reads none and is passed over.
    using Handle = std::conditional_t<std::is_base_of_v<engine::Trackable, T>, engine::Ref<T>, T*>;

    class Link : public std::enable_shared_from_this<Link> {
    public:
        Link(T* item, int priority) : item_(item), priority_(priority) {}
        T* GetItem() const {
            if constexpr (std::is_pointer_v<Handle>)
                return item_;
            else
                return item_.get();
        }
        Link* GetNext() const { return next_.get(); }
        Link* GetPrevious() const { return previous_.lock().get(); }
        int Priority() const { return priority_; }

        // Links `other` in directly behind this link, before the former successor.
        void AddAfter(const std::shared_ptr<Link>& other) {
            other->previous_ = this->weak_from_this();
            other->next_ = next_;
            if (next_) next_->previous_ = other;
            next_ = other;
        }
        // Joins the neighbours to each other; this link keeps its own neighbours.
        void Remove() {
            // The predecessor may hold the last owner of this link.
            std::shared_ptr<Link> self = this->shared_from_this();
            std::shared_ptr<Link> previous = previous_.lock();
            if (previous) previous->next_ = next_;
            if (next_) next_->previous_ = previous_;
        }

    private:
        friend class Chain;
        Handle item_;
        int priority_;
        std::weak_ptr<Link> previous_;
        std::shared_ptr<Link> next_;
    };

    class Iterator {
    public:
        explicit Iterator(std::shared_ptr<Link> at) : at_(std::move(at)) { SkipDead(); }
        T* operator*() const { return at_->GetItem(); }
        Iterator& operator++() {
            at_ = at_->next_;
            SkipDead();
            return *this;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        void SkipDead() {
            while (at_ && !at_->GetItem()) at_ = at_->next_;
        }
        std::shared_ptr<Link> at_;
    };

    Iterator begin() const { return Iterator(first_); }
    Iterator end() const { return Iterator(nullptr); }
    Link* First() const { return first_.get(); }
    bool Empty() const { return begin() == end(); }

    // The item's priority is read once, here; a later change does not reorder the chain.
    void Add(T* item) {
        int p = item->GetPriority();
        auto link = std::make_shared<Link>(item, p);
        if (!first_ || p < first_->priority_) {
            link->next_ = first_;
            if (first_) first_->previous_ = link;
            first_ = link;
            return;
        }
        Link* at = first_.get();
        while (at->next_ && at->next_->priority_ <= p) at = at->next_.get();
        at->AddAfter(link);
    }

    // Unlinks every link holding the item.
    void Remove(const T* item) {
        while (first_ && first_->GetItem() == item) {
            std::shared_ptr<Link> old = first_;
            first_ = old->next_;
            if (first_) first_->previous_.reset();
        }
        for (Link* at = first_.get(); at;) {
            Link* next = at->next_.get();
            if (at->GetItem() == item) at->Remove();
            at = next;
        }
    }

    bool Contains(const T* item) const {
        for (Link* at = first_.get(); at; at = at->next_.get())
            if (at->GetItem() == item) return true;
        return false;
    }

private:
    std::shared_ptr<Link> first_;
};

}  // namespace skyhoop
