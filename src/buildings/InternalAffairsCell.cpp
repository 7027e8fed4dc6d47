/*
 * Fills one row of the internal-affairs page from three sources: the bonus model of the type, its
 * table row for the texts, and the player's maximum levels for the bar. The nodes are bound once
 * when the view is built, and setInfo may then be called repeatedly to show another type in the
 * same row.
 */
#include "buildings/InternalAffairsCell.h"

#include "buildings/model/InternalAffairsModelList.h"
#include "config/InternalAffairsConfig.h"
#include "config/InternalAffairsConfigList.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Texture2D.h"
#include "generals/model/InternalAffairsModel.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "widgets/KWProgressBar.h"

#include <string>

using namespace engine;

InternalAffairsCell* InternalAffairsCell::create(int, bool) {
    return engine::create<InternalAffairsCell>(&InternalAffairsCell::initView, 0, false);
}

InternalAffairsCell::~InternalAffairsCell() = default;

int InternalAffairsCell::percentOf(float total) {
    // In float, as the bonus is held, so 0.155 stays below 15.5 and truncates to 15.
    const float p = total * 100.0f;
    // Written as a negated range test so that NaN fails it too. Converting a float outside int's
    // range is undefined, so such a total, 25000000 for instance, gives 0.
    if (!(p > -2147483648.0f && p < 2147483648.0f)) return 0;
    return static_cast<int>(p);
}

bool InternalAffairsCell::initView(int, bool) {
    if (!CellView::init()) return false;
    build({"InternalAffairsCell",
           "InternalAffairsCell.ccbi",
           {node(m_pIcon, "0"), label(m_pName, "1", nullptr, {16, 26}),
            label(m_pEffect, "2", nullptr, {16, 28}), label(m_pScienceTech, "4", nullptr, {16, 41}),
            node(m_pBarNode, "7"), node(m_pFrame, "9")}});
    // The bar takes its width from the holder node; without the holder there is no bar, and
    // setInfo passes over it.
    if (m_pBarNode) {
        m_pBar = KWProgressBar::createProgressBar(50, 100, m_pBarNode->getContentSize().width, "0", 4,
                                                  nullptr, 0, 0);
        if (m_pBar) m_pBarNode->addChild(m_pBar);
    }
    return true;
}

void InternalAffairsCell::setInfo(int typeId) {
    const std::string key = std::to_string(typeId);
    InternalAffairsModel* model =
        Singleton<InternalAffairsModelList>::instance()->getInternalAffairsInfo(key);
    // An unknown type returns before any node is touched, so a reused row goes on showing its
    // former type.
    if (!model) return;
    if (m_pIcon) {
        const std::string file =
            Singleton<PathManager>::instance()->getInternalAffairsFile(std::to_string(model->getTypeId()));
        if (!file.empty() && m_pIcon->initWithFile(file) && m_pFrame && m_pIcon->getTexture()) {
            const float width = m_pIcon->getTexture()->getContentSize().width;
            // Worked out anew for each picture, since their widths may differ: a frame 80 wide and
            // a texture 160 wide give a scale of 0.5, applied to the height as well. The width
            // test avoids dividing by zero.
            if (width > 0) m_pIcon->setScale(m_pFrame->getContentSize().width / width);
        }
    }
    // The effect text and the label share this one truncated number, so they can't disagree.
    const int p = percentOf(model->getTotal());
    if (InternalAffairsConfig* row =
            Singleton<InternalAffairsConfigList>::instance()->getInternalAffairsTypeName(key)) {
        if (m_pName) m_pName->setString(row->getTypeName().c_str());
        if (m_pEffect) m_pEffect->setString(row->getEffect(std::to_string(p)).c_str());
    }
    if (m_pScienceTech) m_pScienceTech->setString((std::to_string(p) + "%").c_str());
    if (m_pBar) {
        PlayerInfo* player = ::player();
        const float inter = static_cast<float>(player->getMaxLevel_Inter());
        const float vip = static_cast<float>(player->getMaxLevel_Vip());
        // Each part is weighted by its own maximum level: a technology part of 0.5 with maximum 20
        // and a VIP part of 0.25 with maximum 12 give 10 + 3 = 13 of 32.
        m_pBar->setLabelAndProgress(model->getInter() * inter + model->getVIP() * vip, inter + vip, "");
    }
}
