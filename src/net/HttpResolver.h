#pragma once

// Finds a host's IPv4 address within a request's deadline. The system
// resolver cannot be stopped once asked, so a name is looked up on a thread
// of its own, which is left to finish by itself when the deadline comes
// first; a dotted address is taken as it is, with no lookup.

#include <netinet/in.h>

#include "util/SString.h"

class HttpDeadline;

// False when the name does not resolve within `stepMs` and the deadline.
bool ResolveHttpHost(const SString& name, int stepMs, const HttpDeadline& deadline, sockaddr_in* address);
