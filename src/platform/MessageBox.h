#pragma once
// User messages through one function, MessageBox, so that tests can intercept them.
// The default shows a modal Qt message box with Spanish button texts ("Aceptar",
// "Cancelar", "Sí", "No"). A test installs a handler (or a MessageBoxRecorder) that records
// each message and answers without showing anything.
//
// Also: CWaitCursor, the hourglass while a long operation runs, and LoadCursorResource,
// the program's cursors by resource number.

#include <QCursor>
#include <QPoint>
#include <QString>

#include <functional>
#include <vector>

namespace korvo {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgAnswer { Ok, Cancel, Yes, No };

// One message as shown to the user.
struct MessageRequest {
    QString text;
    QString caption;
    MsgButtons buttons = MsgButtons::Ok;
    MsgIcon icon = MsgIcon::Information;
};

// Shows the message and returns the user's answer. An empty caption shows the program's
// name ("Korvo"). Closing the box without a button answers Cancel, or No for YesNo, or
// Ok for Ok.
MsgAnswer MessageBox(const QString& text, const QString& caption = QString(),
                     MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::Information);

using MessageBoxHandler = std::function<MsgAnswer(const MessageRequest&)>;
// Replaces the function that shows messages; an empty handler restores the default.
// Returns the previous handler (empty when it was the default).
MessageBoxHandler SetMessageBoxHandler(MessageBoxHandler handler);

// While it lives, every message is recorded instead of shown and answered with
// `answer` (or with the answers queued by Answer, first to last). Restores the previous
// handler when destroyed. For tests.
class MessageBoxRecorder {
public:
    explicit MessageBoxRecorder(MsgAnswer answer = MsgAnswer::Ok);
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // Queues an answer for the next message; once the queue is empty `answer` is used.
    void Answer(MsgAnswer next) { queued_.push_back(next); }
    void SetDefaultAnswer(MsgAnswer answer) { answer_ = answer; }
    const std::vector<MessageRequest>& Messages() const { return messages_; }
    // The texts of the messages shown so far.
    std::vector<QString> Texts() const;
    void Clear() { messages_.clear(); }

private:
    MsgAnswer answer_;
    std::vector<MsgAnswer> queued_;
    std::vector<MessageRequest> messages_;
    MessageBoxHandler previous_;
};

// Shows the wait cursor while it lives (no effect without a running application).
class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    bool active_ = false;
};

// Cursor resource numbers: the bench's pour and pan cursors and the link hand of the
// hyperlink label.
inline constexpr int kCursorPour = 139;
inline constexpr int kCursorPan = 187;
inline constexpr int kCursorLink = 216;

// Hot spot of the program's cursor picture id (32 x 32): the pour cursor's pouring lip,
// the link hand's fingertip, the middle of the pan cursor and of any other picture.
QPoint CursorHotSpot(int id);

// The program's cursor number id: ":/cursors/<id>.png" with the hot spot above when the
// picture exists, else a system cursor of the same purpose (pour: pointing hand, pan:
// closed hand, link: pointing hand, anything else: arrow).
QCursor LoadCursorResource(int id);

} // namespace korvo
