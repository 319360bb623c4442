/*
 * Puts pictures and a spinner on the current scene under fixed tags, and finds them again by those
 * tags when they are to be removed. No flag is kept beside the scene: whether something is in
 * progress is read from the presence of the spinner. Opening the offer wall builds on that, with
 * the spinner as its busy mark.
 */
#include "toolkit/Overlays.h"

#include "engine/Action.h"
#include "engine/Services.h"
#include "platform/NativeBridge.h"
#include "state/GameEnv.h"
#include "toolkit/Chance.h"
#include "toolkit/Screen.h"
#include "toolkit/Sprites.h"

using namespace engine;

namespace Util {
namespace {

constexpr std::string_view hints[] = {
    ("スキルを連続で使用した際に表示される「○HIT」はコンボ数です。数に応じて\n"
     "スキル威力がどんどん上がる。なるべく前半にHIT数の多い技を持ってこよう。"),
    "むやみに行動するより、動かないで「休息待機」を利用したほうが良い場合もある。",
    ("戦闘中の後方の立ち位置は敵のスキルをガードしてダメージを軽減する効果がある。\n"
     "逆に敵が後方にいる場合こちらのスキルも軽減されてしまうので注意だ。"),
    ("戦闘中レベルアップするとHPとSPが全回復する。\n"
     "タイミングを見計らってレベルを上げて戦況を有利にしよう！"),
    ("敵の攻撃が当たる瞬間にスキルを発動することでカウンターとなり、\n"
     "威力が上昇します。"),
    ("移動可能距離が残った状態で戦闘を行うと、\n"
     "戦闘後にその分再行動をすることができます。"),
    ("使用回数によってスキルはレベルアップしていきます。\n"
     "レベルがあがると消費SPが減少し、威力が上昇します。（レベル上限5）"),
    ("こちらから攻撃を仕掛けた場合はバトル終了後に戦闘時間に応じて味方のHPとSPが\n"
     "微回復します。"),
    ("スキルのパネルは効果ごとに色がわかれています。\n"
     "物理攻撃（赤） , 魔法攻撃（青） , 物理魔法（紫） , 補助魔法（黄） , 回復魔法（緑）"),
    ("敵を4人で囲むと、支援効果で敵のステータスを大幅にダウンさせられる。\n"
     "積極的に狙ってみよう。"),
    ("夢世界での街探索はアイテムを発見しやすいので空き時間があればどんどん探索しよう。\n"
     "また学校以外の場所の方が良いものが手に入りやすい傾向がある。"),
    "戦闘中の「応急手当」の存在を忘れずに。最後まで粘ろう！",
    "なるべくキャラクターは横並びに配置して、1人が複数の敵に囲まれないようにしよう。",
    ("夢の欠片で交換できる、スキル、マップスキルは非常に強力だ。 \n"
     "余裕があれば購入してみよう。"),
    ("スキルチェインするとスキルの余韻がカットされて、\n"
     "スキルの演出時間が少し短くなる。時間を稼ぎたいのであれば、\n"
     "攻撃を受けるギリギリで1つずつスキルを発動させた方がよい。"),
    ("迎撃時に敵を倒しきってしまうと、敵が消えた場所に新たな敵が移動して\n"
     "連戦を挑まれる可能性がある。場合によっては倒し切らずに退くことも必要だ。"),
};

}  // namespace

void createBackGroundFit() {
    SetCreateSprite(currentScene(), "BG/display_bg.png", layoutCenter, FitFrameTag);
}

void createLoadingImage() {
    // The picture is wide enough to cover the layout without being shifted.
    Sprite* picture = currentScene().add(Sprite::fromFile("BG/99.jpg"), LoadingImageTag, LoadingImageTag);
    if (picture) picture->setPosition(layoutCenter);
}

void deleteLoadingImage() {
    currentScene().removeChild(LoadingImageTag);
}

std::string_view GetLoadingHint(int n) {
    // The cast to unsigned and the remainder keep the index inside the table for every n. With its
    // 16 hints, n = 17 gives the second one, at index 1.
    return hints[static_cast<unsigned>(n == anyHint ? rand() : n) % std::size(hints)];
}

void createProgressImage() {
    Sprite* spinner =
        addAt(currentScene(), std::make_shared<Sprite>(frameOf("progress.png")), layoutCenter, ProgressImageTag);
    // The turn takes no time and the wait 0.1 seconds, so the picture jumps by 45 degrees and
    // comes round after eight steps, in about 0.8 seconds.
    spinner->run(repeatForever(sequence(rotateBy(0, 45), delay(0.1f))));
    removeDelaySprite(*spinner, 15);
}

void deleteProgressImage() {
    currentScene().removeChild(ProgressImageTag);
}

bool IsProgressing() {
    // This turns false on deletion, when the spinner's own time limit removes it, and when another
    // scene without a spinner becomes current.
    return currentScene().child(ProgressImageTag) != nullptr;
}

void openOfferWall() {
    // The spinner is created before the bridge is called, so a second call stops here for as long
    // as it is on the scene.
    if (Screen::popupOpen() || IsProgressing()) return;
    createProgressImage();
    NativeBridge::showOfferWall();
}

void MakeSystemErrorDialog(std::string_view title, std::string_view message, std::string_view detail) {
    // The detail is appended directly to the message, so a caller who wants a space or line break
    // between them has to include it.
    if (pGameEnv->debugMode) services().shell.showMessage(title, std::string(message).append(detail));
}

}  // namespace Util
