/*
 * Takes readings of the running process itself: times from the kernel's clocks, age and resident
 * memory from the text under /proc/self, heap use from the allocator's statistics. Nothing is kept
 * between calls but the start time.
 */
#include "bench/window/process.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

#include <malloc.h>
#include <unistd.h>

namespace bench {

namespace {

double secondsOn(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double secondsFromBootToStart() {
    constexpr int startTimeField = 22;
    std::ifstream fields("/proc/self/stat");
    std::string field;
    for (int read = 0; read < startTimeField; ++read) {
        fields >> field;
    }
    return std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double statusMiB(const std::string& label) {
    std::ifstream words("/proc/self/status");
    // Stops right behind the label, so the next word is its number in kB. If the label never
    // comes, that read fails and the result is 0.
    for (std::string word; words >> word && word != label;) {
    }
    double kibibytes = 0;
    words >> kibibytes;
    return kibibytes / 1024;
}

}  // namespace

double processAge() {
    static const double start = secondsFromBootToStart();
    return secondsOn(CLOCK_BOOTTIME) - start;
}

double processorSeconds() {
    return secondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

double threadSeconds() {
    return secondsOn(CLOCK_THREAD_CPUTIME_ID);
}

double allocatedMiB() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

double residentMiB() {
    return statusMiB("VmRSS:");
}

double peakResidentMiB() {
    return statusMiB("VmHWM:");
}

double loadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

}  // namespace bench
