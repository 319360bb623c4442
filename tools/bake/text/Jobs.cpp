#include "Families.h"
#include "core/Plan.h"

namespace bake {
namespace {

void addCopies(Plan& plan, const Path& folder, const char* extension, const Path& destination) {
    for (const Path& file : filesUnder(folder, extension)) {
        plan.add(destination / file.lexically_relative(folder), {file}, [file] { return readFile(file); });
    }
}

}  // namespace

void addTextJobs(Plan& plan) {
    addCopies(plan, plan.content("text"), ".txt", "text");
    // The screenshots that go with the help texts.
    addCopies(plan, plan.content("help"), ".jpg", "Image/Help");
}

}  // namespace bake
