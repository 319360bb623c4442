#pragma once

namespace desktop {

/// Makes standard input, output and error safe to use however the game was started: one that is closed is opened on
/// /dev/null, so that no file the game opens later takes its place, and a reader that went away costs a line rather
/// than the game (no SIGPIPE).
void guardStandardStreams();

}  // namespace desktop
