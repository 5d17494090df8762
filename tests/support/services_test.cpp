#include "support/services_test.h"

#include "support/default_settings.h"

#include <unistd.h>

namespace support {

void ServicesTest::step() {
    world.step();
    running->poll();
}

void ServicesTest::restartServices(std::string_view overrides) {
    if (running) {
        world.step();  // answers still on their way belong to the old services
    }
    running.emplace(defaultSettings(overrides), folder.path());
}

void ServicesTest::finishRequests() {
    do {
        while (running->http.busy()) {
            usleep(1000);
            running->poll();
        }
        step();
    } while (running->http.busy());
}

}  // namespace support
