#pragma once
// The tables of the practice editor as Qt item models over the draft: one
// row per record, one column per member. Each model reads the draft's tables
// and writes through CPracticeDraft::Change, so every edit is checked and can
// be undone; a cell with a problem of the checks carries its message.

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/PracticeDraft.h"
#include "practice/SourceDefaults.h"

namespace korvo {

// What a column holds, and so how it is shown and edited.
enum class ColumnKind {
    Text,
    Real,       // a double, written in its shortest exact form
    Integer,
    Flag,       // a check box (0 or 1)
    Choice,     // one of a few values, chosen from a list (ChoicesRole)
    Substance,  // a substance identifier chosen from the practice's substances (ChoicesRole)
    Colour,     // 0x00BBGGRR, or colourless
    Texture,    // 0 none, 1-6 the patterns
    Formula,    // the formula with its sub- and superscripts (FormulaMarksRole)
    Balance,    // read only: whether the reaction is balanced
    Strip,      // read only: an indicator's colours across its range
};

enum EditorRole {
    KindRole = Qt::UserRole + 1,  // ColumnKind as int
    ChoicesRole,                  // QVariantList of {label, value} pairs (QVariantList)
    ProblemRole,                  // QString: the messages of the cell's problems, empty when sound
    FormulaMarksRole,             // QList<int>: FormulaMark per byte of the formula
    IndicatorRole,                // QVariantList {lowValue, lowColour, highValue, highColour}
};

// The Qt colour of a practice colour, and back.
QColor ToQColor(Colour c);
Colour FromQColor(const QColor& c);
// The shortest text that reads back as `v` ("0.1", "1e-14", "55.50843506179199").
QString NumberText(double v);
// The marks of a formula as the models carry them (FormulaMarksRole, and the list
// {text, marks} that sets a formula with its own): one int per mark.
QVariantList MarksToVariant(const std::vector<FormulaMark>& marks);
std::vector<FormulaMark> MarksFromVariant(const QVariant& marks);

class CDraftTableModel : public QAbstractTableModel {
public:
    // `draft` outlives the model.
    CDraftTableModel(CPracticeDraft& draft, PracticeSection section, QObject* parent);

    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    PracticeSection Section() const { return section_; }
    // The column of a member (and slot) of the checks, or -1.
    int ColumnOf(const std::string& field, int slot) const;
    // The problem place of a row: record and recipe line.
    virtual int RecordOf(int row) const { return row; }
    virtual int LineOf(int row) const { return -1; }
    // Whether a row may be removed (the first substances may not).
    virtual bool Removable(int row) const { return true; }
    // Adds a record after `row` (-1: at the end) as one undo step; its row.
    virtual int AddRow(int row) = 0;
    virtual void RemoveRow(int row) = 0;
    CPracticeDraft& Draft() const { return draft_; }

protected:
    struct Column {
        QString header;
        std::string field;
        int slot = -1;
        ColumnKind kind = ColumnKind::Text;
        QString tip;
        QVariantList choices;  // Choice: {label, value} pairs
    };
    // Subclasses fill the columns and read and write their records.
    std::vector<Column> columns_;
    virtual QVariant Get(int row, int column) const = 0;
    virtual void Set(PracticeTables& t, int row, int column, const QVariant& value) = 0;
    virtual bool Applies(int row, int column) const { return true; }
    virtual QString HeaderOf(int column) const { return columns_[size_t(column)].header; }
    // The marks of the formula of a row's substance (FormulaMarksRole).
    virtual QVariant FormulaMarks(int row) const { return {}; }
    QVariantList SubstanceChoices(const QString& none) const;

private:
    void DraftChanged(bool structure);
    int lastRows_ = 0;
    CPracticeDraft& draft_;
    PracticeSection section_;
};

// The factories of the editor's tables. Each model is owned by `parent`.
CDraftTableModel* NewSubstanceModel(CPracticeDraft& draft, QObject* parent);
CDraftTableModel* NewReagentModel(CPracticeDraft& draft, QObject* parent);
CDraftTableModel* NewReactionModel(CPracticeDraft& draft, QObject* parent);
CDraftTableModel* NewIndicatorModel(CPracticeDraft& draft, QObject* parent);
// The results the student hands in: name, unit, tolerance (relative or not), the unknown
// reagent it is worked out from with its factor, or a fixed value.
CDraftTableModel* NewAnswerModel(CPracticeDraft& draft, QObject* parent);

// The recipe lines of one reagent, chosen with SetReagent (-1: none).
class CRecipeLineModel : public CDraftTableModel {
public:
    CRecipeLineModel(CPracticeDraft& draft, QObject* parent);
    void SetReagent(int reagent);
    int Reagent() const { return reagent_; }
    int rowCount(const QModelIndex& parent = {}) const override;
    int RecordOf(int row) const override { return reagent_; }
    int LineOf(int row) const override { return row; }
    int AddRow(int row) override;
    void RemoveRow(int row) override;

protected:
    QVariant Get(int row, int column) const override;
    void Set(PracticeTables& t, int row, int column, const QVariant& value) override;
    QString HeaderOf(int column) const override;
    bool Applies(int row, int column) const override;

private:
    const CReactivos* Current() const;
    int reagent_ = -1;
};

// The marks of a substance's formula as its rich text gives them (the default
// marks when the rich text does not hold the formula).
std::vector<FormulaMark> FormulaMarksOf(const CComponentes& substance);

} // namespace korvo
