/*
 * Puts a stream of its own in place of the global stderr, so that text written there arrives in
 * Receive. Receive cuts it into lines, and AddLine drops some, echoes the rest to the previous
 * stderr and sorts them into two lists that the Take methods empty.
 */
#include "tests/game/support/ReportLog.h"

#include <algorithm>
#include <utility>

namespace {

// A test's script need not have the entry points that the game calls by itself.
bool IsAboutAnOptionalEntry(const std::string& line) {
    return std::ranges::any_of(
        std::initializer_list<std::string>{"Setup", "Process", "Input", "OnEvent", "AIProcess"},
        [&](const auto& entry) { return line == "Unable to locate function " + entry + " in scripts"; });
}

bool IsScriptError(const std::string& line) {
    return line.starts_with("OSI Error") || line.starts_with("Unable to locate function");
}

}  // namespace

ReportLog::ReportLog() {
    cookie_io_functions_t functions{};
    functions.write = [](void* log, const char* text, std::size_t size) {
        static_cast<ReportLog*>(log)->Receive({text, size});
        return static_cast<ssize_t>(size);
    };
    stderr = fopencookie(this, "w", functions);
    // Without a buffer, text reaches Receive at once and a test need not flush before it takes the
    // lines.
    std::setbuf(stderr, nullptr);
}

ReportLog::~ReportLog() {
    std::fclose(std::exchange(stderr, mStandardError));
    std::fputs(mUnfinishedLine.c_str(), stderr);
}

std::vector<std::string> ReportLog::TakeLines() { return std::exchange(mLines, {}); }

std::vector<std::string> ReportLog::TakeScriptErrors() { return std::exchange(mScriptErrors, {}); }

// Writes need not match lines: "ab" and then "c\nd" add "abc" and keep "d" for later.
void ReportLog::Receive(std::string_view text) {
    for (char character : text) {
        if (character == '\n') {
            AddLine(std::exchange(mUnfinishedLine, {}));
        } else {
            mUnfinishedLine += character;
        }
    }
}

void ReportLog::AddLine(std::string line) {
    if (IsAboutAnOptionalEntry(line)) return;
    // Writing to stderr here would lead straight back into Receive.
    std::fprintf(mStandardError, "%s\n", line.c_str());
    (IsScriptError(line) ? mScriptErrors : mLines).push_back(std::move(line));
}
