/*
 * Decides whether outputs are still current by hashing a job's sources, inputs and recipe into one
 * stamp and keeping the last stamp of each output in a text file. That file grows by a line per
 * record, and compact later rewrites it from memory.
 */
#include "Stamps.h"

#include <glib.h>

#include <fstream>
#include <memory>

namespace bake {
namespace {

std::string sha1(std::string_view bytes) {
    // GLib hands over the string, which must be released with g_free.
    const std::unique_ptr<gchar, decltype(&g_free)> digest(
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size()),
        g_free);
    return digest.get();
}

std::string entry(const std::string& output, const std::string& stamp) {
    return stamp + ' ' + output + '\n';
}

}  // namespace

std::string Stamper::stampOf(const Job& job, std::string_view sourceDigest) {
    std::string all(sourceDigest);
    for (const Path& input : job.inputs) all += digestOf(input);
    return sha1(all + job.recipe);
}

const std::string& Stamper::digestOf(const Path& input) {
    // References into a std::map stay valid when entries are added, so the result can be returned
    // by reference.
    if (const auto known = digests_.find(input); known != digests_.end()) return known->second;
    if (!std::filesystem::is_directory(input)) {
        const std::string digest = sha1(readFile(input));
        return digests_[input] = digest;
    }
    std::string listing;
    // Relative names make a renamed file change the digest, but not a moved folder.
    for (const Path& file : filesUnder(input)) listing += entry(file.lexically_relative(input), digestOf(file));
    return digests_[input] = sha1(listing);
}

Ledger::Ledger(Path file) : file_(std::move(file)) {
    std::ifstream lines(file_);
    // The stamp ends at the first space, so an output may contain spaces. A later line replaces an
    // earlier one for the same output.
    for (std::string stamp, output; std::getline(lines, stamp, ' ') && std::getline(lines, output);) {
        stamps_[output] = stamp;
    }
}

bool Ledger::holds(const std::string& output, std::string_view stamp) const {
    const auto found = stamps_.find(output);
    return found != stamps_.end() && found->second == stamp;
}

std::vector<std::string> Ledger::outputs() const {
    std::vector<std::string> outputs;
    for (const auto& [output, stamp] : stamps_) outputs.push_back(output);
    return outputs;
}

void Ledger::record(const std::string& output, const std::string& stamp) {
    stamps_[output] = stamp;
    // The temporary stream closes at once, which puts the line in the file.
    std::ofstream(file_, std::ios::app) << entry(output, stamp);
}

void Ledger::compact() const {
    std::string lines;
    for (const auto& [output, stamp] : stamps_) lines += entry(output, stamp);
    writeFile(file_, lines);
}

}  // namespace bake
