/*
 * Draws the buttons and small controls of the interface and registers a picture for each. Most
 * buttons are rows of a table: addButtons turns a row into one or two output paths, addButton
 * binds the row to drawButton, and that lays out symbol, text and English line from the picture's
 * own size. Round commands have a second, smaller table, and the rest are separate draw functions.
 * The lambdas capture by value, so each picture carries its own copy of its settings.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "interface/Ornaments.h"
#include "interface/Pictures.h"

namespace bake::ui {

using namespace palette;

namespace {

// WithPressed adds a second picture whose name ends in _gray; One gives the normal picture alone.
enum class States { One, WithPressed };

// The tables fill these fields by position, so their order matters. A row that skips a middle
// field must write {} for it, and one that stops early gets the defaults below.
struct Button {
    std::string_view file;
    int width;
    int height;
    std::string_view text;
    // Left empty, the button has a single, larger line of text.
    std::string_view english = {};
    std::string_view symbol = {};
    Color body = iris;
    States states = States::WithPressed;
};

constexpr Button buttons[] = {
    {"title_menu_start", 200, 70, "はじめから", "NEW GAME", "sparkles"},
    {"title_menu_continue", 200, 70, "つづきから", "CONTINUE", "crescent"},
    {"title_menu_info", 200, 70, "コレクション", "COLLECTION", "book"},
    {"title_menu_option", 200, 70, "オプション", "OPTIONS", "gear"},
    {"title_menu_help", 200, 70, "あそびかた", "HOW TO PLAY", "compass"},
    {"title_menu_shop", 200, 70, "ショップ", "SHOP", "gem"},
    {"offer_wall", 120, 44, "欠片を入手", "FREE", "gem", violet},
    {"title_debug", 100, 50, "戦闘", "BATTLE", {}, slate, States::One},
    {"title_debug2", 100, 50, "街マップ", "TOWN", {}, slate, States::One},
    {"title_debug3", 100, 50, "物語一覧", "STORIES", {}, slate, States::One},
    {"title_debug4", 100, 50, "状態変更", "STATE", {}, slate, States::One},
    {"title_debug5", 100, 50, "データ取得", "DOWNLOAD", {}, slate, States::One},
    {"pop_yes", 120, 48, "はい", "YES", {}, azure},
    {"pop_no", 120, 48, "いいえ", "NO", {}, crimson},
    {"pop_ok", 120, 48, "ＯＫ", {}, {}, azure},
    {"menu_auto", 80, 32, "オート"},
    {"menu_skip", 80, 32, "スキップ"},
    {"menu_status", 80, 32, "ステータス"},
    {"menu_save", 80, 32, "セーブ"},
    {"menu_load", 80, 32, "ロード"},
    {"menu_option", 80, 32, "設定"},
    {"menu_backlog", 80, 32, "ログ"},
    {"btn_back_title", 130, 44, "タイトルへ", "TITLE", {}, crimson},
    {"btn_back_game", 130, 44, "ゲームに戻る", "RESUME", {}, azure},
    {"back_button", 110, 40, "戻る", {}, "undo"},
    {"item_button", 140, 56, "アイテム", "ITEMS", "pouch", teal},
    {"trun_end", 140, 56, "ターン終了", "END TURN", {}, crimson},
    {"itemshop", 200, 40, "アイテム交換所", "EXCHANGE", "scales", violet, States::One},
    {"scenario_chart", 240, 60, "シナリオチャート", "SCENARIO CHART", "branches"},
    {"sound_room", 140, 44, "サウンドルーム", {}, "notes", teal, States::One},
    {"status_skill", 120, 44, "スキル", {}, "sparkles", lighter(teal, 0.25), States::One},
    {"skill_exe", 130, 70, "実行", "EXECUTE", "check", lighter(azure, 0.15), States::One},
    {"skill_exe_cancel", 130, 70, "キャンセル", "CANCEL", {}, crimson, States::One},
    {"chara_set_end", 130, 70, "配置完了", "READY", {}, lighter(azure, 0.15), States::One},
};

/// The round commands around a unit on the grid.
struct Command {
    // Becomes part of the output path, while symbol names the drawing on the medal.
    std::string_view name;
    std::string_view text;
    std::string_view symbol;
    Color body;
};

constexpr Command commands[] = {
    {"atk", "攻撃", "crossed_swords", crimson}, {"skill", "スキル", "sparkles", violet},
    {"cancel", "戻る", "undo", slate},          {"stay", "待機", "hourglass", azure},
    {"recover", "休息", "teacup", jade},
};

void drawButton(Canvas& canvas, const Drawings& drawings, const Button& button, bool pressed) {
    const Box box = canvas.box().inset(2.5);
    plate(canvas, box, pressed ? rgb(0x55566A) : button.body, std::min(9.0, box.height * 0.16));
    // Comes after the plate, so only the symbol and the words sink by a pixel and the plate's
    // outline stays where it was.
    if (pressed) canvas.translate({0, 1});

    // Small buttons get narrower margins: a height of 32 leaves a box of 27 and a padding of 5.94,
    // a height of 70 reaches the limit of 13.
    const double padding = std::min(13.0, box.height * 0.22);
    Box face{box.x + padding, box.y, box.width - 2 * padding, box.height};
    if (!button.symbol.empty()) {
        // Integer steps round down to an even size: height 44 gives 19 and then 18, while height
        // 70 gives 31, which is capped at 28.
        const int size = std::min(28, button.height * 9 / 20) / 2 * 2;
        // An even size about a whole x puts the symbol's left and right edges on pixel borders.
        drawings.symbol(canvas, button.symbol, {std::round(face.x + size / 2.0), box.center().y}, size, gold);
        // The text is centred in what remains to the right of the symbol, not in the whole button.
        face.x += size + 3;
        face.width -= size + 3;
    }
    const bool twoLines = !button.english.empty();
    // With two lines a height of 48 gives 18.72 and a height of 70 is held to 24. A single line on
    // a height of 32 gives 15.36.
    const double size = std::clamp(button.height * (twoLines ? 0.39 : 0.48), 15.0, 24.0);
    caption(canvas, button.text, face.center() - Point{0, twoLines ? size * 0.28 : 0},
            {.size = size, .maxWidth = face.width});
    if (twoLines) {
        // The floor of 8.5 keeps the English line readable on low buttons: at a height of 48,
        // 18.72 * 0.43 would be only about 8.
        subtitle(canvas, button.english, face.center() + Point{0, size * 0.62}, std::max(8.5, size * 0.43), paleGold);
    }
    if (pressed) {
        // This operator keeps the alpha already on the canvas, so the grey falls on the button
        // alone. Plain painting would also fill the transparent edge around it. It has to come
        // last to dull the words and the symbol too.
        canvas.blend(CAIRO_OPERATOR_ATOP);
        canvas.paint(rgb(0x383A4C, 0.45));
    }
}

void addButton(Pictures& pictures, const std::string& output, const Button& button, bool pressed) {
    // The copy of the button matters, because a caller may pass a temporary that is gone once this
    // call returns. Its string views are not copied in depth, so they must point to text that
    // lasts, such as literals.
    pictures.add(output, button.width, button.height,
                 [=](Canvas& canvas, const Drawings& drawings) { drawButton(canvas, drawings, button, pressed); });
}

void drawCommand(Canvas& canvas, const Drawings& drawings, const Command& command) {
    medal(canvas, canvas.box().center(), 33, lighter(command.body, 0.1));
    // The symbol sits 8 pixels above the medal's centre at 36, which makes room for the word at
    // 55.
    drawings.symbol(canvas, command.symbol, {36, 28}, 32);
    caption(canvas, command.text, {36, 55}, {.size = 15}, white, 1.6);
}

/// Two swords swing over its middle, so the words stand at the sides.
void drawStartDuel(Canvas& canvas) {
    plate(canvas, canvas.box().inset(2.5), crimson, 9);
    halo(canvas, {60, 26}, 26, paleGold.withAlpha(0.6));
    heading(canvas, "開", {25, 27}, {.size = 23});
    heading(canvas, "戦", {95, 27}, {.size = 23});
    subtitle(canvas, "BATTLE", {60, 48}, 9.5, paleGold);
}

// The lambda keeps only a view of `symbol`, so pass a literal or other text that outlives the
// picture.
void addRoundButton(Pictures& pictures, const std::string& output, int size, std::string_view symbol, Color body) {
    pictures.add(output, size, size, [=](Canvas& canvas, const Drawings& drawings) {
        medal(canvas, canvas.box().center(), size / 2.0 - 3, body);
        // Integer division keeps the symbol even in size: 48 gives 22 and 64 gives 30.
        drawings.symbol(canvas, symbol, canvas.box().center(), size / 4 * 2 - 2);
    });
}

void drawShare(Canvas& canvas, const Drawings& drawings, bool withBonus) {
    medal(canvas, canvas.box().center(), 24, lighter(teal, 0.25));
    drawings.symbol(canvas, "chat", canvas.box().center(), 28);
    // The fragment fills the top right corner exactly, as 31 + 25 is the picture's width of 56.
    if (withBonus) drawings.draw(canvas, "dream_fragment", {31, 0, 25, 25});
}

/// `direction` is 1 for right and -1 for left.
void drawArrow(Canvas& canvas, double direction) {
    // With the origin at the centre, a scale of -1 flips the arrow in place, so one shape serves
    // both directions.
    canvas.translate(canvas.box().center()).scale(direction, 1);
    medal(canvas, {}, 17, iris);
    // The fourth point, at -2.5, cuts a notch into the back of the arrowhead.
    canvas.polygon({{-6, -9}, {10, 0}, {-6, 9}, {-2.5, 0}}).fillOutlined(paleGold, night.withAlpha(0.6), 1);
}

void drawSliderTrack(Canvas& canvas, const Paint& inside) {
    const Box track = canvas.box().inset(1.5);
    // Half the height as the radius makes the ends full half circles: 12 less 1.5 at top and
    // bottom is 9, so the radius is 4.5.
    canvas.rectangle(track, track.height / 2).fillOutlined(inside, gold.withAlpha(0.85), 1);
}

void addControls(Pictures& pictures) {
    pictures.add("Image/UI/minus.png", 40, 40, [](Canvas& canvas) { drawArrow(canvas, -1); });
    pictures.add("Image/UI/plus.png", 40, 40, [](Canvas& canvas) { drawArrow(canvas, 1); });
    pictures.add("Image/UI/on_btn.png", 48, 36,
                 [](Canvas& canvas) { plate(canvas, canvas.box().inset(2.5), lighter(iris, 0.2), 5); });
    // The off and on tracks share size and outline and differ only in their fill, so one can lie
    // exactly over the other.
    pictures.add("Image/UI/slider_off.png", 200, 12,
                 [](Canvas& canvas) { drawSliderTrack(canvas, Paint::vertical(canvas.box(), night, dusk)); });
    pictures.add("Image/UI/slider_on.png", 200, 12,
                 [](Canvas& canvas) { drawSliderTrack(canvas, Paint::vertical(canvas.box(), cyan, azure)); });
    pictures.add("Image/UI/slider_toggle.png", 28, 28, [](Canvas& canvas) {
        medal(canvas, canvas.box().center(), 11, iris);
        glint(canvas, canvas.box().center(), 8, gold);
    });
    pictures.add("scrollbar_vertical.png", 10, 20, [](Canvas& canvas) {
        canvas.rectangle(canvas.box().inset(1), 3).fillOutlined(gold, night.withAlpha(0.6), 1);
    });
    // The game's nine-slice cut overhangs this thumb, which only a flat fill survives.
    pictures.add("scrollbar_horizontal.png", 20, 20, [](Canvas& canvas) { canvas.paint(gold); });
}

}  // namespace

void addButtons(Pictures& pictures) {
    for (const Button& button : buttons) {
        addButton(pictures, fmt::format("Image/UI/{}.png", button.file), button, false);
        if (button.states == States::WithPressed) {
            addButton(pictures, fmt::format("Image/UI/{}_gray.png", button.file), button, true);
        }
    }
    // The file name stays empty because the output path is given in full and drawButton does not
    // read it. The default of `states` has no effect either, since only the loop above looks at
    // it.
    addButton(pictures, "Image/battle_end.png", {{}, 128, 48, "戦闘スキップ", "SKIP", {}, lighter(azure, 0.15)}, false);
    for (const Command& command : commands) {
        pictures.add(fmt::format("Image/UI/battle_cmd_{}.png", command.name), 72, 72,
                     [=](Canvas& canvas, const Drawings& drawings) { drawCommand(canvas, drawings, command); });
    }
    pictures.add("Image/UI/battle_go.png", 120, 60, drawStartDuel);
    addRoundButton(pictures, "Image/UI/close_button.png", 48, "cross", crimson);
    addRoundButton(pictures, "Image/UI/game_stop.png", 64, "pause", lighter(iris, 0.15));
    // The two pictures differ only in the fragment at the corner; the one without it has the name
    // ending in _none.
    for (const bool withBonus : {true, false}) {
        pictures.add(withBonus ? "Image/UI/title_follow.png" : "Image/UI/title_follow_none.png", 56, 56,
                     [=](Canvas& canvas, const Drawings& drawings) { drawShare(canvas, drawings, withBonus); });
    }
    addControls(pictures);
}

}  // namespace bake::ui
