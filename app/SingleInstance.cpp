#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace {

#ifdef Q_OS_UNIX

// A folder of this user's own that nobody else can write into, so that nobody else can put a
// lock there that would keep the program from starting. A link is not followed.
bool IsPrivateFolder(const QString& path)
{
    struct stat status = {};
    if (!QDir::isAbsolutePath(path) || ::lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return false;
    }
    return S_ISDIR(status.st_mode) && status.st_uid == ::getuid()
        && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool MakePrivateFolder(const QString& path)
{
    // An existing folder is checked like any other; one that cannot be made is no place.
    ::mkdir(QFile::encodeName(path).constData(), S_IRWXU);
    return IsPrivateFolder(path);
}

QString UserTag()
{
    return QString::number(::getuid());
}
#else
// Without POSIX ownership to check, a folder of the user's temporary folder (on Windows, in the
// user's own profile) is taken as theirs; only a link is refused.
bool IsPrivateFolder(const QString& path)
{
    const QFileInfo folder(path);
    return folder.isAbsolute() && folder.isDir() && !folder.isSymLink();
}

bool MakePrivateFolder(const QString& path)
{
    QDir().mkdir(path);
    return IsPrivateFolder(path);
}

QString UserTag()
{
    return QDir::home().dirName();
}
#endif

// The places where Claim takes a lock, as it describes them.
QStringList LockPaths()
{
    const QString program = QCoreApplication::applicationName();
    const QString lockName = program + QStringLiteral(".lock");
    QStringList paths;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (IsPrivateFolder(runtime)) {
        paths.append(QDir(runtime).filePath(lockName));
    }
    const QString shared = QDir(QDir::tempPath()).filePath(program + QLatin1Char('-') + UserTag());
    if (MakePrivateFolder(shared)) {
        paths.append(QDir(shared).filePath(lockName));
    }
    return paths;
}

} // namespace

SingleInstance::Outcome SingleInstance::Claim()
{
    for (const QString& path : LockPaths()) {
        auto lock = std::make_unique<QLockFile>(path);
        // Any lock whose holder is no longer alive is stale at once, whatever its age.
        lock->setStaleLockTime(0);
        if (lock->tryLock(0)) {
            locks_.push_back(std::move(lock));
        } else if (lock->error() == QLockFile::LockFailedError) {
            locks_.clear();
            return Outcome::AlreadyRunning;
        }
        // Otherwise this place cannot hold a lock (read-only, full): the others still guard.
    }
    return locks_.empty() ? Outcome::Unguarded : Outcome::First;
}
