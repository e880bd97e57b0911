#include "platform/base/Log.h"

#include <cerrno>
#include <cstdio>
#include <mutex>

#include <fcntl.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ink {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 4 << 20;

/// Appends whole lines to a file, which gives way to a new one past `MAX_FILE_BYTES`; the one before stays beside it,
/// as "NAME.1.EXT". A line that does not fit the disk is taken back, so the file never ends in a torn line.
class LineFileSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    explicit LineFileSink(std::string path) : path(std::move(path)) { open(); }
    LineFileSink(const LineFileSink&) = delete;
    LineFileSink& operator=(const LineFileSink&) = delete;
    ~LineFileSink() override {
        if (descriptor >= 0) close(descriptor);
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override {
        spdlog::memory_buf_t line;
        formatter_->format(message, line);
        if (size > 0 && size + line.size() > MAX_FILE_BYTES) rotate();
        if (descriptor < 0) return;

        std::string_view rest(line.data(), line.size());
        while (!rest.empty()) {
            const ssize_t written = write(descriptor, rest.data(), rest.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) break;
            rest.remove_prefix(static_cast<std::size_t>(written));
        }
        if (rest.empty()) {
            size += line.size();
        } else if (ftruncate(descriptor, static_cast<off_t>(size)) != 0) {
            // What was written of the line cannot be taken back: the next line begins on a line of its own.
            size += line.size() - rest.size();
            if (write(descriptor, "\n", 1) == 1) ++size;
        }
    }

    void flush_() override {}

private:
    void open() {
        descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        struct stat status {};
        size = descriptor >= 0 && fstat(descriptor, &status) == 0 ? static_cast<std::size_t>(status.st_size) : 0;
    }

    void rotate() {
        if (descriptor >= 0) close(descriptor);
        const auto dot = path.find_last_of('.');
        const bool hasEnding = dot != std::string::npos && dot > path.find_last_of('/') + 1;
        const std::string older = hasEnding ? path.substr(0, dot) + ".1" + path.substr(dot) : path + ".1";
        std::rename(path.c_str(), older.c_str());
        open();
    }

    std::string path;
    int descriptor = -1;
    std::size_t size = 0;
};

struct Log {
    Log() { terminal->set_level(spdlog::level::err); }

    spdlog::sink_ptr terminal = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::sinks::dist_sink_mt> file = std::make_shared<spdlog::sinks::dist_sink_mt>();
    spdlog::logger logger{"", {terminal, file}};
};

Log& theLog() {
    static Log log;
    return log;
}

}  // namespace

void setLogFile(const std::string& path) {
    theLog().file->set_sinks({});
    if (path.empty()) return;
    theLog().file->add_sink(std::make_shared<LineFileSink>(path));
}

void writeLog(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    theLog().logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace ink
