#pragma once

namespace bench {

/// Seconds since the kernel started this process, so that loading its libraries counts. Up to 0.01 too many.
double processAge();

/// Of all threads, the software GL's included.
double processorSeconds();
double threadSeconds();

double allocatedMiB();
double residentMiB();
double peakResidentMiB();

/// Over the last minute. With more than one or two, the times say little about the game.
double loadAverage();

}  // namespace bench
