#include "app/application.h"

namespace zestora {

Application::Application(ApplicationOptions options)
    : world(std::move(options.world)), services(std::move(options.settings), options.dataFolder) {}

void Application::step() {
    engine::guarded("the outside services", [this] { services.poll(); });
    world.step();
}

}  // namespace zestora
