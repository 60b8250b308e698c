/*
 * Checks the two smallest dialogs, the one asking for a volume and the one asking for an exit
 * side. Most cases run through AskVolume and AskExitSide, with the answer queued by OnModal before
 * the blocking call; the field's range and the refusal of bad text are checked on a CVolumenDlg
 * shown directly.
 */
#include "DialogsFixture.h"

#include "dialogs/MaterialCommands.h"
#include "dialogs/MaterialDialogs.h"

namespace korvo::test {
namespace {

class VolumeDialogTest : public DialogTest {};

TEST_F(VolumeDialogTest, ArrowsRunFromOneToTheMaximum)
{
    // The arrows' maximum is the whole part of the volume: 37.8 gives 37, where rounding would
    // give 38.
    CVolumenDlg dlg(37.8);
    dlg.show();
    EXPECT_TRUE(dlg.windowTitle().isEmpty());
    auto* field = Find<CEditNumerico>(dlg, "mililitros");
    EXPECT_EQ(field->Text(), QStringLiteral("1"));
    EXPECT_EQ(field->Minimum(), 1);
    EXPECT_EQ(field->Maximum(), 37);
    // Stepping down from the minimum of 1 wraps to the maximum.
    QTest::keyClick(field, Qt::Key_Down);
    EXPECT_EQ(field->Text(), QStringLiteral("37"));
}

TEST_F(VolumeDialogTest, AnswerIsTheTypedVolume)
{
    struct Case {
        const char* typed;  // null: leave the field as it opens
        bool cancel;
        std::optional<double> answer;
    };
    const Case cases[] = {
        {nullptr, false, 1.0},
        {"7.5", false, 7.5},
        {"80", false, 80.0},  // typed values are not limited by the arrows' range
        {"7.5", true, std::nullopt},
    };
    // The last case types a valid 7.5 before Escape, so the empty optional can come only from
    // cancelling.
    for (const Case& c : cases) {
        OnModal([c](QDialog& dlg) {
            if (c.typed != nullptr)
                Type(Find<CEditNumerico>(dlg, "mililitros"), QString::fromLatin1(c.typed));
            if (c.cancel)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                PressOk(dlg);
        });
        EXPECT_EQ(AskVolume(nullptr, 50), c.answer) << (c.typed ? c.typed : "(as it opens)");
    }
}

TEST_F(VolumeDialogTest, NonNumberIsRefused)
{
    CVolumenDlg dlg(50);
    dlg.show();
    Type(Find<CEditNumerico>(dlg, "mililitros"), QStringLiteral("mucho"));
    PressOk(dlg);
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(messages.Texts(), std::vector<QString>{QStringLiteral("Introduzca un número.")});
}

class ExitSideDialogTest : public DialogTest {};

TEST_F(ExitSideDialogTest, SideIsReadOnlyWithOk)
{
    struct Case {
        bool left;
        bool escape;
        int side;
    };
    // Escape discards a side already chosen: left with OK gives 1, left with Escape gives 0, the
    // same answer as OK with nothing clicked.
    for (const Case c : {Case{false, false, 0}, Case{true, false, 1}, Case{true, true, 0}}) {
        OnModal([c](QDialog& dlg) {
            EXPECT_EQ(dlg.findChild<QPushButton*>(QStringLiteral("cancelar")), nullptr);
            if (c.left)
                QTest::mouseClick(Find<QRadioButton>(dlg, "izquierda"), Qt::LeftButton);
            if (c.escape)
                QTest::keyClick(&dlg, Qt::Key_Escape);
            else
                PressOk(dlg);
        });
        EXPECT_EQ(AskExitSide(nullptr), c.side) << c.left << c.escape;
    }
}

} // namespace
} // namespace korvo::test
