#pragma once

// The reference score service (score_service.py) run on a free loopback
// port for one test, with its database and request log in a folder of its
// own; stopped when the object goes.

#include <string>
#include <vector>

class ReferenceService {
public:
    // `watched`: a file whose presence the log records at every request;
    // `fault`: one of the service's faults ("no-challenge", "empty-reply").
    explicit ReferenceService(const std::string& watched = "", const std::string& fault = "");
    ~ReferenceService();
    ReferenceService(const ReferenceService&) = delete;
    ReferenceService& operator=(const ReferenceService&) = delete;

    // False (with the reason in GetError) when the service did not start.
    bool IsRunning() const { return m_port != 0; }
    const std::string& GetError() const { return m_error; }
    unsigned short GetPort() const { return m_port; }
    void Stop();

    // The requests so far: "METHOD path present|absent body".
    std::vector<std::string> GetLog() const;
    // The stored games: "user name score mode diff ... dropStreak".
    std::vector<std::string> GetGames() const;

private:
    std::string m_folder;
    std::string m_error;
    int m_pid = -1;
    unsigned short m_port = 0;
};
