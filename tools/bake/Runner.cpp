/*
 * Brings the output folder up to date in four steps whose order matters. Planning claims the
 * outputs and collects stale jobs, leftovers are removed by comparing the ledger with those
 * claims, worker threads make the files, and finishing rewrites the ledger. Errors in the first
 * and third steps are caught one by one and remembered, so the rest goes on and the result is
 * still false.
 */
#include "Runner.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "Stamps.h"

namespace bake {
namespace {

struct Task {
    Job job;
    std::string stamp;
};

class Run {
public:
    explicit Run(const RunOptions& options) : options_(options), ledger_(options.out / ".stamps") {}

    void plan(const Family& family) {
        attempt(family.name, [&] {
            Plan plan(options_.content);
            family.addJobs(plan);
            // The inner attempt confines a failure to one job. A job without outputs throws from
            // at(0) outside it, which ends the planning of this family.
            for (const Job& job : plan.jobs()) attempt(job.outputs.at(0), [&] { consider(family, job); });
        });
    }

    void removeLeftovers() {
        // After a failure in planning, an output may only seem to be unclaimed.
        if (failed_ || !options_.only.empty()) return;
        // outputs() returns a copy, so entries can be forgotten during the loop.
        for (const std::string& output : ledger_.outputs()) {
            if (claimed_.contains(output)) continue;
            std::filesystem::remove(options_.out / output);
            ledger_.forget(output);
        }
    }

    void work() {
        std::atomic<std::size_t> next = 0;
        // No more threads than tasks; threads must be at least 1, or nothing is made.
        std::vector<std::jthread> workers(std::min<std::size_t>(options_.threads, tasks_.size()));
        for (std::jthread& worker : workers) {
            worker = std::jthread([&] {
                // The atomic increment gives each index to one worker only. tasks_ is no longer
                // changed by now, so it is read without the lock.
                for (std::size_t i = next++; i < tasks_.size(); i = next++) {
                    attempt(tasks_[i].job.outputs.front(), [&] { perform(tasks_[i]); });
                }
            });
        }
        // Destroying the threads joins them, so finish can read the results without the lock.
        workers.clear();
    }

    bool finish() {
        ledger_.compact();
        if (!tasks_.empty()) fmt::print("{}Baked {} of {} jobs\n", eraseLine(), done_, tasks_.size());
        return !failed_;
    }

private:
    static std::string_view eraseLine() { return isatty(STDOUT_FILENO) ? "\r\x1b[K" : ""; }

    void attempt(std::string_view subject, const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& error) {
            // A lock held by perform is released before the catch begins, so this does not lock
            // the mutex twice.
            const std::scoped_lock lock(mutex_);
            fmt::print(stderr, "{}bake: {}: {}\n", eraseLine(), subject, error.what());
            failed_ = true;
        }
    }

    // Outputs are claimed before the filter, so two jobs with the same output are found even when
    // neither is chosen.
    void consider(const Family& family, const Job& job) {
        for (const std::string& output : job.outputs) {
            if (!claimed_.insert(output).second) throw std::runtime_error("two jobs make " + output);
        }
        // Every string starts with an empty one, so an empty only chooses all jobs.
        const auto chosen = [&](const std::string& output) { return output.starts_with(options_.only); };
        if (family.name != options_.only && std::ranges::none_of(job.outputs, chosen)) return;

        const std::string stamp = stamper_.stampOf(job, family.sourceDigest);
        const auto fresh = [&](const std::string& output) {
            return ledger_.holds(output, stamp) && std::filesystem::exists(options_.out / output);
        };
        // One missing or outdated output is enough to make the whole job again.
        if (!std::ranges::all_of(job.outputs, fresh)) tasks_.push_back({job, stamp});
    }

    void perform(const Task& task) {
        const std::vector<std::string>& outputs = task.job.outputs;
        const std::vector<Bytes> made = task.job.make();
        // Checked before writing, so a wrong count leaves the existing files as they were.
        if (made.size() != outputs.size()) {
            throw std::runtime_error(fmt::format("made {} files in place of {}", made.size(), outputs.size()));
        }
        for (std::size_t i = 0; i < outputs.size(); ++i) writeFile(options_.out / outputs[i], made[i]);

        const std::scoped_lock lock(mutex_);
        // Recorded only after all files are written, so a job that fails halfway is not taken for
        // fresh.
        for (const std::string& output : outputs) ledger_.record(output, task.stamp);
        ++done_;
        if (isatty(STDOUT_FILENO)) {
            fmt::print("{}[{}/{}] Baking {}", eraseLine(), done_, tasks_.size(), outputs.front());
            // The progress line has no line break, so it might otherwise stay in the buffer.
            std::fflush(stdout);
        }
    }

    // Only a reference, so the options must outlive the run.
    const RunOptions& options_;
    Stamper stamper_;
    std::set<std::string> claimed_;
    std::vector<Task> tasks_;

    std::mutex mutex_;  ///< Guards the terminal and what follows while the workers run.
    Ledger ledger_;
    std::size_t done_ = 0;
    bool failed_ = false;
};

}  // namespace

bool run(std::span<const Family> families, const RunOptions& options) {
    std::filesystem::create_directories(options.out);
    Run run(options);
    for (const Family& family : families) run.plan(family);
    run.removeLeftovers();
    run.work();
    return run.finish();
}

}  // namespace bake
