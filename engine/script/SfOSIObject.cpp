/*
 * Joins a script object to its class record: property values stand in the order of the class's
 * propertyIds, and methods resolve to code offsets.
 */
#include "engine/script/SfOSIObject.h"

ScOSIObject::ScOSIObject(ScOSIScript& script, std::uint16_t classIndex)
    : mScript(&script),
      mClass(script.FindClass(classIndex)),
      mClassIndex(classIndex),
      mProperties(mClass.propertyIds.size()) {}

ScOSIObject::~ScOSIObject() {
    for (auto property = mProperties.rbegin(); property != mProperties.rend(); ++property) property->Dispose();
}

std::string_view ScOSIObject::GetPropertyNameFromIndex(std::size_t index) const {
    return mScript->GetMemberName(GetPropertyIDFromIndex(index));
}

std::uint32_t ScOSIObject::FindMethod(std::uint16_t memberId, const ScOSIScript& caller) const {
    // An offset has meaning only in its own image, so another script's object is refused even if
    // its class has the member id.
    if (mScript == &caller) {
        for (const ScOSIScript::Method& method : mClass.methods) {
            if (method.memberId == memberId) return method.codeOffset;
        }
    }
    SrOSIError("Call to undefined member method");
    return kNoMethod;
}
