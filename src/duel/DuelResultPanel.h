#pragma once

#include <string_view>

#include "engine/Node.h"
#include "state/BattleInfo.h"

/// The hero's last word on a duel. After a win or a retreat it goes on to count the experience up, grants what was
/// earned and tells of it. Its own space is the layout's.
class DuelResultPanel : public engine::Node {
public:
    DuelResultPanel(DuelResult outcome, std::string_view line, int gainedExp);

    bool counting() const;
    /// One frame of the count.
    void ResultExpDirection();
    /// True when there is nothing more to read.
    bool tap();

private:
    void createResultText();

    DuelResult outcome_;
    int gainedExp_;
};
