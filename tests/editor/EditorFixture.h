#pragma once
// A practice editor window on the offscreen platform, with helpers that reach a cell by
// the member it shows. Message boxes are recorded, not shown; files go to a folder of
// the test's own.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QTest>

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "editor/PracticeEditor.h"
#include "editor/PracticeModels.h"
#include "equipment/TestApp.h"
#include "platform/MessageBox.h"
#include "practice/FileIO.h"
#include "practice/PracticeFile.h"

namespace korvo::test {

inline std::vector<uint8_t> FileContent(const std::filesystem::path& path)
{
    const FileBytes file = ReadWholeFile(path, kMaxPracticeFileBytes);
    EXPECT_EQ(file.status, FileBytes::Status::Ok) << path << " " << file.error;
    return file.bytes;
}

// Types `text` into `widget` key by key, letters outside ASCII included.
inline void Type(QWidget* widget, const QString& text)
{
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80)
            QTest::keyClick(widget, char(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        EnsureGuiApp();
        root = std::filesystem::path(::testing::TempDir()) /
               ("korvo-editor-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        editor = std::make_unique<CPracticeEditor>();
        editor->chooseSavePath = [this]() -> std::optional<QString> { return savePath; };
        editor->resize(1100, 720);
        editor->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        editor.reset();
        std::filesystem::remove_all(root);
    }

    CPracticeDraft& Draft() { return editor->Draft(); }
    const PracticeTables& Tables() { return editor->Draft().Tables(); }
    CDraftTableModel& Model(PracticeSection section) { return *editor->Model(section); }

    // The cell of member `field` (and reaction slot) in row `row`.
    static QModelIndex Cell(CDraftTableModel& model, int row, const std::string& field, int slot = -1)
    {
        const int column = model.ColumnOf(field, slot);
        EXPECT_GE(column, 0) << field;
        return model.index(row, column);
    }
    static bool Set(CDraftTableModel& model, int row, const std::string& field, const QVariant& value, int slot = -1)
    {
        return model.setData(Cell(model, row, field, slot), value, Qt::EditRole);
    }
    static QString ProblemOf(CDraftTableModel& model, int row, const std::string& field, int slot = -1)
    {
        return Cell(model, row, field, slot).data(ProblemRole).toString();
    }
    // A new row at the end of a table, as "Agregar" makes it.
    static int AddRow(CDraftTableModel& model) { return model.AddRow(-1); }

    // Saves through "Guardar como" into `name` in the test's folder; the bytes written, or
    // nothing when the save was refused.
    std::optional<std::vector<uint8_t>> SaveAs(const std::string& name)
    {
        const std::filesystem::path path = root / name;
        std::filesystem::remove(path);
        savePath = QString::fromStdString(path.string());
        if (!editor->SaveAs())
            return std::nullopt;
        return FileContent(path);
    }

    MessageBoxRecorder messages;
    std::filesystem::path root;
    std::unique_ptr<CPracticeEditor> editor;
    std::optional<QString> savePath;
};

} // namespace korvo::test
