#include "Families.h"

namespace bake {

void addCastJobs(Plan&) {}

}  // namespace bake
