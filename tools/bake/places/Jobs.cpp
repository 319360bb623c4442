#include "Families.h"

namespace bake {

void addPlaceJobs(Plan&) {}

}  // namespace bake
