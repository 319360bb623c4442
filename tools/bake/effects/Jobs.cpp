/*
 * Plans the sprite sheets of the effects and paints them. addEffectJobs sorts the effects of all
 * groups by sheet, and addSheet measures each sheet and adds a job for it to the plan. When that
 * job's function runs, drawStrip paints each frame in a cell of its own and copies it to its
 * place. Sizes and places come from EffectData::strips, so an effect without an entry there stops
 * the planning with an exception.
 */
#include <fmt/format.h>

#include <map>
#include <stdexcept>

#include "Families.h"
#include "catalog/EffectStrips.h"
#include "effects/Effects.h"

namespace bake {
namespace {

using EffectData::Strip;
using fx::Effect;

const Strip& stripOf(int id) {
    const auto* strip = std::ranges::find(EffectData::strips, id, &Strip::id);
    if (strip == std::end(EffectData::strips)) throw std::runtime_error(fmt::format("effect {} has no strip", id));
    return *strip;
}

/// Leaves the outermost pixels clear. Some rows of the sheets overlap by four.
void fadeRim(Canvas& cell) {
    // A cell 128 pixels high gets a margin of 4, one of 64 a margin of 2. The mask starts twice as
    // far in, which leaves its blur room to fade before the clip cuts it.
    const double clear = std::min(4.0, cell.height() / 32.0);
    Canvas mask(cell.width(), cell.height());
    mask.rectangle(cell.box().inset(2 * clear)).fill(white);
    mask.blur(clear / 2);
    Canvas faded(cell.width(), cell.height());
    faded.rectangle(cell.box().inset(clear)).clip();
    faded.draw(cell);
    // DEST_IN keeps the picture already drawn, multiplied by the mask's alpha.
    faded.blend(CAIRO_OPERATOR_DEST_IN).draw(mask);
    cell = std::move(faded);
}

void drawStrip(Canvas& sheet, const Effect& effect) {
    const Strip& strip = stripOf(effect.id);
    for (int index = 0; index < strip.frames; ++index) {
        // A fresh canvas for each frame keeps strokes that overshoot out of the neighbouring
        // frames.
        Canvas cell(strip.width, strip.height);
        cell.scoped([&] {
            cell.translate(cell.box().center());
            effect.draw({cell, index, strip.frames});
        });
        // The glow comes before the rim is faded, because it spreads outwards and must fade there
        // too.
        if (effect.glow.a > 0) cell.glow(effect.glow, strip.height / 36.0);
        if (!effect.fillsCell) fadeRim(cell);
        sheet.draw(cell, {static_cast<double>(strip.left + strip.width * index), static_cast<double>(strip.top)});
    }
}

void addSheet(Plan& plan, std::string_view output, const fx::Effects& effects, const Path& art) {
    int width = 0;
    int height = 0;
    std::string layout;
    for (const Effect& effect : effects) {
        const auto [id, frames, left, top, cellWidth, cellHeight] = stripOf(effect.id);
        width = std::max(width, left + frames * cellWidth);
        height = std::max(height, top + cellHeight);
        layout += fmt::format("{} {} {} {} {} {}\n", id, frames, left, top, cellWidth, cellHeight);
    }
    // Captures copies: `effects` refers into a map that dies with addEffectJobs, so a job run
    // later could not use the reference.
    const auto make = [=] {
        Canvas sheet(width, height);
        for (const Effect& effect : effects) drawStrip(sheet, effect);
        return std::vector{sheet.png()};
    };
    // The recipe spells out the number, frames and place of each strip, so it changes when the
    // table does.
    plan.add({.outputs = {std::string(output)}, .inputs = {art}, .make = make, .recipe = layout});
}

}  // namespace

void addEffectJobs(Plan& plan) {
    using namespace fx;
    const Path art = plan.content("art/effects");
    std::map<std::string_view, Effects> sheets;
    for (const Effects& group : {weaponEffects(), fireAndThunderEffects(), waterAndIceEffects(), earthAndWindEffects(),
                                 lightEffects(), darkEffects(), auraEffects(), mapEffects(), stills(art)}) {
        for (const Effect& effect : group) sheets[EffectData::sheetOf(effect.id)].push_back(effect);
    }
    for (const auto& [output, effects] : sheets) addSheet(plan, output, effects, art);
    addShowpieces(plan, art);
}

}  // namespace bake
