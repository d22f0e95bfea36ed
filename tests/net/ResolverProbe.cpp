// One GET from the HTTP client to host:port, run by the resolver test in a
// mount namespace of its own: prints "reply" or "none" and the milliseconds
// the request took.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <list>

#include "net/HttpClient.h"
#include "net/HttpResponse.h"
#include "util/RefPtr.h"

int main(int argc, char** argv)
{
    if (argc != 3) {
        fprintf(stderr, "usage: %s host port\n", argv[0]);
        return 2;
    }
    HttpHost host(argv[1], static_cast<unsigned short>(atoi(argv[2])));
    host.limits.connectMs = 1000;
    host.limits.totalMs = 2000;
    const std::list<HttpParam> none;
    auto start = std::chrono::steady_clock::now();
    RefPtr<HttpResponse> reply;
    reply.Own(HttpGet(host, "/x", none, none));
    auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
    printf("%s %lld\n", reply ? "reply" : "none", static_cast<long long>(took.count()));
    return 0;
}
