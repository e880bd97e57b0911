#pragma once

#include <string>

namespace ink::sandbox {

/// What every login is told. Reach it with `sandbox.state<Announcements>()`; the empty text opens no popup.
struct Announcements {
    std::string json = R"({"content": {"content": [
        {"title": "欢迎来到江湖", "content": "这里是本机的沙盒服务器，角色与进度只保留到它停止为止。"},
        {"title": "新手指引", "content": "跟随左侧的任务指引，即可逐步开启各项功能。", "link_url": "https://ink.example/guide"},
        {"title": "Chào mừng đến giang hồ", "content": "Đây là máy chủ thử: nhân vật chỉ còn đến khi nó dừng."}
    ]}})";
};

}  // namespace ink::sandbox
