#pragma once

#include <time.h>

namespace bench {

// Microseconds of CPU time the calling thread has used. Unlike the wall clock it leaves out the
// time other programs on a busy machine take, so runs on a shared machine stay comparable.
inline double ThreadMicros() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) * 1e-3;
}

}  // namespace bench
