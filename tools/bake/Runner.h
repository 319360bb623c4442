#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/Plan.h"

namespace bake {

/// A kind of resource, with the folder of code that makes it.
struct Family {
    std::string_view name;
    void (*addJobs)(Plan&);
    /// Changes whenever the family's code does.
    std::string_view sourceDigest;
};

struct RunOptions {
    Path content;
    Path out;
    /// When not empty, only the jobs of the family with this name, or with an output that starts with it.
    std::string only;
    unsigned threads = 1;
};

/// Runs the jobs that are out of date, and removes what earlier runs made and no job makes any more. A job that fails
/// is reported on stderr and does not stop the others. True when all went well.
bool run(std::span<const Family> families, const RunOptions& options);

}  // namespace bake
