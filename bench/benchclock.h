// SPDX-FileCopyrightText: The 骰局 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Clocks and the report line, for every benchmark program.
#include <QByteArray>
#include <ctime>
#include <unistd.h>

namespace bench {

// A line to the driver on stdout, unbuffered.
inline void say(const QByteArray& line) {
    const QByteArray out = line + '\n';
    qsizetype done = 0;
    while (done < out.size()) {
        const ssize_t n =
            ::write(STDOUT_FILENO, out.constData() + done, static_cast<size_t>(out.size() - done));
        if (n <= 0)
            return;
        done += n;
    }
}

inline double clockMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}
inline double nowMs() {
    return clockMs(CLOCK_MONOTONIC);
}
// CPU time of the whole process, every thread.
inline double cpuMs() {
    return clockMs(CLOCK_PROCESS_CPUTIME_ID);
}

} // namespace bench
