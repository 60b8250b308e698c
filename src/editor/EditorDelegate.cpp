/*
 * Draws and edits the cells of an item view, choosing the look and the editor widget by the column
 * kind that the model gives under KindRole. createEditor builds the widget, setEditorData fills it
 * from the model and setModelData writes its value back, both telling widgets apart by their Qt
 * class. Lists and the colour field commit as soon as the user picks something, a formula when
 * Return is pressed. A formula's marks are counted in UTF-8 bytes and its text in characters, so
 * code that walks the text keeps a separate byte index.
 */
#include "editor/EditorDelegate.h"

#include <QCoreApplication>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextDocument>

#include <cmath>
#include <limits>

#include "editor/PracticeModels.h"
#include "equipment/Pictures.h"
#include "model/CIndicadores.h"

namespace korvo {

namespace {

ColumnKind KindOf(const QModelIndex& index) { return ColumnKind(index.data(KindRole).toInt()); }

// Carries the vertical alignment and no other property, so merging it into text leaves font and
// colour alone. Normal is written out as AlignNormal, since merging an empty format could not take
// a subscript back.
QTextCharFormat MarkFormat(FormulaMark mark)
{
    QTextCharFormat f;
    f.setVerticalAlignment(mark == FormulaMark::Sub     ? QTextCharFormat::AlignSubScript
                           : mark == FormulaMark::Super ? QTextCharFormat::AlignSuperScript
                                                        : QTextCharFormat::AlignNormal);
    return f;
}

// The formula as a rich-text document; `marks` has one mark per UTF-8 byte of `text`.
void FillFormula(QTextDocument& doc, const QString& text, const std::vector<FormulaMark>& marks)
{
    doc.clear();
    QTextCursor cursor(&doc);
    // Counts UTF-8 bytes while the loop counts characters. In "β2" the β takes two bytes, so the 2
    // finds its mark at index 2 and not at 1.
    size_t at = 0;
    for (const QChar ch : text) {
        // Text beyond the end of the marks stays on the line, so an empty or short vector is
        // accepted.
        const FormulaMark mark = at < marks.size() ? marks[at] : FormulaMark::Normal;
        cursor.insertText(QString(ch), MarkFormat(mark));
        at += QString(ch).toUtf8().size();
    }
}

} // namespace

// --- Formula field ---------------------------------------------------------

CFormulaEdit::CFormulaEdit(QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);
    setTabChangesFocus(true);
    setLineWrapMode(QTextEdit::NoWrap);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    document()->setDocumentMargin(1);
    setToolTip(QCoreApplication::translate("EditorDelegate", "Ctrl+, subíndice; Ctrl+. superíndice"));
    // Changes made by this class arrive here as well. applying_ stops the format changes of
    // ApplyDefaultMarks from starting it again without end, and byHand_ stops it from overwriting
    // marks the user has set.
    connect(document(), &QTextDocument::contentsChanged, this, [this] {
        if (!byHand_ && !applying_)
            ApplyDefaultMarks();
    });
}

void CFormulaEdit::SetFormula(const QString& text, const std::vector<FormulaMark>& marks)
{
    // The document is rebuilt character by character and signals changes on the way; without the
    // flag the usual marks could replace the given ones.
    applying_ = true;
    FillFormula(*document(), text, marks);
    applying_ = false;
    // Marks that differ from the usual ones count as set by hand, so later typing leaves them
    // alone. Equal ones keep the automatic subscripts running.
    byHand_ = marks != DefaultFormulaMarks(text.toStdString());
    moveCursor(QTextCursor::End);
}

// Paragraph ends come out as line feeds and are dropped, since a formula is one line. Marks has no
// entry for them either, which keeps the two in step.
QString CFormulaEdit::Text() const { return document()->toPlainText().remove(QLatin1Char('\n')); }

// Reads the marks back from the document's formatting, the one place where they are kept. A
// fragment is a run of characters with one format, and each of its bytes gets the run's mark: H2O
// with a lowered 2 has three fragments and gives Normal, Sub, Normal.
std::vector<FormulaMark> CFormulaEdit::Marks() const
{
    std::vector<FormulaMark> marks;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            const auto v = f.charFormat().verticalAlignment();
            const FormulaMark mark = v == QTextCharFormat::AlignSubScript     ? FormulaMark::Sub
                                     : v == QTextCharFormat::AlignSuperScript ? FormulaMark::Super
                                                                              : FormulaMark::Normal;
            marks.insert(marks.end(), size_t(f.text().toUtf8().size()), mark);
        }
    }
    return marks;
}

// Works over the whole text at each change and not just at the cursor, so an insertion or deletion
// in the middle is covered too. It goes through a cursor of its own, which leaves the user's where
// it is.
void CFormulaEdit::ApplyDefaultMarks()
{
    applying_ = true;
    const QString text = Text();
    const std::vector<FormulaMark> marks = DefaultFormulaMarks(text.toStdString());
    QTextCursor cursor(document());
    int at = 0;
    size_t byte = 0;
    for (const QChar ch : text) {
        cursor.setPosition(at);
        cursor.setPosition(at + 1, QTextCursor::KeepAnchor);
        const FormulaMark mark = byte < marks.size() ? marks[byte] : FormulaMark::Normal;
        // Characters that already have the right alignment are skipped, which saves needless
        // format changes.
        if (cursor.charFormat().verticalAlignment() != MarkFormat(mark).verticalAlignment())
            cursor.mergeCharFormat(MarkFormat(mark));
        byte += QString(ch).toUtf8().size();
        ++at;
    }
    // What is typed next starts on the line.
    QTextCharFormat normal = currentCharFormat();
    // The current format follows the character before the cursor, so after the lowered 2 of H2 the
    // next letter would otherwise begin as a subscript.
    normal.setVerticalAlignment(QTextCharFormat::AlignNormal);
    setCurrentCharFormat(normal);
    applying_ = false;
}

void CFormulaEdit::ToggleMark(FormulaMark mark)
{
    // From here on typing no longer brings the usual marks, until SetFormula decides anew.
    byHand_ = true;
    QTextCursor cursor = textCursor();
    // textCursor gives a copy, so stretching it over the previous character does not select
    // anything for the user.
    if (!cursor.hasSelection())
        cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
    // Asking for the mark that is already there takes it off: Sub on a lowered 2 returns it to the
    // line, while Super on the same 2 raises it.
    const bool already = cursor.charFormat().verticalAlignment() == MarkFormat(mark).verticalAlignment();
    applying_ = true;
    cursor.mergeCharFormat(MarkFormat(already ? FormulaMark::Normal : mark));
    applying_ = false;
}

// Replaces the hint of a text edit, which is meant for many lines, with ten capital Ms by one line
// of text plus 6 pixels.
QSize CFormulaEdit::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QLatin1Char('M')) * 10, fm.height() + 6};
}

void CFormulaEdit::keyPressEvent(QKeyEvent* event)
{
    // Taken before the base class sees the key; other combinations, such as copy and paste, go on
    // to it.
    if (event->modifiers() & Qt::ControlModifier) {
        if (event->key() == Qt::Key_Comma) {
            ToggleMark(FormulaMark::Sub);
            return;
        }
        if (event->key() == Qt::Key_Period) {
            ToggleMark(FormulaMark::Super);
            return;
        }
    }
    // A one-line field: Return accepts it (an item delegate leaves Return to a text edit).
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit editingFinished();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

// --- Colour field ----------------------------------------------------------

CColourField::CColourField(QWidget* parent) : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    choose_ = new QPushButton(QCoreApplication::translate("EditorDelegate", "&Color…"), this);
    colourless_ = new QCheckBox(QCoreApplication::translate("EditorDelegate", "&Incolora"), this);
    row->addWidget(choose_, 1);
    row->addWidget(colourless_);
    setFocusProxy(choose_);
    // The dialog has no entry for colourless, so it opens on white in that case. Cancelling gives
    // an invalid colour, which leaves the value as it is and sends no signal.
    connect(choose_, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(ToQColor(colour_ == kColourless ? 0xFFFFFF : colour_), this,
                                                     QCoreApplication::translate("EditorDelegate", "Color"));
        if (!chosen.isValid())
            return;
        colour_ = FromQColor(chosen);
        // A colour that happens to be the colourless mark is one step away from it.
        if (colour_ == kColourless)
            colour_ = 0xFEFEFD;
        // The value is in place before the signal goes out, because the delegate reads ColourValue
        // as it commits.
        Show();
        emit colourChosen();
    });
    // A tick that agrees with the value already held needs no work. Taking the tick off goes to
    // white, as the colour held before it is not kept.
    connect(colourless_, &QCheckBox::toggled, this, [this](bool on) {
        if (on == (colour_ == kColourless))
            return;
        colour_ = on ? kColourless : 0xFFFFFF;
        Show();
        emit colourChosen();
    });
}

// Sends no colourChosen, so filling the editor from the model does not commit the value back.
void CColourField::SetColour(uint32_t colour)
{
    colour_ = colour;
    Show();
}

void CColourField::Show()
{
    // Keeps setChecked from reaching the toggled handler, which would treat this update as a
    // choice by the user.
    const QSignalBlocker block(colourless_);
    colourless_->setChecked(colour_ == kColourless);
    QPixmap swatch(16, 16);
    swatch.fill(ToQColor(colour_));
    choose_->setIcon(QIcon(swatch));
}

// --- Painting helpers ------------------------------------------------------

QPixmap TextureSwatch(int n, QSize size)
{
    QPixmap out(size);
    out.fill(Qt::white);
    // Picture numbers follow one another from the base: pattern 3 is kTexturePatternBase + 3. If
    // there is no such picture, the swatch stays white.
    const CBitmap* picture = SharedPicture(kTexturePatternBase + n);
    if (!picture)
        return out;
    // The top left 8 by 8 pixels serve as the tile, and the brush repeats them over the whole
    // swatch.
    const QImage tile = picture->Image().copy(0, 0, 8, 8);
    QPainter p(&out);
    p.fillRect(out.rect(), QBrush(tile));
    return out;
}

void PaintIndicatorStrip(QPainter& painter, const QRect& rect, double low, uint32_t lowColour, double high,
                         uint32_t highColour)
{
    // The width is a divisor below, and a column can be squeezed to nothing.
    if (rect.width() <= 0)
        return;
    CIndicadores ind;
    ind.lowValue = low;
    ind.highValue = high;
    ind.lowColour = lowColour;
    ind.highColour = highColour;
    // The range fills the middle three fifths; a fifth on each side shows the colours beyond it.
    const double span = std::isfinite(high - low) && high > low ? high - low : 1.0;
    // With values 4 and 7 the span is 3 and the strip runs from 3 to 8. Over 100 pixels each is
    // worth 0.05, so the low value falls at pixel 20 and the high one at pixel 80. Equal or
    // reversed values take a span of 1, which keeps the step above zero.
    const double from = low - span / 3;
    const double perPixel = span * 5 / 3 / rect.width();
    for (int x = 0; x < rect.width(); ++x) {
        // The added half samples the middle of the pixel, so both ends of the strip are treated
        // alike.
        const Colour c = IndicatorColourAt(ind, from + (x + 0.5) * perPixel);
        painter.fillRect(QRect(rect.left() + x, rect.top(), 1, rect.height()), ToQColor(c));
    }
    painter.setPen(QColor(96, 96, 96));
    // drawRect reaches one pixel past the size it is given, so the frame is made one smaller to
    // stay inside rect.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
}

// --- Delegate --------------------------------------------------------------

QWidget* CEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) const
{
    switch (KindOf(index)) {
    case ColumnKind::Choice:
    case ColumnKind::Substance:
    case ColumnKind::Texture: {
        auto* box = new QComboBox(parent);
        const bool texture = KindOf(index) == ColumnKind::Texture;
        // Each choice is a pair of label and value. The value becomes the item data, which
        // setEditorData searches for and setModelData sends back.
        for (const QVariant& c : index.data(ChoicesRole).toList()) {
            const QVariantList pair = c.toList();
            if (texture && pair.value(1).toInt() > 0)
                box->addItem(QIcon(TextureSwatch(pair.value(1).toInt(), QSize(24, 16))), pair.value(0).toString(),
                             pair.value(1));
            else
                box->addItem(pair.value(0).toString(), pair.value(1));
        }
        if (texture)
            box->setIconSize(QSize(24, 16));
        // activated comes from the user and not from setCurrentIndex, so filling the box commits
        // nothing. The cast is needed because createEditor is const and the signal is not.
        connect(box, &QComboBox::activated, this, [this, box] {
            emit const_cast<CEditorDelegate*>(this)->commitData(box);
        });
        return box;
    }
    case ColumnKind::Integer: {
        auto* spin = new QSpinBox(parent);
        // A spin box runs from 0 to 99 by default and would clamp a value outside that as soon as
        // it was loaded.
        spin->setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return spin;
    }
    case ColumnKind::Colour: {
        auto* field = new CColourField(parent);
        // A plain child widget lets the cell behind it show through, so it has to fill its own
        // background.
        field->setAutoFillBackground(true);
        connect(field, &CColourField::colourChosen, this, [this, field] {
            emit const_cast<CEditorDelegate*>(this)->commitData(field);
        });
        return field;
    }
    case ColumnKind::Formula: {
        auto* edit = new CFormulaEdit(parent);
        // Return commits and closes like the other cells; leaving the field does too, through
        // the delegate's own handling of a lost focus.
        connect(edit, &CFormulaEdit::editingFinished, this, [this, edit] {
            auto* self = const_cast<CEditorDelegate*>(this);
            // The commit comes first, because it reads the editor and closing lets the view
            // dispose of it.
            emit self->commitData(edit);
            emit self->closeEditor(edit);
        });
        return edit;
    }
    case ColumnKind::Real: {
        // Any text: "2,5" and "1e-14" are numbers too; what is not one is left as it was.
        auto* line = new QLineEdit(parent);
        line->setFrame(false);
        return line;
    }
    case ColumnKind::Text:
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void CEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QVariant value = index.data(Qt::EditRole);
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        // findData gives -1 for a value that is not among the choices, and the box then shows the
        // first entry.
        box->setCurrentIndex(std::max(0, box->findData(value)));
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        spin->setValue(value.toInt());
    } else if (auto* colour = qobject_cast<CColourField*>(editor)) {
        // Read as a 64-bit number, so that a value above the range of int reaches uint32_t whole.
        colour->SetColour(uint32_t(value.toLongLong()));
    } else if (auto* formula = qobject_cast<CFormulaEdit*>(editor)) {
        formula->SetFormula(value.toString(), MarksFromVariant(index.data(FormulaMarksRole)));
    } else if (auto* line = qobject_cast<QLineEdit*>(editor); line && KindOf(index) == ColumnKind::Real) {
        // Text columns can have a line edit too, so the widget's class is not enough here and the
        // kind is asked as well.
        line->setText(NumberText(value.toDouble()));
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void CEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
        model->setData(index, box->currentData(), Qt::EditRole);
    } else if (auto* spin = qobject_cast<QSpinBox*>(editor)) {
        // Typed digits may still be pending when the cell is left; this brings value() up to date.
        spin->interpretText();
        model->setData(index, spin->value(), Qt::EditRole);
    } else if (auto* colour = qobject_cast<CColourField*>(editor)) {
        model->setData(index, qlonglong(colour->ColourValue()), Qt::EditRole);
    } else if (auto* formula = qobject_cast<CFormulaEdit*>(editor)) {
        // Text and marks go in one call, since the marks count the bytes of exactly this text.
        model->setData(index, QVariantList{formula->Text(), MarksToVariant(formula->Marks())}, Qt::EditRole);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // Number and text columns both send the raw text; no conversion to a number is made here.
        model->setData(index, line->text(), Qt::EditRole);
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void CEditorDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A copy, because initStyleOption fills in text, font and state for this index and the
    // branches below alter them further.
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const ColumnKind kind = KindOf(index);
    const QRect inner = opt.rect.adjusted(3, 3, -3, -3);
    const bool enabled = opt.state & QStyle::State_Enabled && index.flags() & Qt::ItemIsEnabled;
    if (kind == ColumnKind::Formula) {
        // Without text the style draws just the cell's background and selection, and the formula
        // is laid over them.
        opt.text.clear();
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextDocument doc;
        doc.setDefaultFont(opt.font);
        doc.setDocumentMargin(0);
        FillFormula(doc, index.data(Qt::EditRole).toString(), MarksFromVariant(index.data(FormulaMarksRole)));
        painter->save();
        // Centres the formula by its laid-out height. The restore below undoes the shift, which
        // would otherwise carry over to the cells painted next.
        painter->translate(inner.left(), inner.top() + (inner.height() - doc.size().height()) / 2);
        QAbstractTextDocumentLayout::PaintContext context;
        // The formula's characters have no colour of their own, so the layout takes this one,
        // which must stand out from the selection in a selected cell.
        context.palette.setColor(QPalette::Text, opt.state & QStyle::State_Selected
                                                     ? opt.palette.color(QPalette::HighlightedText)
                                                     : opt.palette.color(QPalette::Text));
        doc.documentLayout()->draw(painter, context);
        painter->restore();
    } else if (kind == ColumnKind::Colour) {
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        const uint32_t c = uint32_t(index.data(Qt::EditRole).toLongLong());
        // Twice as wide as high, but no wider than the cell: a cell 24 pixels high leaves 18
        // inside and gets a swatch 36 wide if there is room.
        const QRect swatch(inner.left(), inner.top(), std::min(inner.height() * 2, inner.width()), inner.height());
        if (c == kColourless) {
            painter->fillRect(swatch, QBrush(QColor(200, 200, 200), Qt::BDiagPattern));
            painter->setPen(opt.palette.color(QPalette::Text));
            painter->drawText(inner.adjusted(swatch.width() + 4, 0, 0, 0), Qt::AlignVCenter, QStringLiteral("incolora"));
        } else {
            painter->fillRect(swatch, ToQColor(c));
        }
        painter->setPen(QColor(96, 96, 96));
        painter->drawRect(swatch.adjusted(0, 0, -1, -1));
    } else if (kind == ColumnKind::Texture) {
        const int n = index.data(Qt::EditRole).toInt();
        if (n > 0) {
            // Handed to the style as the item's decoration, so the style places it beside the
            // text. Without the HasDecoration flag the icon would be ignored.
            opt.icon = QIcon(TextureSwatch(n, QSize(24, 16)));
            opt.features |= QStyleOptionViewItem::HasDecoration;
            opt.decorationSize = QSize(24, 16);
        }
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    } else if (kind == ColumnKind::Strip) {
        QApplication::style()->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        // A list of four in fixed order: low value, low colour, high value, high colour. Missing
        // entries read as zero.
        const QVariantList v = index.data(Qt::EditRole).toList();
        PaintIndicatorStrip(*painter, inner, v.value(0).toDouble(), uint32_t(v.value(1).toLongLong()),
                            v.value(2).toDouble(), uint32_t(v.value(3).toLongLong()));
    } else {
        if (!enabled)
            opt.text.clear();  // a member that does not apply shows nothing
        QStyledItemDelegate::paint(painter, opt, index);
    }
    // Comes after the branches, so the mark lies on top of whatever the cell shows.
    if (!index.data(ProblemRole).toString().isEmpty()) {
        painter->save();
        painter->setPen(QPen(QColor(204, 0, 0), 2));
        painter->drawRect(opt.rect.adjusted(1, 1, -1, -1));
        // A red corner that shows without colour too: the mark of a problem.
        const QPoint corner = opt.rect.topRight();
        const QPolygon tri({corner + QPoint(-8, 0), corner, corner + QPoint(0, 8)});
        painter->setBrush(QColor(204, 0, 0));
        painter->drawPolygon(tri);
        painter->restore();
    }
}

QSize CEditorDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const QFontMetrics fm(option.font);
    switch (KindOf(index)) {
    // Room for the word, plus 48 pixels for the swatch and the gap that paint puts before it.
    case ColumnKind::Colour: size.setWidth(std::max(size.width(), fm.horizontalAdvance(QStringLiteral("incolora")) + 48)); break;
    case ColumnKind::Strip: size.setWidth(std::max(size.width(), 140)); break;
    case ColumnKind::Texture: size.setWidth(size.width() + 32); break;
    default: break;
    }
    // paint keeps 3 pixels free above and below, so a font 16 high asks for 24 and has 18 left
    // inside.
    size.setHeight(std::max(size.height(), fm.height() + 8));
    return size;
}

} // namespace korvo
