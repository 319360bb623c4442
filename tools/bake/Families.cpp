/*
 * Lists the families of jobs, pairing each name and job function with the digest stored under the
 * same name.
 */
#include "Families.h"

#include <map>

namespace bake {
namespace {

Family family(std::string_view folder, void (*addJobs)(Plan&)) {
    static const std::map<std::string_view, std::string_view> digests{
#include "SourceDigests.inc"
    };
    // Throws when a folder has no digest, so a new family needs an entry in the include as well.
    return {folder, addJobs, digests.at(folder)};
}

}  // namespace

std::vector<Family> families() {
    return {
        family("audio", addAudioJobs),         family("places", addPlaceJobs),     family("cast", addCastJobs),
        family("font", addFontJobs),           family("monsters", addMonsterJobs), family("effects", addEffectJobs),
        family("interface", addInterfaceJobs), family("figures", addFigureJobs),   family("text", addTextJobs),
    };
}

}  // namespace bake
