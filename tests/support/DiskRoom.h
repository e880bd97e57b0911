#pragma once

#include <csignal>

#include <sys/resource.h>

namespace ink::test {

/// Stands in for a disk that has room for files up to `bytes` long, for as long as it lives: a write that would make a
/// file of the process longer is cut short there and fails, as on a full disk. It binds root too.
class DiskRoom {
public:
    explicit DiskRoom(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit capped = before;
        capped.rlim_cur = bytes;
        // Past the limit the process would be ended: the write is to fail instead.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &capped);
    }
    DiskRoom(const DiskRoom&) = delete;
    DiskRoom& operator=(const DiskRoom&) = delete;
    ~DiskRoom() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }

private:
    rlimit before{};
    void (*previousHandler)(int) = SIG_DFL;
};

}  // namespace ink::test
