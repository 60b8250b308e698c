#pragma once
// The places the folder tree offers at its top, where Windows would list its drive
// letters, and the folder it shows as the desktop.
//
// On systems with drive letters these are the drives themselves (C:/, D:/, ...). Elsewhere
// they are the file-system root followed by the places a user browses: the home folder,
// removable media mounted under /media (or /media/<user>) and /run/media/<user>, and the
// folders under /mnt. Every path ends with "/".

#include <QString>
#include <QStringList>

namespace korvo {

// Where ListDrives looks. Tests point it at a folder tree of their own.
struct DriveSources {
    QString root = QStringLiteral("/");  // the file-system root, listed first
    QString home;                        // the user's home folder; empty: none
    QString user;                        // the user's login name; empty: none
};

// The sources of this machine: "/", the home folder and the login name.
DriveSources SystemDriveSources();

// The drive paths, in order: root, home, then the media and /mnt folders sorted by name
// within each place. Places that do not exist or cannot be read are left out; a folder
// is listed once even when two places lead to it.
QStringList ListDrives(const DriveSources& sources);
inline QStringList ListDrives() { return ListDrives(SystemDriveSources()); }

// The user's desktop folder, or the home folder where there is none (no trailing "/").
QString DesktopFolder();

} // namespace korvo
