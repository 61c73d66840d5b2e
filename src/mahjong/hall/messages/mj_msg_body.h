#pragma once

#include <string>

#include "platform/json/record.h"

namespace Halmora {

/// A received message, as a typed handler gets it.
struct MJMsgBody {
    std::string action;  ///< The result's, or empty.
    std::string msg;     ///< The whole JSON text.

    /// Reads the whole message into a reply record. Throws when a member is of the wrong type.
    template <class T>
    T to() const {
        return Platform::ParseRecord<T>(msg, "a hall message");
    }
};

/// The base of every reply record, which adds its own `result`.
struct MJMsgBasePackage {
    std::string cmd;
};
BOOST_DESCRIBE_STRUCT(MJMsgBasePackage, (), (cmd))

}  // namespace Halmora
