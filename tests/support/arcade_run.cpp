/*
 * Spawns a program without a shell, reads its standard output through a pipe to the end, then
 * reaps it and reports the exit code. The fixture hands its configured binary to that runner and
 * gives the test a fresh temporary folder, emptied in SetUp and removed in TearDown.
 */
#include "support/arcade_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <sstream>
#include <utility>

extern char** environ;

namespace arcade_run {

namespace fs = std::filesystem;

RunResult Run(const std::string& binary, const std::vector<std::string>& args) {
    // The argument vector needs mutable char pointers, so it points into these copies, which must
    // stay alive and unresized until the spawn.
    std::vector<std::string> copies = args;
    std::string program = binary;
    std::vector<char*> argv{program.data()};
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    int pipeFds[2];
    RunResult result;
    if (pipe(pipeFds) != 0) return result;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While the parent holds this write end open, the read loop below never sees end of file.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return result;
    }
    std::array<char, 4096> buffer{};
    ssize_t n;
    while ((n = read(pipeFds[0], buffer.data(), buffer.size())) > 0) result.out.append(buffer.data(), n);
    close(pipeFds[0]);
    int status = 0;
    // Waiting comes after draining: a child blocked on a full pipe would never exit.
    waitpid(pid, &status, 0);
    // A child ended by a signal reports -1, like a failed pipe or spawn.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

ArcadeRunTest::ArcadeRunTest(Setup setup) : setup_(std::move(setup)) {}

void ArcadeRunTest::SetUp() {
    dir_ = fs::temp_directory_path() / (setup_.folder + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
}

void ArcadeRunTest::TearDown() {
    fs::remove_all(dir_);
}

std::string ArcadeRunTest::RunArcade(const std::string& args) const {
    std::vector<std::string> words;
    std::istringstream line(args);
    // Splits at whitespace with no quoting, so an argument containing a space needs the vector
    // overload.
    for (std::string word; line >> word;) words.push_back(word);
    return RunArcade(words).out;
}

RunResult ArcadeRunTest::RunArcade(const std::vector<std::string>& args) const {
    return arcade_run::Run(setup_.binary, args);
}

std::string ArcadeRunTest::Dir(const std::string& name) const {
    return (dir_ / name).string();
}

}  // namespace arcade_run
