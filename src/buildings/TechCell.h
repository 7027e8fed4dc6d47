// TechCell: a picture row ("techItem.ccbi"): the picture (child 1) scaled uniformly to the width of the
// frame node (child 0). Null without the layout. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

class TechCell : public engine::Layer {
public:
    static TechCell* create(const std::string& pictureFile);
    using engine::Layer::init;
    bool init(const std::string& pictureFile);
    // Shows the frame of that name, scaled the same way.
    void updataCell(const std::string& frameName);

    engine::Sprite* getPicture() const { return m_pPicture; }

private:
    void fit();

    engine::Sprite* m_pPicture = nullptr; // children of the layout
    engine::Node* m_pFrame = nullptr;
};
