#pragma once

#include "support/temporary_folder.h"
#include "support/world_test.h"

namespace support {

/// A world whose data/ holds only what the test writes. The pictures and sounds are the game's.
class OwnDataTest : private TemporaryFolder, public WorldTest {
protected:
    OwnDataTest();

    void writeData(const std::string& name, std::string_view text) const { write("data/" + name, text); }

    /// What loading the object throws; empty when it loads.
    static std::string loadError(std::string_view json);
};

}  // namespace support
