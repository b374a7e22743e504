/*
 * Marks a running client by a shared flock on a lock file, which the constructor opens and the
 * object keeps open until it is destroyed. isHeld opens the same path separately and tries for an
 * exclusive lock, which any shared holder blocks. Both sides must therefore build the path through
 * markerFilePath from the same name.
 */
#include "client/TRunningInstanceMarker.h"

#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace zarno::client {

namespace {

int openMarkerFile(const QString& Path)
{
    // O_NOFOLLOW: the fallback directory may be shared, so never follow a planted link.
    int FileDescriptor = -1;
    do {
        FileDescriptor = ::open(QFile::encodeName(Path).constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (FileDescriptor < 0 && errno == EINTR);
    return FileDescriptor;
}

int lockFile(int FileDescriptor, int Operation)
{
    int Result = -1;
    do {
        Result = ::flock(FileDescriptor, Operation);
    } while (Result < 0 && errno == EINTR);
    return Result;
}

} // namespace

QString TRunningInstanceMarker::markerFilePath(const QString& Name)
{
    QString Directory = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (Directory.isEmpty()) {
        Directory = QDir::tempPath();
    }
    return QDir(Directory).filePath(Name + QStringLiteral(".lock"));
}

TRunningInstanceMarker::TRunningInstanceMarker(const QString& Name)
    : m_Name(Name)
{
    m_FileDescriptor = openMarkerFile(markerFilePath(Name));
    // LOCK_SH without LOCK_NB waits out an isHeld probe that has the exclusive lock for a moment.
    if (m_FileDescriptor < 0 || lockFile(m_FileDescriptor, LOCK_SH) < 0) {
        // Saved first, since close may overwrite errno.
        const int Error = errno;
        if (m_FileDescriptor >= 0) {
            ::close(m_FileDescriptor);
        }
        throw std::runtime_error(QStringLiteral("Error from CreateFileMapping: %1").arg(Error).toStdString());
    }
}

TRunningInstanceMarker::~TRunningInstanceMarker()
{
    // Closing the descriptor releases the lock. The file stays: other clients may hold it.
    ::close(m_FileDescriptor);
}

bool TRunningInstanceMarker::isHeld(const QString& Name)
{
    const int FileDescriptor = openMarkerFile(markerFilePath(Name));
    if (FileDescriptor < 0) {
        return false;
    }
    // Only EWOULDBLOCK means another holder; other lock errors count as not held. A lock won here
    // goes with the close below.
    const bool Held = lockFile(FileDescriptor, LOCK_EX | LOCK_NB) < 0 && errno == EWOULDBLOCK;
    ::close(FileDescriptor);
    return Held;
}

} // namespace zarno::client
