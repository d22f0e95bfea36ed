/*
 * Puts a request's head together as plain text. BuildRequest joins the request line, whose target
 * comes from BuildResource, the fixed lines and the caller's headers; EncodeParams serves queries
 * and form bodies alike. Only parameter names and values are percent-encoded, so the method,
 * resource and headers must arrive ready for the wire.
 */
#include "net/HttpRequest.h"

#include <string>

#include "util/HashTable.h"

const char* const URL_CHARS = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890$-_.!*'()";

namespace {

// Built on first use and kept for the run.
const HashTable<char, bool, ValueHasher>& PassThrough()
{
    // Never deleted, so the table outlives other static objects at exit.
    static HashTable<char, bool, ValueHasher>* s_set = [] {
        auto* set = new HashTable<char, bool, ValueHasher>();
        for (const char* c = URL_CHARS; *c; ++c)
            (*set)[*c] = true;
        return set;
    }();
    return *s_set;
}

}  // namespace

SString URLEncode(const SString& text)
{
    static const char HEX[] = "0123456789abcdef";
    const HashTable<char, bool, ValueHasher>& passThrough = PassThrough();
    std::string encoded;
    for (unsigned i = 0; i < text.GetLength(); ++i) {
        char c = text.GetText()[i];
        if (passThrough.Contains(c)) {
            encoded += c;
        } else {
            // A plain char may be negative, which would make a bad index into HEX; as unsigned,
            // 0xe9 gives "%e9".
            unsigned char byte = static_cast<unsigned char>(c);
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 15];
        }
    }
    return SString(encoded.c_str(), static_cast<unsigned>(encoded.size()));
}

SString EncodeParams(const std::list<HttpParam>& params)
{
    SString encoded;
    for (const HttpParam& param : params) {
        // Each pair adds at least "=", so the text is empty only before the first: a="1 2" and
        // b="" give "a=1%202&b=".
        if (!encoded.IsEmpty())
            encoded += "&";
        encoded += URLEncode(param.name) + "=" + URLEncode(param.value);
    }
    return encoded;
}

SString BuildResource(const SString& resource, const std::list<HttpParam>& query)
{
    if (query.empty())
        return resource;
    return resource + "?" + EncodeParams(query);
}

SString BuildHeaders(const std::list<HttpParam>& headers)
{
    SString lines;
    for (const HttpParam& header : headers)
        lines += header.name + ": " + header.value + "\r\n";
    return lines;
}

SString BuildRequest(const HttpHost& host, const SString& method, const SString& resource,
                     const std::list<HttpParam>& query, const std::list<HttpParam>& headers)
{
    // The last line break is the blank line ending the head, so a body can be appended directly.
    return method + " " + BuildResource(resource, query) + " HTTP/1.1\r\n" +
           "Host: " + host.host + ":" + SString(unsigned(host.port)) + "\r\n" +
           "Connection: close\r\n" + BuildHeaders(headers) + "\r\n";
}
