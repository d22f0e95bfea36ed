/*
 * Runs one request from start to end on a socket of its own. The calls are layered: the form post
 * encodes its fields and adds the content type, then goes through the plain post, which adds the
 * length. That post and the GET build the request text and pass it to Exchange, which does the
 * network work.
 */
#include "net/HttpClient.h"

#include <unistd.h>

#include "net/HttpRequest.h"
#include "net/HttpResponse.h"
#include "net/HttpSocket.h"

namespace {

// Connects, sends the request (head and body) and reads the reply.
HttpResponse* Exchange(const HttpHost& host, const SString& request, HttpFailure* failure)
{
    HttpFailure ignored;
    // Gives the steps below a place for the reason even when the caller wants none.
    HttpFailure* why = failure != nullptr ? failure : &ignored;
    *why = HttpFailure::NONE;
    // One deadline spans connecting, sending and reading, so a slow connection leaves less time
    // for the reply.
    HttpDeadline deadline(host.limits);
    int socket = ConnectHttpSocket(host, deadline);
    if (socket < 0) {
        *why = HttpFailure::UNREACHABLE;
        return nullptr;
    }
    HttpResponse* reply = nullptr;
    if (SendRequest(socket, request, host.limits, deadline, why))
        reply = GetResponse(socket, host.limits, deadline, why);
    // Reached after a failed send or read as well, so an opened socket is closed either way.
    close(socket);
    return reply;
}

}  // namespace

HttpResponse* HttpGet(const HttpHost& host, const SString& resource, const std::list<HttpParam>& query,
                      const std::list<HttpParam>& headers, HttpFailure* failure)
{
    return Exchange(host, BuildRequest(host, "GET", resource, query, headers), failure);
}

HttpResponse* HttpPost(const HttpHost& host, const SString& resource, const SString& body,
                       const std::list<HttpParam>& query, const std::list<HttpParam>& headers, HttpFailure* failure)
{
    std::list<HttpParam> withLength = headers;
    withLength.push_back(HttpParam("Content-Length", SString(body.GetLength())));
    return Exchange(host, BuildRequest(host, "POST", resource, query, withLength) + body, failure);
}

HttpResponse* HttpPostFormData(const HttpHost& host, const SString& resource, const std::list<HttpParam>& form,
                               const std::list<HttpParam>& query, const std::list<HttpParam>& headers,
                               HttpFailure* failure)
{
    std::list<HttpParam> withType = headers;
    withType.push_back(HttpParam("Content-Type", "application/x-www-form-urlencoded"));
    return HttpPost(host, resource, EncodeParams(form), query, withType, failure);
}
