#include "Families.h"

namespace bake {

void addMonsterJobs(Plan&) {}

}  // namespace bake
