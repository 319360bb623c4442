#include <fmt/core.h>

#include <cstdlib>

#include "app/CreateApplication.h"
#include "desktop/Host.h"

int main(int argc, char** argv) try {
    const auto options = desktop::readOptions({argv + 1, argv + argc}, desktop::UsualPlaces::ofThisUser());
    if (options) desktop::run(createApplication(), *options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "pellucor: {}\n", error.what());
    return EXIT_FAILURE;
}
