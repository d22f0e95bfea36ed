// Any text as GLORP_SCORE_SERVICE: the service is the one named when the
// text is "host:port", and a host to which nothing goes otherwise; never a
// crash.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzWithoutOutput.h"
#include "net/ScoreService.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));  // what an environment can hold
    setenv("GLORP_SCORE_SERVICE", text.c_str(), 1);
    HttpHost parsed(SString::blank, 0);
    const bool read = ParseServiceAddress(SString(text.c_str(), unsigned(text.size())), &parsed);
    const HttpHost service = GetScoreServiceHost();
    if (read && (parsed.port == 0 || parsed.host.IsEmpty() || !(service.host == parsed.host) ||
                 service.port != parsed.port))
        abort();
    if (!read && !text.empty() && !service.host.IsEmpty())
        abort();
    return 0;
}
