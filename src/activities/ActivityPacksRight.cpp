/*
 * Loads the chest table and lists its rows against the score in the reply. create leads through
 * initWith to getInfo, which takes the score, and on to UpdateTable, which has initView load
 * m_chests before it sets up the table widget. The chests come from the config file alone; only
 * the score comes from the server. tableListCellWithShowed draws rows from m_chests and m_score,
 * so both have to be set before the widget is reloaded.
 */
#include "activities/ActivityPacksRight.h"

#include "activities/ActivityPacksRightCell.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>

ActivityPacksRight* ActivityPacksRight::create(engine::Node* container, engine::Node* root,
                                               engine::Dictionary* body) {
    return engine::create<ActivityPacksRight>(&ActivityPacksRight::initWith, container, root, body);
}

bool ActivityPacksRight::initWith(engine::Node* container, engine::Node* root, engine::Dictionary* body) {
    if (!CellView::init()) return false;
    // getInfo carries out the whole build, so both pointers have to be in place before it is
    // called.
    m_pContainer = container;
    m_pRoot = root;
    getInfo(body);
    return true;
}

void ActivityPacksRight::getInfo(engine::Dictionary* body) {
    m_score = ReplyNumber::intOf(body, "Score");
    UpdateTable();
}

void ActivityPacksRight::initView() {
    // Cleared first, so another call reloads the list instead of appending to it; if the table
    // cannot be read, the list stays empty.
    m_chests.clear();
    engine::Dictionary* table = engine::PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + "tb_cfg_act_active_reward.plist");
    if (!table) return;
    std::vector<int> keys;
    for (engine::DictElement* element : *table)
        keys.push_back(engine::String(element->getStrKey()).intValue());
    std::sort(keys.begin(), keys.end());
    for (int key : keys) {
        // The sorted number is turned back into text for the lookup, so a row is found only if its
        // key is written plainly: "7" is found, while "07" would be looked up as "7".
        auto* row = dynamic_cast<engine::Dictionary*>(table->objectForKey(std::to_string(key)));
        if (!row) continue;
        Chest chest;
        chest.awardId = row->valueForKey("AwardId")->intValue();
        // Index 0 reads the columns ending in 1, and so on up to 3. The chest row shows the first
        // two of these rewards.
        for (int i = 0; i < 3; ++i) {
            const std::string n = std::to_string(i + 1);
            chest.awardType[i] = row->valueForKey("RewardType" + n)->intValue();
            chest.goodsId[i] = row->valueForKey("GoodsId" + n)->intValue();
            chest.goodsNum[i] = row->valueForKey("GoodsNum" + n)->intValue();
        }
        chest.score = row->valueForKey("Score")->intValue();
        m_chests.push_back(chest);
    }
}

void ActivityPacksRight::UpdateTable() {
    // Runs ahead of the container check, so getChests has its rows even when no widget can be
    // built.
    initView();
    if (!m_pContainer || !m_pRoot) return;
    const engine::Size area = m_pContainer->getContentSize();
    // The view offset is worked out from the root's size, which says nothing about where the
    // container lies, so the container's position is added to it.
    m_pTable = ZZ_TableView::createTable(engine::Rect(0, 0, area.width, area.height),
                                         panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) +
                                             m_pContainer->getPosition(),
                                         engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(static_cast<int>(m_chests.size()));
    m_pTable->setIsScroll(m_chests.size() > kRowsInView);
    // Each row takes a third of the area: a height of 360 gives rows of 120.
    m_pTable->setRowHight(area.height / kRowsInView);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void ActivityPacksRight::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_chests.size()) return;
    // The score goes along with each chest, so whether it is reached is settled when the row is
    // drawn.
    if (ActivityPacksRightCell* row = cellRowTagged<ActivityPacksRightCell>(cell, kCellTag, index))
        row->setInfo(m_chests[static_cast<std::size_t>(index)], m_score);
}
