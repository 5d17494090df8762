// libFuzzer's entry points, for a command line of the form: FUZZER CORPUS-FOLDER [OPTIONS].

#include "engine/base/failure.h"
#include "formats/files.h"
#include "fuzz/gameplay.h"
#include "fuzz/target.h"

#include <fmt/core.h>

#include <cstdlib>

namespace {

/// Never destroyed: libFuzzer leaves through `exit`, in the middle of the game's life.
fuzz::Gameplay* game = nullptr;

void stopAtFailure() {
    if (!engine::failures().empty()) {
        fmt::print(stderr, "failure: {}\n", engine::failures().front());
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::string dataFolder = std::string((*argv)[0]) + "-data";
    formats::removeFolder(dataFolder);
    game = new fuzz::Gameplay(dataFolder);

    if (*argc > 1 && formats::folderExists((*argv)[1])) {
        int number = 0;
        for (const std::string& seed : fuzz::seeds(*game)) {
            formats::replaceFile(fmt::format("{}/seed{}", (*argv)[1], ++number), seed);
        }
    }
    stopAtFailure();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* bytes, std::size_t size) {
    fuzz::tryInput(*game, {bytes, size});
    stopAtFailure();
    return 0;
}
