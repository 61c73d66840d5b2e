#pragma once

#include "devserver/server.h"
#include "platform/storage/deployment.h"
#include "support/temp_dir.h"

namespace Testing {

/// The development server inside the test's own process, as the deployment. Steer it with `Control`, and hold `Lock`
/// for anything else. Tests of the network floor and of those above it can use it.
class LocalServer : private TempDir, public DevServer::Server {
public:
    LocalServer() : Server({.state = TempDir::Path()}) { Platform::Deployment::Use(Deployment()); }
};

}  // namespace Testing
