#pragma once

#include "menus/status/SheetLines.h"
#include "menus/status/StatusPage.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

/// One party member's page: portrait, figure, stats and skills.
class CharacterSheet : public StatusPage {
public:
    /// `lastHelpTag` names the line that was explained last, on this sheet or an earlier one. It starts at 0.
    CharacterSheet(Close close, int partySlot, int& lastHelpTag);

    void tapped(engine::Vec2 scenePoint) override;
    void swiped(engine::Vec2 scenePoint) override;

private:
    void addFigure();
    void addRadar();
    void showPortrait();
    bool covered(int tag, engine::Vec2 scenePoint) const;
    /// The line's tag, or `engine::noTag`.
    int lineAt(engine::Vec2 scenePoint) const;
    void explain(int lineTag);
    void tapFigure();
    void tapPortrait(bool onFace);
    void react();
    void endReaction();

    Character& unit_;
    int sheetSlot;
    int& lastHelpTag_;
    int portraitPicture = 1;
    int upperZoneTaps = 0;
    std::vector<SheetLine> lines_;
    engine::Label* text_;
    engine::Sprite* highlight_;
};
