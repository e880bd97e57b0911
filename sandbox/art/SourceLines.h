#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace ink::sandbox::paint {

/// Calls `take(fileStem, line)` for each line of the folder's files with that extension, in name order.
/// Blank lines and "#" comment lines are left out. Whatever `take` throws is thrown again with file and line.
void forEachLine(const std::filesystem::path& folder, std::string_view extension,
                 const std::function<void(const std::string&, const std::string&)>& take);

}  // namespace ink::sandbox::paint
