// Pictures of every dialog, saved beside the test program for a look by eye; each also
// checks that nothing in the dialog is squeezed below the size it asks for.
#include "DialogsFixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>

#include "dialogs/CPropiedadesDlg.h"
#include "dialogs/MaterialDialogs.h"

namespace korvo::test {
namespace {

// Every visible control of the dialog (and every button of its button box) gets at least
// its minimum size hint.
void ExpectNothingSqueezed(QWidget& dlg)
{
    QList<QWidget*> controls = dlg.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QDialogButtonBox* box : dlg.findChildren<QDialogButtonBox*>())
        controls += box->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : controls) {
        if (!w->isVisible() || w->isWindow())
            continue;
        const QSize need = w->minimumSizeHint();
        if (!need.isValid())
            continue;
        EXPECT_GE(w->width(), need.width()) << w->metaObject()->className() << " "
                                             << w->objectName().toStdString();
        EXPECT_GE(w->height(), need.height()) << w->metaObject()->className() << " "
                                               << w->objectName().toStdString();
    }
}

class ScreenshotTest : public DialogTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        QFont f = QApplication::font();
        f.setPointSize(GetParam());
        QApplication::setFont(f);
    }
    void TearDown() override
    {
        QApplication::setFont(QFont());
        DialogTest::TearDown();
    }
    void Shoot(QWidget& dlg, const char* name)
    {
        dlg.show();
        QApplication::processEvents();
        ExpectNothingSqueezed(dlg);
        Snapshot(dlg, QStringLiteral("%1_%2pt").arg(QString::fromLatin1(name)).arg(GetParam()));
    }
    PracticeTables tables = testing::Practice903();
};

TEST_P(ScreenshotTest, EveryDialog)
{
    CVaso250 beaker;
    ASSERT_TRUE(beaker.AddReagent(tables, 0, 60));
    beaker.label = "A1";
    {
        CAguaDlg dlg(60, 250);
        Shoot(dlg, "agua");
    }
    {
        CReactivoDlg dlg(tables);
        Choose(dlg, QString::fromStdString(tables.reagents[0].name));
        Shoot(dlg, "reactivo");
    }
    {
        CIndicadorDlg dlg(tables);
        Shoot(dlg, "indicador");
    }
    {
        CVolumenDlg dlg(50);
        Shoot(dlg, "volumen");
    }
    {
        CSalidaDlg dlg;
        Shoot(dlg, "salida");
    }
    {
        CPropiedadesDlg dlg(beaker, tables);
        dlg.findChild<QCheckBox*>()->setChecked(true);
        Shoot(dlg, "propiedades");
    }
}

INSTANTIATE_TEST_SUITE_P(FontSizes, ScreenshotTest, ::testing::Values(9, 16, 18));

} // namespace
} // namespace korvo::test
