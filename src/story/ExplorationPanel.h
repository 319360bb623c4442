#pragma once

#include "engine/Node.h"
#include "state/Ids.h"

namespace engine {
class Label;
}

/// A small plate, centred on its position, that tells how far an area has been explored.
class ExplorationPanel : public engine::Node {
public:
    explicit ExplorationPanel(Area area);

    void show(Area area);

private:
    engine::Label* label_;
};
