#include "shop/VipPanelTip.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
Dictionary* emptyGift() {
    Dictionary* gift = Dictionary::create();
    for (const char* key : {"RewardType", "GoodsId", "GoodsNum"})
        gift->setObject(String::create("0"), key);
    return gift;
}
} // namespace

std::string VipPanelTipCell::countText(float count) {
    if (count < 10000) return "x" + StringUtils::floatToString(count);
    const float tens = static_cast<float>(static_cast<double>(count) / 10000);
    return "x" + StringUtils::floatToString(tens) +
           Singleton<LanguageManager>::instance()->getCCStringByKeyChar("TenThousand", nullptr, nullptr);
}

VipPanelTipCell* VipPanelTipCell::create() {
    return engine::create<VipPanelTipCell>(&VipPanelTipCell::initView);
}

bool VipPanelTipCell::initView() {
    if (!BaseView::init()) return false;
    return build({"VipPanelTipCell",
                  "VipPanelTipCell.ccbi",
                  {nodes(m_pFrames, "", 1, "/1"), nodes(m_pIcons, "", 1, "/2"),
                   labels(m_pNames, "", 1, {16, 28}, "/3"), labels(m_pCounts, "", 1, {16, 1002}, "/4"),
                   node(m_pFrameSize, "5"), node(m_pIconSize, "6")}}) != nullptr;
}

void VipPanelTipCell::setInfo(int row, Array* gifts) {
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    GoodsConfig* goods = Singleton<GoodsConfig>::instance();
    for (int s = 0; s < kSlots; ++s) {
        const unsigned int at = static_cast<unsigned int>(row * kSlots + s);
        auto* gift =
            gifts && at < gifts->count() ? dynamic_cast<Dictionary*>(gifts->objectAtIndex(at)) : nullptr;
        m_types[s] = gift ? gift->valueForKey("RewardType")->intValue() : 0;
        m_ids[s] = gift ? gift->valueForKey("GoodsId")->intValue() : 0;
        m_nums[s] = gift ? gift->valueForKey("GoodsNum")->floatValue() : 0;
        AwardConfig* award = m_types[s] >= 1 && m_ids[s] >= 1 && m_nums[s] > 0
                                 ? goods->getAwardConfigByClassAndType(m_types[s], m_ids[s])
                                 : nullptr;
        if (award) {
            if (m_pFrames[s]) {
                showFrame(m_pFrames[s], award->getAwardBgFrameName());
                m_pFrames[s]->setVisible(true);
            }
            if (m_pIcons[s]) {
                m_pIcons[s]->setVisible(m_pIcons[s]->initWithFile(award->getAwardIconPath()));
                fitWidth(m_pIcons[s], m_pIconSize);
            }
            if (m_pNames[s]) {
                m_pNames[s]->setString(award->getAwardName().c_str());
                style()->setColor(m_pNames[s], award->getAwardQualityColor());
            }
            if (m_pCounts[s]) m_pCounts[s]->setString(countText(m_nums[s]).c_str());
        } else {
            // An empty slot shows nothing of what the row held before.
            if (m_pIcons[s]) {
                m_pIcons[s]->init();
                m_pIcons[s]->setVisible(false);
            }
            if (m_pFrames[s]) m_pFrames[s]->setVisible(false);
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        }
        fitWidth(m_pFrames[s], m_pFrameSize);
    }
}

VipPanelTip::VipPanelTip(const std::string& title, Array* gifts)
    : m_pGifts(gifts ? Array::createWithArray(gifts) : Array::create()) {
    BaseView::init();
    initView(title);
}

void VipPanelTip::initView(const std::string& title) {
    if (!build({"VipPanelTip",
                "VipPanelTip.ccbi",
                {node(m_pHolder, "1"), label(m_pTitle, "3", nullptr, {18, 45})}}))
        return;
    if (m_pTitle) m_pTitle->setString(title.c_str());
    setVipGiftData();
    updateCell();
}

void VipPanelTip::setVipGiftData() {
    m_count = static_cast<int>(m_pGifts->count());
    int add = 0;
    if (m_count <= 7)
        add = 8 - m_count;
    else if (m_count >= 9 && m_count % 4 != 0)
        add = 4 - m_count % 4;
    for (int i = 0; i < add; ++i)
        m_pGifts->addObject(emptyGift());
}

void VipPanelTip::updateCell() {
    if (!m_pHolder) return;
    const Size size = m_pHolder->getContentSize();
    m_pTable = ZZ_TableView::createTable(Rect(m_pHolder->getPosition(), size), Point(0, 0),
                                         kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(static_cast<int>(m_pGifts->count()) / VipPanelTipCell::kSlots);
    m_pTable->setIsScroll(m_count > 8);
    m_pTable->setRowHight(size.height / 2);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void VipPanelTip::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    if (VipPanelTipCell* line = cellRowTagged<VipPanelTipCell>(cell, 0)) line->setInfo(row, m_pGifts.get());
}
