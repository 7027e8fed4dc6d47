// BackPackController: item frame names by quality (1 light to 6 red); "" for any other quality. The
// names are path rules kept by PathManager, where the tables that need them can reach them.
#pragma once

#include <string>

class BackPackController {
public:
    static std::string getPropQualityUnselected(int quality);
    static std::string getPropQualityselected(int quality);
};
