#include "menus/status/ChartPage.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "catalog/TalkContentsData.h"
#include "engine/Action.h"
#include "engine/DrawNode.h"
#include "engine/ScrollView.h"
#include "menus/MenuParts.h"
#include "state/Heroes.h"
#include "toolkit/Labels.h"
#include "toolkit/Progress.h"
#include "toolkit/Screen.h"
#include "toolkit/ScrollBarView.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"
#include "units/Party.h"

using namespace engine;

namespace {

enum Tag { Frame = backdropTag + 1, Chart, Window, Text, BackButton, DebugSwitch };
// The cursor glows from behind the tapped panel, which keeps the colour that tells how far it was seen.
enum ContentTag { Lines, Cursor, Plate, Caption };

/// Its edges fall between the panels of the opening view: the first two columns of routes and the first five days of
/// the main line stand whole in it.
constexpr Rect viewArea{25, 115, 750, 415};
/// Below the view's frame, with room round the synopsis.
constexpr Vec2 windowCenter{400, 52};
constexpr float windowHeightScale = 0.58f;
constexpr Vec2 textCorner{52, 89};
constexpr float textScale = 0.65f;
/// Beside the page's title, clear of the view and of the synopsis.
constexpr Vec2 backButtonAt{722, 568};
constexpr Vec2 debugSwitchAt{10, 590};
constexpr std::string_view platePicture = "Image/name_panel.png";
constexpr Color dark{32, 32, 32};
constexpr Color grey{128, 128, 128};

constexpr Rgba rule = withOpacity(grey, opaque);
/// Half the distance between two chapters of a route.
constexpr float halfColumn = 110;

void addHeadings(Node& content, DrawNode& lines) {
    Util::SetCreateFontLT(content, "メインシナリオ", {35, 890}, Caption, 1, {240, 226, 160});
    Util::SetCreateFontLT(content, "サブシナリオ", {750, 890}, Caption, 1, {216, 240, 128});
    lines.addSegment({280, 800}, {280, 150}, 1, rule);
}

/// A rule under each route that has a panel in sight, as far as its last one: rules under nothing would only draw an
/// empty grid.
void addRouteRules(DrawNode& lines, std::span<const Vec2> shownCenters) {
    for (int route = 0; route < chartRouteCount; ++route) {
        const auto y = static_cast<float>(chartRouteY(route));
        float end = 0;
        for (const Vec2 center : shownCenters) {
            if (center.y == y) end = std::max(end, center.x + halfColumn);
        }
        if (end > 0) lines.addSegment({280, y - 40}, {end, y - 40}, 1, rule);
    }
}

void addCompanion(Node& content, const ChartPanel& panel) {
    Character* hero = Util::findPlayerCharacter(panel.hero);
    if (!hero) return;
    Util::addAt(content, hero->createFaceImageRect({32, 36}, 0.15f), panel.center + Vec2{-64, 0}, Caption);
    if (!hero->incapacitatedOnce || panel.storyId != idsOfHero(panel.hero).route + 1) return;
    Sprite* mark = Util::SetCreateSpriteRT(content, "Image/battle_dead.png", panel.center + Vec2{-85, 20}, Plate, 0.5f);
    if (mark) mark->setFlippedX(true);
}

void addPositionIcon(Node& content, const ChartPanel& panel) {
    const bool onMainLine = panel.storyId == mainLinePosition(*pGameEnv);
    if (panel.kind == ChartPanel::Kind::Extra || (!onMainLine && panel.storyId != pGameEnv->storyId)) return;
    const auto cells =
        Util::sheetCells(onMainLine ? "Image/chart_icon01.png" : "Image/chart_icon02.png", {32, 32}, 3, 0, 3);
    Util::addAt(content, std::make_shared<Sprite>(cells[0]), panel.center + Vec2{0, 20}, Caption)
        ->run(repeatForever(animate({cells[0], cells[1], cells[0], cells[2]}, 0.2f)));
}

Node& cursorIn(Node& content) {
    if (Node* cursor = content.child(Cursor)) return *cursor;
    Sprite* cursor = Util::addPicture(content, platePicture, {}, Cursor);
    Util::attachMakerEffect(cursor, platePicture, 1, 1);
    // Laid over the panel, the pale plate would grey it, and grey means seen in another play-through. Larger and
    // behind it, the plate is a halo around it instead.
    cursor->setScale(1.12f, 1.3f);
    cursor->setBlend(Blend::Screen);
    for (const auto& marker : cursor->children()) {
        if (auto* glow = dynamic_cast<Sprite*>(marker.get())) glow->setBlend(Blend::Screen);
    }
    cursor->setOpacity(128);
    cursor->setColor({255, 255, 128});
    cursor->run(repeatForever(sequence(sineInOut(fadeTo(0.5f, 192)), sineInOut(fadeTo(0.5f, 128)))));
    return *cursor;
}

}  // namespace

ChartPage::ChartPage(Close close, bool& showAll)
    : showAll_(showAll), text_(Util::SetCreateFontLT(*this, "", textCorner, Text, textScale)) {
    Util::SetCreateSprite(*this, "BG/chapter_bg.jpg", layoutCenter, backdropTag);
    if (pGameEnv->debugMode) {
        Util::SetCreateSpriteLT(*this, "Image/window_s.png", debugSwitchAt, DebugSwitch);
        Util::SetCreateFontLT(*this, "ﾃﾞﾊﾞｯｸﾞ表示", debugSwitchAt, DebugSwitch, 0.5f);
    }
    addBackButton(*this, backButtonAt, BackButton, std::move(close));
    Util::DrawBox(*this, viewArea.x, viewArea.y, viewArea.width, viewArea.height, Frame, 1);
    Util::addPicture(*this, windowPicture, windowCenter, Window)->setScale(1, windowHeightScale);
    createChartScene();
    startUpdate([this](float) { view_->setTouchEnabled(!Screen::popupOpen()); });
}

PanelState ChartPage::stateOf(int storyId) const {
    return showAll_ ? PanelState::Passed : checkStory(*pGameEnv, storyId);
}

void ChartPage::createChartScene() {
    // The view and its bars share a parent, and so go together.
    removeChild(Chart);
    Node& chart = *Util::addAt(*this, std::make_shared<Node>(), {}, Chart);
    view_ = chart.add(std::make_shared<ScrollView>(viewArea.size(), chartSize, ScrollView::Direction::Both));
    view_->setPosition(viewArea.origin());
    view_->setBounces(false);
    view_->setZoomRange(0.5f, 2);
    view_->setSwallowsTouches(false);
    // In the frame's margin, where they cross no panel.
    const auto refreshBars = [upright = ScrollBarView::create(*view_, ScrollBarView::BarType::VerticalOutside),
                              level = ScrollBarView::create(*view_, ScrollBarView::BarType::HorizontalOutside)] {
        upright->refresh();
        level->refresh();
    };
    view_->setDelegate({.didScroll = refreshBars, .didZoom = refreshBars});

    DrawNode& lines = *view_->container().add(std::make_shared<DrawNode>(), Lines);
    addHeadings(view_->container(), lines);
    panels_.clear();
    for (const ChartPanel& panel : chartPanels(pGameEnv->debugMode)) createChartPanel(panel, lines);
    std::vector<Vec2> shownCenters;
    for (const ShownPanel& panel : panels_) shownCenters.push_back(panel.plate->position());
    addRouteRules(lines, shownCenters);
    text_->setText(
        "シナリオの進捗を確認できます。\n明るいパネルは現在の周回で見たものです。\n"
        "灰色のパネルは別の周回で見たことがあるものです。");
}

void ChartPage::createChartPanel(const ChartPanel& panel, DrawNode& lines) {
    const PanelState state = stateOf(panel.storyId);
    if (state == PanelState::Unseen) return;
    const bool bright = state == PanelState::Passed;
    Node& content = view_->container();
    Sprite* plate = Util::addPicture(content, platePicture, panel.center, Plate);
    plate->setColor(bright ? panel.tint : dark);
    panels_.push_back({panel.storyId, plate});
    const float scale = panel.kind == ChartPanel::Kind::MainLine ? 0.6f : 0.5f;
    Util::SetCreateFont(content, panel.caption, panel.center, Caption, scale, bright ? white : grey);
    if (panel.kind == ChartPanel::Kind::Route) addCompanion(content, panel);
    for (const ChartLine& line : panel.lines) {
        const Rgba ink = withOpacity(stateOf(line.target) == PanelState::Passed ? Color{255, 255, 64} : dark, opaque);
        lines.addDot(panel.center + line.start, 3, ink);
        lines.addSegment(panel.center + line.start, panel.center + line.end, 2, ink);
        lines.addDot(panel.center + line.end, 3, ink);
    }
    addPositionIcon(content, panel);
}

void ChartPage::tapped(Vec2 scenePoint) {
    if (const Node* debugSwitch = child(DebugSwitch); debugSwitch && debugSwitch->covers(scenePoint)) {
        showAll_ = !showAll_;
        return createChartScene();
    }
    if (!view_->covers(scenePoint) || view_->dragged()) return;
    const auto panel =
        std::ranges::find_if(panels_, [&](const ShownPanel& each) { return each.plate->covers(scenePoint); });
    if (panel != panels_.end()) select(*panel);
}

void ChartPage::select(const ShownPanel& panel) {
    const int story = panel.storyId;
    text_->setText(fmt::format("【{}】\n{}", TalkContentsData::getStoryTitle(story),
                               TalkContentsData::getStoryDescription(story)));
    cursorIn(view_->container()).setPosition(panel.plate->position());
    if (!pGameEnv->debugMode) return;
    Screen::askQuestion(
        "【デバッグ用】\nこのチャートを\n通過済にしますか。",
        [story] { Util::InsertPassedStory(story, true, true, true); }, decline);
}
