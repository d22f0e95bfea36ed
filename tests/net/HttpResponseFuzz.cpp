// Any reply a server may send: parsing it and decoding it as a chunked body
// must end with a reply or a clean refusal, never a crash or a hang.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "FuzzWithoutOutput.h"
#include "net/HttpResponse.h"
#include "util/RefPtr.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Replies with a zero byte never reach the parser.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    SString reply(text.c_str(), unsigned(text.size()));

    RefPtr<HttpResponse> parsed;
    parsed.Own(new HttpResponse(reply));
    if (!parsed->IsMalformed()) {
        parsed->GetHeaderValue("Transfer-Encoding");
        parsed->Succeeded();
    }
    SString decoded;
    if (UnchunkMessage(reply, &decoded) && decoded.GetLength() > reply.GetLength())
        __builtin_trap();  // decoding only ever removes bytes
    return 0;
}
