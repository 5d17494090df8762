#include "drive/check.h"

#include "engine/anim/check.h"
#include "engine/base/resources.h"
#include "engine/scene/scene.h"

namespace drive {

std::vector<std::string> checkData(Playthrough& playthrough) {
    playthrough.prepare();
    std::vector<std::string> mistakes = engine::checkAnimationFiles();
    for (const std::string& file : engine::listData("scenes")) {
        try {
            engine::validateScene(file.substr(file.find('/') + 1));
        } catch (const std::exception& error) {
            mistakes.emplace_back(error.what());
        }
    }
    return mistakes;
}

}  // namespace drive
