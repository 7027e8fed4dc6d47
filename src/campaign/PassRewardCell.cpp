/*
 * Shows one reward of a chapter chest in a list cell. init binds the layout's nodes to the fields,
 * and setData then turns a reward dictionary into an award from the goods config and writes its
 * icon, name and count. setData returns early until init has built the layout, and each label is
 * skipped if the layout lacks it.
 */
#include "campaign/PassRewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

PassRewardCell* PassRewardCell::create() {
    return engine::create<PassRewardCell>(&PassRewardCell::init);
}

bool PassRewardCell::init() {
    if (!CellView::init()) return false;
    m_pRoot =
        build({"PassRewardCell",
               "PassRewardCell.ccbi",
               {node(m_pIcon, "1"), node(m_pIconWidth, "2"), label(m_pCount, "3"), label(m_pName, "4")}});
    return m_pRoot != nullptr;
}

std::string PassRewardCell::countText(int count) {
    // Integer division drops the rest: 9999 gives "x9999", while 10000 and 19999 both give 1 with
    // the suffix.
    if (count >= 10000) return std::to_string(count / 10000) + panelText("TenThousand");
    return "x" + std::to_string(count);
}

void PassRewardCell::setData(engine::Dictionary* reward) {
    if (!reward || !m_pRoot ||
        !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("icon.plist")))
        return;
    const int type = ReplyNumber::intOf(reward, "RewardType");
    const int count = ReplyNumber::intOf(reward, "GoodsNum");
    const int id = ReplyNumber::intOf(reward, "GoodsId");
    AwardConfig* award = goods()->getAwardConfigByClassAndType(type, id);
    // Up to here no node has been touched, so an award the config does not know leaves the cell as
    // it was.
    if (!award) return;
    if (engine::Sprite* icon = m_pIcon) {
        // The new picture brings its own size, so the fit to the reference width has to come after
        // it.
        icon->initWithFile(award->getAwardIconPath().c_str());
        fitWidth(icon, m_pIconWidth);
    }
    // The leading :: is needed: the local variable already hides the function of the same name in
    // its own initializer.
    SystemStyle* style = ::style();
    const bool pad = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    const int colour = style->getQualityDefColor(award->getAwardQuality());
    if (m_pName) {
        style->setDefaultFont(m_pName, static_cast<float>(style->getFontSizeOf(pad ? 18 : 17)), colour,
                              SystemStyle::kDefFontName);
        m_pName->setString(award->getAwardName().c_str());
    }
    if (m_pCount) {
        style->setDefaultFont(m_pCount, static_cast<float>(style->getFontSizeOf(pad ? 16 : 15)), colour,
                              SystemStyle::kDefFontName);
        m_pCount->setString(countText(count).c_str());
    }
}
