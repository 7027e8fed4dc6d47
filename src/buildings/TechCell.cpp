/*
 * Makes a layer of one picture fitted to the width of its frame. init binds both nodes, loads the
 * file and fits it; updataCell swaps in a sheet frame and fits again, since the new picture may
 * have another width.
 */
#include "buildings/TechCell.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"

using namespace engine;

namespace {
constexpr const char* kLayout = "techItem.ccbi";
} // namespace

TechCell* TechCell::create(const std::string& pictureFile) {
    return engine::create<TechCell>([](TechCell* cell, const std::string& f) { return cell->init(f); },
                                    pictureFile);
}

bool TechCell::init(const std::string& pictureFile) {
    if (!Layer::init()) return false;
    // The root is built unattached, so init can take over its size first and then add it itself.
    Node* root = buildLayout(this, {.panel = "TechCell",
                                    .file = kLayout,
                                    .rows = {node(m_pFrame, "0"), node(m_pPicture, "1")},
                                    .attach = PanelLayout::Attach::None});
    if (!root) return false;
    if (m_pPicture) {
        m_pPicture->initWithFile(pictureFile);
        fit();
    }
    setContentSize(root->getContentSize());
    addChild(root);
    return true;
}

void TechCell::updataCell(const std::string& frameName) {
    // Without the picture node the call changes nothing.
    if (!m_pPicture) return;
    showFrame(m_pPicture, frameName);
    fit();
}

void TechCell::fit() {
    fitWidth(m_pPicture, m_pFrame);
}
