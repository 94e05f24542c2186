#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString SingleInstance::LockPath()
{
    const QString program = QCoreApplication::applicationName();
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty()) {
        return QDir(runtime).filePath(program + QStringLiteral(".lock"));
    }
    QString user = qEnvironmentVariable("USER");
    if (user.isEmpty()) {
        user = QString::number(QCoreApplication::applicationPid());
    }
    return QDir(QDir::tempPath()).filePath(program + QLatin1Char('-') + user + QStringLiteral(".lock"));
}

SingleInstance::Outcome SingleInstance::Claim()
{
    lock_ = std::make_unique<QLockFile>(LockPath());
    // Any lock whose holder is no longer alive is stale at once, whatever its age.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        return Outcome::First;
    }
    return lock_->error() == QLockFile::LockFailedError ? Outcome::AlreadyRunning
                                                        : Outcome::Unguarded;
}
