/*
 * Puts together the pieces that menu screens share: the backdrop, the back button, the highlight
 * bar and the ways out. The two ways out end in decline, so their callers need no sound of their
 * own.
 */
#include "menus/MenuParts.h"

#include "sound/SoundManager.h"
#include "toolkit/Overlays.h"
#include "toolkit/Screen.h"
#include "toolkit/ScrollList.h"
#include "toolkit/Sprites.h"

using namespace engine;

void addBackdrop(std::string_view picture) {
    Util::createBackGroundFit();
    Util::SetCreateSprite(currentScene(), picture, layoutCenter, backdropTag);
}

Menu* addBackButton(Node& parent, Vec2 position, int tag, std::function<void()> onClick) {
    return Util::addButton(parent, "Image/UI/back_button", position, tag, std::move(onClick));
}

Sprite* addHighlight(Node& parent, Vec2 position, Size size, int tag) {
    Sprite* bar = Util::addAt(parent, makeSelectionBar(size, {32, 64, 192}), position, tag);
    bar->setAnchor(anchor::leftTop);
    return bar;
}

void resizeHighlight(Sprite& highlight, Size size) {
    const Size picture = highlight.contentSize();
    // The factors come from the picture's own size: a 200 by 20 picture that should cover 300 by
    // 30 is scaled by 1.5 both ways. A width of 0 would be a division by zero, so the old scale
    // stays.
    if (picture.width > 0) highlight.setScale(size.width / picture.width, size.height / picture.height);
}

void decline() {
    playSound(sound::cancel);
}

void leaveForTitle() {
    requestScene(SceneId::Title);
    decline();
}

void returnToPlay() {
    const SceneId previous = pGameEnv->previousSceneId;
    if (previous == SceneId::GameStory || previous == SceneId::GameStoryMap) requestScene(previous);
    if (previous == SceneId::GameStory) pGameEnv->resumeStoryText = true;
    decline();
}
