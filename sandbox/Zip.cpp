/*
 * Writes the entries to an archive in a temporary folder and returns that file's bytes.
 */
#include "sandbox/Zip.h"

#include <stdexcept>

#include <sys/stat.h>
#include <zip.h>

#include "platform/base/Files.h"

namespace ink::sandbox {

std::string makeZip(const std::vector<ZipEntry>& entries) {
    const TemporaryFolder folder;
    const Path file = folder.path() / "package.zip";
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE, nullptr);
    if (!archive) throw std::runtime_error("cannot start a zip archive");

    for (const ZipEntry& entry : entries) {
        // libzip does not copy this buffer and reads it only in `zip_close`, so `entries` must
        // stay unchanged until then.
        zip_source_t* content = zip_source_buffer(archive, entry.content.data(), entry.content.size(), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.c_str(), content, 0);
        zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
        // The Unix file mode sits in the upper 16 bits of the attributes: 0xA000 for a link
        // becomes 0xA0000000.
        if (entry.isLink)
            zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{S_IFLNK} << 16);
    }
    if (zip_close(archive) != 0) throw std::runtime_error("cannot write a zip archive");
    return readFile(file).value();
}

}  // namespace ink::sandbox
