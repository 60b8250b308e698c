// The main window's commands of a class's work: the student's name asked as a practice
// with answers starts, the answers form and the submission.
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSettings>

#include "bench/BenchDocument.h"
#include "bench/BenchFile.h"
#include "bench/LabNotebook.h"
#include "dialogs/CDlgRespuestas.h"
#include "dialogs/DialogSupport.h"
#include "platform/MessageBox.h"
#include "shell/CMainFrame.h"
#include "shell/ReportExport.h"

namespace korvo {

namespace {

// Submit reads this key to choose where its folder dialog starts and writes it after a successful
// save.
const QString kSubmitFolderKey = QStringLiteral("carpetaEntregas");

// "Apellidos Nombre" of the student a variant was drawn for, else the name typed.
QString SubmissionBaseName(const PracticeTables& tables, const StudentWork& work)
{
    // Surnames lead here, the reverse of SuggestedName: "Ruiz Soto" and "Ana" give "Ruiz Soto
    // Ana". The trim removes the stray space left when one part is empty; if both are, the typed
    // name takes over.
    QString name;
    if (tables.variant)
        name = QString::fromStdString(tables.variant->surnames + " " + tables.variant->name).trimmed();
    if (name.isEmpty())
        name = QString::fromStdString(work.student).trimmed();
    // Windows refuses these characters in file names, and a slash would make the path built in
    // Submit point into a subfolder. "Ruiz/Ana" becomes "Ruiz_Ana"; control characters are
    // replaced likewise.
    static const QString kNotInNames = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : name)
        if (kNotInNames.contains(c) || c.unicode() < 0x20)
            c = QLatin1Char('_');
    // A leading dot would hide the file on Unix systems. A name made of dots alone ends up empty
    // here and falls back to "Entrega".
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("Entrega") : name;
}

QString SuggestedName(const PracticeTables& tables)
{
    if (!tables.variant)
        return {};
    return QString::fromStdString(tables.variant->name + " " + tables.variant->surnames).trimmed();
}

} // namespace

// When the askStudentName hook is set it answers in place of the dialog, and `caption` goes
// unused. The dialog gives no value when cancelled but can return an empty text, so callers also
// test the trimmed name.
std::optional<QString> CMainFrame::AskName(const QString& suggested, const QString& caption)
{
    if (askStudentName)
        return askStudentName(suggested);
    bool ok = false;
    const QString typed =
        QInputDialog::getText(this, caption, tr("&Nombre del alumno:"), QLineEdit::Normal, suggested, &ok);
    if (!ok)
        return std::nullopt;
    return typed;
}

// Does nothing when the practice asks for no answers or the work already carries a student. The
// work is copied, given the name and set back whole, so answers already in it are kept.
void CMainFrame::AskStudentOnStart()
{
    if (app_.tables.answers.empty() || !app_.document.Work().student.empty())
        return;
    QString suggested = SuggestedName(app_.tables);
    if (suggested.isEmpty())
        suggested = StoredStudentName();
    const std::optional<QString> name = AskName(suggested, tr("Práctica con respuestas"));
    if (!name || name->trimmed().isEmpty())
        return;  // asked again when the answers are written or handed in
    StudentWork work = app_.document.Work();
    work.student = name->trimmed().toStdString();
    app_.document.SetWork(std::move(work), false);
}

bool CMainFrame::EditAnswers()
{
    if (app_.tables.answers.empty()) {
        MessageBox(tr("Esta práctica no pide respuestas."), QString(), MsgButtons::Ok, MsgIcon::Information);
        return false;
    }
    // A copy: the name filled in here reaches the document only if the form is accepted.
    StudentWork current = app_.document.Work();
    if (current.student.empty())
        current.student = SuggestedName(app_.tables).toStdString();
    std::optional<StudentWork> edited;
    if (askAnswers) {
        edited = askAnswers(current);
    } else {
        CDlgRespuestas dialog(app_.tables, current, this);
        if (dialog.exec() == QDialog::Accepted)
            edited = dialog.Work();
    }
    if (!edited)
        return false;
    app_.document.SetWork(std::move(*edited));
    return true;
}

// The name, answers, folder, replacement and save steps can each end the submission with false.
// What the first two stored in the document stays there even when a later step is cancelled.
bool CMainFrame::Submit()
{
    // The name first: a submission without one cannot be told from the others.
    if (app_.document.Work().student.empty()) {
        const std::optional<QString> name = AskName(SuggestedName(app_.tables), tr("Entregar"));
        if (!name || name->trimmed().isEmpty())
            return false;
        StudentWork work = app_.document.Work();
        work.student = name->trimmed().toStdString();
        app_.document.SetWork(std::move(work));
    }
    // Missing answers: the form, once more.
    size_t answered = 0;
    // Counts over the practice's own list, so an answer to a name it does not ask for adds
    // nothing; an empty value counts as missing.
    for (const PracticeAnswer& a : app_.tables.answers)
        if (const GivenAnswer* g = app_.document.Work().Find(a.name); g != nullptr && !g->value.empty())
            ++answered;
    // The form comes up at most once: cancelling it stops the submission, but accepting it with
    // gaps goes on. With no answers asked for, 0 < 0 skips it.
    if (answered < app_.tables.answers.size()) {
        if (!EditAnswers())
            return false;
        answered = 0;
        for (const PracticeAnswer& a : app_.tables.answers)
            if (const GivenAnswer* g = app_.document.Work().Find(a.name); g != nullptr && !g->value.empty())
                ++answered;
    }

    std::optional<QString> folder;
    if (chooseSubmitFolder) {
        folder = chooseSubmitFolder();
    } else {
        QString start = QSettings().value(kSubmitFolderKey).toString();
        if (start.isEmpty() || !QFileInfo(start).isDir())
            start = PracticeFolder();
        const QString chosen = QFileDialog::getExistingDirectory(this, tr("Entregar: carpeta de las entregas"), start);
        if (!chosen.isEmpty())
            folder = chosen;
    }
    if (!folder || folder->isEmpty())
        return false;
    const QString path = QDir(*folder).filePath(SubmissionBaseName(app_.tables, app_.document.Work()) +
                                                QStringLiteral(".krs1"));
    // Anything but Yes, such as closing the box, keeps the existing file.
    if (QFileInfo::exists(path) &&
        MessageBox(tr("Ya hay una entrega «%1» en esa carpeta. ¿Desea reemplazarla?").arg(QFileInfo(path).fileName()),
                   tr("Entregar"), MsgButtons::YesNo, MsgIcon::Question) != MsgAnswer::Yes)
        return false;

    std::optional<std::string> error;
    {
        const BenchExtras extras{app_.document.Work(), app_.notebook.Serialize()};
        error = SaveBenchFile(ToPath(path), app_.tables, app_.bench, extras);
    }
    if (error) {
        MessageBox(tr("No se pudo guardar la entrega: %1").arg(QString::fromStdString(*error)), tr("Entregar"),
                   MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // Stored after the save has worked, so a folder that could not be written is not remembered.
    QSettings().setValue(kSubmitFolderKey, *folder);
    lastSubmission_ = path;
    // Both values go in one arg call: with chained calls, a "%2" typed in the student's name would
    // be expanded too.
    QString text = tr("Su práctica está entregada.\n\nAlumno: %1\nArchivo: %2")
                       .arg(QString::fromStdString(app_.document.Work().student), QDir::toNativeSeparators(path));
    if (!app_.tables.answers.empty())
        text += QStringLiteral("\n") + tr("Respuestas: %1 de %2").arg(answered).arg(app_.tables.answers.size());
    text += QStringLiteral("\n\n") + tr("Si vuelve a entregarla, se reemplazará esta entrega.");
    MessageBox(text, tr("Entregar"), MsgButtons::Ok, MsgIcon::Information);
    return true;
}

} // namespace korvo
