/*
 * Draws one reward slot from an array of reward dictionaries. initView() binds the layout's nodes
 * once, and setInfo() can then be called repeatedly to show another entry or a blank. The entry's
 * type and id together pick the award record that gives the picture, frame and name, while the
 * number comes from the entry itself.
 */
#include "arena/BattleReportRewardCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Application.h"
#include "engine/Array.h"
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

#include <cstdlib>

namespace {
constexpr int kAndroid = 3;
} // namespace

// The index is ignored here; the slot learns its position from setInfo().
BattleReportRewardCell* BattleReportRewardCell::create(int) {
    return engine::create<BattleReportRewardCell>(&BattleReportRewardCell::initView);
}

bool BattleReportRewardCell::initView() {
    if (!BaseButton::init()) return false;
    const bool android = engine::Application::getTargetPlatform() == kAndroid;
    return buildLayout(this, {"BattleReportRewardCell",
                              "BattleReportRewardCell.ccbi",
                              {node(m_pIcon, "2"), node(m_pFrame, "1"),
                               label(m_pName, "3", nullptr, android ? LabelLook{14, 1002} : LabelLook{}),
                               label(m_pCount, "4", nullptr, {14, 1002}), node(m_pFrameSize, "5"),
                               node(m_pIconSize, "6")}}) != nullptr;
}

std::string BattleReportRewardCell::countText(int count) {
    // Widened before the sign is dropped, because the lowest int has no positive counterpart in
    // int: -2147483648 becomes 2147483648.
    const long long n = std::llabs(static_cast<long long>(count));
    // Exactly 100000 is still written in full. Above it the division drops the remainder, so
    // 119999 gives "x11" and the unit text.
    if (n > 100000) return "x" + std::to_string(n / 10000) + panelText("MillionContent");
    return "x" + std::to_string(n);
}

void BattleReportRewardCell::setInfo(int index, engine::Array* rewards) {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    // The pictures are frames of this sheet; if it can't be loaded the slot is left as it was.
    if (!sheet || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return;
    // The index is checked for being negative before the cast to unsigned. An entry that is not a
    // dictionary is treated like a missing one.
    auto* reward =
        rewards && index >= 0 && static_cast<unsigned>(index) < rewards->count()
            ? dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned>(index)))
            : nullptr;
    if (reward) {
        const int goods = ReplyNumber::intOf(reward, "GoodsId");
        const int kind = ReplyNumber::intOf(reward, "RewardType");
        if (m_pCount) m_pCount->setString(countText(ReplyNumber::intOf(reward, "GoodsNum")).c_str());
        // The local variable goods hides the function of the same name, hence the leading colons.
        if (AwardConfig* award = ::goods()->getAwardConfigByClassAndType(kind, goods)) {
            showPicture(m_pIcon, award->getAwardIconPath());
            showFrame(m_pFrame, award->getAwardBgFrameName());
            if (m_pName) {
                style()->setColor(m_pName, award->getAwardQualityColor());
                m_pName->setString(award->getAwardName().c_str());
            }
        }
    } else {
        // A slot filled earlier still holds its old texts, so a blank one has to clear them.
        if (m_pName) m_pName->setString("");
        if (m_pCount) m_pCount->setString("");
        showFrame(m_pIcon, "equip_Placeholder.png");
    }
    // Fitting comes last because a new picture may differ in size from the one before.
    fitWidth(m_pFrame, m_pFrameSize);
    fitWidth(m_pIcon, m_pIconSize);
}
