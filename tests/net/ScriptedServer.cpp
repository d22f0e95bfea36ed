/*
 * Serves scripted replies over loopback TCP from a single thread. The constructor opens the
 * listener and starts Run, which hands each connection to Serve with the step of its turn, closes
 * it and only then takes the next. Wait watches a stop pipe beside the descriptor it is given; the
 * destructor's one byte is never read out, so every later Wait fails too and the thread unwinds.
 * The mutex guards the requests and the connection count, which the test's thread reads while Run
 * is working.
 */
#include "net/ScriptedServer.h"

#include <cstdlib>
#include <cstring>

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ScriptedServer::ScriptedServer(std::vector<Step> script) : m_script(std::move(script))
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address;
    memset(&address, 0, sizeof(address));
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    // The port is still 0 from the memset, so bind picks a free one and getsockname writes it back
    // into the address.
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(m_listener, 8) != 0 || getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &size) != 0 ||
        pipe(m_stopPipe) != 0)
        abort();
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&ScriptedServer::Run, this);
}

ScriptedServer::ScriptedServer(const std::string& reply) : ScriptedServer(std::vector<Step>{{reply, CLOSE}}) {}

ScriptedServer::~ScriptedServer()
{
    char stop = 0;
    (void)!write(m_stopPipe[1], &stop, 1);
    // The thread polls these descriptors until it ends, so they are closed only after the join.
    m_thread.join();
    close(m_listener);
    close(m_stopPipe[0]);
    close(m_stopPipe[1]);
}

std::vector<std::string> ScriptedServer::GetRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

int ScriptedServer::GetConnectionCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

bool ScriptedServer::Wait(int fd)
{
    pollfd entries[2] = {{fd, POLLIN, 0}, {m_stopPipe[0], POLLIN, 0}};
    while (poll(entries, 2, -1) < 0) {
    }
    // A stop wins even when `fd` is readable as well. An error or hang-up on `fd` also returns
    // true and shows in the accept or recv that follows.
    return !(entries[1].revents & POLLIN);
}

void ScriptedServer::Run()
{
    for (unsigned step = 0; Wait(m_listener); ++step) {
        int connection = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0)
            continue;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_connections;
        }
        if (step < m_script.size())
            Serve(connection, m_script[step]);
        close(connection);
    }
}

void ScriptedServer::Serve(int connection, const Step& step)
{
    // Such a connection is counted but leaves no entry in the requests.
    if (step.ending == CLOSE_AT_ONCE)
        return;
    std::string request;
    if (!ReadRequest(connection, &request))
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }
    if (step.ending == TRICKLE) {
        for (size_t at = 0;; ++at) {
            char byte = at < step.bytes.size() ? step.bytes[at] : ' ';
            pollfd stop = {m_stopPipe[0], POLLIN, 0};
            // The poll is both the 20 ms pause and the check for a stop. MSG_NOSIGNAL turns a
            // client that has gone into a failed send instead of a SIGPIPE that would end the test
            // program.
            if (poll(&stop, 1, 20) != 0 || send(connection, &byte, 1, MSG_NOSIGNAL) != 1)
                return;
        }
    }
    if (step.ending != SILENT) {
        for (size_t sent = 0; sent < step.bytes.size();) {
            // send may take only part of the bytes, so the loop goes on from where it stopped.
            ssize_t count = send(connection, step.bytes.data() + sent, step.bytes.size() - sent, MSG_NOSIGNAL);
            if (count <= 0)
                return;
            sent += size_t(count);
        }
    }
    if (step.ending != CLOSE)
        HoldOpen(connection);
}

bool ScriptedServer::ReadRequest(int connection, std::string* request)
{
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    char block[4096];
    while (headEnd == std::string::npos || request->size() < wanted) {
        if (!Wait(connection))
            return false;
        ssize_t count = recv(connection, block, sizeof(block), 0);
        if (count <= 0)
            return false;
        request->append(block, size_t(count));
        if (headEnd == std::string::npos && (headEnd = request->find("\r\n\r\n")) != std::string::npos) {
            size_t length = request->find("Content-Length: ");
            // The whole request's size: with the blank line found at 50 and "Content-Length: 10"
            // in the head, 50 + 4 + 10 = 64 bytes. The 16 skips the header's name, colon and
            // blank. A match in the body, or none, is not below headEnd and counts as no body.
            wanted = headEnd + 4 + (length < headEnd ? strtoul(request->c_str() + length + 16, nullptr, 10) : 0);
        }
    }
    return true;
}

void ScriptedServer::HoldOpen(int connection)
{
    // Reads and drops whatever comes until the client closes or the server stops.
    char block[4096];
    while (Wait(connection) && recv(connection, block, sizeof(block), 0) > 0) {
    }
}
