#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/Process.h"

/// An X server of the caller's own, whose screen lies in a file. Where no window is, it is black.
class VirtualScreen {
public:
    /// In pixels from the top left.
    struct Point {
        int x;
        int y;
    };

    /// Throws std::runtime_error when the server does not start.
    explicit VirtualScreen(int width = 800, int height = 600);

    std::string variable() const { return "DISPLAY=:" + std::to_string(std::stoi(server_.output())); }
    /// Runs xdotool with these arguments.
    void perform(std::vector<std::string> action) const;
    void click(Point point) const;
    /// Presses the close button of the window with this title, as a window manager passes it on.
    void closeWindow(const std::string& title) const;

    bool showsAPicture() const;
    /// Anything but the black of an empty screen.
    bool showsAnything() const;
    /// The middle of the place where the screen shows this picture file, unscaled and untinted.
    std::optional<Point> find(const std::string& file) const;

private:
    /// Four bytes to a pixel, blue first. Empty before the server has written its screen.
    std::string pixels() const;

    int width_;
    int height_;
    TempFolder folder_;
    Process server_;
};
