/*
 * Shows the about box and its link control and drives them with simulated clicks and keys. Each
 * test gets a temporary settings folder and a catcher for http and https addresses, so no browser
 * starts and the user's own settings do not decide the result. A web address stored before the
 * dialog is built makes the link open that address; without one the link closes the box and calls
 * the help callback, counted in helpShown.
 */
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "controls/CBotonImagen.h"
#include "equipment/TestApp.h"
#include "shell/about/CAboutDlg.h"
#include "shell/about/CHyperlink.h"

namespace korvo::test {
namespace {

// Receives the addresses the program asks the desktop to open.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened << url; }
};

class AboutBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        ASSERT_TRUE(settingsDir.isValid());
        // setPath acts on QSettings objects created afterwards, so it has to run before SetWeb and
        // before a dialog is built. SetWeb uses the constructor that reads the native format.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
        // The slot is invoked by its name, which is why UrlCatcher needs Q_OBJECT and the moc
        // include at the end.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "Open");
    }
    void TearDown() override
    {
        // The catcher is a member of the fixture and dies with it, so the handlers are taken off
        // while it still exists.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }
    static void SetWeb(const QString& web)
    {
        QSettings s(QStringLiteral("DANTOR Soft"), QStringLiteral("Korvo"));
        s.setValue(QStringLiteral("web"), web);
        s.setValue(QStringLiteral("soporte"), QStringLiteral("soporte@example.org"));
        s.sync();
    }
    static int CountColour(const QImage& image, QRgb colour)
    {
        int n = 0;
        // The mask drops the alpha byte, and a pixel counts on an exact match: the blended edges
        // of smoothed text are left out.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF);
        return n;
    }

    QTemporaryDir settingsDir;
    UrlCatcher catcher;
    int helpShown = 0;
};

TEST_F(AboutBoxTest, LayoutWithoutItsPictures)
{
    CAboutDlg dlg([this] { ++helpShown; });
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    dlg.grab().save(QDir::current().filePath(QStringLiteral("acerca_de.png")));
    EXPECT_EQ(dlg.size(), QSize(600, 450));
    CBotonBisel* ok = dlg.AcceptButton();
    EXPECT_EQ(ok->text(), QStringLiteral("Aceptar"));
    // right() is left + width - 1, so adding 1 gives the outer edge: the button ends at x = 590,
    // 10 pixels inside the box.
    EXPECT_EQ(ok->geometry().right() + 1, 600 - 10);
    EXPECT_EQ(ok->geometry().top(), 10);
    EXPECT_EQ(dlg.Link()->geometry(), QRect(140, 16, 150, 44));
    EXPECT_EQ(dlg.Link()->ControlId(), 1173);
    EXPECT_EQ(dlg.Notice().size(), 6);
    EXPECT_TRUE(dlg.Notice().last().contains(QStringLiteral("ayuda")));

    QTest::keyClick(&dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg.isVisible());
}

TEST_F(AboutBoxTest, WithoutAWebAddressTheLinkClosesTheBoxAndOpensTheHelp)
{
    // Starts as true so that the check below also fails if the callback does not run.
    bool boxShownWithHelp = true;
    // The callback needs the dialog, which does not exist yet when the lambda is made; the pointer
    // is filled in before the click.
    CAboutDlg* box = nullptr;
    CAboutDlg dlg([&] {
        ++helpShown;
        boxShownWithHelp = box->isVisible();
    });
    box = &dlg;
    dlg.show();
    EXPECT_TRUE(dlg.Link()->toolTip().contains(QStringLiteral("ayuda")));
    QTest::mouseClick(dlg.Link(), Qt::LeftButton, {}, QPoint(75, 20));
    EXPECT_EQ(helpShown, 1);
    // The help is not left behind a modal box.
    EXPECT_FALSE(boxShownWithHelp);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_TRUE(catcher.opened.isEmpty());
}

TEST_F(AboutBoxTest, ConfiguredWebAddressIsShownAndOpened)
{
    SetWeb(QStringLiteral("https://www.example.org/korvo"));
    CAboutDlg dlg([this] { ++helpShown; });
    dlg.show();
    EXPECT_EQ(dlg.Link()->Text(), QStringLiteral("https://www.example.org/korvo"));
    EXPECT_EQ(dlg.Notice().last(), QStringLiteral("Soporte técnico: soporte@example.org"));
    QTest::mouseClick(dlg.Link(), Qt::LeftButton, {}, QPoint(75, 20));
    ASSERT_EQ(catcher.opened.size(), 1);
    EXPECT_EQ(catcher.opened[0], QUrl(QStringLiteral("https://www.example.org/korvo")));
    EXPECT_EQ(helpShown, 0);
    // From the keyboard as well.
    dlg.Link()->setFocus();
    QTest::keyClick(dlg.Link(), Qt::Key_Space);
    EXPECT_EQ(catcher.opened.size(), 2);
}

TEST_F(AboutBoxTest, LinkTurnsYellowUnderThePointer)
{
    QWidget host;
    host.resize(300, 100);
    CHyperlink link(QStringLiteral("Ayuda de Korvo"), QRect(0, 0, 150, 44), &host);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    const QRgb white = qRgb(255, 255, 255), yellow = qRgb(255, 255, 0);
    auto shot = [&] { return link.grab().toImage(); };
    QEvent leave(QEvent::Leave);
    // Sent by hand so that the first picture is taken without hover, whatever the real pointer
    // does.
    QApplication::sendEvent(&link, &leave);  // wherever the pointer was left before
    EXPECT_FALSE(link.Hover());
    EXPECT_GT(CountColour(shot(), white), 0);
    EXPECT_EQ(CountColour(shot(), yellow), 0);
    QTest::mouseMove(&link, QPoint(75, 20));
    EXPECT_TRUE(link.Hover());
    EXPECT_GT(CountColour(shot(), yellow), 0);
    // No white pixel may remain, so the whole text has to change colour.
    EXPECT_EQ(CountColour(shot(), white), 0);
    QApplication::sendEvent(&link, &leave);
    EXPECT_FALSE(link.Hover());
    EXPECT_EQ(CountColour(shot(), yellow), 0);
    EXPECT_GT(CountColour(shot(), white), 0);
}

} // namespace
} // namespace korvo::test

#include "AboutBoxTest.moc"
