#include "net/HttpSocket.h"

#include <cerrno>
#include <cstring>
#include <string>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "net/HttpResolver.h"
#include "net/HttpResponse.h"

namespace {

const int RECEIVE_BLOCK = 4096;

// Waits for `events` on the socket; false when the wait ran out. A signal
// that interrupts the wait restarts it, still within the deadline.
bool WaitFor(int socket, short events, int stepMs, const HttpDeadline& deadline)
{
    for (;;) {
        int waitMs = deadline.WaitMs(stepMs);
        if (waitMs <= 0)
            return false;
        pollfd entry = {socket, events, 0};
        int ready = poll(&entry, 1, waitMs);
        if (ready > 0)
            return true;
        if (ready == 0)
            return false;
        if (errno != EINTR)
            return true;  // the socket call that follows reports the error
        // Interrupted: wait again; the total deadline still bounds the step.
    }
}

// Whether the bytes from `before` on may change what the reply declares:
// they complete its head, or a chunked body now ends in an empty line, as
// its last chunk does. Looking only then keeps a long reply from being
// scanned again at every block.
bool MayDeclareEnd(const std::string& text, size_t before, bool* headIn, const ReplyEnd& end)
{
    const char BLANK_LINE[] = "\r\n\r\n";
    const size_t BLANK_SIZE = sizeof(BLANK_LINE) - 1;
    if (!*headIn) {
        *headIn = text.find(BLANK_LINE, before < BLANK_SIZE ? 0 : before - (BLANK_SIZE - 1)) != std::string::npos;
        return *headIn;
    }
    return end.chunked && !end.declared && text.size() >= BLANK_SIZE &&
           text.compare(text.size() - BLANK_SIZE, BLANK_SIZE, BLANK_LINE) == 0;
}

}  // namespace

HttpDeadline::HttpDeadline(const HttpLimits& limits)
    : m_end(std::chrono::steady_clock::now() + std::chrono::milliseconds(limits.totalMs))
{
}

int HttpDeadline::WaitMs(int stepMs) const
{
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(m_end - std::chrono::steady_clock::now());
    long long leftMs = left.count();
    if (leftMs <= 0)
        return 0;
    return leftMs < stepMs ? int(leftMs) : stepMs;
}

int ConnectHttpSocket(const HttpHost& host, const HttpDeadline& deadline)
{
    sockaddr_in address;
    if (!ResolveHttpHost(host.host, host.limits.connectMs, deadline, &address))
        return -1;
    address.sin_port = htons(host.port);

    int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return -1;
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
        return socket;
    if (errno == EINPROGRESS && WaitFor(socket, POLLOUT, host.limits.connectMs, deadline)) {
        int error = 0;
        socklen_t size = sizeof(error);
        if (getsockopt(socket, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0)
            return socket;
    }
    close(socket);
    return -1;
}

bool SendRequest(int socket, const SString& request, const HttpLimits& limits, const HttpDeadline& deadline,
                 HttpFailure* failure)
{
    const char* next = request.GetText();
    size_t left = request.GetLength();
    while (left > 0) {
        ssize_t sent = send(socket, next, left, MSG_NOSIGNAL);
        if (sent > 0) {
            next += sent;
            left -= size_t(sent);
            if (left > 0 && deadline.WaitMs(1) == 0) {
                *failure = HttpFailure::TOO_SLOW;
                return false;
            }
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!WaitFor(socket, POLLOUT, limits.idleMs, deadline)) {
                *failure = HttpFailure::TOO_SLOW;
                return false;
            }
        } else {
            *failure = HttpFailure::UNREACHABLE;
            return false;
        }
    }
    return true;
}

HttpResponse* GetResponse(int socket, const HttpLimits& limits, const HttpDeadline& deadline, HttpFailure* failure)
{
    std::string text;
    char block[RECEIVE_BLOCK];
    ReplyEnd end;
    bool headIn = false;
    for (;;) {
        ssize_t received = recv(socket, block, sizeof(block), 0);
        if (received == 0) {
            // A close before the declared end cuts the reply short; its
            // body is not the one the server sent.
            if (end.declared) {
                *failure = HttpFailure::BAD_REPLY;
                return nullptr;
            }
            break;
        }
        if (received < 0) {
            if (errno == EINTR)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                *failure = HttpFailure::UNREACHABLE;
                return nullptr;
            }
            if (!WaitFor(socket, POLLIN, limits.idleMs, deadline)) {
                *failure = HttpFailure::TOO_SLOW;
                return nullptr;
            }
            continue;
        }
        if (memchr(block, 0, size_t(received)) || text.size() + size_t(received) > limits.maxReplyBytes) {
            *failure = HttpFailure::BAD_REPLY;
            return nullptr;
        }
        size_t before = text.size();
        text.append(block, size_t(received));
        if (MayDeclareEnd(text, before, &headIn, end))
            end = FindReplyEnd(SString(text.c_str(), static_cast<unsigned>(text.size())));
        // The whole reply is in: whatever the server does with the
        // connection now, nothing more is waited for.
        if (end.declared && text.size() >= end.length) {
            text.resize(end.length);
            break;
        }
        // A server that trickles its reply must still end it in time.
        if (deadline.WaitMs(1) == 0) {
            *failure = HttpFailure::TOO_SLOW;
            return nullptr;
        }
    }
    HttpResponse* reply = new HttpResponse(SString(text.c_str(), static_cast<unsigned>(text.size())));
    if (reply->IsMalformed()) {
        *failure = HttpFailure::BAD_REPLY;
        reply->Release();
        return nullptr;
    }
    return reply;
}
