// velmo-pack: the picture packing tools of PngFileMgr as a command.
//
//   velmo-pack pack DIR        the ".png" files of DIR packed into ./bigImg.png with ./config.txt
//   velmo-pack unpack          ./bigImg.png cut by ./config.txt into ./generate_dir_2/
//   velmo-pack split FILE.png  FILE_RGB.jpg (quality 90) and FILE_Alpha.jpg (grey, quality 80)
//   velmo-pack png32 FILE.png  FILE_32.png, 8-bit RGBA
//
// Exit status 0 when the files were written, 1 when not, 2 for a wrong command line.
#include "resources/PngFileMgr.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

int usage() {
    std::fprintf(stderr, "usage: velmo-pack pack DIR | unpack | split FILE.png | png32 FILE.png\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) return usage();
    const std::string command = argv[1];
    bool ok = false;
    if (command == "pack" && argc == 3)
        ok = PngFileMgr::createBigImgBySmallPngDirPath(argv[2]);
    else if (command == "unpack" && argc == 2)
        ok = PngFileMgr::initImgDataInfoList();
    else if (command == "split" && argc == 3)
        ok = PngFileMgr::separatePngIntoJpeg(argv[2]);
    else if (command == "png32" && argc == 3)
        ok = PngFileMgr::png24ConvertToPng32(argv[2]);
    else
        return usage();
    if (!ok) std::fprintf(stderr, "velmo-pack %s failed (see the log above)\n", command.c_str());
    return ok ? 0 : 1;
}
