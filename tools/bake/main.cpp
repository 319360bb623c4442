/*
 * Reads the command line, resolves the source folder and runs the bake, whose result becomes the
 * exit code.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <thread>

#include "Families.h"

int main(int argc, char** argv) try {
    // hardware_concurrency() may return 0 when the count is unknown, but at least one thread is
    // needed.
    bake::RunOptions options{.threads = std::max(1U, std::thread::hardware_concurrency())};
    CLI::App command("Makes Pellucor's resources from their sources.");
    command.add_option("--content", options.content, "The folder of sources")
        ->required()
        ->check(CLI::ExistingDirectory);
    command.add_option("--out", options.out, "The resource folder")->required();
    command.add_option("--only", options.only, "Only this family, or the resources whose path starts with this");
    command.add_option("-j,--jobs", options.threads, "How many jobs run at once")->check(CLI::PositiveNumber);
    // For --help or a bad argument this macro returns from main itself.
    CLI11_PARSE(command, argc, argv);

    options.content = std::filesystem::canonical(options.content);
    return bake::run(bake::families(), options) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "bake: {}\n", error.what());
    return EXIT_FAILURE;
}
