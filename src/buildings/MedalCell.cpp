/*
 * Fills one medal row from lists its owner holds. initView binds the layout's nodes once, and
 * setInfo and setIcon can then be called in either order, as each writes its own parts of the row.
 */
#include "buildings/MedalCell.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"

using namespace engine;

MedalCell* MedalCell::create() {
    return engine::create<MedalCell>(&MedalCell::initView);
}

bool MedalCell::initView() {
    if (!BaseButton::init()) return false;
    m_pRoot = buildLayout(this, {"MedalCell",
                                 "PlayerInfoCell.ccbi",
                                 {node(m_pIcon, "1"), node(m_pSecond, "2"), node(m_pFrame, "3"),
                                  label(m_pName, "4", nullptr, {16, 26})},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Fit});
    m_iconScale = 1.0f;
    return true;
}

// Entry and name are checked apart, so an index past the end of entries can still change the name.
// The row holds a reference to its entry, which stays valid after the array is gone.
void MedalCell::setInfo(int index, Array* entries, const std::vector<std::string>& names) {
    if (entries && index >= 0 && static_cast<unsigned>(index) < entries->count())
        m_pEntry = entries->objectAtIndex(static_cast<unsigned>(index));
    if (m_pName && index >= 0 && static_cast<std::size_t>(index) < names.size())
        m_pName->setString(names[static_cast<std::size_t>(index)].c_str());
}

void MedalCell::setIcon(int index, const std::vector<int>& ids) {
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("playerPanel.plist")))
        return;
    if (!m_pIcon || index < 0 || static_cast<std::size_t>(index) >= ids.size()) return;
    if (!m_pIcon->initWithSpriteFrameName("PlayerMedal_" +
                                          std::to_string(ids[static_cast<std::size_t>(index)]) + ".png"))
        return;
    // The division needs a positive width. A picture 120 wide in a frame 90 wide gets the scale
    // 0.75, for its height as well.
    const float width = m_pIcon->getContentSize().width;
    if (width <= 0 || !m_pFrame) return;
    m_iconScale = m_pFrame->getContentSize().width / width;
    m_pIcon->setScale(m_iconScale);
}
