/*
 * Turns a pose into a picture of one hero. Each drawing first works out a skeleton from the pose's
 * few points, then paints trail, limbs, clothes, head and weapons over one another from back to
 * front, so the order of the calls decides what hides what. Lengths are those of a hero of height
 * 1, and draw scales the whole canvas by the real height. The hero and the drawings are loaded
 * once by the constructor and only read afterwards.
 */
#include "figures/Rig.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace bake::figures {
namespace {

// From hip to neck; the chest, from which hands are measured, lies 5 below the neck. The arm and
// leg lengths below span both bones together.
constexpr double trunkLength = 23;
constexpr double armLength = 23;
constexpr double legLength = 30;
/// An ankle lower than this has its foot flat on the ground.
constexpr double groundedAnkle = -6;

std::string cssOf(Color color) {
    return fmt::format("rgb({:.0f}, {:.0f}, {:.0f})", color.r * 255, color.g * 255, color.b * 255);
}

/// Draws a layer with the drawing's origin, which is the neck or the grip, at `at`.
void place(Canvas& canvas, const Svg& drawing, const std::string& layer, Point at, double turn, double size = 1) {
    // Lets callers ask for a layer that a drawing may lack.
    if (!drawing.has(layer)) return;
    canvas.scoped([&] {
        // Scaling and turning come after the move, so both act about the drawing's own origin and
        // leave it exactly at the given point.
        canvas.translate(at).rotate(radians(turn)).scale(size, size);
        drawing.drawLayer(canvas, layer, {-64, -64, 128, 128});
    });
}

void drawShoe(Canvas& canvas, const Limb& leg, Color color, View view) {
    if (view != View::Side) {
        celShape(canvas, color, [&] { canvas.ellipse(leg.end + Point{0, 1}, 4.5, 3.2); });
        return;
    }
    // A lifted foot follows the shin: 55 less than a vertical shin's 90 degrees tips the toes down
    // by 35, and a shin kicked out level turns them up by 55.
    const double turn = leg.end.y > groundedAnkle ? 0 : degreesOf(leg.end - leg.joint) - 55;
    canvas.scoped([&] {
        canvas.translate(leg.end).rotate(radians(turn));
        celShape(canvas, color, [&] {
            canvas.moveTo({-3.4, -1.6}).lineTo({2.4, -1.6}).curveTo({5, 0}, {8.4, 0}, {8, 3.8});
            canvas.lineTo({-3.8, 3.8}).close();
        });
        canvas.line({-3.2, 3.3}, {7.4, 3.3}).stroke(mix(color, white, 0.55), 1);
    });
}

/// A pleated skirt, whose hem follows the knees.
void drawSkirt(Canvas& canvas, const Stance& stance, Point nearKnee, Point farKnee, Color color) {
    const Point across = heading(stance.lean) * 7.5;
    const Point waist = stance.hip + heading(stance.lean - 90) * 4;
    const Point outward = heading(degreesOf(farKnee - nearKnee)) * 7;
    const Point back = nearKnee - outward;
    const Point front = farKnee + outward;
    const Point sag = heading(degreesOf(front - back) + 90) * 3.5;
    // The sag is greatest halfway, where 4 * t * (1 - t) is 1, and vanishes at both ends.
    const auto hem = [&](double t) { return back + (front - back) * t + sag * (4 * t * (1 - t)); };
    constexpr int pleats = 6;
    celShape(canvas, color, [&] {
        canvas.moveTo(waist - across);
        for (int pleat = 0; pleat <= pleats; ++pleat) canvas.lineTo(hem(1.0 * pleat / pleats));
        canvas.curveTo(front - sag * 2, waist + across * 1.7, waist + across).close();
    });
    for (int pleat = 1; pleat < pleats; ++pleat) {
        // Folds use the same fractions as the hem's corners, so they end on them. At the waist 2 *
        // t - 1 spreads them from one side to the other; the third of the five starts in the
        // middle.
        const double t = 1.0 * pleat / pleats;
        canvas.line(waist + across * (2 * t - 1), hem(t)).stroke(ink.withAlpha(0.4), 0.7);
    }
}

}  // namespace

// Joints in the pose's units, before the hero's height is applied. One skeleton serves a whole
// drawing, so the parts meet.
struct Rig::Skeleton {
    Point neck;
    Point chest;
    double headTurn;
    Limb nearArm, farArm, nearLeg, farLeg;
};

// The canvas is scaled by the height as well, so a head ends up in proportion to the height to the
// power 0.2: a hero of height 0.8 has one about 0.96 times as large as at height 1.
Rig::Rig(const Hero& hero, const Path& art, double headSize)
    : hero_(hero),
      drawing_(Svg::fromFile(art / fmt::format("{}.svg", hero.drawing))),
      face_(Svg::fromFile(art / "face.svg")),
      weapons_(Svg::fromFile(art / "weapons.svg")),
      // Pupils differ far more in height than in the size of their heads.
      headSize_(headSize / std::pow(hero.height, 0.8)) {
    // The face file is shared by the heroes, so its iris and skin classes take this hero's colours
    // before anything is drawn.
    face_.style(fmt::format(".iris {{ fill: {} }} .skin {{ fill: {} }}", cssOf(hero.iris), cssOf(hero.skin)));
}

Rig::Skeleton Rig::skeleton(const Pose& pose) const {
    const Stance& stance = pose.stance;
    const Point up = heading(stance.lean - 90);
    const Point across = heading(stance.lean);
    const Point chest = stance.hip + up * (trunkLength - 5);
    const Point nearHand = chest + pose.near.at;
    // A shared weapon puts the far hand along its shaft, at the second grip.
    const Point farHand = pose.far ? chest + pose.far->at : nearHand + heading(pose.near.aim) * hero_.weapon.secondGrip;
    // From the front or back, joints stay on the straight line between the limb's ends.
    const double bend = pose.view == View::Side ? 1 : 0;
    // The shoulders turn with an arm that reaches across the body.
    const Point nearShoulder = chest + across * (std::clamp(pose.near.at.x * 0.4 - 2, 0.0, 9.0) - 7 * hero_.build);
    // A far hand behind the chest pulls its shoulder back by at most 9. For a build of 1 seen from
    // the side, a hand at -21 moves the shoulder from 6 to -3.
    const Point farShoulder = chest + across * ((7 - bend) * hero_.build + std::clamp(farHand.x - chest.x, -9.0, 0.0));
    const auto arm = [&](Point shoulder, Point hand) {
        // With the usual bend, the elbow of a hand held up behind the shoulder would point upward;
        // reversing it lets the elbow hang below.
        const bool raisedBehind = hand.x < shoulder.x && hand.y < shoulder.y + 4;
        return Limb::reaching(shoulder, hand, armLength, raisedBehind ? -bend : bend);
    };
    // The values follow the order of Skeleton's fields. The head takes 0.35 of the lean, so it
    // stays fairly level, but past 60 degrees it turns further than the trunk: a lean of 68 gives
    // 88.4. Knees bend the opposite way to elbows, which is forward.
    return {stance.hip + up * trunkLength,
            chest,
            stance.lean * (stance.lean > 60 ? 1.3 : 0.35),
            arm(nearShoulder, nearHand),
            arm(farShoulder, farHand),
            Limb::reaching(stance.hip - across * 3.6, stance.nearAnkle, legLength, -bend),
            Limb::reaching(stance.hip + across * 3.6, stance.farAnkle, legLength, -bend)};
}

double Rig::pointOfWeapon(const Pose& pose) const {
    // Without a weapon in the hand the result is where the hand itself is. It is multiplied by the
    // height to match what draw paints.
    const double reach = pose.hold == Hold::Weapon ? hero_.weapon.reach : 0;
    return (skeleton(pose).nearArm.end + heading(pose.near.aim) * reach).x * hero_.height;
}

void Rig::draw(Canvas& canvas, const Pose& pose) const {
    const Skeleton body = skeleton(pose);
    const bool fromBehind = pose.view == View::Back;
    const double armRadius = 2.9 * hero_.build;
    // A far hand more than 5 behind the chest is painted before the legs and trunk, which then
    // cover it. Otherwise it comes after the near weapon, so that its fingers close over the
    // shaft.
    const bool farHandBehind = body.farArm.end.x < body.chest.x - 5;
    const auto drawFarHand = [&] {
        drawFarWeapon(canvas, pose, body);
        drawHand(canvas, body.farArm, pose.far && pose.far->open);
    };
    canvas.scoped([&] {
        canvas.scale(hero_.height, hero_.height);
        drawTrail(canvas, pose, body);
        // A scarf streams out behind a figure that leans into a blow.
        const double streaming = std::max(pose.stance.lean, 0.0) * 0.2;
        place(canvas, drawing_, "long-hair", body.neck, body.headTurn, headSize_);
        place(canvas, drawing_, "behind", body.neck, pose.stance.lean + streaming);
        body.farArm.draw(canvas, armRadius, hero_.skin, hero_.sleeve);
        if (farHandBehind) drawFarHand();
        drawLegs(canvas, pose, body);
        place(canvas, drawing_, "trunk", body.neck, pose.stance.lean);
        if (!fromBehind) {
            place(canvas, drawing_, "chest", body.neck, pose.stance.lean);
            drawHead(canvas, pose, body);
        }
        // The weapon goes under the near arm and hand, so the fist covers the grip.
        drawNearWeapon(canvas, pose, body);
        if (!farHandBehind) drawFarHand();
        body.nearArm.draw(canvas, armRadius, hero_.skin, hero_.sleeve);
        drawHand(canvas, body.nearArm, pose.near.open);
        // Seen from behind, the head comes last, so that long hair falls over the back and arms.
        if (fromBehind) drawHead(canvas, pose, body);
    });
}

void Rig::drawTrail(Canvas& canvas, const Pose& pose, const Skeleton& body) const {
    const Trail& trail = pose.trail;
    if (trail.sweep == 0) return;
    // Bare hands leave their trail from a little beyond the wrist.
    const double reach = pose.hold == Hold::Weapon ? hero_.weapon.reach : 4;
    const Point pivot = trail.of == Striker::Foot ? pose.stance.hip : body.chest;
    Point point = body.nearArm.end + heading(pose.near.aim) * reach;
    if (trail.of == Striker::FarHand) point = body.farArm.end + heading(pose.far.value_or(pose.near).aim) * reach;
    if (trail.of == Striker::Foot) point = pivot + (body.nearLeg.end - pivot) * 1.4;
    // Dividing by the roundness undoes the squashing done in edge, so the trail starts exactly at
    // the striking point. With a roundness of 0.3, a point 30 ahead and 3 below gives a spoke of
    // {30, 10}, whose 10 becomes 3 again. The roundness must not be 0.
    const Point spoke{point.x - pivot.x, (point.y - pivot.y) / trail.roundness};
    const auto crescent = [&](double width, Color color) {
        constexpr int steps = 24;
        const auto edge = [&](int step, double inset) {
            const double age = 1.0 * step / steps;
            // It curls inward as it fades, which keeps it inside the cell.
            const double radius = lengthOf(spoke) * (1 - 0.16 * age) * (1 - inset * (1 - age));
            // Age runs from 0 at the weapon to 1 at the tail, and subtracting the sweep leads back
            // to where the blow began. The inset shrinks to 0 on the way, so both edges meet in a
            // point.
            const Point offset = heading(degreesOf(spoke) - trail.sweep * age) * radius;
            return pivot + Point{offset.x, offset.y * trail.roundness};
        };
        std::vector<Point> outline;
        // Out along the outer edge and back along the inner one makes a single closed outline.
        for (int step = 0; step <= steps; ++step) outline.push_back(edge(step, 0));
        for (int step = steps; step >= 0; --step) outline.push_back(edge(step, width));
        canvas.polygon(outline).fill(color);
    };
    // The three share their outer edge, so the widest must be painted first; the later, narrower
    // ones leave its inner part showing.
    crescent(0.42, hero_.trail.withAlpha(0.6));
    crescent(0.28, mix(hero_.trail, white, 0.25));
    crescent(0.12, white);
}

void Rig::drawLegs(Canvas& canvas, const Pose& pose, const Skeleton& body) const {
    // The far leg comes first so that the near one overlaps it, and the skirt covers the tops of
    // both.
    for (const Limb& leg : {body.farLeg, body.nearLeg}) {
        leg.draw(canvas, 3.9 * hero_.build, hero_.skin, hero_.legwear);
        drawShoe(canvas, leg, hero_.shoes, pose.view);
    }
    if (hero_.skirt) drawSkirt(canvas, pose.stance, body.nearLeg.joint, body.farLeg.joint, *hero_.skirt);
}

void Rig::drawHead(Canvas& canvas, const Pose& pose, const Skeleton& body) const {
    const auto layer = [&](const Svg& drawing, const std::string& name, double shift = 0) {
        // The shift grows with the head, as place scales the layer but not the point it is put at.
        place(canvas, drawing, name, body.neck + Point{shift * headSize_, 0}, body.headTurn, headSize_);
    };
    if (pose.view == View::Back) {
        for (const char* name : {"long-hair", "nape", "hair", "rear"}) layer(drawing_, name);
        return;
    }
    // A small head needs its features further round to be seen looking aside.
    const double shift = pose.view == View::Front ? -3 : headSize_ > 1.3 ? 1.5 : 0;
    layer(drawing_, "nape");
    layer(face_, "skin");
    // Serene closes the eyes and Calm uses the hero's own; the two fighting moods share the sharp
    // ones. The hero's own mouth serves both Calm and Serene.
    layer(face_, pose.mood == Mood::Serene ? "shut" : pose.mood == Mood::Calm ? hero_.eyes : "sharp", shift);
    layer(face_, pose.mood == Mood::Shouting ? "shout" : pose.mood == Mood::Fierce ? "flat" : hero_.mouth, shift);
    layer(drawing_, "hair");
    layer(drawing_, "ornament");
    if (pose.mood == Mood::Fierce || pose.mood == Mood::Shouting) layer(face_, "frown");
}

void Rig::drawFarWeapon(Canvas& canvas, const Pose& pose, const Skeleton& body) const {
    const Weapon& weapon = hero_.weapon;
    // A far hand that shares the near weapon has nothing of its own to draw, and neither has one
    // whose hero carries a single weapon.
    if (!pose.far || pose.hold == Hold::Nothing || (weapon.carry != Carry::Pair && weapon.carry != Carry::Bow)) return;
    const Point grip = body.farArm.end;
    const double aim = pose.far->aim;
    place(canvas, weapons_, weapon.layer, grip, aim);
    if (weapon.carry != Carry::Bow) return;
    // The string runs 10 behind the grip, between tips 27 to either side. With an arrow it is
    // pulled to the near hand, and the arrow points from there through the grip, whatever the
    // bow's aim.
    const Point rest = grip - heading(aim) * 10;
    const Point toTip = heading(aim + 90) * 27;
    const Point nock = pose.hold == Hold::Arrow ? body.nearArm.end : rest;
    canvas.moveTo(rest - toTip).lineTo(nock).lineTo(rest + toTip).stroke(rgb(0xF4ECD8), 0.8);
    if (pose.hold == Hold::Arrow) place(canvas, weapons_, "arrow", nock, degreesOf(grip - nock));
}

void Rig::drawNearWeapon(Canvas& canvas, const Pose& pose, const Skeleton& body) const {
    const Weapon& weapon = hero_.weapon;
    if (!weapon.layer || weapon.carry == Carry::Bow || pose.hold == Hold::Nothing) return;
    if (pose.hold == Hold::Weapon) place(canvas, weapons_, weapon.layer, body.nearArm.end, pose.near.aim);
    if (weapon.carry != Carry::Scabbard) return;
    constexpr double slant = 162;
    const Point belt = pose.stance.hip + Point{9, -4};
    // The sheathed blade is painted before the scabbard, which hides it. With the blade in hand,
    // the scabbard still hangs empty at the belt.
    if (pose.hold == Hold::Sheathed) place(canvas, weapons_, weapon.layer, belt, slant);
    place(canvas, weapons_, "scabbard", belt, slant);
}

void Rig::drawHand(Canvas& canvas, const Limb& arm, bool open) const {
    // The hand continues the line of the forearm and grows with the build, as the arm's thickness
    // does.
    place(canvas, face_, open ? "palm" : "fist", arm.end, degreesOf(arm.end - arm.joint), hero_.build);
}

}  // namespace bake::figures
