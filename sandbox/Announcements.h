#pragma once

#include <string>

#include "game/tables/Edition.h"

namespace ink::sandbox {

/// What every login is told, by the servers of each edition in its language. Reach it with
/// `sandbox.state<Announcements>()`; the empty text opens no popup.
struct Announcements {
    std::string json = R"({"content": {"content": [
        {"title": "欢迎来到江湖", "content": "这里是本机的沙盒服务器，角色与进度只保留到它停止为止。"},
        {"title": "新手指引", "content": "跟随左侧的任务指引，即可逐步开启各项功能。", "link_url": "https://ink.example/guide"}
    ]}})";
    std::string viJson = R"({"content": {"content": [
        {"title": "Chào mừng đến giang hồ", "content": "Đây là máy chủ thử nghiệm: nhân vật và tiến độ chỉ được giữ đến khi máy chủ dừng."},
        {"title": "Hướng dẫn tân thủ", "content": "Làm theo chỉ dẫn nhiệm vụ bên trái để lần lượt mở các chức năng.", "link_url": "https://ink.example/guide"}
    ]}})";

    const std::string& of(Edition edition) const { return edition == Edition::Vietnamese ? viJson : json; }
};

}  // namespace ink::sandbox
