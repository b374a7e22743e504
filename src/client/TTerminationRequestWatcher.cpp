/*
 * Carries a signal from the handler to the event loop: the handler writes one byte into a socket
 * pair, the notifier sees the other end become readable, and the slot reads the byte and emits
 * terminationRequested. The pair is global to the process, so only one watcher may exist at a
 * time.
 */
#include "client/TTerminationRequestWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <stdexcept>

#include <sys/socket.h>
#include <unistd.h>

namespace zarno::client {

namespace {

// The signal handler may only write to a descriptor; the GUI thread reads the other end.
int SignalSockets[2] = { -1, -1 };

void onTerminationSignal(int)
{
    const char Byte = 1;
    [[maybe_unused]] const ssize_t Written = ::write(SignalSockets[0], &Byte, sizeof(Byte));
}

} // namespace

TTerminationRequestWatcher::TTerminationRequestWatcher(QObject* pParent)
    : QObject(pParent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, SignalSockets) != 0) {
        throw std::runtime_error("Could not create the socket pair for termination signals");
    }
    m_pNotifier = new QSocketNotifier(SignalSockets[1], QSocketNotifier::Read, this);
    connect(m_pNotifier, &QSocketNotifier::activated, this, &TTerminationRequestWatcher::onSignalPipeReadable);

    // Installed last, since the handler needs the open sockets.
    struct sigaction Action = {};
    Action.sa_handler = onTerminationSignal;
    sigemptyset(&Action.sa_mask);
    Action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &Action, nullptr);
    ::sigaction(SIGINT, &Action, nullptr);
}

TTerminationRequestWatcher::~TTerminationRequestWatcher()
{
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);
    // The notifier goes first, as it must not watch a closed descriptor.
    delete m_pNotifier;
    ::close(SignalSockets[0]);
    ::close(SignalSockets[1]);
    SignalSockets[0] = SignalSockets[1] = -1;
}

void TTerminationRequestWatcher::onSignalPipeReadable()
{
    char Byte = 0;
    // Takes one byte per activation, so two pending signals give two emissions.
    [[maybe_unused]] const ssize_t Read = ::read(SignalSockets[1], &Byte, sizeof(Byte));
    Q_EMIT terminationRequested();
}

} // namespace zarno::client
