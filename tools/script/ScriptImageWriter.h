#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/ByteWriter.h"
#include "tools/script/Assembler.h"

namespace tools {

// The machine ignores the case of ASCII letters in every name.
std::string LowerCase(std::string_view name);

// Builds a compiled script image (.osi): its tables, then the byte code. Throws std::length_error for what the format
// cannot hold. It does not judge the code, so tests can write faulty programs with it.
class ScriptImageWriter {
public:
    struct Method {
        std::uint16_t memberId = 0;
        Label code{};
    };

    // Each gives the number by which the byte code knows the text, and adds it to its table if it is new.
    std::uint16_t StringId(std::string_view text);
    std::uint16_t MemberId(std::string_view name);
    std::uint16_t GlobalVariableIndex(std::string_view name);

    void AddEntryPoint(std::string_view name, Label code, std::uint16_t argumentCount);
    // Returns the class index.
    std::uint16_t AddClass(std::string_view name, std::vector<std::uint16_t> propertyIds, std::vector<Method> methods);

    Assembler& Code() { return mCode; }
    Bytes Write() const;

private:
    struct EntryPoint {
        std::string name;
        Label code{};
        std::uint16_t argumentCount = 0;
    };
    struct Class {
        std::vector<std::uint16_t> propertyIds;
        std::vector<Method> methods;
    };

    ByteWriter WriteTables(std::uint32_t codeOffset) const;

    std::vector<std::string> mStrings;
    std::vector<std::string> mGlobalNames;
    std::vector<EntryPoint> mEntryPoints;
    std::vector<Class> mClasses;
    std::vector<std::string> mClassNames;
    std::vector<std::string> mMemberNames;
    Assembler mCode;
};

}  // namespace tools
