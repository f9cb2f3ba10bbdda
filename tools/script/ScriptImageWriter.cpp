/*
 * Collects the strings, names, entry points and classes of a script and lays them out, followed by
 * the code, as one big-endian image. While bodies are compiled, the tables hand out indexes that
 * the code can refer to; entries are not reordered or removed, so an index stays valid. Write
 * comes last, when the labels can be resolved to offsets.
 */
#include "tools/script/ScriptImageWriter.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tools {
namespace {

constexpr std::size_t kHeaderSize = 8;  // not read
// The length is written as a single byte.
constexpr std::size_t kMaxTextLength = 255;
constexpr std::size_t kMaxGlobals = 256;
constexpr std::size_t kMaxTableSize = 0xFFFF;

std::string CheckedText(std::string_view text) {
    if (text.size() > kMaxTextLength) throw std::length_error("a string or name has at most 255 characters");
    return std::string(text);
}

std::uint16_t Intern(std::vector<std::string>& table, std::string_view text, std::size_t limit, const char* what) {
    const std::size_t index = std::ranges::find(table, text) - table.begin();
    // The search yields the table's size for a new text, so this fires only when the table is full
    // and the text is not in it. With 256 globals, index 255 is still found, and a new name gives
    // 256 and throws.
    if (index == limit) throw std::length_error("an image has at most " + std::to_string(limit) + " " + what);
    if (index == table.size()) table.push_back(CheckedText(text));
    return static_cast<std::uint16_t>(index);
}

void WriteCount(ByteWriter& out, std::size_t count) {
    if (count > kMaxTableSize) throw std::length_error("too many entries for a table of the image");
    out.U16(static_cast<std::uint16_t>(count));
}

void WriteTexts(ByteWriter& out, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) out.U8(static_cast<std::uint8_t>(text.size())).CString(text);
}

void WriteCountedTexts(ByteWriter& out, const std::vector<std::string>& texts) {
    WriteCount(out, texts.size());
    WriteTexts(out, texts);
}

}  // namespace

std::string LowerCase(std::string_view name) {
    std::string lower(name);
    for (char& character : lower) {
        // Changes ASCII letters alone, whatever the locale.
        if (character >= 'A' && character <= 'Z') character += 'a' - 'A';
    }
    return lower;
}

std::uint16_t ScriptImageWriter::StringId(std::string_view text) {
    return Intern(mStrings, text, kMaxTableSize, "strings");
}

std::uint16_t ScriptImageWriter::MemberId(std::string_view name) {
    // Lower case makes member names match without regard to case: "Size" and "size" share one id.
    return Intern(mMemberNames, LowerCase(name), kMaxTableSize, "member names");
}

std::uint16_t ScriptImageWriter::GlobalVariableIndex(std::string_view name) {
    return OSI_VM_GLOBAL_VARIABLE_INDICATOR | Intern(mGlobalNames, name, kMaxGlobals, "globals");
}

void ScriptImageWriter::AddEntryPoint(std::string_view name, Label code, std::uint16_t argumentCount) {
    mEntryPoints.push_back({CheckedText(name), code, argumentCount});
}

std::uint16_t ScriptImageWriter::AddClass(std::string_view name, std::vector<std::uint16_t> propertyIds,
                                          std::vector<Method> methods) {
    // Names and records are kept in step, so one index serves both lists.
    mClassNames.push_back(CheckedText(name));
    mClasses.push_back({std::move(propertyIds), std::move(methods)});
    return static_cast<std::uint16_t>(mClasses.size() - 1);
}

Bytes ScriptImageWriter::Write() const {
    // Code offsets count from the start of the file, so the tables are written once just to measure them.
    const std::uint32_t codeOffset = WriteTables(0).Size();
    // The offsets have a fixed width, so the second writing has the same size as the measured one.
    return WriteTables(codeOffset).Append(mCode.Link(codeOffset)).Take();
}

ByteWriter ScriptImageWriter::WriteTables(std::uint32_t codeOffset) const {
    ByteWriter out(std::endian::big);
    out.Zeros(kHeaderSize);
    WriteCountedTexts(out, mStrings);
    WriteCountedTexts(out, mGlobalNames);

    WriteCount(out, mEntryPoints.size());
    for (const EntryPoint& entry : mEntryPoints) {
        out.U8(static_cast<std::uint8_t>(entry.name.size())).Text(entry.name);
        out.U32(codeOffset + mCode.Position(entry.code)).U16(entry.argumentCount);
    }

    WriteCount(out, mClasses.size());
    for (const Class& record : mClasses) {
        WriteCount(out, record.propertyIds.size());
        for (std::uint16_t id : record.propertyIds) out.U16(id);
        WriteCount(out, record.methods.size());
        for (const Method& method : record.methods)
            out.U16(method.memberId).U32(codeOffset + mCode.Position(method.code));
    }
    // Written without a count of their own, as there is one name for each class counted above.
    WriteTexts(out, mClassNames);
    WriteCountedTexts(out, mMemberNames);
    return out;
}

}  // namespace tools
