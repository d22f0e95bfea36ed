#pragma once

// Why a request gave no reply, for what the player is told.
enum class HttpFailure {
    NONE,
    UNREACHABLE,  // no connection, or it broke
    TOO_SLOW,     // the connection, the request or the reply ran out of time
    BAD_REPLY,    // too large, a zero byte, or text that does not parse
};
