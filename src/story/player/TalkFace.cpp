/*
 * Picks the face for a line and draws it at the left of the text window. For each line, show
 * derives a Portrait from the script, preloads those of the lines that follow, and rebuilds the
 * face node only when the portrait differs from shown_. The emblem is built once, in the
 * constructor, and afterwards only hidden or shown.
 */
#include "story/player/TalkFace.h"

#include "engine/Action.h"
#include "engine/Runtime.h"
#include "engine/Texture.h"
#include "story/player/Speakers.h"
#include "story/player/StoryTags.h"
#include "story/script/StoryKeys.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

/// A line that gives no face borrows that of its speaker's portrait.
Portrait faceOf(const StoryData& script, int line) {
    const Portrait given{script.getDataTalkChara(line), script.getDataTalkCharaFace(line),
                         script.getDataTalkCharaFaceIcon(line), script.getDataTalkCharaAccessory(line)};
    // One of the two keys is enough to count as a given face, and then the portraits on stage are
    // not searched.
    if (given.chara != noKey || given.face != noKey) return given;

    const std::string_view portraitKey = styleOfSpeaker(script.getCharacterName(line)).portraitKey;
    const int speaker = portraitKey.empty() ? noKey : keyNumber(portraitKey);
    for (const Portrait& portrait : portraitsOf(script, line)) {
        // Without the noKey test, a speaker who has no portrait key would match a portrait whose
        // chara is unset.
        if (speaker != noKey && portrait.chara == speaker) return portrait;
    }
    return given;
}

void keepUpperHalf(Sprite& sprite) {
    const Size size = sprite.texture()->size;
    sprite.setTextureRect({0, 0, size.width, size.height / 2});
}

}  // namespace

TalkFace::TalkFace(Node& talkLayer)
    : talkLayer_(talkLayer), emblem_(*Util::addAt(talkLayer, std::make_shared<Node>(), {80, 100}, TalkTag::Symbol)) {
    Util::SetCreateSprite(emblem_, "text_symbol.png", {}, TalkTag::Symbol, 1, 192);
    if (Node* ring = Util::SetCreateSprite(emblem_, "text_symbol_font.png", {}, TalkTag::SymbolRing, 1, 192)) {
        ring->run(repeatForever(rotateBy(20, 90)));
    }
}

void TalkFace::show(const StoryData& script, int line) {
    // A face that no portrait on stage shows is decoded while the lines before it are read, so that it is up with its
    // line also when lines pass at the pace of skipping.
    constexpr int linesAhead = 3;
    for (int next = line + 1; next <= line + linesAhead && next < script.lineCount(); ++next) {
        if (const Portrait coming = faceOf(script, next); coming.drawable()) preload(coming.picture());
    }
    const Portrait portrait = faceOf(script, line);
    // Lines in a row with the same portrait keep their sprite instead of loading and cutting it
    // again.
    if (portrait == shown_) return;
    shown_ = portrait;
    talkLayer_.removeChildren(TalkTag::Face);
    if (!portrait.drawable()) {
        emblem_.setVisible(true);
    } else if (addFace(portrait)) {
        emblem_.setVisible(false);
    }
}

bool TalkFace::addFace(const Portrait& portrait) {
    // A picture made for the talk window wins when its file exists. It is drawn whole, without the
    // icon and accessory that the portrait gets below.
    if (const std::string special = portrait.talkPicture(); services().files.exists(special)) {
        return Util::SetCreateSpriteLB(talkLayer_, special, {}, TalkTag::Face) != nullptr;
    }

    Sprite* face = Util::SetCreateSprite(talkLayer_, portrait.picture(), {80, 80}, TalkTag::Face, 0.6f);
    if (!face) return false;
    keepUpperHalf(*face);
    portrait.addIcon(*face, Portrait::Cut::UpperHalf);
    if (Sprite* accessory = portrait.addAccessory(*face)) keepUpperHalf(*accessory);
    return true;
}
