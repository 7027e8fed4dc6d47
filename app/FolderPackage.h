// FolderPackage: makes an application package of an asset folder, so that a first start installs from
// a folder given with --assets as it does from the zip: every regular file under the folder becomes a
// stored entry "assets/RELATIVE/PATH" of a zip archive. Links and other special files are left out.
#pragma once

#include <string>

class FolderPackage {
public:
    // Writes the archive at zipPath (replacing one there); false with a reason.
    static bool make(const std::string& folder, const std::string& zipPath, std::string& reason);
};
