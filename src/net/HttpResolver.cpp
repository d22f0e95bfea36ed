#include "net/HttpResolver.h"

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

#include "net/HttpSocket.h"

namespace {

// One lookup, shared by its thread and the request that waits for it; the
// last of the two to let go frees it.
struct Lookup {
    explicit Lookup(const char* hostName) : name(hostName) {}

    std::string name;
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool found = false;
    sockaddr_in address = {};
};

// The first IPv4 address of `name`; `flags` AI_NUMERICHOST asks for a
// dotted address only, which never waits for the network.
bool FirstAddress(const char* name, int flags, sockaddr_in* address)
{
    addrinfo hints;
    memset(&hints, 0, sizeof(hints));
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = flags;
    addrinfo* found = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &found) != 0 || !found)
        return false;
    memcpy(address, found->ai_addr, sizeof(*address));
    freeaddrinfo(found);
    return true;
}

void RunLookup(const std::shared_ptr<Lookup>& lookup)
{
    sockaddr_in address = {};
    bool found = FirstAddress(lookup->name.c_str(), 0, &address);
    std::lock_guard<std::mutex> lock(lookup->mutex);
    lookup->found = found;
    lookup->address = address;
    lookup->done = true;
    lookup->answered.notify_all();
}

}  // namespace

bool ResolveHttpHost(const SString& name, int stepMs, const HttpDeadline& deadline, sockaddr_in* address)
{
    if (name.IsEmpty())
        return false;
    if (FirstAddress(name.GetText(), AI_NUMERICHOST, address))
        return true;
    auto lookup = std::make_shared<Lookup>(name.GetText());
    try {
        std::thread(RunLookup, lookup).detach();
    } catch (const std::system_error&) {
        return false;
    }
    std::unique_lock<std::mutex> lock(lookup->mutex);
    int waitMs = deadline.WaitMs(stepMs);
    if (!lookup->answered.wait_for(lock, std::chrono::milliseconds(waitMs), [&] { return lookup->done; }))
        return false;
    *address = lookup->address;
    return lookup->found;
}
