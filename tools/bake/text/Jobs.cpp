#include "Families.h"
#include "core/Plan.h"

namespace bake {

void addTextJobs(Plan& plan) {
    const Path folder = plan.content("text");
    for (const Path& file : filesUnder(folder, ".txt")) {
        plan.add("text" / file.lexically_relative(folder), {file}, [file] { return readFile(file); });
    }
}

}  // namespace bake
