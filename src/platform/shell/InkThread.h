#pragma once

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <vector>

#include "platform/base/Owner.h"

namespace pugi {
class xml_document;
}

namespace ink {

/// Loads XML files on a background thread. Its callbacks run on the game's thread, unless it has ended by then.
class InkThread : public Owner {
public:
    /// Null for a file that is missing or malformed.
    using Document = std::shared_ptr<const pugi::xml_document>;

    void parseXMLListInThread(std::vector<std::filesystem::path> paths,
                              std::function<void(const std::vector<Document>&)> done);

    /// Blocks until every callback has been queued.
    void join() { loads.clear(); }

private:
    std::vector<std::future<void>> loads;
};

}  // namespace ink
