#include "story/player/Backlog.h"

#include <cmath>

#include "engine/ScrollView.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

enum Tag { Dimmer = 119, Frame, Text, CloseButton };

std::string transcript(const StoryData& script, int lastLine) {
    std::string log;
    for (int line = 0; line <= lastLine; ++line) {
        if (script.getChoice(line) > 0) log += "【選択肢】";
        if (const std::string name = script.getCharacterName(line); !name.empty()) log += "[" + name + "]\n";
        if (const std::string text = script.getDataText(line); !text.empty()) log += text + "\n\n";
    }
    return log;
}

}  // namespace

Backlog::Backlog(const StoryData& script, int lastLine) {
    constexpr float scale = 0.6f;
    constexpr float headroom = 20;
    constexpr Size window{580, 600};
    // The whole story reads as behind the log: its portraits, the face in the window and the window itself.
    Util::SetCreateSprite(*this, blackPicture, layoutCenter, Dimmer, 1, dimmedOpacity);
    // Without a margin, so that its frame shows at the top and the bottom of the screen too.
    Util::DrawBox(*this, 100, 0, 600, 600, Frame, 0, /*noMargin=*/true);
    Util::SetCreateSprite(*this, closePicture, {700, 570}, CloseButton);

    const auto text = std::make_shared<Label>(mainFont, transcript(script, lastLine));
    text->setWrapWidth(LayoutSize.width);
    text->setScale(scale);
    text->setAnchor(anchor::leftTop);
    const float height = std::ceil(text->contentSize().height * scale) + headroom;

    const auto view = std::make_shared<ScrollView>(window, Size{window.width, height}, ScrollView::Direction::Vertical);
    Util::addAt(view->container(), text, {70, height - headroom}, Text);
    view->setOffset({});
    view->setSwallowsTouches(false);
    Util::addAt(*this, view, {100, 0}, Text);
}

bool Backlog::closesAt(Vec2 scenePoint) const {
    const Node* button = child(CloseButton);
    return button && button->covers(scenePoint);
}
