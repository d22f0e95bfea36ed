// Any bytes a server may send, read by the client's real read loop from a
// socket the server then closes: a reply or a clean refusal, never a crash
// or a hang. The first byte sets the largest reply the client takes, so
// that the size limit is crossed too.

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "FuzzWithoutOutput.h"
#include "net/HttpResponse.h"
#include "net/HttpSocket.h"
#include "util/RefPtr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    HttpLimits limits;
    limits.maxReplyBytes = data[0] * 64u;
    ++data;
    --size;
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        abort();
    // Everything fits in the socket's buffer: the server sends it all and
    // closes before the client reads.
    int buffer = int(size) + 4096;
    setsockopt(ends[1], SOL_SOCKET, SO_SNDBUF, &buffer, sizeof(buffer));
    if (size > 0 && send(ends[1], data, size, MSG_NOSIGNAL) != ssize_t(size))
        abort();
    close(ends[1]);
    HttpDeadline deadline(limits);
    RefPtr<HttpResponse> reply;
    HttpFailure failure;
    reply.Own(GetResponse(ends[0], limits, deadline, &failure));
    close(ends[0]);
    if (reply && !reply->IsMalformed()) {
        reply->Succeeded();
        reply->GetData();
    }
    return 0;
}
