/*
 * Passes user messages through one replaceable handler and manages the wait cursor and the
 * program's cursor pictures. MessageBox packs its arguments into a MessageRequest, which goes to
 * the installed handler or, when that is empty, to a modal QMessageBox. The recorder is itself
 * such a handler: it installs itself when built and puts the earlier one back when destroyed, so
 * nested recorders must go in reverse order of creation. Code that needs widgets or cursors first
 * checks the kind of application object, and so also runs under a console application or none.
 */
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>

#include <utility>

namespace korvo {

namespace {

// The static is built at first use, so a handler can be set even during another file's static
// initialisation.
MessageBoxHandler& Handler()
{
    static MessageBoxHandler handler;
    return handler;
}

// The answer of a box closed without a button.
MsgAnswer ClosedAnswer(MsgButtons buttons)
{
    // The default covers OkCancel and YesNoCancel, the two sets that have a Cancel button.
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    case MsgButtons::YesNo: return MsgAnswer::No;
    default: return MsgAnswer::Cancel;
    }
}

MsgAnswer ShowQtMessageBox(const MessageRequest& m)
{
    // No widgets to show anything with: answer as if the box had been closed.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr)
        return ClosedAnswer(m.buttons);
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(m.caption.isEmpty() ? QStringLiteral("Korvo") : m.caption);
    box.setText(m.text);
    switch (m.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    // Buttons that the chosen set lacks stay null. The comparisons after exec therefore test
    // `clicked` for null first: in a YesNo box a null `clicked` would otherwise equal the null
    // `ok` and answer Ok.
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* yes = nullptr;
    QPushButton* no = nullptr;
    switch (m.buttons) {
    case MsgButtons::Ok:
        ok = box.addButton(QCoreApplication::translate("MessageBox", "Aceptar"), QMessageBox::AcceptRole);
        box.setDefaultButton(ok);
        // The only button is also the escape button, so the Escape key gives the same answer as
        // pressing it.
        box.setEscapeButton(ok);
        break;
    case MsgButtons::OkCancel:
        ok = box.addButton(QCoreApplication::translate("MessageBox", "Aceptar"), QMessageBox::AcceptRole);
        cancel = box.addButton(QCoreApplication::translate("MessageBox", "Cancelar"), QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        box.setEscapeButton(cancel);
        break;
    case MsgButtons::YesNo:
        yes = box.addButton(QCoreApplication::translate("MessageBox", "Sí"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        break;
    case MsgButtons::YesNoCancel:
        yes = box.addButton(QCoreApplication::translate("MessageBox", "Sí"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("No"), QMessageBox::NoRole);
        cancel = box.addButton(QCoreApplication::translate("MessageBox", "Cancelar"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(cancel);
        break;
    }
    // Runs a nested event loop until the box closes, so timers and other events are still handled
    // while the caller waits.
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    if (clicked != nullptr && clicked == ok) return MsgAnswer::Ok;
    if (clicked != nullptr && clicked == yes) return MsgAnswer::Yes;
    if (clicked != nullptr && clicked == no) return MsgAnswer::No;
    if (clicked != nullptr && clicked == cancel) return MsgAnswer::Cancel;
    return ClosedAnswer(m.buttons);
}

} // namespace

MsgAnswer MessageBox(const QString& text, const QString& caption, MsgButtons buttons, MsgIcon icon)
{
    const MessageRequest request{text, caption, buttons, icon};
    if (Handler())
        return Handler()(request);
    return ShowQtMessageBox(request);
}

MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler)
{
    // The old handler is moved out to the caller, who must keep it to be able to put it back.
    return std::exchange(Handler(), std::move(handler));
}

MessageBoxRecorder::MessageBoxRecorder(MsgAnswer answer) : answer_(answer)
{
    // The handler holds `this`, so the recorder must stay at one address while installed; that is
    // why it cannot be copied. Both answers are looked up when a message arrives: with Ok as
    // default and Yes, No queued, three messages get Yes, No, Ok.
    previous_ = SetMessageBoxHandler([this](const MessageRequest& m) {
        messages_.push_back(m);
        if (!queued_.empty()) {
            const MsgAnswer a = queued_.front();
            queued_.erase(queued_.begin());
            return a;
        }
        return answer_;
    });
}

MessageBoxRecorder::~MessageBoxRecorder()
{
    // Whatever handler is installed at this moment is dropped, even if it is not this recorder's.
    SetMessageBoxHandler(std::move(previous_));
}

// Returns copies, so the list outlives Clear() and the recorder.
std::vector<QString> MessageBoxRecorder::Texts() const
{
    std::vector<QString> texts;
    texts.reserve(messages_.size());
    for (const MessageRequest& m : messages_)
        texts.push_back(m.text);
    return texts;
}

CWaitCursor::CWaitCursor()
{
    // Qt keeps override cursors on a stack, so each push needs exactly one pop; `active_`
    // remembers whether this object pushed. Nested objects keep the wait cursor until the
    // outermost is gone.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        active_ = true;
    }
}

CWaitCursor::~CWaitCursor()
{
    if (active_ && qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

// Pixels counted from the picture's top-left corner; they belong to the drawing and must change
// with it.
QPoint CursorHotSpot(int id)
{
    switch (id) {
    case kCursorPour: return QPoint(21, 14);
    case kCursorLink: return QPoint(11, 1);
    default: return QPoint(15, 15);
    }
}

QCursor LoadCursorResource(int id)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return QCursor();
    // A pixmap needs a QGuiApplication, hence the check above. A missing picture gives a null
    // pixmap and falls through to the system cursors.
    const QPixmap pixmap(QStringLiteral(":/cursors/%1.png").arg(id));
    if (!pixmap.isNull()) {
        const QPoint hot = CursorHotSpot(id);
        return QCursor(pixmap, hot.x(), hot.y());
    }
    switch (id) {
    case kCursorPour: return QCursor(Qt::PointingHandCursor);
    case kCursorPan: return QCursor(Qt::ClosedHandCursor);
    case kCursorLink: return QCursor(Qt::PointingHandCursor);
    default: return QCursor(Qt::ArrowCursor);
    }
}

} // namespace korvo
