#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/script/SfOSIScript.h"
#include "engine/script/SfOSIVariant.h"

// An instance of a class that a script defines. It owns a reference for each of its properties, which start as nothing.
class ScOSIObject final : public SxReferenceCountable {
public:
    // What FindMethod gives for a method that cannot be called.
    static constexpr std::uint32_t kNoMethod = 0;

    ScOSIObject(ScOSIScript& script, std::uint16_t classIndex);
    ScOSIObject(const ScOSIObject&) = delete;
    ScOSIObject& operator=(const ScOSIObject&) = delete;
    ~ScOSIObject() override;

    // The image that the class comes from, which need not be that of the running machine.
    const ScOSIScript& GetScript() const { return *mScript; }
    std::uint16_t GetClassIndex() const { return mClassIndex; }
    std::string_view GetClassName() const { return mClass.name; }

    // Null when the class has no such property.
    ScOSIVariant* GetProperty(std::uint16_t memberId) {
        for (std::size_t index = 0; index < mProperties.size(); ++index) {
            if (mClass.propertyIds[index] == memberId) return &mProperties[index];
        }
        return nullptr;
    }

    std::size_t GetNumberOfProperties() const { return mProperties.size(); }
    std::uint16_t GetPropertyIDFromIndex(std::size_t index) const { return mClass.propertyIds[index]; }
    std::string_view GetPropertyNameFromIndex(std::size_t index) const;
    ScOSIVariant& GetPropertyFromIndex(std::size_t index) { return mProperties[index]; }

    // The method's code offset. Reports one that the class lacks, or that lies in another image than the caller's.
    std::uint32_t FindMethod(std::uint16_t memberId, const ScOSIScript& caller) const;

private:
    ScAutoRefPtr<ScOSIScript> mScript;
    const ScOSIScript::Class& mClass;
    std::uint16_t mClassIndex = 0;
    ScHeapVector<ScOSIVariant> mProperties;
};

template <>
inline constexpr SeOSIType theOSIType<ScOSIObject> = OSI_TYPE_OBJECT;
