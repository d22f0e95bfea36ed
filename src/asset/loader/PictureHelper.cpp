#include "asset/loader/PictureHelper.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include <SDL.h>

#include "asset/FileLoaderError.h"
#include "asset/loader/ImageSize.h"
#include "util/ProgramLibrary.h"

extern char** environ;

namespace {

const char* const HELPER_NAME = "glorp-picture-decoder";
// The helper writes its reply here; standard output stays the program's.
const int REPLY_FD = 3;
const int HEADER_BYTES = 8;  // width and height, 32 bits each

// Sanitizer runtimes reserve terabytes of address space up front.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const bool LIMIT_MEMORY = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
const bool LIMIT_MEMORY = false;
#else
const bool LIMIT_MEMORY = true;
#endif
#else
const bool LIMIT_MEMORY = true;
#endif
// The file, the decoded picture and its 32-bit copy at their largest, with
// room for the libraries.
const rlim_t HELPER_MEMORY = 1024UL * 1024 * 1024;

bool WriteAll(int fd, const unsigned char* bytes, size_t count)
{
    while (count > 0) {
        ssize_t written = write(fd, bytes, count);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes += written;
        count -= static_cast<size_t>(written);
    }
    return true;
}

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { Reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return m_fd; }
    void Reset(int fd = -1)
    {
        if (m_fd >= 0) {
            close(m_fd);
        }
        m_fd = fd;
    }

private:
    int m_fd;
};

// Moves a descriptor above the ones the helper is given, so that handing it
// over always makes a copy (a copy onto itself would keep close-on-exec).
int AboveReply(int fd)
{
    if (fd < 0 || fd > REPLY_FD) {
        return fd;
    }
    int moved = fcntl(fd, F_DUPFD_CLOEXEC, REPLY_FD + 1);
    close(fd);
    return moved;
}

// The helper process; killed and reaped unless it was reaped already.
class Helper {
public:
    ~Helper()
    {
        if (m_pid > 0) {
            kill(m_pid, SIGKILL);
            Reap();
        }
    }
    bool Start(int input, int reply)
    {
        const std::string path = ProgramLibraryPath(HELPER_NAME);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_adddup2(&actions, reply, REPLY_FD);
        posix_spawn_file_actions_addclosefrom_np(&actions, REPLY_FD + 1);
        // The loading thread blocks signals: the helper gets none blocked and
        // the default actions of those its limits raise.
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        sigset_t signals;
        sigemptyset(&signals);
        posix_spawnattr_setsigmask(&attributes, &signals);
        sigaddset(&signals, SIGXCPU);
        sigaddset(&signals, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &signals);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char* arguments[] = {const_cast<char*>(path.c_str()), nullptr};
        int error = posix_spawn(&m_pid, path.c_str(), &actions, &attributes, arguments, environ);
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0) {
            m_pid = 0;
            fprintf(stderr, "Cannot start %s: %s\n", path.c_str(), strerror(error));
        }
        return error == 0;
    }
    // The exit status, or -1 for a helper ended by a signal.
    int Reap()
    {
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        m_pid = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = 0;
};

enum class Reply {
    WHOLE,    // and the helper closed its end
    SHORT,    // the helper closed its end early: it failed or crashed
    DAMAGED,  // more than it said, or a size no picture allowed has
    LATE,     // out of time, or `stop` said so
};

Reply ReadReply(int fd, const std::function<bool()>& stop, std::vector<unsigned char>* reply, uint32_t* width,
                uint32_t* height)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(PICTURE_HELPER_SECONDS);
    size_t expected = HEADER_BYTES;
    reply->resize(expected);
    size_t got = 0;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || (stop && stop())) {
            return Reply::LATE;
        }
        pollfd ready = {fd, POLLIN, 0};
        // A short wait, so that `stop` is asked often.
        int polled = poll(&ready, 1, static_cast<int>(left.count() < 100 ? left.count() : 100));
        if (polled < 0 && errno != EINTR) {
            return Reply::DAMAGED;
        }
        if (polled <= 0) {
            continue;
        }
        // The header alone first: the size it gives sets what follows.
        const size_t room = expected == HEADER_BYTES ? HEADER_BYTES - got : reply->size() - got;
        ssize_t count = read(fd, reply->data() + got, room);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Reply::DAMAGED;
        }
        if (count == 0) {
            return got == expected ? Reply::WHOLE : Reply::SHORT;
        }
        got += static_cast<size_t>(count);
        if (got > expected) {
            return Reply::DAMAGED;
        }
        if (got == HEADER_BYTES && expected == HEADER_BYTES) {
            memcpy(width, reply->data(), 4);
            memcpy(height, reply->data() + 4, 4);
            if (*width == 0 || *height == 0 || *width > MAX_IMAGE_SIDE || *height > MAX_IMAGE_SIDE ||
                !IsImageSizeAllowed(static_cast<int>(*width), static_cast<int>(*height))) {
                return Reply::DAMAGED;
            }
            expected += size_t{*width} * *height * 4;
            reply->resize(expected + 1);  // one more, to see a reply that runs on
        }
    }
}

}  // namespace

Surface DecodePictureInHelper(const std::vector<unsigned char>& bytes, const std::function<bool()>& stop)
{
    // Refused at once when the helper would refuse it too.
    RequirePicture(bytes.data(), bytes.size());
    Descriptor input(AboveReply(memfd_create("glorp-picture", MFD_CLOEXEC)));
    int pipeEnds[2];
    if (input.Get() < 0 || !WriteAll(input.Get(), bytes.data(), bytes.size()) || lseek(input.Get(), 0, SEEK_SET) != 0 ||
        pipe2(pipeEnds, O_CLOEXEC) != 0) {
        FailDecoding("Cannot hand the picture to its decoder");
    }
    Descriptor replyRead(AboveReply(pipeEnds[0]));
    Descriptor replyWrite(AboveReply(pipeEnds[1]));
    Helper helper;
    if (replyRead.Get() < 0 || replyWrite.Get() < 0 || !helper.Start(input.Get(), replyWrite.Get())) {
        FailDecoding("Cannot start the picture decoder");
    }
    // Only the helper holds the write end now: its exit ends the reply.
    replyWrite.Reset();
    input.Reset();
    std::vector<unsigned char> reply;
    uint32_t width = 0, height = 0;
    const Reply read = ReadReply(replyRead.Get(), stop, &reply, &width, &height);
    if (read == Reply::LATE) {
        FailDecoding("The picture decoder took too long");
    }
    if (read == Reply::DAMAGED) {
        FailDecoding("The picture decoder's reply is damaged");
    }
    const int status = helper.Reap();
    if (status < 0) {
        FailDecoding("The picture decoder crashed");
    }
    if (status != 0 || read != Reply::WHOLE) {
        throw LOAD_ERROR_CANNOT_DECODE;  // it said why itself
    }
    Surface surface = CreateRgbaSurface(static_cast<int>(width), static_cast<int>(height));
    const size_t rowBytes = size_t{width} * 4;
    for (uint32_t y = 0; y < height; ++y) {
        memcpy(static_cast<unsigned char*>(surface->pixels) + y * static_cast<size_t>(surface->pitch),
               reply.data() + HEADER_BYTES + y * rowBytes, rowBytes);
    }
    return surface;
}

int RunPictureHelper()
{
    const rlimit time = {PICTURE_HELPER_SECONDS - 2, PICTURE_HELPER_SECONDS - 2};
    const rlimit memory = {HELPER_MEMORY, HELPER_MEMORY};
    if (setrlimit(RLIMIT_CPU, &time) != 0 || (LIMIT_MEMORY && setrlimit(RLIMIT_AS, &memory) != 0)) {
        return 1;
    }
    std::vector<unsigned char> bytes;
    unsigned char buffer[65536];
    for (;;) {
        ssize_t count = read(0, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return 1;
        }
        if (count == 0) {
            break;
        }
        if (bytes.size() + static_cast<size_t>(count) > static_cast<size_t>(MAX_IMAGE_FILE_BYTES)) {
            return 1;
        }
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    try {
        Surface surface = DecodePicture(bytes.data(), bytes.size());
        const uint32_t size[2] = {static_cast<uint32_t>(surface->w), static_cast<uint32_t>(surface->h)};
        if (!WriteAll(REPLY_FD, reinterpret_cast<const unsigned char*>(size), sizeof(size))) {
            return 1;
        }
        const size_t rowBytes = static_cast<size_t>(surface->w) * 4;
        for (int y = 0; y < surface->h; ++y) {
            if (!WriteAll(REPLY_FD, static_cast<const unsigned char*>(surface->pixels) + y * static_cast<size_t>(surface->pitch),
                          rowBytes)) {
                return 1;
            }
        }
    } catch (...) {
        fflush(stdout);
        return 1;
    }
    return 0;
}
