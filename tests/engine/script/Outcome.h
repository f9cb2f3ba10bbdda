#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/TestMachine.h"

// Calls an entry point and tells what came of it: the result, then each line of report without its line number.
//
//     0 | Divide by 0
template <class... Arguments>
std::string Outcome(ScOSIVirtualMachine& machine, std::string_view entry, Arguments... arguments) {
    testing::internal::CaptureStderr();
    std::string outcome = Describe(machine, *machine.CallWithReturn(entry, arguments...));
    std::istringstream report(testing::internal::GetCapturedStderr());
    for (std::string line; std::getline(report, line);) {
        outcome += " | " + line.substr(line.starts_with("OSI Error on line ") ? line.find(": ") + 2 : 0);
    }
    return outcome;
}

struct ScriptCase {
    std::string body;
    std::string outcome;
};

// Runs each body as an entry point of its own, after the declarations.
inline void ExpectOutcomes(std::initializer_list<ScriptCase> cases, const std::string& declarations = "") {
    for (const auto& [body, outcome] : cases) {
        EXPECT_EQ(Outcome(*MachineFromScript(declarations + "entry Main() {" + body + "}"), "Main"), outcome) << body;
    }
}
