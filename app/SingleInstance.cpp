#include "app/SingleInstance.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// The name in the abstract namespace: a leading zero byte, then the program's name and the
// user's id, without a terminating zero.
class LockAddress final {
public:
    LockAddress()
    {
        const QByteArray name =
            QCoreApplication::applicationName().toUtf8() + '-' + QByteArray::number(::geteuid());
        address_.sun_family = AF_UNIX;
        const std::size_t length =
            std::min(static_cast<std::size_t>(name.size()), sizeof address_.sun_path - 1);
        std::memcpy(address_.sun_path + 1, name.constData(), length);
        length_ = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
    }

    const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&address_); }
    socklen_t length() const { return length_; }

private:
    sockaddr_un address_ = {};
    socklen_t length_ = 0;
};

enum class Holder {
    ThisUser,
    AnotherUser, // or one whose user cannot be told
    Nobody,      // the name refuses connections: its holder has just ended or not yet listens
};

// The kernel names the user of the process that listens on the other end of a connection. The
// connection does not wait: a holder that never accepts must not hold up this start.
Holder HolderOf(const LockAddress& lock)
{
    const int asking = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (asking < 0) {
        return Holder::AnotherUser;
    }
    Holder holder = Holder::AnotherUser;
    if (::connect(asking, lock.address(), lock.length()) == 0) {
        ucred peer = {};
        socklen_t size = sizeof peer;
        if (::getsockopt(asking, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
            && peer.uid == ::geteuid()) {
            holder = Holder::ThisUser;
        }
    } else if (errno == ECONNREFUSED) {
        holder = Holder::Nobody;
    }
    ::close(asking);
    return holder;
}

} // namespace

SingleInstance::SingleInstance() = default;

SingleInstance::~SingleInstance()
{
    // The notifier goes before the socket it watches.
    askers_.reset();
    if (socket_ >= 0) {
        ::close(socket_);
    }
}

SingleInstance::Outcome SingleInstance::Claim()
{
    const LockAddress lock;
    // A copy refuses to be asked between its bind and its listen, and on a busy machine it can
    // be held up there; so can one that is ending. The name is tried again, after a pause, for
    // a bounded time: a name bound by someone who never listens does not hold up the start.
    constexpr auto kWaitForHolder = std::chrono::seconds(1);
    constexpr auto kPause = std::chrono::milliseconds(10);
    const auto deadline = std::chrono::steady_clock::now() + kWaitForHolder;
    for (;;) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (socket < 0) {
            return Outcome::Unguarded;
        }
        if (::bind(socket, lock.address(), lock.length()) == 0
            && ::listen(socket, SOMAXCONN) == 0) {
            socket_ = socket;
            askers_ = std::make_unique<QSocketNotifier>(socket, QSocketNotifier::Read);
            QObject::connect(askers_.get(), &QSocketNotifier::activated, askers_.get(), [socket] {
                const int asker = ::accept4(socket, nullptr, nullptr, SOCK_CLOEXEC);
                if (asker >= 0) {
                    ::close(asker);
                }
            });
            return Outcome::First;
        }
        const bool taken = errno == EADDRINUSE;
        ::close(socket);
        if (!taken) {
            return Outcome::Unguarded;
        }
        switch (HolderOf(lock)) {
        case Holder::ThisUser:
            return Outcome::AlreadyRunning;
        case Holder::AnotherUser:
            return Outcome::Unguarded;
        case Holder::Nobody:
            if (std::chrono::steady_clock::now() >= deadline) {
                return Outcome::Unguarded;
            }
            std::this_thread::sleep_for(kPause);
            break;
        }
    }
}
