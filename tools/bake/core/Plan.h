#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/Files.h"

namespace bake {

/// One step of the bake. It is run again when an input, its recipe or the code of its family has changed.
struct Job {
    /// Resource paths, such as "BG/title.jpg".
    std::vector<std::string> outputs;
    /// Every file that `make` reads. A folder stands for all the files under it.
    std::vector<Path> inputs;
    /// Gives the bytes of each output, in order. It runs on any thread, beside other jobs, and must give the same
    /// bytes every time.
    std::function<std::vector<Bytes>()> make;
    /// Whatever else decides the result, such as the job's own row of a table that was read while planning.
    std::string recipe;
};

/// The jobs of one family. Planning happens on every run, so it leaves all real work to the jobs.
class Plan {
public:
    explicit Plan(Path content) : content_(std::move(content)) {}

    /// Where a file or folder of the content lies, such as "art/places/school.svg".
    Path content(const Path& relative) const { return content_ / relative; }

    void add(Job job) { jobs_.push_back(std::move(job)); }
    void add(std::string output, std::vector<Path> inputs, std::function<Bytes()> make) {
        add({{std::move(output)}, std::move(inputs), [make = std::move(make)] { return std::vector{make()}; }});
    }

    const std::vector<Job>& jobs() const { return jobs_; }

private:
    Path content_;
    std::vector<Job> jobs_;
};

}  // namespace bake
