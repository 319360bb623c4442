/*
 * Draws the heroes' body pictures into image files, one row for each hero and a last row with the
 * first body of every hero. Each row runs as a small application of its own in a fresh TestHost,
 * which is gone again before the next row begins. Window and design resolution come from the same
 * size function, so the pictures are neither scaled nor cut.
 */
#include <fmt/format.h>

#include <filesystem>
#include <stdexcept>

#include "engine/Layer.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "playtest/Commands.h"
#include "playtest/Gallery.h"
#include "support/TestHost.h"

// The heroes' bodies at the size they are drawn, each beside the hero's others, as no screen shows them whole.

namespace {

constexpr engine::Size portrait{848, 1200};
constexpr int heroes = 8;
/// Kokone, Ren and Yuki have a sixth.
constexpr int mostBodies = 6;
constexpr engine::Rgba backdrop{128, 128, 128, 255};

std::string bodyPath(int hero, int body) {
    return fmt::format("Character/chara{}/character{}.png", hero, body);
}

/// Lays the pictures side by side, a design unit to the pixel.
class LineUp : public engine::Application {
public:
    explicit LineUp(std::vector<std::string> pictures) : pictures_(std::move(pictures)) {}

    static engine::Size sizeFor(std::size_t pictures) {
        // Grows in width only: six bodies need 5088 by 1200, and the row of all eight heroes 6784
        // by 1200.
        return {portrait.width * static_cast<float>(pictures), portrait.height};
    }

    bool onLaunch() override {
        const engine::Size size = sizeFor(pictures_.size());
        engine::runtime().setDesignResolution(size, engine::ResolutionPolicy::Cover);
        auto scene = std::make_shared<engine::Scene>();
        scene->add(std::make_shared<engine::ColorLayer>(backdrop, size));
        float left = 0;
        for (const std::string& path : pictures_) {
            auto picture = engine::Sprite::fromFile(path);
            if (!picture) throw std::runtime_error(fmt::format("no picture {}", path));
            // With the anchor in the corner, the position is the picture's left edge, and adding
            // one portrait's width places the next without a gap.
            picture->setAnchor({0, 0});
            picture->setPosition({left, 0});
            scene->add(picture);
            left += portrait.width;
        }
        engine::runtime().replaceScene(scene);
        return true;
    }

private:
    std::vector<std::string> pictures_;
};

/// A picture of `folder`/`name`.png.
void drawLineUp(const std::vector<std::string>& pictures, const std::string& folder, const std::string& name) {
    const engine::Size size = LineUp::sizeFor(pictures.size());
    TestHost host(std::make_unique<LineUp>(pictures),
                  TestSetup{.view = {static_cast<int>(size.width), static_cast<int>(size.height)}});
    // Lets the application run before the screenshot is taken.
    host.wait(1);
    host.screenshot(fmt::format("{}/{}.png", folder, name));
}

bool isBaked(const std::string& path) {
    return std::filesystem::exists(std::filesystem::path(TestFiles::resourceFolder()) / path);
}

}  // namespace

std::size_t drawCastBodies(const std::string& folder) {
    std::vector<std::string> everyone;
    for (int hero = 1; hero <= heroes; ++hero) {
        std::vector<std::string> bodies;
        for (int body = 1; body <= mostBodies; ++body) {
            // A missing number is skipped and does not end the search, so a hero's bodies need not
            // be numbered without gaps.
            if (isBaked(bodyPath(hero, body))) bodies.push_back(bodyPath(hero, body));
        }
        // Must come before front(), which needs at least one body.
        if (bodies.empty()) throw std::runtime_error(fmt::format("hero {} has no body", hero));
        everyone.push_back(bodies.front());
        drawLineUp(bodies, folder, fmt::format("bodies-chara{}", hero));
    }
    drawLineUp(everyone, folder, "bodies-everyone");
    // One picture for each hero and the one of everyone, so 9.
    return heroes + 1;
}
