/*
 * Runs the HTTP client and the score client against a real nginx, whose replies are not written by
 * the tests byte for byte. Constructing an Nginx makes its folder, writes the configuration, forks
 * the server and waits until it accepts a connection; a test then checks IsRunning and sends its
 * requests to GetHost. The destructor ends the process before it removes the folder. Tests are
 * skipped where nginx, or the echo module that one of them needs, is not installed.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <list>
#include <string>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "net/GlorpNet.h"
#include "net/HttpClient.h"
#include "net/HttpResponse.h"
#include "net/LoopbackPort.h"
#include "net/ReferenceService.h"
#include "util/RefPtr.h"

namespace {

const char NGINX[] = "/usr/sbin/nginx";
const char ECHO_MODULE[] = "/usr/lib/nginx/modules/ngx_http_echo_module.so";
const std::list<HttpParam> NONE;

std::string Text(const SString& s) { return std::string(s.GetText(), s.GetLength()); }

// nginx as one process of the test's own, its configuration, logs and
// temporary files in a folder of its own, serving fixed replies, chunked
// replies and, when given a port, the score service behind a proxy.
class Nginx {
public:
    explicit Nginx(unsigned short servicePort)
    {
        // A writable array, because mkdtemp replaces the X's in place. If it fails, m_folder stays
        // empty, IsRunning is false and the destructor removes nothing.
        char pattern[] = "/tmp/glorp-nginx-XXXXXX";
        if (!mkdtemp(pattern))
            return;
        m_folder = pattern;
        // The temporary stream closes at the end of this statement, so the 2 MiB are on disk
        // before nginx starts.
        std::ofstream(m_folder + "/big.txt") << std::string(2 * 1024 * 1024, 'x');
        // Another program may take the free port first: then nginx ends, and
        // the next attempt takes another port.
        for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
            m_port = FreeLoopbackPort();
            // Written again for each attempt, because the port is part of the configuration.
            WriteConfiguration(servicePort);
            m_running = Start();
        }
    }
    ~Nginx()
    {
        // The process must be gone first: it keeps its log, pid and temporary files in the folder.
        Stop();
        if (!m_folder.empty())
            std::filesystem::remove_all(m_folder);
    }
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    static bool HasEchoModule() { return access(ECHO_MODULE, R_OK) == 0; }
    bool IsRunning() const { return m_running; }
    std::string GetErrorLog() const
    {
        std::ifstream in(m_folder + "/error.log");
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    HttpHost GetHost() const { return HttpHost("127.0.0.1", m_port); }

private:
    void WriteConfiguration(unsigned short servicePort) const
    {
        const std::string& f = m_folder;
        std::ofstream conf(f + "/nginx.conf");
        // Without a daemon or a master process nginx stays in the forked child, so m_pid is the
        // server itself and a signal or waitpid reaches it.
        conf << "daemon off;\nmaster_process off;\nerror_log " << f << "/error.log;\npid " << f << "/nginx.pid;\n";
        if (HasEchoModule())
            conf << "load_module " << ECHO_MODULE << ";\n";
        // The temporary paths move into the folder because the built-in ones may lie where an
        // ordinary user cannot write.
        conf << "events { worker_connections 64; }\nhttp {\n  access_log off;\n"
             << "  client_body_temp_path " << f << "/body;\n  proxy_temp_path " << f << "/proxy;\n"
             << "  fastcgi_temp_path " << f << "/fastcgi;\n  uwsgi_temp_path " << f << "/uwsgi;\n"
             << "  scgi_temp_path " << f << "/scgi;\n"
             << "  server {\n    listen 127.0.0.1:" << m_port << ";\n"
             << "    location = /fixed { default_type text/plain; return 200 \"fixed reply\"; }\n"
             << "    location = /empty { return 204; }\n"
             << "    location = /big { default_type text/plain; alias " << f << "/big.txt; }\n";
        // The flush sends the first part before the length of the whole is settled, which makes
        // nginx answer in chunks. The directives come from the echo module, so without it nginx
        // would refuse the configuration.
        if (HasEchoModule())
            conf << "    location = /chunked { default_type text/plain; echo -n \"first \"; echo_flush; "
                    "echo -n \"second\"; }\n";
        // With no path after the port, proxy_pass hands the request path on unchanged.
        if (servicePort)
            conf << "    location /glorp-brixel/ { proxy_pass http://127.0.0.1:" << servicePort << "; }\n";
        conf << "  }\n}\n";
    }

    // Starts nginx and waits, at most 20 s, until it takes connections;
    // false when it ended instead.
    bool Start()
    {
        const std::string& f = m_folder;
        m_pid = fork();
        if (m_pid == 0) {
            // The -e option sends errors from before the configuration is read to the same log
            // that GetErrorLog returns.
            execl(NGINX, NGINX, "-p", f.c_str(), "-c", (f + "/nginx.conf").c_str(), "-e", (f + "/error.log").c_str(),
                  static_cast<char*>(nullptr));
            // Reached only if execl fails. _exit ends the child without running the test program's
            // exit handlers or flushing its copied output buffers.
            _exit(127);
        }
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (std::chrono::steady_clock::now() < end) {
            // Asks after the child before trying the port, since another program that took the
            // port would accept a connection too. A child that has ended is reaped here, and m_pid
            // is reset so that Stop cannot signal a reused process number.
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return false;
            }
            if (AcceptsConnections(m_port))
                return true;
            // With no descriptors to watch, this is a sleep of 10 ms.
            poll(nullptr, 0, 10);
        }
        Stop();
        return false;
    }

    void Stop()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGTERM);
            // Waits again if a signal interrupts the wait, so the child is reaped before Stop
            // returns.
            while (waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
            }
            m_pid = -1;
        }
    }

    std::string m_folder;
    unsigned short m_port = 0;
    // -1 means no child. Stop tests for a positive value because kill with -1 would signal every
    // process the user may signal.
    int m_pid = -1;
    bool m_running = false;
};

class NginxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running.
        if (access(NGINX, X_OK) != 0)
            GTEST_SKIP() << "nginx is not installed (scripts/install-deps.sh installs it)";
    }
};

// The result can be null when no usable reply came, so the tests assert on it before reading it.
RefPtr<HttpResponse> Get(const HttpHost& host, const char* resource)
{
    RefPtr<HttpResponse> reply;
    reply.Own(HttpGet(host, resource, NONE, NONE));
    return reply;
}

}  // namespace

TEST_F(NginxTest, ParsesARealServersFixedEmptyAndMissingReplies) {
    Nginx nginx(0);
    ASSERT_TRUE(nginx.IsRunning()) << nginx.GetErrorLog();

    RefPtr<HttpResponse> fixed = Get(nginx.GetHost(), "/fixed");
    ASSERT_TRUE(fixed);
    EXPECT_TRUE(fixed->Succeeded());
    EXPECT_EQ(Text(fixed->GetData()), "fixed reply");
    EXPECT_EQ(Text(fixed->GetHeaderValue("Server")).substr(0, 5), "nginx");
    EXPECT_EQ(Text(fixed->GetHeaderValue("Connection")), "close");

    RefPtr<HttpResponse> posted;
    posted.Own(HttpPostFormData(nginx.GetHost(), "/fixed", {HttpParam("k", "v")}, NONE, NONE));
    ASSERT_TRUE(posted);
    EXPECT_EQ(Text(posted->GetData()), "fixed reply");

    RefPtr<HttpResponse> empty = Get(nginx.GetHost(), "/empty");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->GetStatusCode(), 204);
    EXPECT_EQ(Text(empty->GetData()), "");

    RefPtr<HttpResponse> missing = Get(nginx.GetHost(), "/missing");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->GetStatusCode(), 404);
    EXPECT_EQ(Text(missing->GetStatusText()), "Not Found");
    EXPECT_FALSE(missing->Succeeded());
    // The body of an error reply is kept as well; here it is nginx's own error page.
    EXPECT_NE(Text(missing->GetData()).find("404"), std::string::npos);

    RefPtr<HttpResponse> big;
    HttpFailure failure = HttpFailure::NONE;
    // A body of 2 MiB is refused whole: the caller gets no reply and BAD_REPLY, not a shortened
    // body.
    big.Own(HttpGet(nginx.GetHost(), "/big", NONE, NONE, &failure));
    EXPECT_FALSE(big);
    EXPECT_EQ(failure, HttpFailure::BAD_REPLY);
}

TEST_F(NginxTest, DecodesARealServersChunkedReply) {
    if (!Nginx::HasEchoModule())
        GTEST_SKIP() << "nginx has no echo module to send chunks with";
    Nginx nginx(0);
    ASSERT_TRUE(nginx.IsRunning()) << nginx.GetErrorLog();
    RefPtr<HttpResponse> chunked = Get(nginx.GetHost(), "/chunked");
    ASSERT_TRUE(chunked);
    // The header still says "chunked" after decoding, so a caller must not decode the data a
    // second time.
    EXPECT_EQ(Text(chunked->GetHeaderValue("Transfer-Encoding")), "chunked");
    EXPECT_EQ(Text(chunked->GetData()), "first second");
}

TEST_F(NginxTest, SubmitsThroughNginxToTheScoreService) {
    // Declared before nginx because its port goes into the configuration; it is also destroyed
    // after nginx, so the proxy does not outlive its target.
    ReferenceService service;
    ASSERT_TRUE(service.IsRunning()) << service.GetError();
    Nginx nginx(service.GetPort());
    ASSERT_TRUE(nginx.IsRunning()) << nginx.GetErrorLog();

    RefPtr<GlorpNet> net;
    net.Own(new GlorpNet(nginx.GetHost()));
    PlayerData account = net->CreateNewAccount();
    EXPECT_EQ(account.user, 1);
    EXPECT_TRUE(net->SendGameData(account, "A+B", 700, MODE_PUZZLE, DIFF_MEDIUM, 5000, 10, 0, 3, 0, 2, 0, 1));
    // The line holds user, name, score, mode and difficulty, then the remaining values in the
    // order sent. The plus sign has to survive both the encoding and the proxy.
    EXPECT_EQ(service.GetGames(), std::vector<std::string>{"1 A+B 700 2 2 5000 10 0 3 0 2 0 1"});
}
