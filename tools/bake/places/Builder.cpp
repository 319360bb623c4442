/*
 * Turns scene scripts into a Model of shapes, lamps and stage settings. `buildModel` runs the
 * shared props and then the named scene through one Builder, so definitions, clearings and the
 * state of the random generator carry over. Words reads a statement piece by piece; its verb
 * arranges the rest of the line, adds shapes, sets the stage or places a prop. A Frame handed down
 * the recursion turns local coordinates into the model's. Random choices are drawn in reading
 * order, so moving a statement or a read can change what follows.
 */
#include "places/Builder.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "interface/Palette.h"
#include "paint/Lettering.h"
#include "paint/Svg.h"
#include "places/Plants.h"
#include "places/Script.h"

namespace bake::places {

namespace {

// The pattern names that may follow the colour in a surface word; see `surface`.
const std::map<std::string, Pattern> patternNames{
    {"planks", Pattern::Planks},   {"tiles", Pattern::Tiles},     {"bricks", Pattern::Bricks},
    {"ribs", Pattern::Ribs},       {"stripes", Pattern::Stripes}, {"mottle", Pattern::Mottle},
    {"windows", Pattern::Windows}, {"glass", Pattern::Glass},     {"water", Pattern::Water},
    {"mesh", Pattern::Mesh},
};

/// Where the coordinates of a block of statements lie in the model.
struct Frame {
    Vec3 origin;
    Axes axes;
    float scale = 1;
    /// What "$" stands for: the last word of the line that placed the prop.
    std::string argument;

    // Scales, then turns, then moves. With the origin at (10, 0, 0), unturned axes and scale 2,
    // the local point (1, 0, 3) lands on (12, 0, 6).
    Vec3 place(Vec3 local) const { return origin + axes.outward(local * scale); }
};

/// Ground that `scatter` leaves free: everything within `radius` of a line.
struct Clearing {
    Vec3 from;
    Vec3 to;
    float radius = 0;

    bool touches(Vec3 point, float margin) const {
        const Vec3 line = to - from;
        // Finds the nearest point of the line, as a fraction held between its two ends. The lower
        // bound on the divisor covers a clearing whose ends coincide, as `scatter` makes them: the
        // fraction is then 0 and the test is plain distance.
        const float along = std::clamp(dot(point - from, line) / std::max(dot(line, line), 1e-6f), 0.0f, 1.0f);
        return length(point - from - line * along) < radius + margin;
    }
};

/// Lettering that fills a board of these proportions; on a tall board it runs downwards.
Canvas lettering(const std::string& text, Vec3 size, Vec3 ink) {
    constexpr int shortSide = 64;
    const bool isTall = size.y > size.x;
    // The long side follows the board's proportions: a board 2 wide and 0.5 high gets a canvas of
    // 256 by 64.
    const int longSide = static_cast<int>(shortSide * std::max(size.x / size.y, size.y / size.x));
    Canvas canvas(isTall ? shortSide : longSide, isTall ? longSide : shortSide);
    const Color color{ink.x, ink.y, ink.z};
    std::vector<std::string> letters;
    for (const char byte : text) {
        // In UTF-8 every byte after a character's first has the form 10xxxxxx, so any other byte
        // starts a new letter. The six bytes of "はい" make two letters.
        if ((byte & 0xC0) != 0x80) letters.emplace_back();
        letters.back() += byte;
    }
    const double pitch = longSide / static_cast<double>(letters.size());
    // Equal counts mean that each letter is a single byte. Such letters are narrow and may be
    // larger than their share of the board: eight of them on 256 pixels have a pitch of 32 and a
    // size of 43.2, where eight full-width ones get 28.8.
    const TextStyle style{.size = std::min<double>(shortSide, pitch * (letters.size() == text.size() ? 1.5 : 1)) * 0.9,
                          .typeface = palette::headingTypeface};
    // Each letter is centred in its own stretch of the board, so the first stands half a pitch in.
    double along = pitch / 2;
    for (const std::string& letter : letters) {
        const Point at = isTall ? Point{shortSide / 2.0, along} : Point{along, shortSide / 2.0};
        textPath(canvas, letter, at, style).fillOutlined(color, color, 1.3);
        along += pitch;
    }
    return canvas;
}

/// The words of a statement that are still to be read. Each reading draws its choices anew.
class Words {
public:
    Words(const Statement& statement, Random& random) : statement_(&statement), random_(&random) {}

    const Statement& statement() const { return *statement_; }
    bool isEmpty() const { return next_ == statement_->words.size(); }
    [[noreturn]] void fail(const std::string& complaint) const {
        throw std::runtime_error(fmt::format("{}: {}", statement_->origin, complaint));
    }

    const std::string& literal() {
        if (isEmpty()) fail("the line ends too early");
        return statement_->words[next_++];
    }

    /// Of "a|b|c", any one.
    std::string word() {
        const std::vector<std::string> choices = splitAt(literal(), '|');
        // A word without alternatives costs no random draw.
        if (choices.size() == 1) return choices.front();
        // The upper end is never reached, so cutting off the fraction gives a valid index: with
        // three choices, 2.99 becomes 2.
        return choices.at(static_cast<std::size_t>(random_->between(0, static_cast<double>(choices.size()))));
    }

    /// Of "a~b", any number between.
    float number() {
        if (!isAtNumber()) fail("a number is missing");
        // Alternatives are settled before the range, so "1|4~6" is either 1 or something between 4
        // and 6.
        const std::vector<std::string> ends = splitAt(word(), '~');
        if (ends.size() == 1) return std::stof(ends.front());
        return static_cast<float>(random_->between(std::stod(ends.front()), std::stod(ends.back())));
    }

    float numberOr(float fallback) { return isAtNumber() ? number() : fallback; }
    int count() { return static_cast<int>(number()); }
    // Braces evaluate their items from left to right, which the arguments of a function call do
    // not promise. The reads here and in the other braced lists rely on it.
    Vec3 vector() { return {number(), number(), number()}; }
    SkyMark mark() { return {{number(), number()}, number(), numberOr(0)}; }

private:
    bool isAtNumber() const {
        // Looks at the next word without using it up. This is how optional numbers work: in "at 0
        // 0 0 box" the turn and scale fall back to their defaults, and "box" is left for the next
        // read.
        return !isEmpty() && statement_->words[next_].find_first_not_of("0123456789.-~|") == std::string::npos;
    }

    const Statement* statement_;
    Random* random_;
    std::size_t next_ = 0;
};

class Builder {
public:
    Builder(const Path& folder, std::vector<std::string> occasions)
        : drawings_(Svg::fromFile(folder / "posters.svg")), occasions_(std::move(occasions)) {}

    void run(const std::vector<Statement>& block, const Frame& frame) {
        for (const Statement& statement : block) run(Words(statement, random_), frame);
    }

    // Moves the model out, so this comes after the last `run`.
    Model take() { return std::move(model_); }

private:
    // `words` is a copy with its own reading position. A repeating verb can therefore run the same
    // remainder many times, each time from the same word.
    void run(Words words, const Frame& frame) {
        // With nothing left on the line, the frame applies to the lines under it.
        if (words.isEmpty()) return run(words.statement().body, frame);
        const std::string verb = words.word();
        // Returns before the check for leftover words: `arrange` hands copies on, so its own
        // `words` may still be unread, and the copies make that check themselves.
        if (arrange(verb, words, frame)) return;
        // Each of these returns false before reading anything if the verb is not its own. Built-in
        // verbs come first, so a prop that has the name of one is not reached.
        if (!addSolid(verb, words, frame) && !addDetail(verb, words, frame) && !setStage(verb, words, frame)) {
            if (!props_.contains(verb)) words.fail("unknown word " + verb);
            // In "tree 1 0 2 90 0.5 red" the prop stands at (1, 0, 2), turned by 90, at half size,
            // with "red" as its argument. Without that word it keeps the argument of the enclosing
            // frame.
            Frame inner = moved(words, frame);
            if (!words.isEmpty()) inner.argument = withArgument(words.word(), frame);
            run(*props_.at(verb), inner);
        }
        if (!words.isEmpty()) words.fail("too many words");
    }

    /// The verbs that place or repeat the rest of their line, or else the lines under it.
    bool arrange(const std::string& verb, Words& words, Frame frame) {
        if (verb == "prop") {
            // Stores a pointer to the lines, not a copy, so the statements must outlive the runs.
            // A name is looked up when a prop is placed, so one body may use a prop that is
            // defined after it.
            props_[words.literal()] = &words.statement().body;
        } else if (verb == "at") {
            frame = moved(words, frame);
            run(words, frame);
        } else if (verb == "tilt") {
            // The second turn acts on axes that the first has already moved, so the order of the
            // two numbers matters.
            turnPair(frame.axes.y, frame.axes.z, words.number());
            turnPair(frame.axes.x, frame.axes.y, words.number());
            run(words, frame);
        } else if (verb == "row") {
            const int count = words.count();
            const Vec3 step = words.vector();
            // The step is taken in the frame's own axes and scale: at scale 2, a step of 1 moves
            // the origin by 2.
            for (int index = 0; index < count; ++index, frame.origin = frame.place(step)) run(words, frame);
        } else if (verb == "ring") {
            const int count = words.count();
            for (int index = 0; index < count; ++index) {
                run(words, frame);
                // Turns the axes about an unmoved origin, so the line itself must place things
                // away from the centre. A count of 6 turns by 60 degrees each time.
                turnPair(frame.axes.x, frame.axes.z, 360 / static_cast<float>(count));
            }
        } else if (verb == "mirror") {
            run(words, frame);
            // The second run draws its choices anew, so the two halves can differ where the line
            // leaves something to chance.
            frame.axes.x = frame.axes.x * -1;
            run(words, frame);
        } else if (verb == "scatter") {
            scatter(words, frame);
        } else if (verb == "only") {
            // Whatever the occasion, what follows in the scene draws the same choices.
            const Random before = random_;
            if (holds(words.literal())) run(words, frame);
            random_ = before;
            // One draw moves the generator on; otherwise the next statement would repeat the
            // numbers just used inside.
            random_.unit();
        } else {
            return false;
        }
        return true;
    }

    void scatter(Words& words, const Frame& frame) {
        // This counts attempts, not results: a spot on taken ground is skipped without a
        // replacement.
        const int tries = words.count();
        const Vec3 area{words.number(), 0, words.number()};
        const float room = words.number() * frame.scale;
        for (int attempt = 0; attempt < tries; ++attempt) {
            const auto anywhere = [this] { return static_cast<float>(random_.between(-0.5, 0.5)); };
            Frame spot = frame;
            spot.origin = frame.place(area * Vec3{anywhere(), 0, anywhere()});
            if (room > 0) {
                if (std::ranges::any_of(clearings_,
                                        [&](const Clearing& taken) { return taken.touches(spot.origin, room); }))
                    continue;
                // An accepted spot becomes a clearing itself. With a room of 0.5, spots of this
                // scatter stay at least 1 apart, and later ones keep clear of them too. A room of
                // 0 neither checks nor claims ground.
                clearings_.push_back({spot.origin, spot.origin, room});
            }
            run(words, spot);
        }
    }

    bool addSolid(const std::string& verb, Words& words, const Frame& frame) {
        if (verb == "box" || verb == "roof") {
            model_.shapes.push_back(standing(verb == "box" ? Form::Block : Form::Gable, words, frame));
        } else if (verb == "ball") {
            model_.shapes.push_back(ball(words, frame));
        } else if (verb == "post") {
            const Vec3 foot = words.vector();
            const float radius = words.number();
            const Vec3 top = foot + up * words.number();
            addRod(frame, foot, top, radius, surface(words, frame));
            // The taper follows the surface on the line, so it is read last and set on the rod
            // that `addRod` has just appended.
            model_.shapes.back().taper = words.numberOr(1);
        } else if (verb == "rod") {
            const Vec3 from = words.vector();
            const Vec3 to = words.vector();
            const float radius = words.number();
            addRod(frame, from, to, radius, surface(words, frame));
            model_.shapes.back().taper = words.numberOr(1);
        } else if (verb == "curve") {
            addCurve(words, frame);
        } else {
            return false;
        }
        return true;
    }

    bool addDetail(const std::string& verb, Words& words, const Frame& frame) {
        if (verb == "leaves") {
            const Shape crown = ball(words, frame);
            growCrown(model_.shapes, crown, words.number() * frame.scale, random_);
        } else if (verb == "grass") {
            const Shape plot = standing(Form::Block, words, frame);
            growGrass(model_.shapes, plot, words.count(), random_);
        } else if (verb == "sheet" || verb == "sign" || verb == "poster") {
            const Vec3 foot = words.vector();
            const Vec3 size{words.number(), words.number(), 0.001f};
            Shape card{Form::Card, frame.place(foot + up * (size.y / 2)), frame.axes, size * (frame.scale / 2),
                       surface(words, frame)};
            // A sheet stays plain. A sign takes its word as the text, in the colour of its
            // surface; a poster takes it as the id of a layer in the drawings.
            if (verb != "sheet") {
                const std::string subject = withArgument(words.word(), frame);
                card.surface.picture = verb == "sign"
                                           ? std::make_shared<Bitmap>(lettering(subject, size, card.surface.color))
                                           : poster(subject);
            }
            model_.shapes.push_back(card);
        } else {
            return false;
        }
        return true;
    }

    bool setStage(const std::string& verb, Words& words, const Frame& frame) {
        if (verb == "view" || verb == "map") {
            // Taken as written, without the frame, whereas lamps and clearings go through `place`.
            model_.view = {words.vector(), words.number(), words.number(), words.number(), verb == "map"};
        } else if (verb == "sun") {
            Axes sun;
            // The direction is a z axis turned by two angles, first in the plane of z and x, then
            // in that of z and y.
            turnPair(sun.z, sun.x, words.number());
            turnPair(sun.z, sun.y, words.number());
            model_.toSun = sun.z;
        } else if (verb == "lamp") {
            model_.lamps.push_back(
                {frame.place(words.vector()), words.number() * frame.scale, surface(words, frame).color});
        } else if (verb == "clear") {
            clearings_.push_back(
                {frame.place(words.vector()), frame.place(words.vector()), words.number() * frame.scale});
        } else if (verb == "indoors") {
            model_.indoors = true;
        } else if (verb == "visibility" || verb == "beams") {
            (verb == "beams" ? model_.beams : model_.visibility) = words.number();
        } else if (verb == "cloud" || verb == "orb" || verb == "firework") {
            (verb == "cloud" ? model_.clouds : verb == "orb" ? model_.orbs : model_.fireworks).push_back(words.mark());
        } else {
            return false;
        }
        return true;
    }

    static Frame moved(Words& words, Frame frame) {
        // The position is read in the outer frame, before the turn and the scale change it. Scales
        // multiply through nested frames. To give a scale, the line must give a turn first.
        frame.origin = frame.place(words.vector());
        turnPair(frame.axes.x, frame.axes.z, words.numberOr(0));
        frame.scale *= words.numberOr(1);
        return frame;
    }

    static std::string withArgument(const std::string& word, const Frame& frame) {
        // Whatever follows the "$" is kept: with the argument "#ffcc00", "$:lit" becomes
        // "#ffcc00:lit".
        return word.starts_with('$') ? frame.argument + word.substr(1) : word;
    }

    bool holds(const std::string& choices) const {
        const std::vector<std::string> wanted = splitAt(choices, '|');
        return std::ranges::find_first_of(wanted, occasions_) != wanted.end();
    }

    Surface surface(Words& words, const Frame& frame) const {
        // The colour comes first and the other parts in any order: "#aa7744:planks:0.2" in a frame
        // of scale 2 has a pitch of 0.4.
        const std::vector<std::string> parts = splitAt(withArgument(words.word(), frame), ':');
        if (parts.empty() || !parts.front().starts_with('#')) words.fail("a colour is missing");
        Surface surface{tone(rgb(std::stoul(parts.front().substr(1), nullptr, 16)))};
        for (const std::string& part : std::span(parts).subspan(1)) {
            if (patternNames.contains(part)) {
                surface.pattern = patternNames.at(part);
            } else if (part == "glow" || part == "lit") {
                // "glow" shines on every occasion, "lit" only at night or in the evening.
                surface.glows = part == "glow" || holds("night|evening");
            } else if (part == "polished") {
                surface.polished = true;
            } else {
                surface.pitch = std::stof(part) * frame.scale;
            }
        }
        return surface;
    }

    /// A shape given by the middle of its foot and its full size.
    Shape standing(Form form, Words& words, const Frame& frame) const {
        const Vec3 foot = words.vector();
        const Vec3 size = words.vector();
        // Stores the middle and half the size: a foot at the origin and a size of (2, 4, 2) give
        // the middle (0, 2, 0) and the half size (1, 2, 1).
        return {form, frame.place(foot + up * (size.y / 2)), frame.axes, size * (frame.scale / 2),
                surface(words, frame)};
    }

    Shape ball(Words& words, const Frame& frame) const {
        // Unlike in `standing`, the first vector is the middle and the second is not halved.
        return {Form::Ball, frame.place(words.vector()), frame.axes, words.vector() * frame.scale,
                surface(words, frame)};
    }

    void addRod(const Frame& frame, Vec3 from, Vec3 to, float radius, const Surface& surface) {
        // Turned but not yet scaled, since the scale is applied to the whole size below. In an
        // unturned frame of scale 2, a rod from (0, 0, 0) to (0, 3, 0) has its middle at (0, 3, 0)
        // and a half length of 3.
        const Vec3 along = frame.axes.outward(to - from);
        model_.shapes.push_back({Form::Column, frame.place(blend(from, to, 0.5f)), Axes::around(unit(along)),
                                 Vec3{radius, length(along) / 2, radius} * frame.scale, surface});
    }

    /// A wire that sags or an arch that rises.
    void addCurve(Words& words, const Frame& frame) {
        constexpr int pieces = 14;
        const Vec3 from = words.vector();
        const Vec3 to = words.vector();
        const float rise = words.number();
        const float radius = words.number();
        // Read once, so that all pieces share one colour even where the line offers several.
        const Surface paint = surface(words, frame);
        const auto pointAt = [&](int piece) {
            const float t = static_cast<float>(piece) / pieces;
            // The added height is 0 at both ends and `rise` in the middle: with a rise of 2 it is
            // 1.5 a quarter of the way along. A negative rise sags.
            return blend(from, to, t) + up * (4 * rise * t * (1 - t));
        };
        for (int piece = 0; piece < pieces; ++piece) addRod(frame, pointAt(piece), pointAt(piece + 1), radius, paint);
    }

    std::shared_ptr<const Bitmap> poster(const std::string& id) {
        // A reference into the map, so filling it below stores the picture. Each id is drawn once,
        // and its cards share the bitmap.
        std::shared_ptr<const Bitmap>& bitmap = posters_[id];
        if (!bitmap) {
            Canvas canvas(768, 768);
            drawings_.drawLayer(canvas, id, canvas.box());
            bitmap = std::make_shared<Bitmap>(std::move(canvas));
        }
        return bitmap;
    }

    Svg drawings_;
    std::vector<std::string> occasions_;
    // The fixed seed makes the same scripts and occasions give the same choices on every run.
    Random random_{1};
    std::map<std::string, const std::vector<Statement>*> props_;
    std::map<std::string, std::shared_ptr<const Bitmap>> posters_;
    std::vector<Clearing> clearings_;
    Model model_;
};

}  // namespace

Model buildModel(const Path& folder, const std::string& name, std::vector<std::string> occasions) {
    // Both lists must live until the runs are over, because the Builder keeps pointers into them.
    const std::vector<Statement> props = readScript(folder / "props.scene");
    const std::vector<Statement> scene = readScript(folder / (name + ".scene"));
    Builder builder(folder, std::move(occasions));
    // The props run first, so that the scene finds them defined.
    builder.run(props, {});
    builder.run(scene, {});
    return builder.take();
}

}  // namespace bake::places
