/*
 * Shows a run of tutorial pages over the current scene, one tap at a time. The window is found by
 * `TutorialTag` on the scene, so no pointer to it is kept between calls. A tap goes through
 * `TutorialControl` to `turnPage`, which either redraws the page or reports that the pages have
 * run out, and then the window is removed. Opening uses the same path with a point that turns
 * nothing. Which kinds have been shown is remembered in `pGameEnv->shownTutorials`.
 */
#include "toolkit/TutorialWindow.h"

#include <algorithm>
#include <span>

#include "catalog/Rows.h"
#include "engine/Action.h"
#include "state/GameEnv.h"
#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace {

// The views point at string literals, so they stay valid for as long as the program runs. Pages of
// one kind appear in the order in which they stand in the table.
struct Page {
    Tutorial kind;
    std::string_view title;
    std::string_view text;
};

/// Sorted by kind.
constexpr Page allPages[] = {
    {Tutorial::Town, "街について 1/2",
     "このシーンでは、行き先を自由に選べます。\n\n"
     "着いた先では、選択肢から行動を選びます。"},
    {Tutorial::Town, "街について 2/2",
     "行動によって夢世界で使えるアイテムが入手\n\n"
     "できたり、新たな出会いがあるかもしれません。\n\n"
     "ただし門限の<co=ff0000>19時</co>になると強制的に帰宅する\n\n"
     "ことになるので注意してください。"},
    {Tutorial::GridMap, "戦闘について 1/3",
     "この場面では、キャラクターをタップして\n\n"
     "移動させることができます。\n\n"
     "隣り合った敵には、攻撃をしかけられます。"},
    {Tutorial::GridMap, "戦闘について 2/3",
     "味方と隣り合った状態や敵を包囲した状態で戦闘を\n\n"
     "しかけると補正効果があるので有利なポジションを\n\n"
     "取って戦闘を優位に進めましょう！！"},
    {Tutorial::GridMap, "戦闘について 3/3",
     "なお、長押ししてからドラッグするとマップが\n\n"
     "動き、ホイールで拡大・縮小できます。\n\n"
     "その他の細かい要素の説明は「あそびかた」を\n\n"
     "読んでみてもいいかもしれません。"},
    {Tutorial::MapItems, "アイテムについて",
     "ここではキャラクターに対してアイテムを使用する\n\n"
     "ことができます。\n\n"
     "アイテムは強力ですが<co=ff0000>1ターンに1つ</co>しか\n\n"
     "使用できません。ここぞという時に使いましょう！！"},
    {Tutorial::Duel, "戦闘について 1/4",
     "この場面ではキャラクターが攻撃し合って、\n\n"
     "お互いにダメージを与えます。\n\n"
     "<co=ff0000>通常攻撃は自動</co>ですが、見ているだけでは\n\n"
     "勝てない相手もいます。"},
    {Tutorial::Duel, "戦闘について 2/4",
     "スキルは画面上部のSP（青いバー）が溜まっている\n\n"
     "状態で<co=ff0000>画面下部のスキルボタン</co>を押してください。\n\n"
     "敵の攻撃が当たる瞬間に押すとカウンターになり、\n\n"
     "威力が上がります。"},
    {Tutorial::Duel, "戦闘について 3/4",
     "HPが減ってきたら、SPを15使う「応急手当」で\n\n"
     "回復しましょう。危ないときは、8秒たつと押せる\n\n"
     "<co=ff0000>「撤退」</co>で戦闘を切り上げられます。\n\n"
     "倒れる前に退けば、戦闘不能にはなりません。"},
    {Tutorial::Duel, "戦闘について 4/4",
     "戦闘には色々な要素があるので慣れてきたら\n\n"
     "「あそびかた」を読んで、より戦術的な戦い方を\n\n"
     "していきましょう。"},
    {Tutorial::Incapacitated, "戦闘不能について 1/3",
     "ゲーム中に同じキャラクターが<co=ff0000>2回戦闘不能に\n\n"
     "なるとバッドエンド</co>になり、\n\n"
     "ゲームオーバーになります。"},
    {Tutorial::Incapacitated, "戦闘不能について 2/3",
     "一度でも戦闘不能になったキャラクターは顔の上に\n\n"
     "割れたハートの印が付きます。\n\n"
     "再び敗北してしまわないように注意しましょう！"},
    {Tutorial::Incapacitated, "戦闘不能について 3/3",
     "HPが少なくなったら、倒れる前に<co=ff0000>「撤退」</co>して\n\n"
     "マップに戻りましょう。撤退したキャラクターは\n\n"
     "その場に残り、次のターンにまた戦えます。"},
    {Tutorial::ItemExchange, "アイテム交換所について 1/2",
     "ここでは夢の欠片とアイテムが交換できるぞ！\n\n"
     "どーしても敵が倒せん！という場合は使ってみても\n\n"
     "いいかもしれんのぅ。"},
    {Tutorial::ItemExchange, "アイテム交換所について 2/2",
     "でも、せっかくのRPGなんじゃから\n\n"
     "まずはコツコツとレベル上げてクリア目指すのが\n\n"
     "良いと思うぞ。本当にやむをえない場合にだけ\n\n"
     "交換するのじゃ。欠片は大切に使うんじゃぞ！"},
    {Tutorial::SkillRows, "スキルの入れ替えについて ",
     "スキルが増えて、表示が2列になりました。\n\n"
     "ですが、タップで発動できるのは1列目だけです。\n\n"
     "後ろの列のスキルと入れ替えるには、画面の\n\n"
     "どこでもいいので<co=ff0000>上下にドラッグ</co>してください。"},
};

// `pages_` refers to the static table and copies nothing. The constructor draws the frame and
// arrows but no text, so `turnPage` has to be called once before there is anything to read.
class TutorialWindow : public Node {
public:
    explicit TutorialWindow(Tutorial kind) : pages_(rowsWith(allPages, &Page::kind, kind)) {
        Util::SetCreateSprite(*this, blackPicture, layoutCenter, Dimmer, 1, dimmedOpacity);
        window_ =
            Util::addAt(*this, std::make_shared<Sprite>(frameOf("Image/message_window.png")), layoutCenter, Window);
        addArrow("Image/UI/minus.png", PreviousArrow, -1, anchor::rightBottom);
        addArrow("Image/UI/plus.png", NextArrow, +1, anchor::leftBottom);
        if (kind == Tutorial::ItemExchange) Util::addAt(*window_, Util::makeDog(), {535, 60}, Dog);
    }

    /// False when there is no further page.
    bool turnPage(Vec2 layoutPoint) {
        // A point in neither zone leaves the page number alone and simply draws the current page.
        // Turning back on the first page stays there.
        if (previousZone.contains(layoutPoint)) {
            page_ = std::max(page_ - 1, 0);
        } else if (nextZone.contains(layoutPoint)) {
            ++page_;
        }
        // This test must come before `pages_` is indexed. It also covers a kind without pages,
        // where 0 >= 0 closes the window at once. With two pages, the second tap on the right
        // makes `page_` 2 and ends the tutorial.
        if (page_ >= std::ssize(pages_)) return false;

        constexpr Color ink{170, 128, 64};
        if (Node* arrow = child(PreviousArrow)) arrow->setVisible(page_ > 0);
        // Title and body share the `Text` tag, so both go before the new ones are added, while the
        // dog in the same window stays.
        window_->removeChildren(Text);
        Util::SetCreateFont(*window_, pages_[page_].title, {300, 268}, Text, 0.75f, ink);
        Util::SetCreateFontLT(*window_, pages_[page_].text, {25, 230}, Text, 0.75f, ink);
        return true;
    }

private:
    enum Tag { Dimmer, Window, Text, PreviousArrow, NextArrow, Dog };
    static constexpr Rect previousZone{0, 10, 400, 600};
    static constexpr Rect nextZone{400, 10, 400, 600};

    // `side` is -1 or +1 and mirrors both the place and the movement. The arrow slides 10 inwards
    // and then 10 back out, so the two moves cancel and it does not wander.
    void addArrow(std::string_view path, Tag tag, float side, Vec2 anchor) {
        Sprite* arrow = Util::SetCreateSprite(*this, path, {layoutCenter.x + 230 * side, 395}, tag, 1, opaque, anchor);
        const Vec2 nudge{10 * side, 0};
        if (arrow) arrow->run(repeatForever(sequence(moveBy(0.5f, -nudge), exponentialInOut(moveBy(0.5f, nudge)))));
    }

    std::span<const Page> pages_;
    Sprite* window_ = nullptr;
    int page_ = 0;
};

}  // namespace

// The views remain valid after the vector is gone, as they refer to the literals of the table.
std::vector<std::string_view> Util::tutorialTexts() {
    std::vector<std::string_view> texts;
    for (const Page& page : allPages) texts.push_back(page.text);
    return texts;
}

bool Util::createTutorialWindow(Tutorial kind) {
    // This must lie outside both zones once converted to layout space: a point in `nextZone` would
    // skip the first page.
    constexpr Vec2 inNoZone{-1, -1};
    // A tutorial still open is replaced, so there are never two windows under the tag to choose
    // between.
    currentScene().removeChild(TutorialTag);
    addAt(currentScene(), std::make_shared<TutorialWindow>(kind), {}, TutorialTag);
    return TutorialControl(inNoZone);
}

bool Util::showTutorialOnce(Tutorial kind) {
    // `insert` reports true just the first time, and a repeat stops there without opening
    // anything. The kind counts as seen from the moment it opens, even if it is not read to the
    // end. `createTutorialWindow` returns true for a closed window, hence the negation.
    return pGameEnv->shownTutorials.insert(kind).second && !createTutorialWindow(kind);
}

bool Util::isTutorialOpen() {
    return currentScene().child<TutorialWindow>(TutorialTag) != nullptr;
}

bool Util::TutorialControl(Vec2 point) {
    auto* window = currentScene().child<TutorialWindow>(TutorialTag);
    // `window` must not be used after its removal, so the page is turned first and the result
    // decides. Without a window the answer is true as well.
    if (window && window->turnPage(toLayout(point))) return false;
    if (window) window->removeFromParent();
    return true;
}
