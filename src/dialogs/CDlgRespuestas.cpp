/*
 * Builds a form from the practice's answer list, fills it with the work passed in, and reads it
 * back as a new StudentWork. The constructor makes one row for each entry of tables.answers and
 * stores its widgets in values_ and units_, so one index names the same answer in all three lists.
 * Work() relies on that match to put names, values and units together again, and accept() relies
 * on it to name the answer it objects to. The practice tables are held by reference and must
 * outlive the dialog.
 */
#include "dialogs/CDlgRespuestas.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "model/PracticeTables.h"

namespace korvo {

CDlgRespuestas::CDlgRespuestas(const PracticeTables& tables, const StudentWork& work, QWidget* parent)
    : QDialog(parent), tables_(tables)
{
    setWindowTitle(tr("Respuestas"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Escriba cada resultado con su unidad. Puede cambiarlos hasta que entregue la práctica."), this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(QString::fromStdString(work.student), this);
    name_->setMinimumWidth(name_->fontMetrics().averageCharWidth() * 32);
    auto* nameLabel = new QLabel(tr("&Alumno:"), this);
    nameLabel->setBuddy(name_);
    form->addRow(nameLabel, name_);
    // Rows follow the practice, not the saved work: an answer with no match in work starts with an
    // empty value and the practice's unit.
    for (const PracticeAnswer& a : tables.answers) {
        const GivenAnswer* given = work.Find(a.name);
        auto* row = new QHBoxLayout;
        auto* value = new QLineEdit(given ? QString::fromStdString(given->value) : QString(), this);
        value->setAccessibleName(QString::fromStdString(a.name));
        value->setPlaceholderText(tr("sin respuesta"));
        auto* unit = new QComboBox(this);
        unit->setEditable(true);
        unit->addItem(QString::fromStdString(a.unit));
        // A unit the student gave wins over the practice's, unless it is empty. The box must
        // already be editable here, since setCurrentText on a fixed list cannot show a unit that
        // is not among its items.
        unit->setCurrentText(given && !given->unit.empty() ? QString::fromStdString(given->unit)
                                                           : QString::fromStdString(a.unit));
        unit->setAccessibleName(tr("Unidad de %1").arg(QString::fromStdString(a.name)));
        unit->setMinimumContentsLength(8);
        row->addWidget(value, 1);
        row->addWidget(unit);
        auto* label = new QLabel(QString::fromStdString(a.name) + QStringLiteral(":"), this);
        label->setBuddy(value);
        form->addRow(label, row);
        values_.push_back(value);
        units_.push_back(unit);
    }
    layout->addLayout(form);

    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000"));
    problem_->hide();
    layout->addWidget(problem_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Aceptar"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // With the name already filled in, typing starts at the first value; otherwise the focus is
    // left to Qt.
    if (!values_.empty() && !name_->text().isEmpty())
        values_.front()->setFocus();
}

// Reads the widgets as they stand, trimmed but not checked, so it may hold text that accept()
// would turn down. Unanswered rows are kept with an empty value.
StudentWork CDlgRespuestas::Work() const
{
    StudentWork work;
    work.student = name_->text().trimmed().toStdString();
    for (size_t i = 0; i < tables_.answers.size() && i < values_.size(); ++i)
        work.answers.push_back({tables_.answers[i].name, values_[i]->text().trimmed().toStdString(),
                                units_[i]->currentText().trimmed().toStdString()});
    return work;
}

// isHidden() tells whether the label itself was hidden, so the result is right even while the
// dialog is not on screen.
QString CDlgRespuestas::Problem() const { return problem_->isHidden() ? QString() : problem_->text(); }

// Stops at the first value that is not empty and does not parse: with rows 1 and 3 wrong, only row
// 1 is reported, and row 3 comes up at the next try. Units and the name are not checked.
void CDlgRespuestas::accept()
{
    for (size_t i = 0; i < values_.size(); ++i) {
        const QString text = values_[i]->text().trimmed();
        if (!text.isEmpty() && !ParseAnswerNumber(text.toStdString())) {
            problem_->setText(tr("«%1» no es un número (%2). Escriba, por ejemplo, 0,0834 o 8.34e-2.")
                                  .arg(text, QString::fromStdString(tables_.answers[i].name)));
            problem_->show();
            // The message needs room the form did not have: the form grows to hold it.
            layout()->activate();
            // Only ever grows: a form 400 high that needs 430 becomes 430, and one the user made
            // 600 high stays so.
            resize(width(), std::max(height(), heightForWidth(width())));
            values_[i]->setFocus();
            values_[i]->selectAll();
            return;
        }
    }
    QDialog::accept();
}

} // namespace korvo
