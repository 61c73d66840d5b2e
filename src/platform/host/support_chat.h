#pragma once

#include <optional>
#include <string>

#include "platform/core/delegate.h"

namespace Platform {

/// Stands in for the customer-service chat. There is nobody to talk to, so its view says just that. Main thread only,
/// though the real service raises its events on any thread.
struct SupportChat {
    struct User {
        std::string id;
        std::string name;
        std::string tags;
        std::string customData;
    };

    static SupportChat& Current();

    /// Raises `initialised` later.
    void Initialise(const std::string& domain, const std::string& appId, const std::string& language);
    void Login(User newUser) { user = std::move(newUser); }
    void Show(const std::string& entrance);

    Chain<const std::string&> initialised;  ///< With the JSON text {"isSuccess", "message"}.
    Chain<const std::string&> unreadCount;  ///< With the JSON text {"message": count}.
    std::optional<User> user;
};

}  // namespace Platform
