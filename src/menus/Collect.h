#pragma once

#include <optional>
#include <vector>

#include "toolkit/Screen.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine
class SoundRoom;

/// The collection: the endings that were reached and the bonus stories that were bought. One tap selects a story, and
/// a second offers to replay it.
class Collect : public Screen {
protected:
    void initShow() override;
    void InitTransitionFinish() override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onBack() override;

private:
    struct Column;
    struct Entry {
        int storyId;
        const engine::Label* title;
        engine::Rect highlight;  ///< From its top left corner.
    };

    void addEntry(const Column& column, int place, int storyId);
    /// Highlights and describes the story under the point, if there is one.
    std::optional<int> ContentsSelect(engine::Vec2 scenePoint);
    void ClickedSoundRoom();
    void ClickedBackScenario();

    std::vector<Entry> entries_;
    engine::Label* description_ = nullptr;
    engine::Sprite* highlight_ = nullptr;
    SoundRoom* soundRoom_ = nullptr;  ///< Null while it is closed.
    std::optional<int> selectedStoryId;
};
