#pragma once
// Ground for the dialog tests: the application, synthetic vessel pictures, the built-in
// practices' tables, a message recorder, and helpers that drive a modal dialog from
// inside its own event loop.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>

#include "dialogs/CEditNumerico.h"
#include "equipment/InsertionPoint.h"
#include "equipment/Pictures.h"
#include "equipment/SyntheticPictures.h"
#include "equipment/TestApp.h"
#include "equipment/Vessels.h"
#include "model/BuiltinTablesFixture.h"
#include "platform/MessageBox.h"

namespace korvo::test {

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        InstallSyntheticPictures();
        SetPuntoInsercion(300, 200);
    }
    void TearDown() override { ClearPictureOverrides(); }

    // Runs `drive` on the modal dialog as soon as it is open. `drive` must close it. A
    // dialog still open after five seconds is rejected, so a fault cannot hang the suite.
    static void OnModal(std::function<void(QDialog&)> drive)
    {
        QTimer::singleShot(0, [drive] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr) {
                ADD_FAILURE() << "no modal dialog is open";
                return;
            }
            drive(*dialog);
        });
        QTimer::singleShot(5000, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ADD_FAILURE() << "the dialog was left open";
                dialog->reject();
            }
        });
    }

    template <class W>
    static W* Find(QWidget& parent, const char* name)
    {
        W* w = parent.findChild<W*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    // Shows a top-level widget as the active window (focus and shortcuts need that).
    static void ShowActive(QWidget& w)
    {
        w.show();
        w.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
    }

    // Replaces the field's text by typing.
    static void Type(CEditNumerico* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
    }

    static void PressOk(QWidget& dialog) { Find<QPushButton>(dialog, "aceptar")->click(); }

    // Selects the list entry with this text.
    static void Choose(QWidget& dialog, const QString& name)
    {
        auto* list = Find<QListWidget>(dialog, "lista");
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << name.toStdString();
        list->setCurrentItem(found.front());
    }

    // Where a dialog of no parent window opens: the middle of its screen.
    static QPoint ScreenMiddle(const QWidget& w) { return w.screen()->availableGeometry().center(); }

    // Saves what the widget shows for a look by eye.
    static void Snapshot(QWidget& w, const QString& name)
    {
        w.grab().save(QDir::current().filePath(name + ".png"));
    }

    MessageBoxRecorder messages;
};

} // namespace korvo::test
