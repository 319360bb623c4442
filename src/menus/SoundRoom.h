#pragma once

#include <functional>
#include <string_view>

#include "engine/Node.h"
#include "state/GameEnv.h"

namespace engine {
class Label;
}

/// The collection's overlay for listening to the music and choosing the tracks of ordinary battles.
/// The choices go into the game record at once; saving is the owner's affair.
inline constexpr std::string_view soundRoomBackdrop = "BG/sound_test.jpg";

class SoundRoom : public engine::Node {
public:
    explicit SoundRoom(std::function<void()> onClose);

    /// Acts on a touch that ends at this point of the scene.
    void BGMSelect(engine::Vec2 scenePoint);

private:
    engine::Label* addFavourite(std::string_view caption, engine::Color color, int y, int buttonTag, int track);
    void stepTrack(int step);
    void choose(int& favourite, engine::Label& title) const;

    int currentTrack = noFavouriteBgm;
    engine::Label* nowPlaying_;
    engine::Label* attackTitle_;
    engine::Label* defenceTitle_;
};
