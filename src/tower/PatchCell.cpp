/*
 * Builds a reward cell from its layout, then fills it from a reward dictionary. The setinfo method
 * draws into the nodes bound by initView, so create has to come first; a null dictionary leaves
 * the cell as it was.
 */
#include "tower/PatchCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "tower/TowerSheet.h"
#include "ui/PanelLayout.h"

namespace {
constexpr int kWanFrom = 100000;
}

PatchCell* PatchCell::create(int index) {
    return engine::create<PatchCell>(&PatchCell::initView, index);
}

bool PatchCell::initView(int index) {
    if (!Layer::init()) return false;
    m_index = index;
    return buildLayout(this, {"PatchCell",
                              "patchcell.ccbi",
                              {node(m_pIcon, "1"), label(m_pText, "2", nullptr, {15, 26}),
                               node(m_pFrame, "3")}}) != nullptr;
}

void PatchCell::setinfo(engine::Dictionary* reward) {
    if (!reward) return;
    // Loaded before the icon is chosen, so that its picture can come from these sheets.
    TowerSheet::load("icon.plist");
    TowerSheet::load("component.plist");
    const int goods = ReplyNumber::intOf(reward, "GoodsId");
    const int count = ReplyNumber::intOf(reward, "GoodsNum");
    const int kind = ReplyNumber::intOf(reward, "RewardType");
    if (m_pIcon) {
        TowerSheet::show(m_pIcon, global()->getAttachmentIcon(kind, goods));
        const float own = m_pIcon->getContentSize().width;
        const float frame = m_pFrame ? m_pFrame->getContentSize().width : own;
        // The width is read after the picture is set, because each picture has its own. With a
        // frame 80 wide and a picture 100 wide the scale is 0.8, or 0.85 for kind 3 goods 5;
        // without a frame it is 1.
        if (own > 0) m_pIcon->setScale((frame + (kind == 3 && goods == 5 ? 5 : 0)) / own);
    }
    if (m_pText) {
        AwardConfig* award = ::goods()->getAwardConfigByClassAndType(kind, goods);
        const std::string name = award ? award->getAwardName() : std::string();
        m_pText->setString((name + " " + texts()->getNumIsWan(count, kWanFrom)).c_str());
    }
}
