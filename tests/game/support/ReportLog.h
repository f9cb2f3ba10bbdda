#pragma once

#include <cstdio>
#include <string>
#include <vector>

// Listens to the report output for as long as it lives, and passes it on to standard error.
class ReportLog {
public:
    ReportLog();
    ~ReportLog();
    ReportLog(const ReportLog&) = delete;

    // Both forget what they return. The script machine's errors are not among the other lines.
    std::vector<std::string> TakeLines();
    std::vector<std::string> TakeScriptErrors();

private:
    void Receive(std::string_view text);
    void AddLine(std::string line);

    std::FILE* mStandardError = stderr;
    std::string mUnfinishedLine;
    std::vector<std::string> mLines;
    std::vector<std::string> mScriptErrors;
};
