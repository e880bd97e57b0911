#include "sandbox/WebListener.h"

#include <utility>

#include <httplib.h>

namespace ink::sandbox {
namespace {

/// More than the client's transfers, each of which may be held.
constexpr std::size_t THREAD_COUNT = 10;
/// A client under a debugger, or on a busy machine, may pause for long in mid-request.
constexpr int PATIENCE_SECONDS = 300;

WebRequest convert(const httplib::Request& sent) {
    WebRequest request{.method = sent.method, .target = sent.target, .path = sent.path, .body = sent.body};
    request.params.insert(sent.params.begin(), sent.params.end());
    // The account service reads a form that names no kind of body too, as the social bind sends it.
    if (!sent.has_header("Content-Type") && !sent.body.empty()) {
        httplib::Params fields;
        httplib::detail::parse_query_text(sent.body, fields);
        request.params.insert(fields.begin(), fields.end());
    }
    for (const auto& [name, value] : sent.headers) request.headers.emplace(lowerCase(name), value);
    return request;
}

}  // namespace

WebListener::WebListener() : server(std::make_unique<httplib::Server>()) {
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        const WebReply reply = handOver(convert(request));
        response.status = reply.status;
        response.set_content(reply.body, "application/octet-stream");
    };
    server->Get(".*", serve).Post(".*", serve);
    server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(THREAD_COUNT).release(); };
    // The default options let two sandboxes be given the same port.
    server->set_socket_options([](socket_t) {});
    server->set_tcp_nodelay(true);
    // An idle connection would keep a thread, and delay the end.
    server->set_keep_alive_max_count(1);
    server->set_keep_alive_timeout(PATIENCE_SECONDS);
    server->set_read_timeout(PATIENCE_SECONDS);
    server->set_write_timeout(PATIENCE_SECONDS);

    boundPort = server->bind_to_any_port("127.0.0.1");
    if (boundPort <= 0) throw std::runtime_error("the sandbox found no free HTTP port");
    thread = std::thread([this] { server->listen_after_bind(); });
    // A server that does not run yet ignores `stop`.
    while (!server->is_running()) std::this_thread::yield();
}

WebListener::~WebListener() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
        for (const auto& exchange : arrived) exchange->reply.set_value({"", WebReply::SERVER_ERROR});
    }
    server->stop();
    thread.join();
}

std::vector<std::shared_ptr<WebExchange>> WebListener::take(std::chrono::milliseconds wait) {
    std::unique_lock lock(mutex);
    if (wait.count() > 0) arrival.wait_for(lock, wait, [this] { return !arrived.empty(); });
    return std::exchange(arrived, {});
}

WebReply WebListener::handOver(WebRequest request) {
    const auto exchange = std::make_shared<WebExchange>();
    exchange->request = std::move(request);
    std::future<WebReply> reply = exchange->reply.get_future();
    {
        const std::scoped_lock lock(mutex);
        if (stopping) return {"", WebReply::SERVER_ERROR};
        arrived.push_back(exchange);
    }
    arrival.notify_one();
    return reply.get();
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

}  // namespace ink::sandbox
