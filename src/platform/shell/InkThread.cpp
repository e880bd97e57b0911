#include "platform/shell/InkThread.h"

#include <pugixml.hpp>

#include "platform/shell/CallQueue.h"

namespace ink {
namespace {

InkThread::Document load(const std::filesystem::path& path) {
    auto document = std::make_shared<pugi::xml_document>();
    return document->load_file(path.c_str()) ? document : nullptr;
}

}  // namespace

void InkThread::parseXMLListInThread(std::vector<std::filesystem::path> paths,
                                     std::function<void(const std::vector<Document>&)> done) {
    auto work = [owner = Witness(*this), paths = std::move(paths), done = std::move(done)]() mutable {
        std::vector<Document> documents;
        for (const auto& path : paths) documents.push_back(load(path));
        shellCalls().post([owner, documents = std::move(documents), done = std::move(done)] {
            if (owner.alive()) done(documents);
        });
    };
    loads.push_back(std::async(std::launch::async, std::move(work)));
}

}  // namespace ink
