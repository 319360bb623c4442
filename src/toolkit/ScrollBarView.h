#pragma once

#include "engine/ScrollView.h"
#include "engine/Sprite.h"

/// Shows which part of a scroll view's content is in sight. It is a sibling of the view, and hidden while all of the
/// content fits.
class ScrollBarView : public engine::Node {
public:
    enum class BarType { VerticalInside = 1, VerticalOutside, HorizontalInside, HorizontalOutside };

    /// Adds a bar to the view's parent. Call `refresh` whenever the view scrolls or zooms.
    static ScrollBarView* create(engine::ScrollView& view, BarType type);
    ScrollBarView(engine::ScrollView& view, BarType type);

    void refresh();
    /// Whether the bar flattens out of sight a while after the last scroll. Off at first.
    void setBarFade(bool enable) { fadeEnabled_ = enable; }
    void setBarFadeDelayTime(float seconds) { fadeDelay_ = seconds; }

private:
    bool vertical() const { return type_ == BarType::VerticalInside || type_ == BarType::VerticalOutside; }
    engine::Vec2 placeBeside(const engine::Rect& view) const;
    void restartFade();

    std::weak_ptr<engine::ScrollView> view_;
    BarType type_;
    engine::NineSlice* bar_ = nullptr;
    float fadeDelay_ = 0.5f;
    bool fadeEnabled_ = false;
};
