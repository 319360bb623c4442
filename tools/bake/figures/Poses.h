#pragma once

#include <vector>

#include "figures/Pose.h"

namespace bake::figures {

/// The cells of each hero's battle sheet, in the order by which the skills number them.
std::vector<Pose> swordPoses();
std::vector<Pose> kickPoses();
std::vector<Pose> katanaPoses();
std::vector<Pose> staffPoses();
std::vector<Pose> spearPoses();
std::vector<Pose> knifePoses();
std::vector<Pose> bowPoses();
std::vector<Pose> axePoses();

/// One step of a walk: `stride` is -1 or 1 with a foot forward, and 0 between.
Pose walkingPose(View view, int stride);

}  // namespace bake::figures
