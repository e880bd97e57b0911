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

// The analyzer loses track of the functor that std::function keeps on the heap, and takes it for a leak.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
void InkThread::parseXMLInThread(std::filesystem::path path, std::function<void(const Document&)> done) {
    parseXMLListInThread({std::move(path)}, [done = std::move(done)](const auto& all) { done(all.front()); });
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

}  // namespace ink
