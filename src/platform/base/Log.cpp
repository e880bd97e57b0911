#include "platform/base/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace ink {
namespace {

constexpr std::size_t MAX_FILE_BYTES = 4 << 20;
constexpr std::size_t OLD_FILES_KEPT = 1;

struct Log {
    Log() {
        terminal->set_level(spdlog::level::err);
        logger.flush_on(spdlog::level::info);
    }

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
    theLog().file->add_sink(
        std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, MAX_FILE_BYTES, OLD_FILES_KEPT));
}

void writeLog(LogLevel level, std::string_view line) {
    constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    theLog().logger.log(LEVELS[static_cast<int>(level)], spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace ink
