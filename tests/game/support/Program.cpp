/*
 * Runs a program as a child process and collects how it ended and what it wrote to standard error.
 * RunProgram makes a temporary folder, has Spawn open the child's standard error onto a file
 * there, waits for the child, and reads the file while the folder object still lives.
 */
#include "tests/game/support/Program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>

#include "tests/support/TempFolder.h"

namespace {

constexpr const char* kReportFile = "report";

// The arguments are pointers into commandLine's own strings, closed by the null that posix_spawn
// needs to find their end.
pid_t Spawn(std::vector<std::string>& commandLine, const std::filesystem::path& reportPath) {
    std::vector<char*> arguments;
    for (std::string& argument : commandLine) arguments.push_back(argument.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, reportPath.c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
    pid_t child = 0;
    const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns its error number instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), commandLine[0]);
    return child;
}

}  // namespace

std::string BesideTheTests(const char* name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ProgramResult RunProgram(std::vector<std::string> switches) {
    const TempFolder folder;
    // The player's own saves are not the test's to read or write.
    setenv("XDG_DATA_HOME", folder.Path().c_str(), true);
    switches.insert(switches.begin(), BesideTheTests(EMBERQUILLON_PROGRAM));

    int status = 0;
    waitpid(Spawn(switches, folder.Path() / kReportFile), &status, 0);
    const std::vector<std::uint8_t> report = folder.Read(kReportFile);
    // An exit with code 3 gives 3, and an end by signal 11 gives -11.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status), {report.begin(), report.end()}};
}
