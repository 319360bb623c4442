#pragma once

#include "paint/Random.h"
#include "places/Model.h"

namespace bake::places {

/// Fills the ball `crown` with boughs of leaves that are about `leafSize` long.
void growCrown(std::vector<Shape>& shapes, const Shape& crown, float leafSize, Random& random);
/// Grows tufts of grass on the floor of the block `plot`, as tall as the block at most.
void growGrass(std::vector<Shape>& shapes, const Shape& plot, int tufts, Random& random);

}  // namespace bake::places
