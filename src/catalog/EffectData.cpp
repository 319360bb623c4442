/*
 * Cuts effect animations out of shared picture sheets and turns them into actions that a sprite
 * can run.
 */
#include "catalog/EffectData.h"

#include "catalog/EffectStrips.h"
#include "catalog/Rows.h"

using namespace engine;

namespace EffectData {

int getEffectQty(int id) {
    return rowWithId(strips, id).frames;
}

std::vector<SpriteFrame> framesOf(int id) {
    const Strip& strip = rowWithId(strips, id);
    std::vector<SpriteFrame> frames;
    frames.reserve(strip.frames);
    for (int i = 0; i < strip.frames; ++i) {
        // Frames lie side by side, so with left 0 and width 64 the third one starts at 128. An
        // unknown id has 0 frames and yields an empty list.
        frames.push_back(frameOf(sheetOf(id), {strip.left + strip.width * i, strip.top, strip.width, strip.height}));
    }
    return frames;
}

Action getEffectAction(int id, float frameDelay, bool loop, bool removeWhenDone) {
    const Action once = animate(framesOf(id), frameDelay);
    if (loop) return repeatForever(once);
    return removeWhenDone ? sequence(once, removeSelf()) : once;
}

Action getFadeMoveAction(float duration, float dy) {
    return sequence(together(sineOut(moveBy(duration, {0, dy})), fadeOut(duration)), removeSelf());
}

}  // namespace EffectData
