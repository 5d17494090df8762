#pragma once

#include "platform/services.h"
#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace support {

/// A test with a world and the outside services, on the shipped settings and a data folder of its own.
class ServicesTest : public WorldTest {
protected:
    ServicesTest() { restartServices(); }

    void step() override;

    /// Starts the services afresh on the same folder, with the keys of `overrides` (JSON) replaced.
    void restartServices(std::string_view overrides = "{}");

    /// Steps until every web request has been answered.
    void finishRequests();

    TemporaryFolder folder;

private:
    std::optional<platform::Services> running;
};

}  // namespace support
