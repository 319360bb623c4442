#pragma once

#include <deque>
#include <string>

#include "engine/DrawList.h"
#include "engine/Services.h"

namespace desktop {

/// The game's own font, in which messages are drawn.
inline constexpr std::string_view messageFont = "main_fonts.fnt";

/// Messages, the browser and the log. A message is drawn in the game's window and font, since the desktop's own boxes
/// cannot be relied on to show Japanese; the host holds the game still until it has been dismissed.
class DesktopShell : public engine::Shell {
public:
    void showMessage(std::string_view title, std::string_view text) override;
    /// Opens http and https addresses only.
    void openUrl(std::string_view url) override;
    void warn(std::string_view text) override;

    bool showsMessage() const { return !messages_.empty(); }
    void dismissMessage() { messages_.pop_front(); }
    /// The message that is up, as a list to draw over the game's; an empty list when there is none.
    engine::DrawList drawMessage(const engine::Rect& area) const;

private:
    struct Message {
        std::string title;
        std::string text;
    };

    std::deque<Message> messages_;
};

bool copyToClipboard(std::string_view text);

/// Writes one line to standard error under the game's name. Never throws, whatever became of standard error.
void printError(std::string_view line);

/// Shows a message in a box of the desktop's own, for when the game's window cannot: before it opens, or without a
/// font. Returns when the player has dismissed it; false at once when there is no display to show it on.
bool showOnDesktop(std::string_view title, std::string_view text);

/// Breaks the text's lines so that none is longer than `width` bytes: after a space, which goes, or a slash, and
/// across a word only where it has neither.
std::string wrapLines(std::string_view text, std::size_t width);

}  // namespace desktop
