/*
 * Turns a reply body into a table of talk records. initPanel copies the records into m_pEntries,
 * builds the layout, sets up the table and credits the coins. The table then has its rows filled
 * through tableListCellWithShowed, which finds the record with entryAt and its wording with
 * getLogContent. m_pEntries must be filled before the table reloads, since the row count and the
 * row contents both come from it.
 */
#include "friends/GeneralTalkLogPanel.h"

#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "friends/TalkLogCell.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
constexpr int kCellTag = 1;

// A null dictionary or a missing key gives the fallback, so callers need no check of their own.
int intIn(Dictionary* data, const char* key, int otherwise) {
    return data && data->objectForKey(key) ? ReplyNumber::intOf(data, key) : otherwise;
}

std::string textIn(Dictionary* data, const char* key) {
    return data && data->objectForKey(key) ? std::string(data->valueForKey(key)->getCString())
                                           : std::string();
}
} // namespace

GeneralTalkLogPanel* GeneralTalkLogPanel::create() {
    return engine::create<GeneralTalkLogPanel>(&GeneralTalkLogPanel::init);
}

// The table has this panel as its delegate, so it is taken down before the panel is gone.
GeneralTalkLogPanel::~GeneralTalkLogPanel() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

void GeneralTalkLogPanel::initPanel(Dictionary* body, int generalId) {
    // Once a root exists, a repeated call stops here, before the coins could be credited again.
    if (m_pRoot) return; // built once per opening
    m_mcoin = intIn(body, "GainMcoin", 0);
    m_generalId = generalId;
    m_pEntries = Dictionary::create();
    // A missing log, or one that is not a dictionary, leaves m_pEntries empty and the table with 0
    // rows.
    if (auto* log = body ? dynamic_cast<Dictionary*>(body->objectForKey("InteractLog")) : nullptr) {
        for (DictElement* entry : *log)
            m_pEntries->setObject(entry->getObject(), entry->getStrKey());
    }
    Node* rowTemplate = nullptr;
    m_pRoot = build(
        {"GeneralTalkLogPanel", "generalTalkLog.ccbi", {node(m_pTableNode, "1"), node(rowTemplate, "0")}});
    const int rows = static_cast<int>(m_pEntries->count());
    if (m_pTableNode && rowTemplate) {
        const Size area = m_pTableNode->getContentSize();
        const float templateHeight = rowTemplate->getContentSize().height;
        const Point at =
            panels()->getTargetRelativeViewOffset(getContentSize()) + m_pTableNode->getPosition();
        m_pTable = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), at,
                                             kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pTable) {
            m_pTableNode->addChild(m_pTable);
            m_pTable->setRowNumber(rows);
            m_pTable->setRowHight(templateHeight / kTemplateRows);
            // The height test keeps a template of height 0 out of the division; such a table
            // counts as not fitting and scrolls.
            const bool fits =
                templateHeight > 0 && std::ceil(area.height / templateHeight) > static_cast<float>(rows);
            m_pTable->setIsScroll(!fits);
            m_pTable->setDelegate(this);
            m_pTable->reloadData();
        }
    }
    if (m_mcoin > 0) player()->setMcoinAdd(m_mcoin);
}

// Table rows count from 0 and the record keys from 1, so row 0 reads key "1" and row 4 reads key
// "5".
Dictionary* GeneralTalkLogPanel::entryAt(int index) const {
    if (!m_pEntries) return nullptr;
    return dynamic_cast<Dictionary*>(m_pEntries->objectForKey(std::to_string(index + 1)));
}

// The result has two texts even for a null entry, so a row can rely on both positions.
std::vector<std::string> GeneralTalkLogPanel::getLogContent(Dictionary* entry) const {
    if (!entry) return {std::string(), std::string()};
    const std::string general = texts()->getGeneralNameByType(intIn(entry, "GeneralType", 1));
    return {textIn(entry, "McoinNum"), text("talkContent", {textIn(entry, "NickName"), general})};
}

void GeneralTalkLogPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    Dictionary* entry = entryAt(index);
    const std::string time =
        entry ? StringUtils::SecondToDay(intIn(entry, "InteractTime", 0)) : std::string();
    m_rowTexts = getLogContent(entry);
    // A new table cell gets its row under kCellTag; a reused one is found again by that tag and
    // only its texts change.
    if (isNew) {
        TalkLogCell* row = TalkLogCell::create();
        if (!row || !row->initCell(time, m_rowTexts)) return;
        row->setTag(kCellTag);
        cell->addChild(row);
        return;
    }
    if (auto* row = dynamic_cast<TalkLogCell*>(cell->getChildByTag(kCellTag)))
        row->updataCell(time, m_rowTexts);
}
