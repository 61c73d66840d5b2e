#pragma once

#include <string>

#include <sys/types.h>

#include "support/temp_dir.h"

namespace Testing {

/// A real nginx that serves a folder on a free loopback port: at full speed below "/files", and at 200 KB a second
/// below "/slow". It listens once it is made, and ends with this object or this process.
class Nginx {
public:
    explicit Nginx(const std::string& folder);
    ~Nginx();

    std::string Url(const std::string& path) const;

    /// One line for each request that has ended: its status, then its path.
    std::string Log() const;

private:
    TempDir home;
    int port = 0;
    pid_t process = 0;
};

}  // namespace Testing
