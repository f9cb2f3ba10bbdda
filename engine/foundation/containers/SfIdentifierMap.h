// Hash maps keyed by identifier, for pointers and small values.
#pragma once

#include <array>
#include <cstddef>
#include <new>
#include <utility>

#include "engine/foundation/containers/SfNodePool.h"
#include "engine/foundation/core/SfIdentifier.h"

inline constexpr std::size_t kTableSize = 11;  // the usual number of buckets

// What the two kinds of map share. Callers rely on the order of a walk: bucket by bucket (key modulo the bucket count),
// and within a bucket newest first.
template <class T, std::size_t kBuckets>
class ScIdentifierMapsBaseClass {
public:
    struct Entry {
        const ScIdentifier key;
        T value;
    };

protected:
    struct Node {
        Entry entry;
        Node* next;
    };

    template <class Visible>
    class Iterator {
    public:
        Iterator() = default;

        Visible& operator*() const { return mNode->entry; }
        Visible* operator->() const { return &mNode->entry; }
        bool operator==(const Iterator& other) const { return mNode == other.mNode; }

        Iterator& operator++() {
            mNode = mNode->next ? mNode->next : mMap->FirstFrom(BucketOf(mNode->entry.key) + 1);
            return *this;
        }
        Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

    private:
        friend ScIdentifierMapsBaseClass;
        Iterator(const ScIdentifierMapsBaseClass* map, Node* node) : mMap(map), mNode(node) {}

        const ScIdentifierMapsBaseClass* mMap = nullptr;
        Node* mNode = nullptr;
    };

public:
    using iterator = Iterator<Entry>;
    using const_iterator = Iterator<const Entry>;

    constexpr ScIdentifierMapsBaseClass() = default;
    ScIdentifierMapsBaseClass(const ScIdentifierMapsBaseClass&) = delete;
    ScIdentifierMapsBaseClass& operator=(const ScIdentifierMapsBaseClass&) = delete;
    ~ScIdentifierMapsBaseClass() { clear(); }

    iterator begin() { return {this, FirstFrom(0)}; }
    iterator end() { return {}; }
    const_iterator begin() const { return {this, FirstFrom(0)}; }
    const_iterator end() const { return {}; }

    iterator find(ScIdentifier key) { return {this, FindNode(key)}; }
    const_iterator find(ScIdentifier key) const { return {this, FindNode(key)}; }
    bool contains(ScIdentifier key) const { return FindNode(key) != nullptr; }

    bool empty() const { return FirstFrom(0) == nullptr; }
    std::size_t size() const {
        std::size_t count = 0;
        for (auto entry = begin(); entry != end(); ++entry) ++count;
        return count;
    }

    // Other iterators stay valid. The entry leaves the map before its value is destroyed, so the value's destructor may
    // use the map.
    void erase(iterator position) {
        Node* node = position.mNode;
        if (!node) return;
        LinkTo(node, BucketOf(node->entry.key)) = node->next;
        node->~Node();
        gMapNodePool.Give(node);
    }

    void erase(iterator first, iterator last) {
        while (first != last) erase(first++);
    }

    void clear() {
        while (!empty()) erase(begin());
    }

protected:
    Node* FindNode(ScIdentifier key) const {
        Node* node = mBuckets[BucketOf(key)];
        while (node && node->entry.key != key) node = node->next;
        return node;
    }

    // Before the entries that have this key already, else at the head of the bucket.
    iterator Link(ScIdentifier key, T&& value) {
        Node* sameKey = FindNode(key);
        Node*& link = sameKey ? LinkTo(sameKey, BucketOf(key)) : mBuckets[BucketOf(key)];
        link = new (gMapNodePool.Take<Node>()) Node{{key, std::move(value)}, link};
        return {this, link};
    }

private:
    static std::size_t BucketOf(ScIdentifier key) { return key % kBuckets; }

    Node* FirstFrom(std::size_t bucket) const {
        for (; bucket < kBuckets; ++bucket) {
            if (mBuckets[bucket]) return mBuckets[bucket];
        }
        return nullptr;
    }

    Node*& LinkTo(const Node* node, std::size_t bucket) {
        Node** link = &mBuckets[bucket];
        while (*link != node) link = &(*link)->next;
        return *link;
    }

    std::array<Node*, kBuckets> mBuckets{};
};

// One value for each key.
template <class T, std::size_t kBuckets = kTableSize>
class ScIdentifierMap : public ScIdentifierMapsBaseClass<T, kBuckets> {
    using Base = ScIdentifierMapsBaseClass<T, kBuckets>;

public:
    // A key that is present keeps its value; the result then holds that entry and false.
    std::pair<typename Base::iterator, bool> insert(ScIdentifier key, T value) {
        if (const auto present = this->find(key); present != this->end()) return {present, false};
        return {this->Link(key, std::move(value)), true};
    }

    // The key's value, or null.
    T* Lookup(ScIdentifier key) {
        auto* node = this->FindNode(key);
        return node ? &node->entry.value : nullptr;
    }
    const T* Lookup(ScIdentifier key) const { return const_cast<ScIdentifierMap*>(this)->Lookup(key); }

    using Base::erase;
    bool erase(ScIdentifier key) {
        const auto position = this->find(key);
        const bool present = position != this->end();
        erase(position);
        return present;
    }
};

// Any number of values for each key; they stay together, newest first.
template <class T, std::size_t kBuckets = kTableSize>
class ScIdentifierMultiMap : public ScIdentifierMapsBaseClass<T, kBuckets> {
    using Base = ScIdentifierMapsBaseClass<T, kBuckets>;

public:
    struct Range {
        typename Base::iterator first, last;
        auto begin() const { return first; }
        auto end() const { return last; }
    };

    typename Base::iterator insert(ScIdentifier key, T value) { return this->Link(key, std::move(value)); }

    Range equal_range(ScIdentifier key) {
        Range range{this->find(key), this->find(key)};
        while (range.last != this->end() && range.last->key == key) ++range.last;
        return range;
    }

    std::size_t count(ScIdentifier key) const {
        std::size_t count = 0;
        for (auto* node = this->FindNode(key); node && node->entry.key == key; node = node->next) ++count;
        return count;
    }
};
