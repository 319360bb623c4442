/*
 * Draws a unit's skill list once, in the constructor, and records for each row the area that
 * skillAt later tests. Costs, levels and colours are therefore those of the moment it was built,
 * and a change in the unit needs a new list. The description hangs under a tag of its own, so it
 * can come and go without touching the rows.
 */
#include "battle/SkillDetail.h"

#include <fmt/format.h>

#include <algorithm>

#include "toolkit/Labels.h"
#include "toolkit/Sprites.h"
#include "units/Character.h"

using namespace engine;

namespace {

enum Tag { Frame, Text, Description };

constexpr int rowHeight = 50;

}  // namespace

SkillDetail::SkillDetail(const Character& unit) {
    Util::SetCreateFontLT(*this, "※タップで説明表示", {160, 590}, Text, 0.5f, {0, 255, 255});
    for (int slot = 0; slot < skillSlots; ++slot) {
        const int id = unit.skillIds[slot];
        if (id == noSkill) continue;
        const int uses = unit.skillExp[slot];
        const int cost = SkillData::getNeedSp(id, uses);
        const int top = 560 - rowHeight * slot;
        // Grey marks a skill that the unit's SP cannot pay for now.
        const Color ink = unit.Sp < cost ? Color{192, 192, 192} : white;
        Util::SetCreateFontLT(*this, SkillData::getSkillName(id), {142, top}, Text, 0.6f, ink);
        Util::SetCreateFontLT(*this, fmt::format("Lv:{}   消費SP:{}", SkillData::getSkillLevel(uses, true), cost),
                              {160, top - 20}, Text, 0.6f, ink);
        // The area hangs down from the row's top: slot 2 has its top at 460 and covers y from 410
        // to 460.
        rows_.push_back({{135, top - rowHeight, 200, rowHeight}, id});
    }
    if (rows_.empty()) Util::SetCreateFontLT(*this, "スキル無し", {160, 575}, Text, 0.6f);
    // An empty list counts as one row, which leaves room for its message: 50 + 30 = 80.
    const auto height = static_cast<float>(rowHeight * std::max<std::size_t>(rows_.size(), 1) + 30);
    Util::DrawBox(*this, 143, 590 - height, 200, height, Frame);
}

std::optional<int> SkillDetail::skillAt(Vec2 scenePoint) const {
    // The areas are in this node's space, so the scene point has to be converted first.
    const Vec2 point = toLocal(scenePoint);
    const auto row = std::ranges::find_if(rows_, [point](const Row& each) { return each.area.contains(point); });
    return row == rows_.end() ? std::nullopt : std::optional(row->skillId);
}

void SkillDetail::DispCharaSkillDescription(int skillId) {
    constexpr int wrapWidth = 560;
    // Takes away the description already open, so two do not lie on top of each other.
    hideDescription();
    Node& description = *Util::addAt(*this, std::make_shared<Node>(), {355, 420}, Description);
    if (Sprite* window = Util::SetCreateSpriteLT(description, windowPicture, {}, Frame)) {
        window->setScale(0.58f, 0.8f);
    }
    Util::SetCreateFontLT(description, fmt::format("【{}】", SkillData::getSkillName(skillId)), {15, -15}, Text, 0.75f,
                          {255, 255, 64}, wrapWidth);
    Util::SetCreateFontLT(description, SkillData::getDescription(skillId), {15, -45}, Text, 0.75f, white, wrapWidth);
}

void SkillDetail::hideDescription() {
    removeChild(Description);
}
