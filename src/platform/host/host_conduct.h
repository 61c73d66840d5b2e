#pragma once

#include <string>

namespace Platform {

/// What the user, and the services behind the host, will do when they are asked. Main thread only.
struct HostConduct {
    enum class Outcome {
        ask,  ///< A payment shows its sheet. Anything else goes ahead.
        succeed,
        fail,
        cancel,
    };

    static HostConduct& Current();

    Outcome login = Outcome::ask;
    Outcome payment = Outcome::ask;
    Outcome share = Outcome::ask;
    Outcome permission = Outcome::ask;
    std::string smsCode = "123456";  ///< No message is sent, so this is the code in it.
    std::string scheme;              ///< The link that the app was opened by.
};

}  // namespace Platform
