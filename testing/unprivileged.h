// A file the user may not read, tried as a user who is not root. Tests run
// as root in CI, where every file can be read: the attempt is made by a
// child process that has left root first. Header only, for the tests of any
// layer.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace testing {

// Makes `file` unreadable, its folder `folder` still open to others (so the
// child reaches the file and meets its permissions, not the folder's).
inline bool makeUnreadable(const QString& folder, const QString& file) {
    return QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ExeGroup |
                                             QFile::ExeOther) &&
           QFile::setPermissions(file, QFileDevice::Permissions());
}

// Runs `attempt` in a child process without root and puts what it returned
// in `said`. False when the child could not leave root or report.
inline bool runUnprivileged(const std::function<QByteArray()>& attempt, QByteArray* said) {
    int fds[2];
    if (pipe(fds) != 0) return false;
    const pid_t pid = fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::close(fds[0]);
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        const QByteArray out = attempt();
        const bool written = ::write(fds[1], out.constData(), size_t(out.size())) == out.size();
        _exit(written ? 0 : 1);
    }
    ::close(fds[1]);
    said->clear();
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) said->append(buffer, n);
    ::close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace testing
