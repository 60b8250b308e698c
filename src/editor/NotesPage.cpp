/*
 * Edits rich-text notes that live as an RTF string in one field of the practice draft, picked by a
 * member pointer. Each edit goes through Store, which writes the document into the draft; a change
 * made elsewhere comes back through Reload. shown_ holds the RTF last loaded or stored, and
 * comparing with it tells the page's own changes from others, while loading_ keeps a load from
 * being stored again. Bullets are ordinary text, a bullet and a tab at the start of a paragraph.
 * ShowFormat sets the toolbar from the format at the cursor.
 */
#include "editor/NotesPage.h"

#include <QCoreApplication>
#include <QAction>
#include <QActionGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/PracticeDraft.h"
#include "notes/RtfText.h"

namespace korvo {

namespace {

constexpr QChar kBullet(0x2022);
constexpr double kBulletIndent = 24;  // pixels from the margin to the text of a bulleted line

// The toolbar's pictures, drawn: a letter in its style, lines for alignment and lists.
QIcon Glyph(const std::function<void(QPainter&)>& draw)
{
    // The coordinates in the drawing functions below refer to this canvas of 20 by 20 pixels,
    // which is also the toolbar's icon size.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(32, 32, 32));
    draw(p);
    return QIcon(pixmap);
}

QIcon Letter(const QString& text, const std::function<void(QFont&)>& style)
{
    return Glyph([&](QPainter& p) {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(15);
        style(f);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 20), Qt::AlignCenter, text);
    });
}

QIcon Script(bool super)
{
    return Glyph([&](QPainter& p) {
        QFont f(QStringLiteral("Serif"));
        f.setPixelSize(14);
        p.setFont(f);
        p.drawText(QRect(1, 2, 12, 16), Qt::AlignCenter, QStringLiteral("x"));
        f.setPixelSize(9);
        p.setFont(f);
        p.drawText(QRect(11, super ? 1 : 10, 8, 9), Qt::AlignCenter, QStringLiteral("2"));
    });
}

QIcon Lines(Qt::Alignment align)
{
    return Glyph([&](QPainter& p) {
        const int widths[] = {16, 10, 16, 12};
        for (int i = 0; i < 4; ++i) {
            const int w = align == Qt::AlignJustify ? 16 : widths[i];
            const int x = align == Qt::AlignRight ? 18 - w : align == Qt::AlignHCenter ? 10 - w / 2 : 2;
            p.drawLine(x, 4 + i * 4, x + w, 4 + i * 4);
        }
    });
}

QIcon Bullets()
{
    return Glyph([](QPainter& p) {
        for (int i = 0; i < 3; ++i) {
            p.setBrush(QColor(32, 32, 32));
            p.drawEllipse(QPointF(4, 5 + i * 5), 1.5, 1.5);
            p.drawLine(8, 5 + i * 5, 18, 5 + i * 5);
        }
    });
}

QIcon ColourGlyph(const QColor& colour)
{
    return Glyph([&](QPainter& p) {
        QFont f(QStringLiteral("Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRect(0, 0, 20, 15), Qt::AlignCenter, QStringLiteral("A"));
        p.fillRect(QRect(3, 15, 14, 4), colour);
    });
}

// A bulleted paragraph: the bullet in the margin, the text from the tab on, lines after the
// first under the text.
void Bulleted(QTextBlockFormat& format)
{
    format.setLeftMargin(kBulletIndent);
    // The margin moves every line in by 24 and the negative indent takes the first one back to 0,
    // where the bullet stands.
    format.setTextIndent(-kBulletIndent);
    format.setTabPositions({QTextOption::Tab(kBulletIndent, QTextOption::LeftTab)});
}

// Undoes each setting of Bulleted; a property added there has to be cleared here too.
void Plain(QTextBlockFormat& format)
{
    format.setLeftMargin(0);
    format.setTextIndent(0);
    format.clearProperty(QTextFormat::TabPositions);
}

// Decided by the text and not by the paragraph format, so a line typed or loaded with this
// beginning counts as bulleted.
bool IsBulleted(const QTextBlock& block) { return block.text().startsWith(QString(kBullet) + QLatin1Char('\t')); }

} // namespace

CNotesPage::CNotesPage(CPracticeDraft& draft, std::string PracticeTables::*member, const QString& name,
                       QWidget* parent)
    : QWidget(parent), draft_(draft), member_(member), name_(name)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    bar_ = new QToolBar(this);
    bar_->setIconSize(QSize(20, 20));
    edit_ = new QTextEdit(this);
    edit_->setTabChangesFocus(false);
    // Undo and redo are the editor's, over the whole practice.
    edit_->setUndoRedoEnabled(false);
    edit_->setAccessibleName(name);

    // The key becomes the object name by which ShowFormat finds the button, so both must use the
    // same words. run is copied into the connection because it is called after the constructor has
    // ended.
    const auto add = [&](const QString& key, const QString& text, const QIcon& icon, const QKeySequence& shortcut,
                         bool checkable, const std::function<void(bool)>& run) {
        auto* a = new QAction(icon, text, this);
        a->setObjectName(key);
        a->setCheckable(checkable);
        if (!shortcut.isEmpty()) {
            a->setShortcut(shortcut);
            // Limits the shortcut to the time when the focus is in this page, so another page can
            // use the same keys.
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            a->setToolTip(QStringLiteral("%1 (%2)").arg(QString(text).remove(QLatin1Char('&')),
                                                         shortcut.toString(QKeySequence::NativeText)));
        }
        // triggered comes from a click or a shortcut and not from setChecked, so ShowFormat can
        // set the buttons without running their commands.
        connect(a, &QAction::triggered, this, [run](bool on) { run(on); });
        bar_->addAction(a);
        // The toolbar shows the action; the page holds it too, because the shortcut's reach is
        // counted from the widgets that hold the action.
        addAction(a);
        return a;
    };
    const auto merge = [this](const std::function<void(QTextCharFormat&)>& set) {
        // Starts empty, so the merge changes just the property that is set: bold leaves size and
        // colour alone.
        QTextCharFormat f;
        set(f);
        edit_->mergeCurrentCharFormat(f);
        edit_->setFocus();
    };
    add(QStringLiteral("bold"), QCoreApplication::translate("NotesPage", "&Negrita"), Letter(QStringLiteral("N"), [](QFont& f) { f.setBold(true); }),
        QKeySequence::Bold, true,
        [merge](bool on) { merge([on](QTextCharFormat& f) { f.setFontWeight(on ? QFont::Bold : QFont::Normal); }); });
    add(QStringLiteral("italic"), QCoreApplication::translate("NotesPage", "&Cursiva"), Letter(QStringLiteral("K"), [](QFont& f) { f.setItalic(true); }),
        QKeySequence::Italic, true, [merge](bool on) { merge([on](QTextCharFormat& f) { f.setFontItalic(on); }); });
    add(QStringLiteral("underline"), QCoreApplication::translate("NotesPage", "&Subrayado"),
        Letter(QStringLiteral("S"), [](QFont& f) { f.setUnderline(true); }), QKeySequence::Underline, true,
        [merge](bool on) { merge([on](QTextCharFormat& f) { f.setFontUnderline(on); }); });
    bar_->addSeparator();
    // Subscript and superscript write the same property, so switching one on ends the other, and
    // ShowFormat then corrects the other button.
    add(QStringLiteral("sub"), QCoreApplication::translate("NotesPage", "Su&bíndice"), Script(false), QKeySequence(Qt::CTRL | Qt::Key_Comma), true,
        [merge](bool on) {
            merge([on](QTextCharFormat& f) {
                f.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
            });
        });
    add(QStringLiteral("super"), QCoreApplication::translate("NotesPage", "Su&períndice"), Script(true), QKeySequence(Qt::CTRL | Qt::Key_Period),
        true, [merge](bool on) {
            merge([on](QTextCharFormat& f) {
                f.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
            });
        });
    QAction* colour = add(QStringLiteral("colour"), QCoreApplication::translate("NotesPage", "C&olor del texto…"), ColourGlyph(Qt::black), {},
                          false, [](bool) {});
    // Connected apart from add, because the handler needs the action itself to redraw its icon.
    // chooseColour, when set, takes the place of the dialog and cancels by returning an invalid
    // colour.
    connect(colour, &QAction::triggered, this, [this, merge, colour] {
        const QColor current = edit_->currentCharFormat().foreground().color();
        const QColor chosen = chooseColour ? chooseColour(current)
                                           : QColorDialog::getColor(current, this, QCoreApplication::translate("NotesPage", "Color del texto"));
        if (!chosen.isValid())
            return;
        merge([chosen](QTextCharFormat& f) { f.setForeground(chosen); });
        colour->setIcon(ColourGlyph(chosen));
    });
    auto* sizeLabel = new QLabel(QCoreApplication::translate("NotesPage", "&Tamaño:"), this);
    size_ = new QComboBox(this);
    size_->setEditable(false);
    for (int points : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        size_->addItem(QString::number(points), points);
    size_->setAccessibleName(QCoreApplication::translate("NotesPage", "Tamaño"));
    sizeLabel->setBuddy(size_);
    bar_->addWidget(sizeLabel);
    bar_->addWidget(size_);
    connect(size_, &QComboBox::activated, this, [this, merge](int i) {
        const double points = size_->itemData(i).toDouble();
        merge([points](QTextCharFormat& f) { f.setFontPointSize(points); });
    });
    bar_->addSeparator();
    add(QStringLiteral("bullets"), QCoreApplication::translate("NotesPage", "&Viñetas"), Bullets(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
        true, [this](bool) { ToggleBullets(); });
    auto* aligns = new QActionGroup(this);
    const std::pair<const char*, Qt::Alignment> alignments[] = {
        {"left", Qt::AlignLeft}, {"centre", Qt::AlignHCenter}, {"right", Qt::AlignRight}, {"justify", Qt::AlignJustify}};
    const QString alignNames[] = {QCoreApplication::translate("NotesPage", "A la &izquierda"), QCoreApplication::translate("NotesPage", "Ce&ntrado"),
                                  QCoreApplication::translate("NotesPage", "A la &derecha"), QCoreApplication::translate("NotesPage", "&Justificado")};
    const QKeySequence alignKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::CTRL | Qt::Key_E),
                                      QKeySequence(Qt::CTRL | Qt::Key_R), QKeySequence(Qt::CTRL | Qt::Key_J)};
    // The position ties name, alignment and shortcut together, so the three arrays must keep the
    // same order and length.
    for (int i = 0; i < 4; ++i) {
        const Qt::Alignment align = alignments[i].second;
        QAction* a = add(QString::fromLatin1(alignments[i].first), alignNames[i], Lines(align), alignKeys[i], true,
                         [this, align](bool) {
                             edit_->setAlignment(align);
                             edit_->setFocus();
                         });
        aligns->addAction(a);
    }

    layout->addWidget(bar_);
    layout->addWidget(edit_, 1);
    setFocusProxy(edit_);
    // Return has to be caught before the text edit inserts a paragraph of its own.
    edit_->installEventFilter(this);

    // Formatting counts as a change of contents too, so bold or an alignment is stored just like
    // typing.
    connect(edit_->document(), &QTextDocument::contentsChanged, this, [this] {
        if (!loading_)
            Store();
    });
    connect(edit_, &QTextEdit::cursorPositionChanged, this, [this] { ShowFormat(); });
    connect(edit_, &QTextEdit::currentCharFormatChanged, this, [this] { ShowFormat(); });
    // The string is loaded again only if it differs from shown_, as rebuilding the document would
    // lose the user's place in it.
    connect(&draft_, &CPracticeDraft::changed, this, [this] {
        if (draft_.Tables().*member_ != shown_)
            Reload();
    });
    Reload();
}

bool CNotesPage::eventFilter(QObject* watched, QEvent* event)
{
    // Return in a bulleted paragraph starts the next bullet; in an empty one it ends the list.
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        QTextCursor cursor = edit_->textCursor();
        if (enter && key->modifiers() == Qt::NoModifier && IsBulleted(cursor.block())) {
            // Two characters are the bullet and the tab, hence an item without text.
            if (cursor.block().text().size() == 2) {
                ToggleBullets();
            } else {
                // The new paragraph inherits margin and indent, so just the bullet text is added.
                // The edit block makes both steps one change, and Store does not run on a
                // paragraph still without its bullet.
                cursor.beginEditBlock();
                cursor.insertBlock();
                cursor.insertText(QString(kBullet) + QLatin1Char('\t'));
                cursor.endEditBlock();
                edit_->setTextCursor(cursor);
            }
            // Keeps the key from the text edit, which would add a second paragraph.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QAction* CNotesPage::Action(const QString& name) const { return findChild<QAction*>(name); }

void CNotesPage::Reload()
{
    // Loading changes the document and raises contentsChanged; the flag keeps that from writing
    // the text back to the draft.
    loading_ = true;
    shown_ = draft_.Tables().*member_;
    LoadRtf(*edit_->document(), shown_);
    loading_ = false;
    ShowFormat();
}

void CNotesPage::Store()
{
    std::string rtf = WriteRtf(*edit_->document());
    // Must come before Change: when the draft signals, the page then finds its own string and does
    // not reload under the user's cursor. The copy is also needed because rtf is moved away below.
    shown_ = rtf;
    // Typing in one page makes one undo step until another change comes between.
    draft_.Change(QCoreApplication::translate("NotesPage", "Escribir en %1").arg(name_.toLower()),
                  [&](PracticeTables& t) { t.*member_ = std::move(rtf); }, QStringLiteral("notes:") + name_);
}

void CNotesPage::ShowFormat()
{
    const QTextCharFormat f = edit_->currentCharFormat();
    const auto check = [this](const char* name, bool on) {
        if (QAction* a = Action(QString::fromLatin1(name))) {
            const QSignalBlocker block(a);
            a->setChecked(on);
        }
    };
    // DemiBold is 600, so text of that weight lights the button although the button itself sets
    // 700; medium, at 500, does not.
    check("bold", f.fontWeight() >= QFont::DemiBold);
    check("italic", f.fontItalic());
    check("underline", f.fontUnderline());
    check("sub", f.verticalAlignment() == QTextCharFormat::AlignSubScript);
    check("super", f.verticalAlignment() == QTextCharFormat::AlignSuperScript);
    check("bullets", IsBulleted(edit_->textCursor().block()));
    const Qt::Alignment align = edit_->alignment() & Qt::AlignHorizontal_Mask;
    // A paragraph with no horizontal flag at all counts as left.
    check("left", align == Qt::AlignLeft || align == Qt::AlignLeading || align == 0);
    check("centre", align == Qt::AlignHCenter);
    check("right", align == Qt::AlignRight || align == Qt::AlignTrailing);
    check("justify", align == Qt::AlignJustify);
    // A format without a point size of its own reports 0 and follows the document's default font.
    const double points = f.fontPointSize() > 0 ? f.fontPointSize() : edit_->document()->defaultFont().pointSizeF();
    const QSignalBlocker block(size_);
    // Rounded to whole points to match the list, so 10.5 looks for 11. A size that is not listed,
    // such as 13, leaves the box as it is.
    const int i = size_->findData(int(std::lround(points)));
    if (i >= 0)
        size_->setCurrentIndex(i);
}

// The first paragraph of the selection decides for all: if it has a bullet, bullets are removed,
// otherwise they are added. Paragraphs already in the wanted state keep their text, so a mixed
// selection ends up uniform and without double bullets.
void CNotesPage::ToggleBullets()
{
    QTextCursor cursor = edit_->textCursor();
    QTextBlock first = edit_->document()->findBlock(cursor.selectionStart());
    const QTextBlock last = edit_->document()->findBlock(cursor.selectionEnd());
    const bool remove = IsBulleted(first);
    // Groups the edits of all paragraphs, including those made through other cursors of this
    // document, into one change and so one Store.
    cursor.beginEditBlock();
    for (QTextBlock b = first; b.isValid(); b = b.next()) {
        QTextCursor at(b);
        QTextBlockFormat format = b.blockFormat();
        if (remove && IsBulleted(b)) {
            // The two characters are the bullet and the tab that IsBulleted has just found.
            at.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, 2);
            at.removeSelectedText();
            Plain(format);
        } else if (!remove && !IsBulleted(b)) {
            at.insertText(QString(kBullet) + QLatin1Char('\t'));
            Bulleted(format);
        }
        QTextCursor(b).setBlockFormat(format);
        // Tested after the work, so the last paragraph is included. The loop adds and removes no
        // paragraphs, which keeps last valid.
        if (b == last)
            break;
    }
    cursor.endEditBlock();
    edit_->setFocus();
    // A click has already flipped the button by itself; this sets it by what the text now holds.
    ShowFormat();
}

} // namespace korvo
