/*
 * Provides the list of a hero's map skills and the prompt shown while one is aimed. The list is
 * laid out once from the caster's slots and Sp, then answers hit tests and moves its bar. The
 * prompt holds no aim of its own: its owner passes the aim to `follow` after a change, and text
 * and button are brought into line with it.
 */
#include "battle/MapSkillWindows.h"

#include <algorithm>

#include "battle/FieldView.h"
#include "toolkit/Labels.h"
#include "toolkit/ScrollList.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Dimmer, Window, Highlight, Text, Control };

// The caster's `mapSkillIds` must have at least this many entries.
constexpr int listedSlots = 2;
constexpr std::string_view executePicture = "Image/UI/skill_exe.png";
/// Its prompt asks for a cell.
constexpr int leapSkill = 144;

// Like the item window: over the middle of the map, right of the status panel and its skill button, resting on the
// hint bar. The names stand above a rule, the description of the highlighted one below it.
constexpr float windowLeft = 160, windowWidth = 480, windowBottom = 58;
constexpr float inset = Util::panelBorder + 6;
constexpr float rowHeight = 48;
constexpr float descriptionHeight = 84;
constexpr float ruleGap = 10;
constexpr float nameX = 370, costX = 590;
constexpr float textScale = 0.75f;

}  // namespace

MapSkillList::MapSkillList(const Character& caster) {
    std::vector<const MapSkill*> skills;
    for (int slot = 0; slot < listedSlots; ++slot) {
        // A slot without a map skill is skipped, so the rows close up: if just the second slot is
        // filled, its skill stands in the first row.
        if (const MapSkill* skill = findMapSkill(caster.mapSkillIds[slot])) skills.push_back(skill);
    }
    const float listBottom = windowBottom + inset + (skills.empty() ? 0 : descriptionHeight + ruleGap);
    // Two skills take 96. An empty list still gets one row of 48, where the notice goes.
    const float listTop = listBottom + rowHeight * static_cast<float>(std::max<std::size_t>(skills.size(), 1));
    const Rect box{windowLeft, windowBottom, windowWidth, listTop + inset - windowBottom};

    Util::SetCreateSprite(*this, blackPicture, layoutCenter, Dimmer, 1, 96);
    Util::addPanel(*this, box, Window);
    closeButton_ = Util::addPicture(*this, closePicture, {box.maxX() - 8, box.maxY() - 8}, Control);
    if (skills.empty()) {
        Util::SetCreateFont(*this, "マップ上で使用できるスキルはありません。",
                            {box.center().x, listTop - rowHeight / 2}, Text, 0.75f);
        // Leaves `rows_` empty, so `skillAt` gives null and `highlight` has nothing it could be
        // called with.
        return;
    }

    for (float y = listTop - rowHeight / 2; const MapSkill* skill : skills) {
        const int cost = SkillData::getNeedSp(skill->id);
        // Having exactly the cost is enough, as in `MapSkillSelect`. A greyed skill can still be
        // highlighted to read its description.
        const Color ink = caster.Sp < cost ? greyedOut : white;
        rows_.push_back(
            {skill, Util::SetCreateFont(*this, SkillData::getSkillName(skill->id), {nameX, y}, Text, 1, ink)});
        Util::SetCreateFont(*this, std::to_string(cost), {costX, y}, Text, 0.75f, {245, 230, 64});
        y -= rowHeight;
    }
    Util::addPanelRule(*this, {box.center().x, listBottom - ruleGap / 2}, windowWidth - 2 * inset, Window);
    // The first skill is described before any tap, without being highlighted. The wrap width is
    // divided by the scale because the label is shrunk afterwards: 300 on the screen means 400
    // here.
    description_ = Util::SetCreateFontLT(*this, SkillData::getDescription(rows_.front().skill->id),
                                         {windowLeft + inset + 4, listBottom - ruleGap - 4}, Text, textScale, white,
                                         static_cast<int>((windowWidth - 2 * inset - 8) / textScale));
}

// The name alone responds to a tap; the cost beside it does not.
const MapSkill* MapSkillList::skillAt(Vec2 scenePoint) const {
    const auto row = std::ranges::find_if(rows_, [=](const Row& each) { return each.name->covers(scenePoint); });
    return row == rows_.end() ? nullptr : row->skill;
}

// Skills are compared by address, so this needs a pointer from `skillAt`, not a copy. The old bar
// is removed first, which leaves one bar however often the choice changes.
void MapSkillList::highlight(const MapSkill& skill) {
    highlighted_ = &skill;
    description_->setText(std::string(SkillData::getDescription(skill.id)));
    const float y = std::ranges::find(rows_, &skill, &Row::skill)->name->position().y;
    removeChild(Highlight);
    Util::addAt(*this, makeSelectionBar({windowWidth - 2 * inset, rowHeight - 8}, {32, 64, 192}),
                {windowLeft + windowWidth / 2, y}, Highlight);
}

SkillPrompt::SkillPrompt()
    : executeButton_(Util::addPicture(*this, executePicture, {700, 350}, Control)),
      cancelButton_(Util::addPicture(*this, "Image/UI/skill_exe_cancel.png", {700, 250}, Control)),
      prompt_(Util::SetCreateFont(*this, "", {400, 575}, Text, 0.75f)) {
    // Placed by the label, which the initialisers above have already made.
    Util::SetCreateSprite(*this, "Image/window_s.png", prompt_->position(), Window, 0.85f, 160);
}

void SkillPrompt::follow(const SkillAim& aim) {
    // While a cell is still wanted, the text of the leap skill replaces the skill's own, whatever
    // the skill is.
    prompt_->setText(
        std::string(SkillData::getMapSkillDescription(aim.wantsDestination() ? leapSkill : aim.skill().id)));
    // The same test decides in `MapSkillTargetSelect` whether a tap executes, so a lit button is
    // one that works.
    const bool ready = aim.checkMapSkillExe();
    executeButton_->setColor(ready ? white : greyedOut);
    // Clears the effect of the last call; otherwise one more would pile up with every change of a
    // ready aim.
    executeButton_->removeAllChildren();
    if (ready) Util::attachMakerEffect(executeButton_, executePicture, 2, 2);
}
