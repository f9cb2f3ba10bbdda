// The engine's own run-time type records.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/foundation/containers/SfIdentifierMap.h"
#include "engine/foundation/core/SfIdentifier.h"
#include "engine/foundation/memory/SfMemory.h"

class SxTypedBase;

// Describes one typed class: its hashed name and its parent.
class ScTypeInfo {
public:
    ScTypeInfo(std::string_view name, const ScTypeInfo* parent);
    ScTypeInfo(const ScTypeInfo&) = delete;
    ScTypeInfo& operator=(const ScTypeInfo&) = delete;
    virtual ~ScTypeInfo() = default;

    // A default-constructed object of the class; null if the class has none.
    virtual SxTypedBase* New() const = 0;

    ScIdentifier GetID() const { return mID; }

    // Whether the class, or one of its ancestors, has this identifier.
    bool IsMember(ScIdentifier id) const;

    // Every typed class. Of two whose names hash alike, the first is kept.
    static ScIdentifierMap<const ScTypeInfo*>& GetTypeInfoMap();

private:
    ScIdentifier mID;
    const ScTypeInfo* mParent;
};

template <class Class>
class ScClassTypeInfo final : public ScTypeInfo {
public:
    using ScTypeInfo::ScTypeInfo;

    SxTypedBase* New() const override {
        if constexpr (std::is_default_constructible_v<Class>) {
            return new Class();
        } else {
            return nullptr;
        }
    }
};

// Root of the typed classes. Each has SR_DECLARE_TYPE in its public part and SR_DEFINE_TYPE in its source file.
class SxTypedBase : public SxHeapObject {
public:
    virtual ~SxTypedBase() = default;
    virtual const ScTypeInfo& GetTypeInfo() const;

    // Of this class or of one derived from it.
    template <class Class>
    bool IsA() const {
        return GetTypeInfo().IsMember(Class::_rtti_node.GetID());
    }

    template <class Class>
    bool IsExactly() const {
        return &GetTypeInfo() == &Class::_rtti_node;
    }

    static const ScClassTypeInfo<SxTypedBase> _rtti_node;
};

#define SR_DECLARE_TYPE(Class)                      \
    const ScTypeInfo& GetTypeInfo() const override; \
    static const ScClassTypeInfo<Class> _rtti_node

#define SR_DEFINE_TYPE(Class, Parent)                                   \
    const ScTypeInfo& Class::GetTypeInfo() const { return _rtti_node; } \
    const ScClassTypeInfo<Class> Class::_rtti_node(#Class, &Parent::_rtti_node)
