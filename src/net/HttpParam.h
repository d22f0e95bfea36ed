#pragma once

// One name and value: a query parameter, a form field or a header line.
// Lists of them keep the caller's order, which is the order on the wire.

#include "util/SString.h"

struct HttpParam {
    HttpParam(SString paramName, SString paramValue) : name(paramName), value(paramValue) {}

    SString name;
    SString value;
};
