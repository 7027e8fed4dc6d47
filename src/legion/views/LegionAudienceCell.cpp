/*
 * Builds a card from its layout and fills it with a buff's icon and percentage text. The card
 * comes up blank from create and shows a buff once setRewardInfo is called.
 */
#include "legion/views/LegionAudienceCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <cmath>

LegionAudienceCell* LegionAudienceCell::create() {
    return engine::create<LegionAudienceCell>(&LegionAudienceCell::initView);
}

bool LegionAudienceCell::initView() {
    if (!BaseButton::init()) return false;
    engine::Node* root = buildLayout(this, {"LegionAudienceCell",
                                            "LegionAudienceCell.ccbi",
                                            {node(m_pIcon, "1"), label(m_pLabel, "2", nullptr, {16, 26})}});
    // The button takes the size of its layout. A layout that fails to build still leaves a usable,
    // empty button, which is why setRewardInfo checks both members.
    if (root) setContentSize(root->getContentSize());
    return true;
}

std::string LegionAudienceCell::rewardText(int kind, float value) {
    // Cut toward zero; the small lift keeps 0.29 from reading as 28.
    const long percent = static_cast<long>(std::trunc(static_cast<double>(value) * 100 + 1e-6));
    // As a float 0.29 is slightly less, so times 100 it is about 28.9999992; the lift makes it
    // 29.0000002, which cuts to 29.
    return panelText(kind == 1 ? "legionbuffer1" : "legionbuffer3") + std::to_string(percent) + "%";
}

void LegionAudienceCell::setRewardInfo(int kind, float value) {
    m_iconFrame = "buffer" + std::to_string(kind) + ".png";
    if (m_pIcon) {
        showFrame(m_pIcon, m_iconFrame);
        if (kind != 1) m_pIcon->setScale(onPad() ? 0.42f : 0.5f);
    }
    if (m_pLabel) m_pLabel->setString(rewardText(kind, value).c_str());
}
