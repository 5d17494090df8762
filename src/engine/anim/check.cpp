/*
 * Loads the animator and skeleton files through the `named` of their own types, and collects the
 * message of each format error instead of stopping at the first.
 */
#include "engine/anim/check.h"

#include "engine/anim/animator_file.h"
#include "engine/anim/skeleton_file.h"
#include "engine/base/resources.h"

namespace engine {
namespace {

template <class File>
void checkFolder(std::string_view folder, std::vector<std::string>& problems) {
    for (const std::string& path : listData(folder)) {
        try {
            // Cuts off the folder and its slash: "animators/door" loses its first 10 characters
            // and leaves "door".
            File::named(std::string_view(path).substr(folder.size() + 1));
        } catch (const formats::Error& error) {
            problems.emplace_back(error.what());
        }
    }
}

}  // namespace

std::vector<std::string> checkAnimationFiles() {
    std::vector<std::string> problems;
    checkFolder<AnimatorFile>("animators", problems);
    checkFolder<SkeletonFile>("skeletons", problems);
    return problems;
}

}  // namespace engine
