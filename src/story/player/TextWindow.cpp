/*
 * Types a line out letter by letter. After begin has stored the line and reset both timers, the
 * caller feeds time through tick and then calls type, which shows as many letters as lineTimer_
 * makes due. At the end EndText shows the whole line and sets the end mark, which the next begin
 * removes. charTimer_ restarts with each typing step, so it paces the typing and later measures
 * the idle time.
 */
#include "story/player/TextWindow.h"

#include "engine/Action.h"
#include "story/player/Speakers.h"
#include "story/player/StoryTags.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

// Cuts after whole UTF-8 characters, whose lead byte tells their length: two characters of "aあb"
// take 1 + 3 bytes, so end is 4. A count beyond the text gives all of it.
std::string firstCharacters(const std::string& text, int count) {
    std::size_t end = 0;
    for (; count > 0 && end < text.size(); --count) {
        // Where char is signed, a lead byte such as 0xE3 would be negative and pass for a single
        // byte.
        const auto lead = static_cast<unsigned char>(text[end]);
        end += lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    }
    return text.substr(0, end);
}

}  // namespace

float TextWindow::scaleOf(FontSize size) {
    switch (size) {
    case FontSize::Tiny: return 0.6f;
    case FontSize::Small: return 0.8f;
    case FontSize::Medium: return 1.2f;
    case FontSize::Large: return 1.4f;
    default: return 1;
    }
}

TextWindow::TextWindow(Node& talkLayer)
    : talkLayer_(talkLayer),
      textLabel_(*Util::SetCreateFontLT(talkLayer, " ", {160, 165}, TalkTag::Text, 0.75f, white, wrapWidth)),
      nameLabel_(*Util::SetCreateFontLT(talkLayer, "", {160, 195}, TalkTag::Name, 0.75f)) {
    Util::SetCreateSpriteLB(talkLayer, "Image/UI/text_window.png", {}, TalkTag::Window);
}

void TextWindow::begin(const StoryData& script, int line) {
    lineText_ = script.getDataText(line);
    stopTime_ = static_cast<float>(script.getDataStopTime(line));
    charTimer_ = lineTimer_ = 0;
    lineComplete_ = false;
    talkLayer_.removeChild(TalkTag::EndMark);
    textLabel_.setScale(scaleOf(script.getDataFontSize(line)));

    // The window never shows one line's words under the next one's name: it empties as the line begins, and the
    // typewriter fills it. Through a long fade the last words linger until the screen is covered.
    if (lingers(script, line)) return;
    const bool fades = script.getDataBGEffect(line) != BackgroundFade::None;
    clear();
    if (!fades) showName(script.getCharacterName(line));
}

bool TextWindow::lingers(const StoryData& script, int line) {
    const BackgroundFade fade = script.getDataBGEffect(line);
    return fade == BackgroundFade::LongBlack || fade == BackgroundFade::LongWhite;
}

void TextWindow::clear() {
    showName("");
    textLabel_.setText("");
}

void TextWindow::showName(const std::string& name) {
    nameLabel_.setText(name.empty() ? "" : "【" + name + "】");
    // The style is looked up by the bare name, not by the bracketed text of the label.
    nameLabel_.setColor(styleOfSpeaker(name).color);
}

void TextWindow::tick(float seconds) {
    charTimer_ += seconds;
    lineTimer_ += seconds;
}

void TextWindow::type(float secondsPerCharacter) {
    if (charTimer_ <= secondsPerCharacter) return;
    charTimer_ = 0;
    // Counting from the line's start lets a slow frame catch up: at 0.05 seconds per character,
    // 0.52 seconds make 10 letters due, however many steps came before.
    const int due = static_cast<int>(lineTimer_ / secondsPerCharacter);
    if (due < Util::getStringLength(lineText_)) {
        textLabel_.setText(firstCharacters(lineText_, due));
    } else {
        EndText();
    }
}

void TextWindow::EndText() {
    textLabel_.setText(lineText_);
    lineComplete_ = true;
    Util::addEndMark(talkLayer_, {740, 60}, TalkTag::EndMark);
}
