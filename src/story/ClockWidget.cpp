#include "story/ClockWidget.h"

#include <fmt/format.h>

#include "state/GameEnv.h"
#include "state/WorldClock.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Plate = 70, Dial = 72, HourHand, MinuteHand, Date, Time };

constexpr std::string_view weekdayNames[] = {"日", "月", "火", "水", "木", "金", "土"};
/// The plate stands a little in from the top right corner, so that no view cuts its frame or the dial's rim.
constexpr float margin = 5;
constexpr Vec2 corner = Vec2{LayoutSize.width, LayoutSize.height} - Vec2{margin, margin};
constexpr Vec2 pivot = corner - Vec2{32, 32};
/// The date and the time stand flush right, a little clear of the dial's rim.
constexpr float dialWidth = 64;
constexpr float besideDial = 10;
constexpr Vec2 dateCorner = corner - Vec2{dialWidth + besideDial, 8};
constexpr Vec2 timeCorner = dateCorner - Vec2{0, 25};
constexpr float textScale = 0.6f;
constexpr Color ink{40, 70, 235};
constexpr int degreesPerHour = 360 / 12;
constexpr int degreesPerMinute = 360 / 60;

}  // namespace

ClockWidget::ClockWidget()
    : hourHand_(Util::SetCreateSprite(*this, "timer_arrow_s.png", pivot, HourHand, 1, opaque, anchor::bottom)),
      minuteHand_(Util::SetCreateSprite(*this, "timer_arrow_l.png", pivot, MinuteHand, 1, opaque, anchor::bottom)),
      dateLabel_(Util::SetCreateFontRT(*this, " ", dateCorner, Date, textScale, ink)),
      timeLabel_(Util::SetCreateFontRT(*this, " ", timeCorner, Time, textScale, ink)) {
    Util::SetCreateSpriteRT(*this, "Image/timer_filter.png", corner, Plate);
    Util::SetCreateSpriteRT(*this, "timer.png", corner, Dial);
    refresh();
}

void ClockWidget::refresh() {
    const std::time_t now = pGameEnv->worldTime;
    const WorldDate date = splitWorldTime(now);
    setVisible(now >= worldStartTime);
    dateLabel_->setText(fmt::format("{:2}月{:2}日({})", date.month, date.day, weekdayNames[weekdayOf(now)]));
    timeLabel_->setText(fmt::format("{:2}時{:2}分", date.hour, date.minute));
    // The short hand moves on by whole degrees, one every two minutes.
    const int hourDegrees = date.hour % 12 * degreesPerHour + date.minute / 2;
    if (hourHand_) hourHand_->setRotation(static_cast<float>(hourDegrees));
    if (minuteHand_) minuteHand_->setRotation(static_cast<float>(date.minute * degreesPerMinute));
}
