#pragma once
// A dictionary from a key to a set of values, and still an ordinary dictionary. Its own removals keep
// one rule: a key is present only while its set holds a value. ButtonKit uses the same type under its
// own name (toolkit/buttonkit/multi_value_dictionary.h).

#include <functional>
#include <unordered_map>
#include <unordered_set>

namespace EditorKit {

template <class TKey, class TValue>
class MultiValueDictionary : public std::unordered_map<TKey, std::unordered_set<TValue>> {
public:
    using Set = std::unordered_set<TValue>;

    // Adding a value the key's set holds already changes nothing.
    void Add(const TKey& key, const TValue& value) { (*this)[key].insert(value); }

    bool ContainsValue(const TKey& key, const TValue& value) const {
        auto it = this->find(key);
        return it != this->end() && it->second.count(value) != 0;
    }

    void Remove(const TKey& key, const TValue& value) {
        RemoveWhere(key, [&value](const TValue& v) { return v == value; });
    }

    void RemoveWhere(const TKey& key, const std::function<bool(const TValue&)>& predicate) {
        auto it = this->find(key);
        if (it == this->end()) return;
        std::erase_if(it->second, predicate);
        if (it->second.empty()) this->erase(it);
    }

    // Adds every pair of the other dictionary; none does nothing.
    void Merge(const MultiValueDictionary* toMergeWith) {
        if (!toMergeWith) return;
        for (const auto& [key, values] : *toMergeWith)
            for (const TValue& value : values) Add(key, value);
    }

    // The key's own set: changing it changes the dictionary. For an absent key, none; or, when
    // returnEmptySet, an empty set that belongs to no key (emptied again by the next such call).
    Set* GetValues(const TKey& key, bool returnEmptySet = false) {
        auto it = this->find(key);
        if (it != this->end()) return &it->second;
        if (!returnEmptySet) return nullptr;
        noKey_.clear();
        return &noKey_;
    }

private:
    Set noKey_;
};

}  // namespace EditorKit
