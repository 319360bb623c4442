#include "desktop/DesktopShell.h"

#include <SDL.h>
#include <fmt/core.h>

#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "engine/Label.h"
#include "engine/Painter.h"

namespace desktop {
namespace {

using namespace engine;

constexpr float boxWidth = 640;
constexpr float padding = 24;
constexpr float border = 2;
constexpr float textScale = 0.75f;
constexpr Rgba dimmer{0, 0, 0, 160};
constexpr Color boxColor{28, 31, 86};
constexpr Color accent{232, 200, 120};

Rect grown(const Rect& rect, float by) {
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

void DesktopShell::showMessage(std::string_view title, std::string_view text) {
    messages_.push_back({std::string(title), std::string(text)});
}

void DesktopShell::openUrl(std::string_view url) {
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        if (!url.empty()) warn(fmt::format("\"{}\" is not a web address", url));
    } else if (SDL_OpenURL(std::string(url).c_str()) != 0) {
        warn(fmt::format("cannot open {}: {}", url, SDL_GetError()));
    }
}

void DesktopShell::warn(std::string_view text) {
    printError(fmt::format("warning: {}", text));
}

DrawList DesktopShell::drawMessage(const Rect& area) const {
    DrawList list;
    if (messages_.empty()) return list;

    Node column;
    float height = padding;
    const auto addParagraph = [&](const std::string& text, Color color) {
        Label* label = column.add(std::make_shared<Label>(messageFont, text));
        label->setWrapWidth((boxWidth - 2 * padding) / textScale);
        label->setScale(textScale);
        label->setColor(color);
        label->setAnchor(anchor::top);
        label->setY(-height);
        height += label->boundingBox().height + padding;
    };
    addParagraph(messages_.front().title, accent);
    addParagraph(messages_.front().text, white);
    addParagraph("ＯＫ", accent);

    const Size size{boxWidth, height};
    const Rect box{area.center() - size.center(), size};
    column.setPosition({box.center().x, box.maxY()});

    Painter painter(list, area);
    painter.fill(area, dimmer);
    painter.fill(grown(box, border), withOpacity(accent, opaque));
    painter.fill(box, withOpacity(boxColor, opaque));
    painter.paint(column);
    return list;
}

std::string wrapLines(std::string_view text, std::size_t width) {
    std::string lines;
    std::size_t lineStart = 0;
    for (const char letter : text) {
        lines += letter;
        if (letter == '\n') lineStart = lines.size();
        if (lines.size() - lineStart <= width) continue;
        // Back to the last space or slash of the line, or else across the word before this letter.
        const std::size_t breakAt = lines.find_last_of(" /");
        const bool found = breakAt != std::string::npos && breakAt >= lineStart;
        const std::size_t cut = found ? breakAt + 1 : lines.size() - 1;
        const std::string rest = lines.substr(cut);
        lines.resize(found && lines[breakAt] == ' ' ? breakAt : cut);
        lines += '\n';
        lineStart = lines.size();
        lines += rest;
    }
    return lines;
}

/// The desktop's box is drawn by a child process, which is to go when the game does, however it is ended.
void endChildrenWithTheGame() {
    static const pid_t game = getpid();
    static const int registered = pthread_atfork(nullptr, nullptr, [] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The game may have ended before the child asked to end with it.
        if (getppid() != game) _exit(EXIT_FAILURE);
    });
    static_cast<void>(registered);
}

bool showOnDesktop(std::string_view title, std::string_view text) {
    // Whoever chose a driver without a display wants no window, and would wait for ever on a box that nobody sees.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) driver = SDL_getenv("SDL_VIDEODRIVER");
    if (driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy")) return false;
    endChildrenWithTheGame();
    // The box is as wide as its longest line, which could be wider than the screen.
    constexpr std::size_t widestLine = 60;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                                    wrapLines(text, widestLine).c_str(), nullptr) == 0;
}

void printError(std::string_view line) {
    // A closed or broken standard error loses the line, which nobody could have read, and nothing else.
    const std::string whole = fmt::format("pellucor: {}\n", line);
    std::fwrite(whole.data(), 1, whole.size(), stderr);
    std::fflush(stderr);
}

bool copyToClipboard(std::string_view text) {
    return SDL_SetClipboardText(std::string(text).c_str()) == 0;
}

}  // namespace desktop
