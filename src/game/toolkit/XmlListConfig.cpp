#include "game/toolkit/XmlListConfig.h"

#include <map>
#include <utility>

#include "game/state/Store.h"
#include "game/toolkit/LoadingNode.h"
#include "platform/engine/Assets.h"

namespace ink {
namespace {

auto& documents = runStore<std::map<std::string, InkThread::Document>>();

/// The load ends with its box.
class Loader : public Node {
public:
    InkThread thread;
};

}  // namespace

void parseXMLFileList(const std::vector<std::string>& fileNames, std::function<void()> callback) {
    std::vector<std::string> batch;
    std::vector<std::filesystem::path> paths;
    // A file counts as held once it has been loaded, not when its load is handed over: a caller that comes while the
    // load runs gets a box of its own and its call once the file is there, rather than at once with nothing to read.
    for (const std::string& fileName : fileNames) {
        if (documents.contains(fileName)) continue;
        batch.push_back(fileName);
        paths.emplace_back(assets().resolve("XML/" + fileName).value_or(""));
    }
    if (batch.empty()) {
        if (callback) callback();
        return;
    }

    LoadingNode& box = LoadingNode::show(commonText("common.label.loadingTip"));
    box.bar().setPercent(10);
    box.bar().setPercentInDelay(90, 0.2, 0.02);
    box.add<Loader>().thread.parseXMLListInThread(paths,
                                                  [&box, batch, callback = std::move(callback)](const auto& loaded) {
                                                      for (std::size_t index = 0; index < batch.size(); ++index)
                                                          documents[batch[index]] = loaded.at(index);
                                                      box.finish(callback);
                                                  });
}

void checkXMLisParsed(const std::string& name, std::function<void()> callback) {
    parseXMLFileList({name + ".xml"}, std::move(callback));
}

InkThread::Document parsedXML(const std::string& name) {
    const auto found = documents.find(name + ".xml");
    return found == documents.end() ? nullptr : found->second;
}

}  // namespace ink
