/*
 * Lets a returning hero speak a few lines in a battle, one for each call of ControlTalk. The
 * factory picks the speaker's rows from a constant table, and the window keeps a span over those
 * not yet spoken. Each step takes the front row, swaps the portrait, sets the text and plays a
 * sound, until the span is empty.
 */
#include "battle/TalkWindow.h"

#include <algorithm>

#include "battle/UnitCards.h"
#include "catalog/Rows.h"
#include "sound/SoundManager.h"
#include "state/Ids.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Dimmer, Window, Frame, Portrait, Text };

constexpr Rect portraitBox{48, 24, 116, 116};

/// In the order of unit numbers.
constexpr TalkWindow::sBattleTalkData greetings[] = {
    {UnitId::Kakeru, 2, "待たせたな！無事か！？"},
    {UnitId::Kakeru, 4, "オレが来たからには安心しな！！"},
    {UnitId::Kakeru, 2, "さぁ来な！　モンスターども！"},
    {UnitId::Yona, 3, "間に合った！？"},
    {UnitId::Yona, 4, "良かった！　よし、ここから巻き返しだね。"},
    {UnitId::Yona, 2, "私の活躍みせるよ！"},
    {UnitId::Kanae, 3, "だ、大丈夫！？"},
    {UnitId::Kanae, 0, "ここからが正念場だね。"},
    {UnitId::Kanae, 2, "私も手伝うよ！"},
    {UnitId::Kokone, 3, "遅れてごめん！"},
    {UnitId::Kokone, 5, "よく頑張ってくれたね！"},
    {UnitId::Kokone, 2, "よーし、勝負はここからだよ。\n反撃に転じるよ！"},
    {UnitId::Ren, 3, "すまない！　手間取った、戦況は！？"},
    {UnitId::Ren, 4, "流石だ。良く持ちこたえてるじゃないか。"},
    {UnitId::Ren, 2, "残る敵は僕が薙ぎ払ってやろう！"},
    {UnitId::Yoriko, 2, "今戻ったわ！"},
    {UnitId::Yoriko, 0, "戦況は……、まだまだここからね。"},
    {UnitId::Yoriko, 2, "私も援護するわ！"},
    {UnitId::Yuki, 0, "待たせたな！\nまだくたばってねぇだろうな！"},
    {UnitId::Yuki, 1, "よし！　やるじゃねぇか。"},
    {UnitId::Yuki, 2, "ここからは俺に任せな！"},
};

}  // namespace

std::shared_ptr<TalkWindow> TalkWindow::createTalkWindow(Character& speaker) {
    // rowsWith returns one contiguous run, so a speaker's rows must stay together in the table.
    // The span points into static data and therefore outlives the window.
    const auto rows = rowsWith(greetings, &sBattleTalkData::speaker, speaker.characterId);
    return rows.empty() ? nullptr : std::make_shared<TalkWindow>(speaker, rows);
}

TalkWindow::TalkWindow(Character& speaker, std::span<const sBattleTalkData> rows)
    : speaker_(speaker), rowsLeft_(rows), text_(Util::SetCreateFontLT(*this, "", {180, 140}, Text, 1, white, 600)) {
    Util::SetCreateSpriteLT(*this, "BG/0.png", {0, LayoutSize.height}, Dimmer, 1, 128);
    Util::SetCreateSpriteLB(*this, windowPicture, {24, 0}, Window);
    Util::DrawBox(*this, portraitBox.x, portraitBox.y, portraitBox.width, portraitBox.height, Frame, 2);
    // The first line is used up here, so a speaker with three rows gives true for two further
    // calls and false for the third.
    ControlTalk();
}

bool TalkWindow::ControlTalk() {
    if (rowsLeft_.empty()) return false;
    const sBattleTalkData& row = rowsLeft_.front();
    // Only the view shrinks; `row` still refers to the table entry and stays valid below.
    rowsLeft_ = rowsLeft_.subspan(1);
    removeChild(Portrait);
    Util::addAt(*this, makePortrait(speaker_, portraitBox.size(), 0.8f, row.face), portraitBox.center(), Portrait);
    text_->setText(std::string(row.text));
    playSound(sound::next);
    return true;
}
