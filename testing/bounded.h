// An attempt that might wait for ever or eat the machine's memory (a file
// that is a named pipe, a link to /dev/zero), run so that it cannot: in a
// child process, killed when it outlives its time or grows past its memory.
// Header only, for the tests of any layer.
#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>

#include <functional>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

enum class Bounded { Returned, OutOfTime, OutOfMemory, Failed };

inline const char* describe(Bounded b) {
    switch (b) {
        case Bounded::Returned: return "returned";
        case Bounded::OutOfTime: return "still running when its time was up (waiting for ever?)";
        case Bounded::OutOfMemory: return "killed: its memory grew without bound";
        case Bounded::Failed: return "the child crashed or could not report";
    }
    return "";
}

// The resident memory of a process, in bytes; 0 when unknown.
inline qint64 residentBytes(pid_t pid) {
    QFile statm(QStringLiteral("/proc/%1/statm").arg(pid));
    if (!statm.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : 0;
}

// Runs `attempt` in a child process and puts what it returned in `said`.
// The child is killed once it has run `milliseconds` or its memory has grown
// by `growth` bytes over this process's.
inline Bounded runBounded(const std::function<QByteArray()>& attempt, QByteArray* said, int milliseconds = 10000,
                          qint64 growth = qint64(512) << 20) {
    said->clear();
    const qint64 base = residentBytes(getpid());
    int fds[2];
    if (pipe(fds) != 0) return Bounded::Failed;
    const pid_t pid = fork();
    if (pid < 0) return Bounded::Failed;
    if (pid == 0) {
        ::close(fds[0]);
        const QByteArray out = attempt();
        const bool written = ::write(fds[1], out.constData(), size_t(out.size())) == out.size();
        _exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    QElapsedTimer clock;
    clock.start();
    Bounded outcome = Bounded::Returned;
    for (;;) {
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, 10) > 0) {
            char buffer[4096];
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n > 0) said->append(buffer, n);
            if (n <= 0) break; // the child is done
        }
        if (residentBytes(pid) > base + growth) outcome = Bounded::OutOfMemory;
        else if (clock.elapsed() > milliseconds) outcome = Bounded::OutOfTime;
        else continue;
        kill(pid, SIGKILL);
        break;
    }
    ::close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (outcome == Bounded::Returned && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) outcome = Bounded::Failed;
    return outcome;
}

} // namespace testing
