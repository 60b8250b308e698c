/*
 * Builds the list of places to browse from a set of source paths, and finds the desktop folder.
 * ListDrives first gathers candidates in display order, then one pass drops those that are not
 * folders or were already reached by another path. On Windows the sources are ignored and the
 * system's own drives are returned.
 */
#include "platform/Drives.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace korvo {

namespace {

QString WithSlash(QString path)
{
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

// The folders directly inside `folder`, sorted by name.
QStringList SubfoldersOf(const QString& folder)
{
    QStringList out;
    const QDir dir(folder);
    if (!dir.exists())
        return out;
    const QFileInfoList entries =
        dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
        out << entry.absoluteFilePath();
    return out;
}

QString UserName()
{
#ifndef Q_OS_WIN
    // The name comes from the account entry of the effective user id; the USER variable is read
    // only when that gives none.
    if (const passwd* pw = getpwuid(geteuid()); pw != nullptr && pw->pw_name != nullptr)
        return QString::fromLocal8Bit(pw->pw_name);
#endif
    return qEnvironmentVariable("USER");
}

} // namespace

DriveSources SystemDriveSources()
{
    DriveSources s;
    s.home = QDir::homePath();
    s.user = UserName();
    return s;
}

QStringList ListDrives(const DriveSources& sources)
{
#ifdef Q_OS_WIN
    QStringList drives;
    for (const QFileInfo& drive : QDir::drives())
        drives << WithSlash(drive.absoluteFilePath());
    return drives;
#else
    QStringList candidates;
    candidates << sources.root;
    if (!sources.home.isEmpty())
        candidates << sources.home;
    const QString root = WithSlash(sources.root);
    // /media holds the mounts themselves on some systems and a folder per user on others.
    const QString mediaUser = root + QStringLiteral("media/") + sources.user;
    for (const QString& folder : SubfoldersOf(root + QStringLiteral("media"))) {
        // The user's own folder is replaced by what it holds: for user ana, /media/ana/usb is
        // offered rather than /media/ana, while /media/disk is offered itself.
        if (!sources.user.isEmpty() && folder == mediaUser)
            candidates << SubfoldersOf(folder);
        else
            candidates << folder;
    }
    // With an empty name the path would stop at run/media/ and list per-user folders instead of
    // mounts.
    if (!sources.user.isEmpty())
        candidates << SubfoldersOf(root + QStringLiteral("run/media/") + sources.user);
    candidates << SubfoldersOf(root + QStringLiteral("mnt"));

    QStringList drives;
    QStringList seen;  // canonical paths
    for (const QString& candidate : candidates) {
        const QFileInfo info(candidate);
        if (!info.isDir())
            continue;
        const QString canonical = info.canonicalFilePath();
        // The canonical path has symbolic links resolved and is empty when the target does not
        // exist. The first candidate wins, so a link /mnt/usb to /media/ana/usb adds no second
        // entry.
        if (canonical.isEmpty() || seen.contains(canonical))
            continue;
        seen << canonical;
        drives << WithSlash(QDir::cleanPath(info.absoluteFilePath()));
    }
    return drives;
#endif
}

QString DesktopFolder()
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    const QString home = QDir::homePath();
    if (!desktop.isEmpty() && QFileInfo(desktop).isDir())
        return QDir::cleanPath(desktop);
    return QDir::cleanPath(home);
}

} // namespace korvo
