// Reports, once the event loop first runs after the windows are shown, the
// peak memory of the process, then leaves at once.
#pragma once

#include <unistd.h>
#include <QFile>
#include <QTimer>
#include <cstdio>

inline long peakKiB() {
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

inline void reportWhenShown() {
    QTimer::singleShot(0, [] {
        std::printf("shown %ld\n", peakKiB());
        std::fflush(stdout);
        _exit(0);
    });
}
