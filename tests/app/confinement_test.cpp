// The whole game in a process that the kernel denies something: room on the disk, or the network.

#include "core/game/game_controller.h"
#include "support/game_test.h"

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

#include <csignal>

namespace zestora {
namespace {

/// While it lives, a write beyond a file's first bytes fails.
class FullDisk {
public:
    FullDisk() {
        constexpr rlim_t lastBytes = 100;
        getrlimit(RLIMIT_FSIZE, &usual);
        const rlimit full{lastBytes, usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    rlimit usual{};
    void (*usualHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

/// From here on, making a socket ends the process with SIGSYS.
void forbidSockets() {
    sock_filter rules[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socketpair, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_TRAP),
    };
    const sock_fprog program{std::size(rules), rules};
    if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
        throw std::runtime_error("this kernel cannot filter system calls");
    }
}

class Confinement : public support::GameTest {
protected:
    /// From the home screen, through a level and a video, to the market.
    void winLevel() {
        include("open_level_select");
        play(R"(tap Level1
            until UIPreLevelSelection/Play
            wait 1
            tap UIPreLevelSelection/Play
            play
            until Double
            wait 3
            tap Double
            until VideoCard/Root
            gone VideoCard/Root
            wait 4
            tap Win/Next
            until UIMarket/Close)");
    }

    void winLevelWithoutSockets() {
        forbidSockets();
        playHome("north 3");
        winLevel();
        playthrough.quit();
        std::_Exit(0);
    }

    static int coins() { return ckGameController::playerDaya->_coins; }
};

TEST_F(Confinement, AFullDiskLeavesTheOldSaveAndTheNextSaveCatchesUp) {
    playHome("north 3");
    const int saved = coins();
    playthrough.quit();
    {
        const FullDisk fullDisk;
        playHome();
        winLevel();
        playthrough.quit();
        playHome();
    }
    EXPECT_EQ(coins(), saved);
    {
        const FullDisk fullDisk;
        winLevel();
    }
    const int earned = coins();
    EXPECT_GT(earned, saved);
    playthrough.quit();
    playHome();
    EXPECT_EQ(coins(), earned);
}

TEST_F(Confinement, WithTheDefaultSettingsNoSocketIsMade) {
    EXPECT_EXIT(winLevelWithoutSockets(), testing::ExitedWithCode(0), "");

    // The filter does catch one.
    play(R"(settings {"remoteConfig": {"address": "http://127.0.0.1:1/"}})");
    EXPECT_EXIT(winLevelWithoutSockets(), testing::KilledBySignal(SIGSYS), "");
}

}  // namespace
}  // namespace zestora
