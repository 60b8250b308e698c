// The folder tree on a folder tree of the test's own: lazy reading, collapse, paths of
// items and selection by path.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "controls/CArbolCarpetas.h"
#include "equipment/TestApp.h"
#include "platform/MessageBox.h"

using namespace korvo;

namespace {

QStringList Texts(const QTreeWidgetItem* item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

bool OnlyPlaceholder(const QTreeWidgetItem* item)
{
    return item->childCount() == 1 && CArbolCarpetas::EsMarcador(item->child(0)) && item->child(0)->text(0).isEmpty();
}

QTreeWidgetItem* Child(QTreeWidgetItem* parent, const QString& text)
{
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->child(i)->text(0) == text)
            return parent->child(i);
    return nullptr;
}

// The application must be there before the tree is built.
struct WithApp {
    WithApp() { test::EnsureGuiApp(); }
};

class ArbolCarpetasTest : public ::testing::Test, WithApp {
protected:
    void SetUp() override
    {
        test::EnsureGuiApp();
        ASSERT_TRUE(disk.isValid());
        root = disk.path();
        for (const char* folder : {"Alfa/Uno", "Alfa/dos", "beta", "Zeta", "Escritorio", "otra/Caso", "otra/caso"})
            ASSERT_TRUE(QDir(root).mkpath(QString::fromLatin1(folder)));
        QFile file(root + QStringLiteral("/nota.txt"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        drives = {root + QStringLiteral("/"), root + QStringLiteral("/otra/")};
        tree.SetFuenteUnidades([this] { return drives; });
        tree.SetCarpetaEscritorio(root + QStringLiteral("/Escritorio"));
        tree.Iniciar(true);
        tree.resize(320, 400);
        tree.show();
        tree.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
    }

    QTreeWidgetItem* Drive(int n)
    {
        tree.expandItem(tree.ElementoDrives());
        return tree.ElementoDrives()->child(n);
    }

    // Makes `item` current and presses `key` in the tree, as the user would.
    void Press(QTreeWidgetItem* item, Qt::Key key)
    {
        tree.setCurrentItem(item);
        tree.setFocus();
        QTest::keyClick(&tree, key);
    }

    QTemporaryDir disk;
    QString root;
    QStringList drives;
    CArbolCarpetas tree;
    MessageBoxRecorder messages;
};

TEST_F(ArbolCarpetasTest, StartsWithDrivesAndDesktopWithNothingRead)
{
    ASSERT_EQ(tree.topLevelItemCount(), 2);
    EXPECT_EQ(tree.topLevelItem(0)->text(0), QStringLiteral("Drives"));
    EXPECT_EQ(tree.topLevelItem(1)->text(0), QStringLiteral("Escritorio"));
    EXPECT_TRUE(OnlyPlaceholder(tree.ElementoDrives()));
    EXPECT_TRUE(OnlyPlaceholder(tree.ElementoEscritorio()));
    EXPECT_FALSE(tree.topLevelItem(0)->icon(0).isNull());

    EXPECT_EQ(tree.RutaSeleccionable(tree.ElementoDrives()), QString());
    EXPECT_EQ(tree.RutaSeleccionable(tree.ElementoEscritorio()), root + QStringLiteral("/Escritorio/"));
    EXPECT_EQ(tree.RutaSeleccionable(tree.ElementoEscritorio()->child(0)), QString());

    // A fresh start again leaves exactly the same two items.
    tree.Iniciar(true);
    EXPECT_EQ(tree.topLevelItemCount(), 2);
}

TEST_F(ArbolCarpetasTest, ExpandingReadsOneLevelAndCollapsingThrowsItAway)
{
    Press(tree.ElementoDrives(), Qt::Key_Right);
    QTreeWidgetItem* drives = tree.ElementoDrives();
    ASSERT_EQ(drives->childCount(), 2);
    // In the order the system gives them, each with an expand button.
    EXPECT_EQ(tree.RutaSeleccionable(drives->child(0)), root + QStringLiteral("/"));
    EXPECT_EQ(tree.RutaSeleccionable(drives->child(1)), root + QStringLiteral("/otra/"));
    EXPECT_TRUE(OnlyPlaceholder(drives->child(0)));
    EXPECT_TRUE(OnlyPlaceholder(drives->child(1)));

    QTreeWidgetItem* disk0 = drives->child(0);
    Press(disk0, Qt::Key_Right);
    // Folders only, sorted by name without regard to case.
    EXPECT_EQ(Texts(disk0), (QStringList{"Alfa", "beta", "Escritorio", "otra", "Zeta"}));
    QTreeWidgetItem* alfa = Child(disk0, QStringLiteral("Alfa"));
    ASSERT_NE(alfa, nullptr);
    EXPECT_TRUE(OnlyPlaceholder(alfa));  // one level only
    EXPECT_EQ(tree.RutaSeleccionable(alfa), root + QStringLiteral("/Alfa/"));

    // A folder without subfolders keeps one empty row.
    QTreeWidgetItem* beta = Child(disk0, QStringLiteral("beta"));
    Press(beta, Qt::Key_Right);
    EXPECT_TRUE(beta->isExpanded());
    EXPECT_TRUE(OnlyPlaceholder(beta));

    Press(alfa, Qt::Key_Right);
    EXPECT_EQ(Texts(alfa), (QStringList{"dos", "Uno"}));
    Press(alfa, Qt::Key_Left);
    EXPECT_FALSE(alfa->isExpanded());
    EXPECT_TRUE(OnlyPlaceholder(alfa));

    // Re-expanding reads the disk again.
    ASSERT_TRUE(QDir(root).mkpath(QStringLiteral("Alfa/Nueva")));
    Press(alfa, Qt::Key_Right);
    EXPECT_EQ(Texts(alfa), (QStringList{"dos", "Nueva", "Uno"}));

    // Collapsing a drive throws away everything below it.
    Press(disk0, Qt::Key_Left);
    EXPECT_TRUE(OnlyPlaceholder(disk0));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ArbolCarpetasTest, FolderThatCannotBeReadShowsOnlyItsPlaceholder)
{
    ASSERT_TRUE(tree.SeleccionarRuta(root));
    QTreeWidgetItem* disk0 = Drive(0);
    QTreeWidgetItem* zeta = Child(disk0, QStringLiteral("Zeta"));
    ASSERT_NE(zeta, nullptr);

    // A folder that went away after it was listed, like a removed disk.
    ASSERT_TRUE(QDir(root).rmdir(QStringLiteral("Zeta")));
    Press(zeta, Qt::Key_Right);
    EXPECT_TRUE(OnlyPlaceholder(zeta));

    // A folder without permission to list it (root reads it all the same).
    if (geteuid() != 0) {
        QTreeWidgetItem* alfa = Child(disk0, QStringLiteral("Alfa"));
        QFile::setPermissions(root + QStringLiteral("/Alfa"), QFileDevice::Permissions());
        Press(alfa, Qt::Key_Right);
        EXPECT_TRUE(OnlyPlaceholder(alfa));
        QFile::setPermissions(root + QStringLiteral("/Alfa"),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    EXPECT_TRUE(messages.Messages().empty());
}

TEST_F(ArbolCarpetasTest, PathsComeFromFileNamesNotFromWhatIsShown)
{
    ASSERT_TRUE(tree.SeleccionarRuta(root + QStringLiteral("/Alfa/Uno")));
    QTreeWidgetItem* uno = tree.currentItem();
    QTreeWidgetItem* alfa = uno->parent();
    // A shown name that is not the folder's name on disk, as a localised one would be.
    alfa->setText(0, QStringLiteral("Mis documentos"));
    EXPECT_EQ(tree.RutaDeElemento(uno), root + QStringLiteral("/Alfa/Uno/"));
    EXPECT_TRUE(QFileInfo(tree.RutaDeElemento(uno)).isDir());
}

struct SelectCase {
    const char* path;           // below the test's root ("" : the root itself)
    bool found;
    const char* selectedPath;   // what RutaDeElemento of the selection gives, below the root
};

TEST_F(ArbolCarpetasTest, SelectsAPathAndGivesItBack)
{
    const SelectCase cases[] = {
        {"", true, "/"},
        {"/Alfa/Uno", true, "/Alfa/Uno/"},
        {"/Alfa/Uno/", true, "/Alfa/Uno/"},
        {"//Alfa///dos", true, "/Alfa/dos/"},           // empty elements are skipped
        {"/ALFA/uno", true, "/Alfa/Uno/"},              // case ignored where nothing matches exactly
        {"/otra/caso", true, "/otra/caso/"},            // the drive .../otra/ holds it; exact name wins
        {"/otra/Caso", true, "/otra/Caso/"},
        {"/Alfa/Uno/../dos", true, "/Alfa/dos/"},
    };
    for (const SelectCase& c : cases) {
        SCOPED_TRACE(c.path);
        tree.Iniciar(true);
        const QString path = root + QString::fromLatin1(c.path);
        EXPECT_EQ(tree.SeleccionarRuta(path), c.found);
        ASSERT_NE(tree.currentItem(), nullptr);
        EXPECT_EQ(tree.RutaDeElemento(tree.currentItem()), root + QString::fromLatin1(c.selectedPath));
    }
    // The deepest drive is the one that holds the path.
    tree.Iniciar(true);
    ASSERT_TRUE(tree.SeleccionarRuta(root + QStringLiteral("/otra/Caso")));
    EXPECT_EQ(tree.currentItem()->parent(), tree.ElementoDrives()->child(1));

    tree.Iniciar(true);
    EXPECT_TRUE(tree.SeleccionarRuta(QString()));
    EXPECT_EQ(tree.currentItem(), tree.ElementoDrives());
}

TEST_F(ArbolCarpetasTest, MissingPathLeavesWhatWasFoundExpandedAndTheSelectionAlone)
{
    ASSERT_TRUE(tree.SeleccionarRuta(root + QStringLiteral("/beta")));
    QTreeWidgetItem* before = tree.currentItem();
    EXPECT_FALSE(tree.SeleccionarRuta(root + QStringLiteral("/Alfa/no-existe/Uno")));
    EXPECT_EQ(tree.currentItem(), before);
    QTreeWidgetItem* alfa = Child(Drive(0), QStringLiteral("Alfa"));
    ASSERT_NE(alfa, nullptr);
    EXPECT_TRUE(alfa->isExpanded());
    EXPECT_EQ(Texts(alfa), (QStringList{"dos", "Uno"}));

    // No drive holds it.
    EXPECT_FALSE(tree.SeleccionarRuta(QStringLiteral("/no-such-place-for-korvo/x")));
    EXPECT_EQ(tree.currentItem(), before);
}

TEST_F(ArbolCarpetasTest, SelectsPathsLongerThanTheOldLimit)
{
    QString path = root + QStringLiteral("/Alfa");
    int level = 0;
    while (path.size() <= 400) {
        path += QStringLiteral("/carpeta-anidada-numero-%1-con-un-nombre-largo").arg(level++);
        ASSERT_TRUE(QDir().mkpath(path));
    }
    ASSERT_GT(path.size(), 259);
    ASSERT_TRUE(tree.SeleccionarRuta(path));
    EXPECT_EQ(tree.RutaDeElemento(tree.currentItem()), path + QStringLiteral("/"));
    // And back again from the item's own path.
    const QString back = tree.RutaDeElemento(tree.currentItem());
    tree.Iniciar(true);
    ASSERT_TRUE(tree.SeleccionarRuta(back));
    EXPECT_EQ(tree.RutaDeElemento(tree.currentItem()), back);
}

} // namespace
