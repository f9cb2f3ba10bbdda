/*
 * Builds a machine from an image file and carries calls from native code into its byte code. Enter
 * finds the entry point, checks the nesting depth, trims the arguments to the parameters and hands
 * them to Run. A call that cannot start is reported and gives nothing.
 */
#include "engine/script/SfOSIVM.h"

#include <algorithm>
#include <cstdarg>

#include "engine/foundation/containers/SfString.h"
#include "engine/foundation/core/SfMessage.h"
#include "engine/foundation/files/SfFile.h"
#include "engine/script/SfOSIObject.h"

namespace {

using ScReportText = ScFixedStringTemplate<1024>;

// Calls from native code nest on the host's stack, whichever machines they go to.
constexpr int kMaxNestedCalls = 128;
int sNestedCalls = 0;

}  // namespace

ScAutoRefPtr<ScOSIVirtualMachine> ScOSISystem::CreateVM(std::string_view path) {
    const ScFileData file = FileLoad(path);
    // The script keeps its own copy of the bytes, so the file can go when this returns.
    if (const auto script = ScOSIScript::Create(file.Bytes())) return SrNew<ScOSIVirtualMachine>(*script);
    SrRefuseFile(path, file ? "it is cut short or damaged" : "it is missing");
    return nullptr;
}

ScOSIOwnedVariant ScOSIVirtualMachine::Enter(std::string_view name, ArgumentList& arguments) {
    // The running script may cause the last outside reference to this machine to be dropped, so
    // this one holds it until Run is done.
    const ScAutoRefPtr<ScOSIVirtualMachine> keepAlive = this;

    const ScOSIScript::EntryPoint* entry = mScript->FindFunction(name);
    if (!entry) {
        Message("Unable to locate function %s in scripts", ScNameString(name).c_str());
        return {};
    }
    if (sNestedCalls == kMaxNestedCalls) {
        Error("Calls from native code are nested too deeply");
        return {};
    }
    // This reports but goes on: with 12 parameters and 10 arguments, count is 10 and Run gets all
    // ten.
    if (entry->argumentCount > arguments.size())
        Error("Too many args required (max 10) to call requested entry point.");
    const std::size_t count = std::min<std::size_t>(entry->argumentCount, arguments.size());
    // Arguments without a parameter are released before the script starts, not when the call ends.
    for (ScOSIOwnedVariant& unwanted : std::span(arguments).subspan(count)) unwanted.Reset();

    ++sNestedCalls;
    const ScOSIVariant result = Run(*entry, std::span(arguments).first(count));
    --sNestedCalls;
    return ScOSIOwnedVariant(result);
}

void ScOSIVirtualMachine::Message(const char* format, ...) const {
    ScReportText text;
    std::va_list arguments;
    va_start(arguments, format);
    text.VFormat(format, arguments);
    va_end(arguments);
    MESSAGE("%s\n", text.c_str());
}

void ScOSIVirtualMachine::Error(const char* format, ...) const {
    ScReportText text;
    std::va_list arguments;
    va_start(arguments, format);
    text.VFormat(format, arguments);
    va_end(arguments);
    SrOSIError(text);
}

std::string_view ScOSIVirtualMachine::TextOf(const ScOSIVariant& value) const {
    if (value.Type() != OSI_TYPE_STRING_ID) return value.AsText();
    return mScript->GetString(static_cast<std::uint16_t>(value.Payload()));
}

ScOSIVariant ScOSIVirtualMachine::ConstructObject(std::uint16_t classIndex) const {
    // CreateVariant adds the reference that the result carries, so the caller must dispose of it
    // or hand it to an owner.
    return CreateVariant(new ScOSIObject(*mScript, classIndex));
}
