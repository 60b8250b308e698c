/*
 * Checks that messages can be answered without a window, that the real box has Spanish buttons,
 * and that cursors are set and loaded as expected. A MessageBoxRecorder takes over MessageBox for
 * as long as it lives, so the tests using one need no application object. The tests of the real
 * box and of the cursors call EnsureApp first, since Qt needs an application for widgets and
 * pixmaps. A real box blocks its caller, so its button is pressed from a timer set beforehand.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include "PlatformTestApp.h"
#include "platform/MessageBox.h"

namespace korvo {
namespace {

TEST(MessageBoxCapture, RecorderSeesMessagesAndAnswers)
{
    MessageBoxRecorder rec(MsgAnswer::Yes);
    // This answer goes to the next call; once it is used up, the one from the constructor applies.
    // The two calls below therefore get No and then Yes.
    rec.Answer(MsgAnswer::No);
    EXPECT_EQ(MessageBox(QStringLiteral("¿Desea guardar sus cambios?"), QString(), MsgButtons::YesNoCancel,
                         MsgIcon::Question),
              MsgAnswer::No);
    EXPECT_EQ(MessageBox(QStringLiteral("La cantidad requerida no cabe en el equipo")), MsgAnswer::Yes);
    ASSERT_EQ(rec.Messages().size(), 2u);
    EXPECT_EQ(rec.Messages()[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(rec.Messages()[0].icon, MsgIcon::Question);
    EXPECT_EQ(rec.Texts()[1], QStringLiteral("La cantidad requerida no cabe en el equipo"));
    EXPECT_EQ(rec.Messages()[1].buttons, MsgButtons::Ok);
}

TEST(MessageBoxCapture, NestedRecordersRestoreTheOuterOne)
{
    MessageBoxRecorder outer(MsgAnswer::Ok);
    {
        MessageBoxRecorder inner(MsgAnswer::Cancel);
        EXPECT_EQ(MessageBox(QStringLiteral("a")), MsgAnswer::Cancel);
    }
    // The inner recorder is gone, so this call reaches outer, which must hold "b" and nothing of
    // the inner call.
    EXPECT_EQ(MessageBox(QStringLiteral("b")), MsgAnswer::Ok);
    ASSERT_EQ(outer.Texts().size(), 1u);
    EXPECT_EQ(outer.Texts()[0], QStringLiteral("b"));
}

// The default box shows Spanish buttons and reports the one pressed.
TEST(MessageBoxDefault, SpanishButtonsAndAnswer)
{
    test::EnsureApp();
    QStringList seen;
    QString title;
    // Must be queued before the call to MessageBox, which does not return until the box is closed;
    // the timer fires in the box's own event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        QAbstractButton* no = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            seen << b->text();
            if (b->text() == QStringLiteral("No"))
                no = b;
        }
        ASSERT_NE(no, nullptr);
        no->click();
    });
    const MsgAnswer a = MessageBox(QStringLiteral("¿Seguro?"), QString(), MsgButtons::YesNo, MsgIcon::Question);
    EXPECT_EQ(a, MsgAnswer::No);
    // The order of the buttons depends on the platform's layout, so the texts are compared sorted.
    seen.sort();
    EXPECT_EQ(seen, (QStringList{QStringLiteral("No"), QStringLiteral("Sí")}));
    EXPECT_EQ(title, QStringLiteral("Korvo"));

    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("Cancelar"))
                b->click();
    });
    EXPECT_EQ(MessageBox(QStringLiteral("x"), QStringLiteral("Título"), MsgButtons::OkCancel), MsgAnswer::Cancel);
}

TEST(WaitCursor, ShownWhileTheGuardLives)
{
    test::EnsureApp();
    // Qt stacks override cursors, so one left by an earlier test would show again after the guard
    // is gone.
    ASSERT_EQ(QGuiApplication::overrideCursor(), nullptr);
    {
        CWaitCursor wait;
        ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    }
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(CursorResource, EmbeddedPicturesWithTheirHotSpots)
{
    test::EnsureApp();
    struct Case {
        int id;
        QPoint hot;
    };
    // Pour: the lip of the tipped beaker; pan: the middle; link: the fingertip.
    for (const Case& c : {Case{kCursorPour, QPoint(21, 14)}, Case{kCursorPan, QPoint(15, 15)},
                          Case{kCursorLink, QPoint(11, 1)}}) {
        SCOPED_TRACE(c.id);
        const QCursor cursor = LoadCursorResource(c.id);
        // Tells a loaded picture from the plain arrow that an unknown id gets in the last check.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        EXPECT_EQ(cursor.pixmap().size(), QSize(32, 32));
        EXPECT_EQ(cursor.hotSpot(), c.hot);
        // The hot spot lies on the drawing, not on the transparent ground.
        const QImage image = cursor.pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_GE(qAlpha(image.pixel(c.hot)), 128);
    }
    EXPECT_EQ(LoadCursorResource(4242).shape(), Qt::ArrowCursor);
}

} // namespace
} // namespace korvo
