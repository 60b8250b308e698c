#pragma once
// How the editor's table cells are shown and edited: numbers and texts in a
// line, choices and substances in a list, colours with the standard colour
// dialog (or colourless), textures from their drawn patterns, formulas with
// their sub- and superscripts, an indicator's colours across its range. A
// cell with a problem gets a red mark; its message is the cell's tooltip.

#include <QStyledItemDelegate>
#include <QTextEdit>

#include <vector>

#include "practice/SourceDefaults.h"

class QCheckBox;
class QPushButton;

namespace korvo {

// A one-line rich-text field for a formula. Until a mark is set by hand the
// digits take the usual subscripts as they are typed; Ctrl+, and Ctrl+. turn
// the selected characters into sub- or superscripts (and back).
class CFormulaEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit CFormulaEdit(QWidget* parent = nullptr);
    void SetFormula(const QString& text, const std::vector<FormulaMark>& marks);
    QString Text() const;
    // One mark per UTF-8 byte of Text().
    std::vector<FormulaMark> Marks() const;
    // Marks the selection (or the character before the cursor) as `mark`, or
    // back to the line when it already is.
    void ToggleMark(FormulaMark mark);
    QSize sizeHint() const override;

signals:
    // Return was pressed.
    void editingFinished();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ApplyDefaultMarks();
    bool byHand_ = false;
    bool applying_ = false;
};

// A colour cell's editor: a button that opens the colour dialog and "Incolora".
class CColourField : public QWidget {
    Q_OBJECT
public:
    explicit CColourField(QWidget* parent = nullptr);
    void SetColour(uint32_t colour);
    uint32_t ColourValue() const { return colour_; }
    QPushButton* ChooseButton() const { return choose_; }
    QCheckBox* ColourlessBox() const { return colourless_; }

signals:
    void colourChosen();

private:
    void Show();
    uint32_t colour_ = 0;
    QPushButton* choose_ = nullptr;
    QCheckBox* colourless_ = nullptr;
};

class CEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// The picture of texture pattern `n` (1-6), tiled over `size`, black on white.
QPixmap TextureSwatch(int n, QSize size);
// Paints an indicator's colours across its range into `rect`: below the low
// value its low colour, between the two values the blend the bench shows,
// above the high value its high colour.
void PaintIndicatorStrip(QPainter& painter, const QRect& rect, double low, uint32_t lowColour, double high,
                         uint32_t highColour);

} // namespace korvo
