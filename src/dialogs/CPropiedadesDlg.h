#pragma once
// "Propiedades": what one vessel holds at the moment the dialog opens — its name, its
// label (which the user may change, at most two characters), its volume, temperature and
// pH (and, once its liquid boiled away, that it is dry), and a table of the substances in
// each phase, with their ions on request. The only change it makes is the vessel's label,
// written back when the label field loses the focus and again when the dialog closes.
// Enter moves to the next field; "OK", Escape and the close box close it.

#include <QDialog>

#include <vector>

#include "model/CFase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

namespace korvo {

class CRecipiente;
class PracticeTables;

class CPropiedadesDlg : public QDialog {
    Q_OBJECT
public:
    // The vessel and the tables are not owned and must outlive the dialog.
    CPropiedadesDlg(CRecipiente& vessel, const PracticeTables& tables, QWidget* parent = nullptr);

    // The label was changed at least once.
    bool LabelChanged() const { return labelChanged_; }
    // The vessel is leaving the bench: the label is written back while it is still there,
    // the dialog closes and touches it no more.
    void LetGoOfVessel();
    // The rows shown now.
    const std::vector<PropertyRow>& Rows() const { return rows_; }

    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void FillRows();
    void WriteLabel();

    CRecipiente& vessel_;
    const PracticeTables& tables_;
    std::vector<PropertyRow> rows_;
    bool labelChanged_ = false;
    bool vesselGone_ = false;
    QLineEdit* label_;
    QCheckBox* ions_;
    QTreeWidget* table_;
    QPushButton* ok_;
};

} // namespace korvo
