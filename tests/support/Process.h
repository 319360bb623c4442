#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

/// A program that runs beside the test, and is ended when this goes.
class Process {
public:
    /// `environment` holds "NAME=value" entries; of the test's own, only PATH and the sanitizers' are passed on.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    ~Process();

    /// What it has written so far.
    std::string output() const { return folder_.read("output"); }
    std::string errors() const { return folder_.read("errors"); }
    pid_t id() const { return id_; }
    bool running();
    /// Waits for the end. -1 when it was killed by a signal, or does not end.
    int exitCode();
    void terminate();
    /// Gives it no chance to tidy up.
    void kill();

private:
    TempFolder folder_;
    pid_t id_ = 0;
    std::optional<int> exitCode_;
};
