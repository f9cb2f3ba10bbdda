#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/foundation/memory/SfMemory.h"

// Base of every shared object. A new object has no holders; it is freed when one lets go and none is left.
class SxReferenceCountable : public SxHeapObject {
public:
    virtual ~SxReferenceCountable() = default;
    virtual void Free();

    void AddReference() { ++mReferenceCount; }
    void RemoveReference() {
        if (--mReferenceCount <= 0) Free();
    }
    std::int32_t GetReferenceCount() const { return mReferenceCount; }

protected:
    SxReferenceCountable() = default;

    // A copy never inherits the holders of its source.
    SxReferenceCountable(const SxReferenceCountable&) {}
    SxReferenceCountable& operator=(const SxReferenceCountable&) { return *this; }

private:
    std::int32_t mReferenceCount = 0;
};

// Holds one reference to an SxReferenceCountable, or nothing.
template <class T>
class ScAutoRefPtr {
public:
    constexpr ScAutoRefPtr() = default;
    constexpr ScAutoRefPtr(std::nullptr_t) {}
    ScAutoRefPtr(T* object) : mObject(object) {
        if (mObject) mObject->AddReference();
    }
    ScAutoRefPtr(const ScAutoRefPtr& other) : ScAutoRefPtr(other.mObject) {}
    ScAutoRefPtr(ScAutoRefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}

    template <class U>
    requires std::convertible_to<U*, T*> ScAutoRefPtr(const ScAutoRefPtr<U>& other) : ScAutoRefPtr(other.Get()) {}

    ~ScAutoRefPtr() {
        if (mObject) mObject->RemoveReference();
    }

    // The old object is let go last, so its destructor already sees the new one here.
    ScAutoRefPtr& operator=(ScAutoRefPtr other) noexcept {
        std::swap(mObject, other.mObject);
        return *this;
    }

    T* Get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }

    bool IsNULL() const { return mObject == nullptr; }
    explicit operator bool() const { return mObject != nullptr; }

    bool operator==(const ScAutoRefPtr&) const = default;
    bool operator==(const T* object) const { return mObject == object; }
    bool operator==(std::nullptr_t) const { return mObject == nullptr; }

private:
    T* mObject = nullptr;
};

// Makes a shared object together with its first holder.
template <class T, class... Arguments>
ScAutoRefPtr<T> SrNew(Arguments&&... arguments) {
    return new T(std::forward<Arguments>(arguments)...);
}
