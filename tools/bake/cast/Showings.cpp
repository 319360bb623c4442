#include "cast/Showings.h"

#include <fmt/format.h>

#include "cast/Portrait.h"
#include "paint/Svg.h"
#include "places/Builder.h"
#include "places/Painter.h"

namespace bake::cast {
namespace {

constexpr int screenWidth = 800;
constexpr int screenHeight = 600;
constexpr Color night = rgb(0x0B0C2A);
constexpr Color clear = black.withAlpha(0);

/// Colours what has been drawn and leaves the transparent parts alone.
void tint(Canvas& canvas, const Paint& paint) {
    canvas.scoped([&] { canvas.blend(CAIRO_OPERATOR_ATOP).paint(paint); });
}

/// The hero in a cut-in: head, shoulders and the top of the chest, leaning into the blow. The hands of the weapons in
/// cut_ins.svg are drawn to this size, in front of the shoulder nearer the foe.
constexpr Point cutInFace{285, 88};
constexpr double cutInScale = 0.58;
constexpr double cutInLean = 0.15;

struct CutIn {
    const Person* hero;
    /// How much lower than the others the hero sits, weapon and all, so that a taller head stays in the banner.
    double drop = 0;
};

/// Kokone sits lower, since her ears stand above her hair.
constexpr CutIn cutIns[]{{&sota}, {&kakeru}, {&yona}, {&kanae}, {&kokone, 18}, {&ren}, {&yoriko}, {&yuki}};

Canvas cutIn(const Path& folder, const CutIn& pose) {
    const Person& hero = *pose.hero;
    Canvas banner(screenWidth, 200);
    const Svg arms = Svg::fromFile(folder / "cut_ins.svg");
    arms.drawLayer(banner, fmt::format("{}-element", hero.drawing), banner.box());

    Canvas figure(banner.width(), banner.height());
    const Point face = cutInFace + Point{0, pose.drop};
    drawPerson(figure, folder,
               {.person = &hero,
                .mood = "angry",
                .at = face,
                .scale = cutInScale,
                .facesRight = true,
                .lean = cutInLean,
                .armed = true});
    // The side that faces the foe catches the light of the hero's power.
    tint(figure, Paint::linear(face + Point{65, 0}, face + Point{235, 0},
                               {{0, hero.aura.withAlpha(0)}, {1, hero.aura.withAlpha(0.4)}}));
    arms.drawLayer(figure, fmt::format("{}-weapon", hero.drawing), figure.box().moved({0, pose.drop}));
    figure.glow(hero.aura, 7);
    banner.draw(figure);

    banner.blend(CAIRO_OPERATOR_DEST_IN)
        .paint(Paint::linear({0, 0}, {screenWidth, 0}, {{0, clear}, {0.08, black}, {0.95, black}, {1, clear}}));
    return banner;
}

/// In the order of the pictures. The faces stay clear of the logo and of the menu, which fills y 315 to 485.
constexpr Appearance titleFigures[]{
    {&sota, "smile", {160, 226}, 0.42, true},     {&kakeru, "smile", {62, 236}, 0.42, true},
    {&yona, "smile", {652, 236}, 0.42},           {&kanae, "smile", {750, 246}, 0.42},
    {&kokone, "special", {345, 534}, 0.36, true}, {&ren, "smile", {455, 536}, 0.36},
    {&yoriko, "smile", {235, 534}, 0.36, true},   {&yuki, "smile", {570, 532}, 0.36},
};

/// A bust in moonlight that melts away below.
Canvas titleFigure(const Path& folder, const Appearance& appearance) {
    Canvas overlay(screenWidth, screenHeight);
    drawPerson(overlay, folder, appearance);
    tint(overlay, rgb(0x3A3487, 0.16));
    overlay.glow(appearance.person->aura.withAlpha(0.8), 4);
    overlay.blend(CAIRO_OPERATOR_DEST_IN)
        .paint(Paint::linear(appearance.at + Point{0, 70}, appearance.at + Point{0, 115}, {{0, black}, {1, clear}}));
    return overlay;
}

struct EndingCard {
    int height;
    const char* scene;
    const places::Lighting* lighting;
    const char* occasion;
    /// The colour of the light on the figures.
    Color light;
    /// From the back to the front.
    std::vector<Appearance> figures;
};

std::vector<EndingCard> endingCards() {
    using namespace places::lighting;
    // clang-format off
    return {
        {1000, "heaven", &dawn, "story", rgb(0xFFD9C0),
         {{&maskedMan, "unmasked", {570, 520}, 0.8}, {&yona, "joy", {270, 610}, 0.88, true}}},
        {1000, "rooftop", &evening, "story", rgb(0xFFB070),
         {{&yuki, "smile", {520, 510}, 0.72}, {&kokone, "special", {290, 560}, 0.72, true},
          {&yoriko, "joy", {665, 670}, 0.78}, {&ren, "smile", {140, 690}, 0.78, true}}},
        {1000, "park", &evening, "story", rgb(0xFFB070),
         {{&kakeru, "joy", {170, 550}, 0.72, true}, {&sota, "smile", {630, 550}, 0.72},
          {&aoi, "tears", {400, 640}, 0.88}}},
        {screenHeight, "beach", &places::lighting::night, "fireworks", rgb(0xF2A0C4),
         {{&yuki, "joy", {90, 300}, 0.44, true}, {&kokone, "joy", {715, 325}, 0.44},
          {&kakeru, "joy", {235, 318}, 0.46, true}, {&yoriko, "joy", {590, 335}, 0.45},
          {&sota, "joy", {470, 322}, 0.48}, {&ren, "joy", {140, 440}, 0.5, true},
          {&kanae, "joy", {665, 450}, 0.5}, {&yona, "joy", {520, 460}, 0.52},
          {&aoi, "joy", {345, 420}, 0.55, true}}},
    };
    // clang-format on
}

/// The figures before a place that is a little out of focus, all dimmed so that the credits can be read.
Canvas endingCard(const Path& folder, const Path& placesFolder, const EndingCard& card) {
    const places::Model model =
        places::buildModel(placesFolder, card.scene, {std::string(card.lighting->name), card.occasion});
    const double zoom = static_cast<double>(card.height) / screenHeight;
    Canvas picture(screenWidth, card.height);
    picture.drawStretched(places::paintPlace(model, *card.lighting, screenWidth, screenHeight),
                          {screenWidth * (1 - zoom) / 2, 0, screenWidth * zoom, screenHeight * zoom});
    picture.blur(zoom);
    picture.paint(night.withAlpha(0.15));

    for (const Appearance& appearance : card.figures) {
        Canvas figure(picture.width(), picture.height());
        drawPerson(figure, folder, appearance);
        tint(figure, card.light.withAlpha(0.12));
        figure.glow(card.light.withAlpha(0.7), 6);
        picture.draw(figure);
    }
    picture.paint(Paint::vertical(picture.box(), night.withAlpha(0.2), night.withAlpha(0.55)));
    return picture;
}

}  // namespace

void addCutIns(Plan& plan, const Path& folder) {
    for (const CutIn& pose : cutIns) {
        addCastPicture(plan, fmt::format("Character/{}/cutin.png", pose.hero->folder), {folder},
                       [=] { return cutIn(folder, pose); });
    }
}

void addTitleFigures(Plan& plan, const Path& folder) {
    int number = 0;
    for (const Appearance& figure : titleFigures) {
        addCastPicture(plan, fmt::format("BG/boss_rush{}.png", ++number), {folder},
                       [=] { return titleFigure(folder, figure); });
    }
}

void addEndingCards(Plan& plan, const Path& folder) {
    const Path placesFolder = plan.content("art/places");
    int number = 0;
    for (const EndingCard& card : endingCards()) {
        addCastPicture(plan, fmt::format("Image/ending_card{}.jpg", ++number), {folder, placesFolder},
                       [=] { return endingCard(folder, placesFolder, card); });
    }
}

}  // namespace bake::cast
