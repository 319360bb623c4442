/*
 * Starts a program with its output going to files in a folder of its own, and follows it to its
 * end. Questions and signals go through running(), which collects the child once and keeps its
 * exit code; after that the id may belong to another process and gets no more signals.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "support/Patience.h"

namespace {

// The pointers lead into `texts`, which must outlive them. The extra last element stays null and
// ends the list.
std::vector<char*> nullTerminated(std::vector<std::string>& texts) {
    std::vector<char*> pointers(texts.size() + 1);
    for (std::size_t i = 0; i < texts.size(); ++i) pointers[i] = texts[i].data();
    return pointers;
}

}  // namespace

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    for (const char* name : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + '=' + value);
    }
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_ / "output").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder_ / "errors").c_str(), O_WRONLY | O_CREAT, S_IRWXU);
    // Returns the error number itself and does not report through errno.
    const int error = posix_spawnp(&id_, command.front().c_str(), &files, nullptr, nullTerminated(command).data(),
                                   nullTerminated(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "cannot start " + command.front());
}

Process::~Process() {
    terminate();
    if (eventually([this] { return !running(); })) return;
    ::kill(id_, SIGKILL);
    // Waits for the killed child, so that it has ended before folder_ is removed.
    waitpid(id_, nullptr, 0);
}

bool Process::running() {
    int status = 0;
    // With WNOHANG waitpid returns 0 while the child still runs.
    if (!exitCode_ && waitpid(id_, &status, WNOHANG) == id_) exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return !exitCode_;
}

int Process::exitCode() {
    return eventually([this] { return !running(); }) ? *exitCode_ : -1;
}

void Process::terminate() {
    if (running()) ::kill(id_, SIGTERM);
}

void Process::kill() {
    if (running()) ::kill(id_, SIGKILL);
}
