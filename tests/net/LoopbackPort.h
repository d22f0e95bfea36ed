#pragma once

// Loopback ports for the tests' servers.

// A port nothing listens on at the moment of the call (bound, then closed).
unsigned short FreeLoopbackPort();
// Whether something on 127.0.0.1 accepts a connection on the port.
bool AcceptsConnections(unsigned short port);
