// SPDX-FileCopyrightText: 2026 Korvane
// SPDX-License-Identifier: GPL-3.0-or-later

#include "orderlyending.h"

#include "calcwindow.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <cerrno>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_UNIX
constexpr int EndingSignals[] = {SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] read by the event loop.
int socketPair[2] = {-1, -1};

// Async-signal-safe: a byte to wake the event loop, nothing more. A full
// socket already holds a byte, so a write that would block is dropped.
void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(socketPair[0], &byte, 1);
    errno = saved;
}
#endif

} // namespace

OrderlyEnding::OrderlyEnding(CalcWindow *window)
    : window(window)
{
#ifdef Q_OS_UNIX
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, socketPair) != 0) {
        qWarning("SIGTERM, SIGHUP and SIGINT end the calculator at once: no socket pair (%s)",
                 qPrintable(qt_error_string(errno)));
        return;
    }
    ::fcntl(socketPair[0], F_SETFL, ::fcntl(socketPair[0], F_GETFL) | O_NONBLOCK);
    ::fcntl(socketPair[1], F_SETFL, ::fcntl(socketPair[1], F_GETFL) | O_NONBLOCK);
    notifier = new QSocketNotifier(socketPair[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &OrderlyEnding::signalled);

    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : EndingSignals) {
        struct sigaction former = {};
        // nohup and a shell's background jobs start the program with these
        // ignored, so that it outlives the terminal: it does.
        if (::sigaction(number, nullptr, &former) == 0 && former.sa_handler != SIG_IGN)
            ::sigaction(number, &action, nullptr);
    }
#endif
}

OrderlyEnding::~OrderlyEnding()
{
#ifdef Q_OS_UNIX
    if (!notifier)
        return;
    // The settings and the tape are written next: a signal now is one more
    // request for the end already under way, and must not cut it short.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (const int number : EndingSignals) {
        struct sigaction former = {};
        if (::sigaction(number, nullptr, &former) == 0 && former.sa_handler == onSignal)
            ::sigaction(number, &ignore, nullptr);
    }
    delete notifier;
    notifier = nullptr;
    ::close(socketPair[0]);
    ::close(socketPair[1]);
    socketPair[0] = socketPair[1] = -1;
#endif
}

void OrderlyEnding::signalled()
{
#ifdef Q_OS_UNIX
    char bytes[64];
    while (::read(socketPair[1], bytes, sizeof bytes) > 0) {
    }
#endif
    if (ending)
        return;
    ending = true;
    window->endUnattended();
    // As View > Exit, but without asking any window: a box that stands
    // ends with the event loop it runs.
    QCoreApplication::exit(0);
}
