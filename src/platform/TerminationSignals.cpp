/*
 * Turns SIGTERM and SIGHUP into a Qt signal: the handler writes a byte to a pipe, a socket
 * notifier wakes the event loop, and Drain reads the byte and emits. The pipe is global because a
 * signal handler receives no object, so a single object can watch at a time. Outside Unix nothing
 * is watched.
 */
#include "platform/TerminationSignals.h"

#include <QSocketNotifier>

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace korvo {

#if defined(Q_OS_UNIX)

namespace {

// The pipe of the watching object: [0] read in the event loop, [1] written by the handler.
int gPipe[2] = {-1, -1};
constexpr int kSignals[] = {SIGTERM, SIGHUP};

// Only async-signal-safe calls here: the number goes into the pipe, nothing else.
extern "C" void OnTerminationSignal(int number)
{
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(number);
    if (gPipe[1] >= 0) {
        const ssize_t written = ::write(gPipe[1], &byte, 1);
        (void)written;  // a full pipe already holds a request
    }
    errno = saved;
}

void SetHandler(void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (int number : kSignals)
        ::sigaction(number, &action, nullptr);
}

} // namespace

CTerminationSignals::CTerminationSignals(QObject* parent) : QObject(parent)
{
    // A second object stops here with a null notifier, so its destructor leaves the first one's
    // pipe alone.
    if (gPipe[0] >= 0 || ::pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        if (gPipe[0] < 0)
            gPipe[0] = gPipe[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &CTerminationSignals::Drain);
    SetHandler(OnTerminationSignal);
}

CTerminationSignals::~CTerminationSignals()
{
    if (notifier_ == nullptr)
        return;
    // Handlers go first, then the notifier, then the descriptors, so neither is left using a
    // closed pipe.
    SetHandler(SIG_DFL);
    delete notifier_;
    ::close(gPipe[0]);
    ::close(gPipe[1]);
    gPipe[0] = gPipe[1] = -1;
}

void CTerminationSignals::Drain()
{
    // The pipe does not block: once it is empty, read returns -1 and the loop ends.
    unsigned char bytes[16];
    ssize_t n = 0;
    while ((n = ::read(gPipe[0], bytes, sizeof bytes)) > 0)
        for (ssize_t i = 0; i < n; ++i)
            emit requested(bytes[i]);
}

#else

CTerminationSignals::CTerminationSignals(QObject* parent) : QObject(parent) {}
CTerminationSignals::~CTerminationSignals() = default;
void CTerminationSignals::Drain() {}

#endif

} // namespace korvo
