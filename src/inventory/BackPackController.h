// BackPackController: item frame names by quality (1 light to 6 red); "" for any other quality.
#pragma once

#include <string>

class BackPackController {
public:
    static std::string getPropQualityUnselected(int quality);
    static std::string getPropQualityselected(int quality);
};
