#pragma once

#include <optional>

#include "battle/MapSkills.h"
#include "battle/MapStage.h"

/// The selected hero's map skill, from the list through the aim and the show to the experience that it earns.
/// Every way out leads back to the command menu. Each handler serves one phase, and takes a point of the scene.
class MapSkillOrders {
public:
    explicit MapSkillOrders(MapStage& stage);

    void DispMapSkillList();
    void MapSkillSelect(engine::Vec2 point);
    void MapSkillTargetSelect(engine::Vec2 point);
    /// One frame of the result phase.
    void ResultExpDirection();
    void turnResultPage();
    /// Takes the list or the aim off the screen.
    void closeWindows();

private:
    void showAim();
    void MapSkillExe();
    void CallfuncmapSkilDirectionEnd(MapSkillUse& use);
    void openResult();
    void createResultText();
    void MapEndReDisp();

    MapStage& stage_;
    CellCursor& unitCursor_;
    CellCursor& cellCursor_;
    std::optional<SkillAim> aim_;
    int pendingExp_ = 0;
};
