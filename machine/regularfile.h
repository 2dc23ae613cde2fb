// Opening a file to read only when it is a regular file: the one rule for
// every file the programs read (the database, the picture files, the
// pictures file). Header-only, so that the database layer, which links no
// Qt module but Core, shares it.
#pragma once

#include <QFile>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace machine {

// Why a file was not opened.
enum class NotOpened { Missing, Refused, Folder, NotAFile, Failed };

// Opens `path` to read when it is a file, through links, and returns its
// descriptor (blocking reads); -1 otherwise, with the reason in `why`. A
// named pipe (opened without waiting for a writer), a device or a folder is
// refused, where reading would wait for ever or never end; it is looked at
// before it is opened, so a device is never opened at all.
inline int openRegular(const QByteArray& path, NotOpened* why = nullptr) {
    auto refuse = [why](NotOpened reason) {
        if (why) *why = reason;
        return -1;
    };
    auto failed = [&refuse] {
        return refuse(errno == ENOENT || errno == ENOTDIR ? NotOpened::Missing
                      : errno == EACCES || errno == EPERM ? NotOpened::Refused
                                                          : NotOpened::Failed);
    };
    struct stat st {};
    if (::stat(path.constData(), &st) != 0) return failed();
    if (S_ISDIR(st.st_mode)) return refuse(NotOpened::Folder);
    if (!S_ISREG(st.st_mode)) return refuse(NotOpened::NotAFile);
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return failed();
    // What was opened may not be what was looked at (replaced meanwhile).
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        const NotOpened reason = S_ISDIR(st.st_mode) ? NotOpened::Folder : NotOpened::NotAFile;
        ::close(fd);
        return refuse(reason);
    }
    return fd;
}

// The same rule, for a QFile: false when `path` is not a file the user may
// read.
inline bool openRegularFile(QFile& file, const QString& path, QIODevice::OpenMode mode = QIODevice::ReadOnly) {
    const int fd = openRegular(QFile::encodeName(path));
    return fd >= 0 && file.open(fd, mode, QFileDevice::AutoCloseHandle);
}

} // namespace machine
