#pragma once

#include "devserver/server.h"

namespace DevServer {

/// The player that a "processSnsId" request proves with its "snsId" and "snsToken". Throws when it proves none.
/// The account server of any product can ask.
Player& PlayerOfSnsRequest(Server& server, const Request& request);

}  // namespace DevServer
