#include "Families.h"

namespace bake {

void addEffectJobs(Plan&) {}

}  // namespace bake
