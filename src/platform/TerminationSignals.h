#pragma once
// CTerminationSignals: the requests to end the program that come from outside it (on Unix
// SIGTERM and SIGHUP: a logout, a shutdown, a closed terminal), delivered as a Qt signal in
// the event loop. The signal handler only writes the signal's number into a pipe; the
// work is done when the loop reads it. One object at a time watches; while it lives the
// signals no longer end the program at once, so whoever connects `requested` must end it.

#include <QObject>

#include <memory>

class QSocketNotifier;

namespace korvo {

class CTerminationSignals : public QObject {
    Q_OBJECT
public:
    explicit CTerminationSignals(QObject* parent = nullptr);
    // Gives the signals their default action back.
    ~CTerminationSignals() override;

    // False where the platform has no such signals, or the pipe could not be made.
    bool Watching() const { return notifier_ != nullptr; }

signals:
    // The program was asked to end; `number` is the signal's (SIGTERM, SIGHUP).
    void requested(int number);

private:
    void Drain();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace korvo
