#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "paint/Canvas.h"

namespace bake::ui {

/// The SVG drawings of the interface, by their path under content/art/interface without the extension.
class Drawings {
public:
    explicit Drawings(Path folder) : folder_(std::move(folder)) {}

    const Path& folder() const { return folder_; }
    /// At the size that the drawing states.
    Canvas render(std::string_view name) const;
    void draw(Canvas& canvas, std::string_view name, const Box& into) const;
    /// One of the white shapes in symbols/, in a colour and with a soft shadow.
    void symbol(Canvas& canvas, std::string_view name, Point center, int size, Color color = white) const;

private:
    Path fileOf(std::string_view name) const;

    Path folder_;
};

/// Where each group of interface pictures enters its jobs.
class Pictures {
public:
    explicit Pictures(Plan& plan) : plan_(plan), drawings_(plan.content("art/interface")) {}

    /// A picture drawn by code alone.
    void add(const std::string& output, int width, int height, std::function<void(Canvas&)> draw);
    /// A picture drawn by code that uses drawings.
    void add(const std::string& output, int width, int height, std::function<void(Canvas&, const Drawings&)> draw);
    /// A drawing as it stands.
    void addDrawing(const std::string& output, std::string_view name);

private:
    Plan& plan_;
    Drawings drawings_;
};

void addBackdrops(Pictures& pictures);
void addBanners(Pictures& pictures);
void addButtons(Pictures& pictures);
/// The fixed words that the game letters beside its numbers.
void addCaptions(Pictures& pictures);
void addCharts(Pictures& pictures);
void addDuelAtlas(Pictures& pictures);
void addIcons(Pictures& pictures);
void addMarkers(Pictures& pictures);
void addMenuBackdrops(Pictures& pictures);
void addWindows(Pictures& pictures);

}  // namespace bake::ui
