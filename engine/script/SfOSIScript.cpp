/*
 * Loads a script image and answers lookups in it by name or id. Create copies the file into mImage
 * through Load, which reads header, strings, global names, entry points, classes and member names,
 * and takes the rest as code. No offsets lead from one table to the next, so the reads must keep
 * the file's order. Texts stay views into mImage, which must not be resized after loading.
 */
#include "engine/script/SfOSIScript.h"

#include <algorithm>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfByteReader.h"

namespace {

constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kPropertySize = 2;
constexpr std::size_t kMethodSize = 6;

// Enough for the operands of the longest instruction, and one more to stop at.
constexpr std::size_t kGuardSize = SrOSIOperandLayout(SeOSIOpcode::kCallGameFunction).InstructionLength();
constexpr std::uint8_t kUndefinedOpcode = 0x01;

template <class Record, class Predicate>
std::uint16_t IndexOf(const ScHeapVector<Record>& records, Predicate matches) {
    const auto found = std::ranges::find_if(records, matches);
    return found == records.end() ? ScOSIScript::kNotFound : static_cast<std::uint16_t>(found - records.begin());
}

}  // namespace

std::string_view SrOSIReadText(ScByteReader& reader) {
    const std::string_view text = reader.FixedText(reader.U8());
    reader.Skip(1);
    return text;
}

ScAutoRefPtr<ScOSIScript> ScOSIScript::Create(std::span<const std::uint8_t> file) {
    const ScAutoRefPtr<ScOSIScript> script = new ScOSIScript;
    return script->Load(file) ? script : nullptr;
}

bool ScOSIScript::Load(std::span<const std::uint8_t> file) {
    // CallGameFunction takes 1 + 2 + 2 + 1 = 6 bytes, so six guard bytes follow the file: an
    // opcode in its last byte finds five for operands and one to stop at.
    mImage.assign(file.size() + kGuardSize, kUndefinedOpcode);
    std::ranges::copy(file, mImage.begin());

    // The reader ends with the file, so the guard bytes are not counted in mCodeSize.
    ScByteReader reader({mImage.data(), file.size()}, std::endian::big);
    reader.Skip(kHeaderSize);
    mStrings = ReadNames(reader);
    const ScHeapVector<Name> globalNames = ReadNames(reader);
    ReadEntryPoints(reader);
    ReadClasses(reader);
    mMembers = ReadNames(reader);
    mCodeStart = reader.Position();
    mCodeSize = reader.Remaining();
    // Globals belong to the system, not to this script, so none is added until the tables have
    // been read without error.
    if (!reader.Ok()) return false;

    ScOSISystem& system = ScOSISystem::Get();
    for (const Name& name : globalNames) mGlobals.push_back(system.GetGlobalVariable(system.AddGlobal(name.text)));
    return true;
}

ScHeapVector<ScOSIScript::Name> ScOSIScript::ReadNames(ScByteReader& reader) {
    ScHeapVector<Name> names(reader.U16());
    for (Name& name : names) {
        name.text = SrOSIReadText(reader);
        name.token = ScOSISystem::GetToken(name.text);
    }
    return names;
}

// An entry point's name has no terminator: all its characters count, even a zero.
void ScOSIScript::ReadEntryPoints(ScByteReader& reader) {
    mEntryPoints.resize(reader.U16());
    for (EntryPoint& entry : mEntryPoints) {
        // Braced initialisers run left to right, so the fields must stand in the order of their
        // bytes.
        entry = {.name = reader.Characters(reader.U8()), .codeOffset = reader.U32(), .argumentCount = reader.U16()};
    }
}

void ScOSIScript::ReadClasses(ScByteReader& reader) {
    mClasses.resize(reader.U16());
    for (Class& record : mClasses) {
        record.propertyIds = reader.Array(reader.U16(), kPropertySize, [](ScByteReader& row) { return row.U16(); });
        record.methods = reader.Array(reader.U16(), kMethodSize, [](ScByteReader& row) {
            return Method{.memberId = row.U16(), .codeOffset = row.U32()};
        });
    }
    // The names follow the last class record in the file, so they need a loop of their own.
    for (Class& record : mClasses) record.name = SrOSIReadText(reader);
}

const ScOSIScript::EntryPoint* ScOSIScript::FindFunction(std::string_view name) const {
    const auto found = std::ranges::find_if(mEntryPoints, [&](const EntryPoint& entry) {
        // The name is cut to the entry's length, so an entry Init also answers to InitAll, and the
        // first match in file order wins.
        return ScOSISystem::InsensitiveComparison(entry.name, name.substr(0, entry.name.size())) == 0;
    });
    return found == mEntryPoints.end() ? nullptr : &*found;
}

std::uint16_t ScOSIScript::FindClassID(std::string_view name) const {
    return IndexOf(mClasses,
                   [&](const Class& record) { return ScOSISystem::InsensitiveComparison(record.name, name) == 0; });
}

std::uint16_t ScOSIScript::FindMemberID(std::string_view name) const {
    // Here the lengths must agree as well, so a longer name does not match; only case is ignored.
    return IndexOf(mMembers,
                   [&](const Name& member) { return std::ranges::equal(member.text, name, {}, {}, SrToLower); });
}

std::string_view ScOSIScript::GetString(std::uint16_t stringId) const {
    return stringId < mStrings.size() ? mStrings[stringId].text : "";
}

std::string_view ScOSIScript::GetMemberName(std::uint16_t memberId) const {
    return memberId < mMembers.size() ? mMembers[memberId].text : "";
}
