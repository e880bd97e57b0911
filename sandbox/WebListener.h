#pragma once

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "sandbox/WebHost.h"

namespace httplib {
class Server;
}

namespace ink::sandbox {

/// A request whose connection waits for the reply.
struct WebExchange {
    WebRequest request;
    std::promise<WebReply> reply;
};

/// The HTTP server's threads. They only hand requests over, so no feature needs a lock.
class WebListener {
public:
    WebListener();
    ~WebListener();

    int port() const { return boundPort; }

    /// The requests that have come, waiting at most `wait` for a first one. The taker must answer each.
    std::vector<std::shared_ptr<WebExchange>> take(std::chrono::milliseconds wait);

private:
    WebReply handOver(WebRequest request);

    std::mutex mutex;
    std::condition_variable arrival;
    std::vector<std::shared_ptr<WebExchange>> arrived;
    bool stopping = false;

    std::unique_ptr<httplib::Server> server;
    int boundPort = 0;
    std::thread thread;
};

std::string lowerCase(std::string_view text);

}  // namespace ink::sandbox
