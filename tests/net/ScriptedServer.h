#pragma once

// A loopback server for the HTTP client's tests. It takes connections one
// after another and answers the n-th by the n-th step of its script,
// recording every request it read whole. Connections past the script are
// closed at once.

#include <mutex>
#include <string>
#include <thread>
#include <vector>

class ScriptedServer {
public:
    enum Ending {
        CLOSE,          // read the request, send the bytes, close
        KEEP_OPEN,      // read the request, send the bytes, never close
        TRICKLE,        // read the request, send the bytes one every 20 ms, then blanks, never close
        SILENT,         // read the request, send nothing, never close
        CLOSE_AT_ONCE,  // close without reading anything
    };
    struct Step {
        std::string bytes;
        Ending ending = CLOSE;
    };

    explicit ScriptedServer(std::vector<Step> script);
    // A server whose one connection gets `reply` and is closed.
    explicit ScriptedServer(const std::string& reply);
    ~ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ScriptedServer& operator=(const ScriptedServer&) = delete;

    unsigned short GetPort() const { return m_port; }
    // Every request read whole so far, head and body, in arrival order.
    std::vector<std::string> GetRequests();
    int GetConnectionCount();

private:
    void Run();
    void Serve(int connection, const Step& step);
    // Waits until `fd` is readable; false once the server stops.
    bool Wait(int fd);
    bool ReadRequest(int connection, std::string* request);
    void HoldOpen(int connection);

    std::vector<Step> m_script;
    int m_listener = -1;
    int m_stopPipe[2] = {-1, -1};
    unsigned short m_port = 0;
    std::mutex m_mutex;
    std::vector<std::string> m_requests;
    int m_connections = 0;
    std::thread m_thread;
};
