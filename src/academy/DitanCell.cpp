/*
 * Builds the cell of one prayer grade in two steps: initView fixes picture and name from the index
 * at creation, and setInfo fills in the price afterwards, each time the table shows the cell.
 */
#include "academy/DitanCell.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

using namespace engine;

namespace {
struct Grade {
    const char* frame;
    const char* nameKey;
};
constexpr Grade kGrades[] = {
    {"qifu1.png", "peacefulBless"}, {"qifu2.png", "devoutBless"}, {"qifu3.png", "fanaticalBless"}};
} // namespace

DitanCell* DitanCell::create(int index) {
    return engine::create<DitanCell>(&DitanCell::initView, index);
}

bool DitanCell::initView(int index) {
    if (!Layer::init()) return false;
    if (!buildLayout(this, {"DitanCell",
                            "DitanCell.ccbi",
                            {label(m_pName, "1", nullptr, {15, 26}), label(m_pPrice, "2", nullptr, {15, 28}),
                             node(m_pPicture, "3")}}))
        return false;
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    // The sheets are loaded before the frame lookup below; a frame that is still not found leaves
    // the layout's own picture.
    for (const char* sheet : {"component.plist", "altar.plist", "icon.plist"})
        cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath(sheet));
    // Keeps the lookup inside the three entries: 0 and 1 take their own, while 2 and values such
    // as -1 or 7 take the last.
    const Grade& grade = kGrades[index == 0 || index == 1 ? index : 2];
    if (m_pPicture)
        if (SpriteFrame* frame = cache->spriteFrameByName(grade.frame)) m_pPicture->setDisplayFrame(frame);
    if (m_pName) m_pName->setString(panelText(grade.nameKey).c_str());
    return true;
}

void DitanCell::setInfo(Dictionary* prices, int index) {
    auto* price = prices ? dynamic_cast<String*>(prices->objectForKey(index)) : nullptr;
    // A missing price clears the label, so a cell shown again does not keep an older number.
    if (m_pPrice) m_pPrice->setString(price ? price->getCString() : "");
}
