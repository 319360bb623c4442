#include <fmt/core.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "app/CreateApplication.h"
#include "desktop/DesktopShell.h"
#include "desktop/Host.h"
#include "desktop/StandardStreams.h"
#include "desktop/TextureCache.h"

int main(int argc, char** argv) try {
    desktop::guardStandardStreams();
    // Past a file-size limit a write should fail, and the game say that it could not save, rather than die.
    std::signal(SIGXFSZ, SIG_IGN);
    desktop::tuneAllocatorForPictures();
    const auto options = desktop::readOptions({argv + 1, argv + argc}, desktop::UsualPlaces::ofThisUser());
    if (options) desktop::run(createApplication(), *options);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    desktop::printError(error.what());
    // A player who started the game from a menu sees no standard error; one at a terminal has just read it.
    if (isatty(STDERR_FILENO) == 0) {
        desktop::showOnDesktop("Pellucor", fmt::format("Pellucor cannot start:\n\n{}", error.what()));
    }
    return EXIT_FAILURE;
}
