#include "Families.h"

namespace bake {

void addAudioJobs(Plan&) {}

}  // namespace bake
