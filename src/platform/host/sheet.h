#pragma once

#include <string>
#include <vector>

#include "platform/core/delegate.h"

namespace Platform {

/// One of the host's own dialogs. It lies over all of the app, and takes every touch until a choice is made.
struct Sheet {
    struct Choice {
        std::string name;  ///< Of its button's object.
        std::string text;
        Callback chosen;  ///< May be empty.
    };

    /// The last choice is the prominent one. Any choice closes the sheet.
    void Show() const;

    std::string name;  ///< Of its root object.
    std::string title;
    std::string headline;
    std::string note;
    std::vector<Choice> choices;
};

}  // namespace Platform
