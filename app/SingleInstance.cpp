#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <utility>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QLockFile>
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

// What trying to take the lock in one place came to.
enum class LockResult {
    Held,
    HeldByAnother, // a live copy holds it
    NoPlace,       // the place cannot hold a lock (read-only, full)
};

} // namespace

#ifdef Q_OS_UNIX
// A lock held with flock on an open file. The system lets go of it when the process ends, however
// it ends, so no lock is ever stale; and it lives in the kernel alone, so nothing is written to
// disk. (QLockFile forces its file to disk, which made every start wait for a disk write per
// place: a millisecond or two on a quiet disk, tens on a busy one.) A copy that ends removes its
// file while it still holds the lock; so a lock counts only on the file that still bears the
// name, or two copies could each hold one on a file of their own.
class SingleInstance::HeldLock {
public:
    static LockResult Take(const QString& path, std::unique_ptr<HeldLock>& lock)
    {
        const QByteArray name = QFile::encodeName(path);
        for (;;) {
            const int file = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                                    S_IRUSR | S_IWUSR);
            if (file < 0) {
                return LockResult::NoPlace;
            }
            if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
                const bool busy = errno == EWOULDBLOCK;
                ::close(file);
                return busy ? LockResult::HeldByAnother : LockResult::NoPlace;
            }
            if (IsStillNamed(file, name)) {
                lock.reset(new HeldLock(file, name));
                return LockResult::Held;
            }
            // The copy that held it removed the file meanwhile: try the name again.
            ::close(file);
        }
    }

    ~HeldLock()
    {
        ::unlink(name_.constData());
        ::close(file_);
    }

private:
    HeldLock(int file, QByteArray name) : file_(file), name_(std::move(name)) {}

    static bool IsStillNamed(int file, const QByteArray& name)
    {
        struct stat held = {};
        struct stat named = {};
        return ::fstat(file, &held) == 0 && ::lstat(name.constData(), &named) == 0
            && held.st_dev == named.st_dev && held.st_ino == named.st_ino;
    }

    int file_;
    QByteArray name_;
};
#else
class SingleInstance::HeldLock {
public:
    static LockResult Take(const QString& path, std::unique_ptr<HeldLock>& lock)
    {
        auto held = std::make_unique<HeldLock>(path);
        // Any lock whose holder is no longer alive is stale at once, whatever its age.
        held->file_.setStaleLockTime(0);
        if (held->file_.tryLock(0)) {
            lock = std::move(held);
            return LockResult::Held;
        }
        return held->file_.error() == QLockFile::LockFailedError ? LockResult::HeldByAnother
                                                                 : LockResult::NoPlace;
    }

    explicit HeldLock(const QString& path) : file_(path) {}

private:
    QLockFile file_;
};
#endif

SingleInstance::SingleInstance() = default;
SingleInstance::~SingleInstance() = default;

SingleInstance::Outcome SingleInstance::Claim()
{
    for (const QString& path : LockPaths()) {
        std::unique_ptr<HeldLock> lock;
        switch (HeldLock::Take(path, lock)) {
        case LockResult::Held:
            locks_.push_back(std::move(lock));
            break;
        case LockResult::HeldByAnother:
            locks_.clear();
            return Outcome::AlreadyRunning;
        case LockResult::NoPlace:
            // The other places still guard.
            break;
        }
    }
    return locks_.empty() ? Outcome::Unguarded : Outcome::First;
}
