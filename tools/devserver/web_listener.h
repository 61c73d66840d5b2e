#pragma once

#include <functional>
#include <memory>

#include "devserver/web_message.h"

namespace DevServer {

/// Speaks HTTP on a free loopback port. The port is taken at once; requests are answered from `Start` to `Stop`.
class WebListener {
public:
    WebListener();
    ~WebListener();

    int Port() const;

    /// `answer` runs on many threads.
    void Start(std::function<Reply(const Request&)> answer);
    /// Waits for the replies that are under way.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace DevServer
