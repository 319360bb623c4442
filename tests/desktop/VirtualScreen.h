#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Process.h"

/// An X server of the test's own, 800 x 600 pixels, whose screen lies in a file.
class VirtualScreen {
public:
    /// In pixels from the top left.
    struct Point {
        int x;
        int y;
    };

    VirtualScreen();

    std::string variable() const { return "DISPLAY=:" + std::to_string(std::stoi(server_.output())); }
    /// Runs xdotool with these arguments.
    void perform(std::vector<std::string> action) const;
    void click(Point point) const;

    bool showsAPicture() const;
    /// Anything but the black of an empty screen.
    bool showsAnything() const;
    /// The middle of the place where the screen shows this picture file, unscaled and untinted.
    std::optional<Point> find(const std::string& file) const;

private:
    /// Four bytes to a pixel, blue first.
    std::string pixels() const;

    TempFolder folder_;
    Process server_{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "800x600x24", "-fbdir", folder_.path()}};
};
