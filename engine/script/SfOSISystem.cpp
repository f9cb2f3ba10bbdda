/*
 * Keeps the tables that join native code to scripts, keyed by hashes of names. A class's tag leads
 * to its token, which is also the owner half of the keys under which its functions and properties
 * are registered and found. One registry, made on the first call of Get, serves every machine.
 */
#include "engine/script/SfOSISystem.h"

#include <algorithm>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfMessage.h"
#include "platform/OS.h"

namespace {

constexpr ScIdentifier kNoCode(0xFFFFFFFF);

// The signed cast puts bytes from 0x80 up before all letters, whatever the sign of char: 0x80
// counts as -128, 'A' as 65.
std::int8_t Folded(char character) { return static_cast<std::int8_t>(SrToUpper(character)); }

}  // namespace

ScOSISystem& ScOSISystem::Get() {
    static ScOSISystem theOSISystem;
    return theOSISystem;
}

ScOSIToken ScOSISystem::GetToken(std::string_view name) { return SrHashString(name, SrToUpper); }

ScIdentifier ScOSISystem::ConvertStringToID(std::string_view text) {
    if (text.size() != 4) return kNoCode;
    const char code[] = {text[0], text[1], text[2], text[3], '\0'};
    return ScIdentifier(code);
}

int ScOSISystem::InsensitiveComparison(std::string_view a, std::string_view b) {
    const auto order = std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end(),
                                                              [](char x, char y) { return Folded(x) <=> Folded(y); });
    return (order > 0) - (order < 0);
}

SeOSIType ScOSISystem::RegisterType(std::string_view className) {
    // With 222 classes registered the next tag is 254, the last one. One class more would get 255,
    // the entry marker, so that panics.
    const std::size_t type = OSI_TYPE_FIRST_GAME_OBJECT + mTypes.size();
    if (type > OSI_TYPE_LAST_GAME_OBJECT) OSPanic("There are more native classes than script values have tags");
    mTypes.push_back({.name = ScHeapString(className), .token = GetToken(className)});
    return static_cast<SeOSIType>(type);
}

std::string_view ScOSISystem::GetTypeString(SeOSIType type) const {
    const Type* record = FindType(type);
    return record ? record->name : std::string_view();
}

ScOSIToken ScOSISystem::GetTypeToken(SeOSIType type) const {
    const Type* record = FindType(type);
    return record ? record->token : GetToken("");
}

const ScOSISystem::Type* ScOSISystem::FindType(SeOSIType type) const {
    // The unsigned subtraction lets one test cover both ends: tag 33 gives index 1, while tag 16
    // wraps to a huge index and finds nothing.
    const std::size_t index = std::size_t{type} - OSI_TYPE_FIRST_GAME_OBJECT;
    return index < mTypes.size() ? &mTypes[index] : nullptr;
}

void ScOSISystem::RegisterFunction(RegisteredFunction function) {
    const ScOSIDualToken key{GetToken(function.name), GetToken(function.className)};
    // The size is read before the push, so it is the new function's place. A repeated pair of name
    // and class adds nothing, which leaves existing handles as they are.
    if (mFunctionIndex.emplace(key, mFunctions.size()).second) mFunctions.push_back(std::move(function));
}

void ScOSISystem::RegisterVariable(std::string_view className, std::string_view name, RegisteredVariable variable) {
    mVariables.emplace(ScOSIDualToken{GetToken(name), GetToken(className)}, variable);
}

const ScOSISystem::RegisteredFunction* ScOSISystem::FindFunction(ScOSIDualToken key) const {
    const auto entry = mFunctionIndex.find(key);
    return entry == mFunctionIndex.end() ? nullptr : &mFunctions[entry->second];
}

const ScOSISystem::RegisteredVariable* ScOSISystem::FindVariable(ScOSIDualToken key) const {
    const auto entry = mVariables.find(key);
    return entry == mVariables.end() ? nullptr : &entry->second;
}

// A name that a second image declares finds the existing entry, whose value stays as it was.
ScOSIToken ScOSISystem::AddGlobal(std::string_view name) { return mGlobals.try_emplace(GetToken(name)).first->first; }

void SrOSIError(std::string_view text) {
    ScFixedStringTemplate<256> line;
    line.Format("OSI Error on line %d: %s", static_cast<int>(ScOSISystem::sCurrentLine.line),
                ScNameString(text).c_str());
    MESSAGE("%s\n", line.c_str());
}
