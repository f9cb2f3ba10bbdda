/*
 * Boots the real game inside the test's process and lets a test drive it. Start records the game's
 * events from the outset, powers the console on, applies the console events and only then runs the
 * game's own start. Script events gather in one list shared by the whole process until a test
 * takes them. Pieces of script are compiled together with the main script and run on a virtual
 * machine of their own, while Call goes to the game's machine.
 */
#include "tests/game/support/GameTest.h"

#include <unistd.h>

#include "engine/script/SfOSIVM.h"
#include "game/shell/GfAppMain.h"
#include "game/shell/GfGame.h"
#include "game/shell/GfPaths.h"
#include "game/shell/GfStartup.h"
#include "platform/system/Device.h"
#include "tests/game/support/Program.h"
#include "tools/script/ScriptCompiler.h"

namespace {

// Switching off ends the process with status 0, which would pass for success. Only a death test's child may do it.
class SwitchOffGuard final : public platform::Device {
public:
    void OnSwitchOff() override {
        if (getpid() != mTestProcess) return;
        std::fputs("The console was switched off in the middle of the test\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }

private:
    // A death test's child has another process number, so it fails the comparison above and may
    // switch off normally.
    pid_t mTestProcess = getpid();
};

GameEvents sEvents;

// The first element is the event's number and the rest are its values, so the list must not be
// empty.
void RecordEvent(std::initializer_list<ScOSIVariant> numberAndValues) {
    GameEvent& event = sEvents.emplace_back(static_cast<GeEvent>(numberAndValues.begin()->AsInteger()));
    for (const ScOSIVariant& value : std::span(numberAndValues).subspan(1)) {
        event.values.push_back(ScriptValue::Borrow(value));
    }
}

tools::Bytes Compile(std::string_view script) {
    return tools::CompileScript(script, tools::ScriptFolderReader(SAMPLE_SCRIPTS));
}

ScriptValue CallEntry(ScOSIVirtualMachine& machine, const char* entry, const ScriptValues& arguments) {
    ScOSIVirtualMachine::ArgumentList list;
    for (std::size_t i = 0; i < arguments.size(); ++i) list.at(i).Reset(arguments[i].Variant().Duplicate());
    return ScriptValue::Borrow(*machine.Enter(entry, list), &machine);
}

}  // namespace

std::ostream& operator<<(std::ostream& stream, const GameEvent& event) {
    return stream << "event " << static_cast<int>(event.number) << ' ' << testing::PrintToString(event.values);
}

GameTest::~GameTest() {
    // The report log is a member, so it still exists while this body runs.
    for (const std::string& error : TakeScriptErrors()) ADD_FAILURE() << error;
}

void GameTest::BootScript(std::string_view script, ConsoleEvents events) {
    // Kept because Execute compiles this text again in front of each piece.
    mScript = script;
    Start(mDisc.Add(MainOSIFile, Compile(script)).Master(), events);
}

void GameTest::BootSample(ConsoleEvents events, std::string disc) {
    mScript = R"(include "game.ember";)";
    Start(std::move(disc), events);
}

std::string GameTest::SampleDisc() { return BesideTheTests("disc"); }

void GameTest::Start(std::string disc, ConsoleEvents events) {
    gEventListener = RecordEvent;
    mOptions.disc = std::move(disc);
    platform::PowerOn(mOptions);
    // Static, because the console goes on using the guard after Start returns.
    static SwitchOffGuard guard;
    platform::Attach(guard);
    // Applied after power-on, when there is a console to act on, and before the start, so that the
    // game already finds a held button or an open lid.
    for (std::string_view event : events) Do(event);
    GrStartUp();
    GrBeginGame();
}

void GameTest::DoAfter(std::uint32_t retraces, std::string_view event) {
    platform::ScheduleEvent(platform::RetraceCount() + retraces, event);
}

void GameTest::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) GrRunFrame();
}

ScriptValue GameTest::CallWith(const char* entry, const ScriptValues& arguments) {
    return CallEntry(*GcGame::sVM, entry, arguments);
}

ScriptValue GameTest::Global(std::string_view name) {
    return ScriptValue::Borrow(*ScOSISystem::Get().GetGlobalVariable(ScOSISystem::GetToken(name)));
}

ScriptValue GameTest::Execute(std::string_view statements) {
    // The line breaks keep a line comment at the end of either text from swallowing what follows.
    // Only TestPiece is entered, so "Setup" doesn't run again.
    const tools::Bytes image = Compile(mScript + "\nentry TestPiece() { " + std::string(statements) + "\n}");
    return CallEntry(*SrNew<ScOSIVirtualMachine>(*ScOSIScript::Create(image)), "TestPiece", {});
}

GameEvents GameTest::TakeEvents() { return std::exchange(sEvents, {}); }

GameEvents GameTest::TakeEvents(GeEvent number) {
    std::erase_if(sEvents, [&](const GameEvent& event) { return event.number != number; });
    return TakeEvents();
}
