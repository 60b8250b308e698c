#pragma once
// CDlgRespuestas: "Respuestas", the form where the student types the results the practice
// asks for: the student's name, then one row per answer with its value and unit (the
// practice's unit is offered; another may be typed). A value that is not a number is
// pointed out and keeps the form open; an empty one is a missing answer.

#include <QDialog>

#include <vector>

#include "model/ClassWork.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace korvo {

class PracticeTables;

class CDlgRespuestas : public QDialog {
    Q_OBJECT
public:
    CDlgRespuestas(const PracticeTables& tables, const StudentWork& work, QWidget* parent = nullptr);

    // What the form holds now: the name and every answer of the practice, in its order.
    StudentWork Work() const;
    QLineEdit* NameEdit() const { return name_; }
    QLineEdit* ValueEdit(size_t answer) const { return values_.at(answer); }
    QComboBox* UnitBox(size_t answer) const { return units_.at(answer); }
    QString Problem() const;

    void accept() override;

private:
    const PracticeTables& tables_;
    QLineEdit* name_ = nullptr;
    std::vector<QLineEdit*> values_;
    std::vector<QComboBox*> units_;
    QLabel* problem_ = nullptr;
};

} // namespace korvo
