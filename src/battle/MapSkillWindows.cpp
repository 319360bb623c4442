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

constexpr int listedSlots = 2;
constexpr std::string_view executePicture = "Image/UI/skill_exe.png";
/// Its prompt asks for a cell.
constexpr int leapSkill = 144;

}  // namespace

MapSkillList::MapSkillList(const Character& caster) {
    Util::SetCreateSprite(*this, blackPicture, layoutCenter, Dimmer, 1, 96);
    Util::SetCreateSprite(*this, windowPicture, {400, 100}, Window, 0.85f);
    Util::DrawBox(*this, 200, 240, 400, 110, Window);
    closeButton_ = Util::addPicture(*this, closePicture, {600, 360}, Control);

    for (int slot = 0; slot < listedSlots; ++slot) {
        const MapSkill* skill = findMapSkill(caster.mapSkillIds[slot]);
        if (!skill) continue;
        const int cost = SkillData::getNeedSp(skill->id);
        const int y = 330 - 50 * slot;
        const Color ink = caster.Sp < cost ? greyedOut : white;
        rows_.push_back(
            {skill, Util::SetCreateFont(*this, SkillData::getSkillName(skill->id), {390, y}, Text, 1, ink)});
        Util::SetCreateFont(*this, std::to_string(cost), {550, y}, Text, 0.75f, {245, 230, 64});
    }
    if (rows_.empty()) {
        Util::SetCreateFont(*this, "マップ上で使用できるスキルはありません。", layoutCenter, Text, 0.75f);
    } else {
        description_ = Util::SetCreateFontLT(*this, SkillData::getDescription(rows_.front().skill->id), {105, 150},
                                             Text, 0.75f, white, 750);
    }
}

const MapSkill* MapSkillList::skillAt(Vec2 scenePoint) const {
    const auto row = std::ranges::find_if(rows_, [=](const Row& each) { return each.name->covers(scenePoint); });
    return row == rows_.end() ? nullptr : row->skill;
}

void MapSkillList::highlight(const MapSkill& skill) {
    highlighted_ = &skill;
    description_->setText(std::string(SkillData::getDescription(skill.id)));
    const float y = std::ranges::find(rows_, &skill, &Row::skill)->name->position().y;
    removeChild(Highlight);
    Util::addAt(*this, makeSelectionBar({400, 40}, {32, 64, 192}), {400, y}, Highlight);
}

SkillPrompt::SkillPrompt()
    : executeButton_(Util::addPicture(*this, executePicture, {700, 350}, Control)),
      cancelButton_(Util::addPicture(*this, "Image/UI/skill_exe_cancel.png", {700, 250}, Control)),
      prompt_(Util::SetCreateFont(*this, "", {400, 575}, Text, 0.75f)) {
    Util::SetCreateSprite(*this, "Image/window_s.png", prompt_->position(), Window, 0.85f, 160);
}

void SkillPrompt::follow(const SkillAim& aim) {
    prompt_->setText(
        std::string(SkillData::getMapSkillDescription(aim.wantsDestination() ? leapSkill : aim.skill().id)));
    const bool ready = aim.checkMapSkillExe();
    executeButton_->setColor(ready ? white : greyedOut);
    executeButton_->removeAllChildren();
    if (ready) Util::attachMakerEffect(executeButton_, executePicture, 2, 2);
}
