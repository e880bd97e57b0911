#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/shell/InkThread.h"

/// XML sources that are read on a background thread, behind the loading box. File names have their ".xml" ending.
namespace ink {

/// Loads those of the files that are not held yet, then calls `callback`: at once if there are none.
void parseXMLFileList(const std::vector<std::string>& fileNames, std::function<void()> callback);
/// The same for one source, named without its ending.
void checkXMLisParsed(const std::string& name, std::function<void()> callback);

/// Null for a source that has not been loaded, is missing or is malformed.
InkThread::Document parsedXML(const std::string& name);

}  // namespace ink
