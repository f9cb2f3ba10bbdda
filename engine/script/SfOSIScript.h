#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "engine/foundation/core/SfReferenceCountable.h"
#include "engine/foundation/memory/SfAllocator.h"
#include "engine/script/SfOSISystem.h"

class ScByteReader;

// A compiled script: its tables, and a private copy of its byte code, which native calls rewrite as they run. Its
// machine holds it, and so does every object of its classes. Code offsets count from the start of the file.
class ScOSIScript final : public SxReferenceCountable {
public:
    static constexpr std::uint16_t kNotFound = 0xFFFF;

    struct EntryPoint {
        std::string_view name;
        std::uint32_t codeOffset = 0;
        std::uint16_t argumentCount = 0;
    };

    struct Method {
        std::uint16_t memberId = 0;
        std::uint32_t codeOffset = 0;
    };

    struct Class {
        std::string_view name;
        ScHeapVector<std::uint16_t> propertyIds;
        ScHeapVector<Method> methods;
    };

    // Null if the tables do not fit the file. Declares the image's globals.
    static ScAutoRefPtr<ScOSIScript> Create(std::span<const std::uint8_t> file);

    // The first entry point whose name is the start of this one, in any letter case; null when there is none.
    const EntryPoint* FindFunction(std::string_view name) const;

    // Both take any letter case, and give kNotFound for an unknown name.
    std::uint16_t FindClassID(std::string_view name) const;
    std::uint16_t FindMemberID(std::string_view name) const;

    std::size_t StringCount() const { return mStrings.size(); }
    std::size_t GlobalCount() const { return mGlobals.size(); }
    std::size_t ClassCount() const { return mClasses.size(); }
    std::size_t MemberCount() const { return mMembers.size(); }

    // Empty for an id that the image does not have: values bring ids from other images.
    std::string_view GetString(std::uint16_t stringId) const;
    std::string_view GetMemberName(std::uint16_t memberId) const;

    // These take only numbers below the counts.
    const Class& FindClass(std::uint16_t classIndex) const { return mClasses[classIndex]; }
    std::string_view GetClassName(std::uint16_t classIndex) const { return mClasses[classIndex].name; }
    ScOSIVariant& GetGlobalVariable(std::uint8_t globalNumber) const { return *mGlobals[globalNumber]; }
    ScOSIToken GetStringTableToken(std::uint16_t stringId) const { return mStrings[stringId].token; }
    ScOSIToken GetMemberTableToken(std::uint16_t memberId) const { return mMembers[memberId].token; }

    // Undefined instructions follow the byte code, so a run that starts inside it stops before it leaves these bytes.
    std::uint8_t* Image() { return mImage.data(); }
    std::span<std::uint8_t> Code() { return {mImage.data() + mCodeStart, mCodeSize}; }
    bool IsCodeOffset(std::size_t offset) const { return offset - mCodeStart < mCodeSize; }

private:
    struct Name {
        std::string_view text;
        ScOSIToken token = 0;
    };

    ScOSIScript() = default;

    bool Load(std::span<const std::uint8_t> file);
    static ScHeapVector<Name> ReadNames(ScByteReader& reader);
    void ReadEntryPoints(ScByteReader& reader);
    void ReadClasses(ScByteReader& reader);

    ScHeapVector<std::uint8_t> mImage;  // every name is a view of it
    std::size_t mCodeStart = 0;
    std::size_t mCodeSize = 0;
    ScHeapVector<Name> mStrings;
    ScHeapVector<ScOSIVariant*> mGlobals;
    ScHeapVector<EntryPoint> mEntryPoints;
    ScHeapVector<Class> mClasses;
    ScHeapVector<Name> mMembers;
};

// Reads a text as images and string tables hold it: a length byte, the characters and a zero.
std::string_view SrOSIReadText(ScByteReader& reader);
