#include "Families.h"

namespace bake {

void addInterfaceJobs(Plan&) {}

}  // namespace bake
