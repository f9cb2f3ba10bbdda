#pragma once

#include <string>
#include <vector>

struct ProgramResult {
    int status = 0;      // the exit status, or minus the signal that ended the program
    std::string report;  // standard error
};

// The path of something that the build leaves in the tests' own folder.
std::string BesideTheTests(const char* name);

// Runs the real program to its end, as a child process. Unless the switches say otherwise it plays the sample disc.
ProgramResult RunProgram(std::vector<std::string> switches);
