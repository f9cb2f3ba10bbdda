/*
 * Links type records by parent pointer and files each one under its hashed name as it is
 * constructed.
 */
#include "engine/foundation/core/SfTypeInfo.h"

ScTypeInfo::ScTypeInfo(std::string_view name, const ScTypeInfo* parent) : mID(SrHashString(name)), mParent(parent) {
    GetTypeInfoMap().insert(mID, this);
}

bool ScTypeInfo::IsMember(ScIdentifier id) const {
    for (const ScTypeInfo* type = this; type; type = type->mParent) {
        if (type->mID == id) return true;
    }
    return false;
}

ScIdentifierMap<const ScTypeInfo*>& ScTypeInfo::GetTypeInfoMap() {
    // Built on first use, because records register during static initialisation, whose order
    // across source files is not fixed.
    static ScIdentifierMap<const ScTypeInfo*> map;
    return map;
}

const ScClassTypeInfo<SxTypedBase> SxTypedBase::_rtti_node("SxTypedBase", nullptr);

const ScTypeInfo& SxTypedBase::GetTypeInfo() const { return _rtti_node; }
