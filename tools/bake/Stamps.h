#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Plan.h"

namespace bake {

/// Sums up all that decides what a job makes. It reads each input once, however many jobs name it.
class Stamper {
public:
    std::string stampOf(const Job& job, std::string_view sourceDigest);

private:
    const std::string& digestOf(const Path& input);

    std::map<Path, std::string> digests_;
};

/// The stamp with which each output was last made. Entries reach the file as they are recorded, so an interrupted
/// bake goes on where it stopped.
class Ledger {
public:
    explicit Ledger(Path file);

    bool holds(const std::string& output, std::string_view stamp) const;
    std::vector<std::string> outputs() const;
    void record(const std::string& output, const std::string& stamp);
    void forget(const std::string& output) { stamps_.erase(output); }
    /// Rewrites the file, sorted and without superseded entries.
    void compact() const;

private:
    Path file_;
    std::map<std::string, std::string> stamps_;
};

}  // namespace bake
