// The places offered as drives on a system without drive letters, on a made-up root.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Drives.h"

using namespace korvo;

TEST(Drives, RootThenHomeThenMediaAndMountFolders)
{
    QTemporaryDir disk;
    ASSERT_TRUE(disk.isValid());
    const QString r = disk.path();
    for (const char* folder : {"home/ana", "media/ana/USB", "media/ana/cámara", "media/cdrom", "run/media/ana/disco",
                               "run/media/otro/ajeno", "mnt/datos", "mnt/Copias"})
        ASSERT_TRUE(QDir(r).mkpath(QString::fromUtf8(folder)));
    QFile plain(r + QStringLiteral("/mnt/no-es-carpeta"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    // A second way to the home folder is listed once.
    ASSERT_TRUE(QFile::link(r + QStringLiteral("/home/ana"), r + QStringLiteral("/mnt/enlace-a-casa")));

    const QStringList drives = ListDrives(DriveSources{r, r + QStringLiteral("/home/ana"), QStringLiteral("ana")});
    const QStringList expected = {
        r + "/",
        r + "/home/ana/",
        r + QString::fromUtf8("/media/ana/cámara/"),  // the user's own folder in /media opens in place
        r + "/media/ana/USB/",
        r + "/media/cdrom/",
        r + "/run/media/ana/disco/",
        r + "/mnt/Copias/",
        r + "/mnt/datos/",
    };
    EXPECT_EQ(drives.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

TEST(Drives, MissingPlacesAreLeftOut)
{
    QTemporaryDir disk;
    ASSERT_TRUE(disk.isValid());
    const QString r = disk.path();
    EXPECT_EQ(ListDrives(DriveSources{r, r + QStringLiteral("/no-such-home"), QString()}), QStringList{r + "/"});
    EXPECT_EQ(ListDrives(DriveSources{r, QString(), QStringLiteral("ana")}), QStringList{r + "/"});
}

TEST(Drives, DesktopIsAnExistingFolder)
{
    EXPECT_TRUE(QFileInfo(DesktopFolder()).isDir());
}
