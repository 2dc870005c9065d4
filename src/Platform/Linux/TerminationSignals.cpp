// SPDX-FileCopyrightText: 2026 The Wendlebrook developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TerminationSignals.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>

namespace {

// A handler may only do async-signal-safe work: it writes a byte that the event loop reads.
std::array<int, 2> wakePair{-1, -1};
constexpr std::array<int, 2> caught{SIGINT, SIGTERM};

extern "C" void onTerminationSignal(int)
{
    // The handler can interrupt code that is about to check errno, which write may change.
    const int saved = errno;
    const char byte = 1;
    // The socket does not block: if it is full the write fails, but the bytes already waiting wake
    // the loop anyway.
    [[maybe_unused]] const ssize_t written = ::write(wakePair[0], &byte, 1);
    errno = saved;
}

void closePair()
{
    for (int& fd : wakePair) {
        if (fd >= 0) {
            ::close(fd);
            // Marks the pair as free, which the constructor tests.
            fd = -1;
        }
    }
}

} // namespace

TerminationSignals::TerminationSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent)
    , m_onSignal(std::move(onSignal))
{
    // If another instance holds the pair, this one stays without a notifier and its destructor
    // changes nothing. The pair exists before the handlers that write to it.
    if (wakePair[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0,
                                         wakePair.data()) != 0) {
        return;
    }
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : caught) {
        ::sigaction(signal, &action, nullptr);
    }
    m_notifier = new QSocketNotifier(wakePair[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads until nothing is left, or the notifier would fire again. Signals that arrive close
        // together may thus become one call.
        while (::read(wakePair[1], bytes, sizeof bytes) > 0) {
        }
        if (m_onSignal) {
            m_onSignal();
        }
    });
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier) {
        return;
    }
    // The default handling returns before the pair is closed, so no handler writes to a closed
    // descriptor.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : caught) {
        ::sigaction(signal, &action, nullptr);
    }
    delete m_notifier;
    closePair();
}
