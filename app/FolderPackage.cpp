/*
 * Packs a folder into a zip in three stages: list and sort the files, write them to a temporary
 * archive beside the target, then rename that over zipPath. A failure while writing leaves an
 * earlier archive at zipPath as it was and removes the temporary one.
 */
#include "app/FolderPackage.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace fs = std::filesystem;

bool FolderPackage::make(const std::string& folder, const std::string& zipPath, std::string& reason) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        reason = "not a folder: " + folder;
        return false;
    }
    // Sorted, so that the archive is the same for the same folder.
    std::vector<fs::path> files;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // is_regular_file follows links, so a link to a file is ruled out by the second test.
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) files.push_back(it->path());
    }
    if (ec) {
        reason = "cannot list " + folder + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    const std::string temp = zipPath + ".part";
    zipFile z = zipOpen64(temp.c_str(), APPEND_STATUS_CREATE);
    if (!z) {
        reason = "cannot write " + temp;
        return false;
    }
    bool ok = true;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // A file that did not open has failed without reaching its end, and stops the packing; an
        // empty file passes.
        if (!in.good() && !in.eof()) {
            reason = "cannot read " + file.string();
            ok = false;
            break;
        }
        // With folder "res", "res/ui/a.png" becomes "assets/ui/a.png".
        const std::string name = "assets/" + file.lexically_relative(folder).generic_string();
        // Left zeroed, so file times don't make archives differ.
        zip_fileinfo info{};
        ok = zipOpenNewFileInZip64(z, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0,
                                   bytes.size() >= 0xffffffffu) == ZIP_OK &&
             zipWriteInFileInZip(z, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
             zipCloseFileInZip(z) == ZIP_OK;
        if (!ok) {
            reason = "cannot add " + name + " to " + temp;
            break;
        }
    }
    // Closed even after a failure, to release the handle; testing ok keeps the first reason.
    if (zipClose(z, nullptr) != ZIP_OK && ok) {
        reason = "cannot finish " + temp;
        ok = false;
    }
    if (ok) fs::rename(temp, zipPath, ec);
    if (ok && ec) {
        reason = "cannot rename " + temp + ": " + ec.message();
        ok = false;
    }
    if (!ok) fs::remove(temp, ec);
    return ok;
}
