#pragma once

// The name a fake carries, for records that hold a base pointer: "" for
// null, "?" for an object that is no such fake.

#include <string>

template <class Fake, class Base>
std::string FakeNameOf(const Base* object)
{
    if (object == nullptr) {
        return "";
    }
    const Fake* fake = dynamic_cast<const Fake*>(object);
    return fake != nullptr ? fake->GetName() : "?";
}
