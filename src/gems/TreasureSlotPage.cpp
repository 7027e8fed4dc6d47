/*
 * Runs a page with two gem slots around one display key, which picks the property list on show. A
 * derived page stores a list per key, then passes the gem on show to updateNameForceProp, which
 * either empties the display or fills the panels and leaves the slots to placeSlots. A touch on a
 * slot notes its key and may open the gem tip, whose take-off button leads through toDropTreasure
 * to dropSlot and refresh. keepSizes has to run once the layout is bound, because later frame
 * drawing relies on the sizes it stores.
 */
#include "gems/TreasureSlotPage.h"

#include "core/model/NewTreasureModel.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "gems/TreasureDes.h"
#include "guide/TaskIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/HTMLLabelTTF.h"

namespace {
// Lets listOf return a reference even for a key that has no list.
const std::vector<int> kNoList;
} // namespace

TreasureSlotPage::TreasureSlotPage(int firstKey, int secondKey)
    : m_firstKey(firstKey), m_secondKey(secondKey) {
    m_showQuestionMark = true;
}

std::vector<PanelRow> TreasureSlotPage::slotRows() {
    std::vector<PanelRow> rows;
    for (int s = 0; s < 2; ++s) {
        // Layout names count from 1 and the arrays from 0: s = 1 binds "2", "2/1", "2/2" and
        // "2/3".
        const std::string slot = std::to_string(s + 1);
        rows.push_back(node(m_pSlot[s], slot));
        rows.push_back(node(m_pSlotFrame[s], slot + "/1"));
        rows.push_back(node(m_pSlotPicture[s], slot + "/2"));
        rows.push_back(node(m_pSlotBox[s], slot + "/3"));
    }
    rows.push_back(node(m_pInfo, "8"));
    rows.push_back(node(m_pInfoFrame, "8/1"));
    rows.push_back(node(m_pInfoPicture, "8/2"));
    rows.push_back(node(m_pInfoBox, "8/3"));
    rows.push_back(label(m_pNameLabel, "8/4", nullptr, {15, 28}));
    rows.push_back(label(m_pFamily, "8/5", nullptr, {15, 41}));
    rows.push_back(label(m_pWear, "8/6", nullptr, {15, 41}));
    rows.push_back(label(m_pGrade, "8/7", nullptr, {15, 41}));
    rows.push_back(node(m_pAttr, "9"));
    rows.push_back(node(m_pIcon1, "9/1"));
    rows.push_back(node(m_pIcon2, "9/2"));
    rows.push_back(label(m_pLine1, "9/3", nullptr, {16, 28}));
    rows.push_back(label(m_pLine2, "9/4", nullptr, {16, 28}));
    rows.push_back(node(m_pPropArea, "10"));
    return rows;
}

void TreasureSlotPage::keepSizes() {
    // Taken from the first slot only and used for both, so the two slot frames must share one
    // size. It is read before any redraw can change it.
    if (m_pSlotFrame[0]) m_slotFrameSize = m_pSlotFrame[0]->getContentSize();
    if (m_pInfoFrame) m_infoFrameSize = m_pInfoFrame->getContentSize();
    m_pRichName = HTMLLabelTTF::createUnder(m_pNameLabel);
}

NewTreasureModel* TreasureSlotPage::held(int key) const {
    return tasks()->getTreasureModel(key);
}

const std::vector<int>& TreasureSlotPage::listOf(int key) const {
    // find is used instead of operator[] so that asking for an unknown key adds no entry to the
    // map.
    auto it = m_lists.find(key);
    return it == m_lists.end() ? kNoList : it->second;
}

void TreasureSlotPage::AddsortProp(const NewTreasureModel* record, int key) {
    // A null record stores an empty list over the earlier one, so the key stops showing the
    // properties of a gem that has left.
    m_lists[key] = record ? record->propertyIds() : std::vector<int>();
}

void TreasureSlotPage::emptySlot(int slot) {
    if (m_pSlotPicture[slot]) m_pSlotPicture[slot]->setVisible(false);
    emptyFrame(m_pSlotFrame[slot], m_slotFrameSize);
}

void TreasureSlotPage::updateTreasureSelect(const NewTreasureModel* record, engine::Sprite* picture,
                                            engine::Node* box, engine::Scale9Sprite* frame) {
    if (!record) return;
    showPicture(record->getGemType(), picture, box);
    // The slot size is applied to whichever frame the caller passes in.
    showFrame(5, record->getGemType(), frame, m_slotFrameSize);
}

void TreasureSlotPage::updateTreasureSelect(const NewTreasureModel* record, int slot) {
    updateTreasureSelect(record, m_pSlotPicture[slot], m_pSlotBox[slot], m_pSlotFrame[slot]);
}

void TreasureSlotPage::updateNameForceProp(const NewTreasureModel* record) {
    // The rows come from the display key's list, not from the record, so the caller sets both the
    // key and its list before this call. They are copied before initPropTableView runs on either
    // path.
    m_propRows = listOf(m_displayKey);
    if (!record || record->getGemSort() == 0) {
        initPropTableView();
        for (int s = 0; s < 2; ++s)
            emptySlot(s);
        if (m_pInfo) m_pInfo->setVisible(false);
        if (m_pAttr) m_pAttr->setVisible(false);
        if (m_pPropArea) m_pPropArea->setVisible(false);
        return;
    }
    if (m_pInfo) m_pInfo->setVisible(true);
    if (m_pAttr) m_pAttr->setVisible(true);
    if (m_pPropArea) m_pPropArea->setVisible(true);
    showBonuses(record, m_pFamily, m_pIcon1, m_pIcon2, m_pLine1, m_pLine2);
    getNormalLabel(record->getProNum(), texts()->getTreasureNameByType(record->getGemType()),
                   record->getGemType());
    if (m_pGrade) m_pGrade->setString((std::to_string(record->getGemGrade()) + text("gradejie")).c_str());
    if (m_pWear) m_pWear->setString((std::to_string(record->getAdvanceNum()) + text("jieCanWeer")).c_str());
    initPropTableView();
    showPicture(record->getGemType(), m_pInfoPicture, m_pInfoBox);
    showFrame(5, record->getGemType(), m_pInfoFrame, m_infoFrameSize);
    // Undoes the hiding done by emptySlot. It comes before placeSlots so that the derived page can
    // still empty a slot afterwards.
    for (engine::Sprite* picture : m_pSlotPicture)
        if (picture) picture->setVisible(true);
    placeSlots(record);
}

void TreasureSlotPage::showHelp(int kind) {
    // Removes an earlier tip first, so at most one is attached. This also enables the buttons
    // again, so they stay usable when create returns null below.
    closeHelp();
    m_pHelp = TreasureDes::create(kind);
    if (!m_pHelp) return;
    m_pHelp->ignoreAnchorPointForPosition(false);
    m_pHelp->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const engine::Size size = m_pRoot ? m_pRoot->getContentSize() : getContentSize();
    // With the anchor at the middle, this point is the tip's centre: on a page 600 high it lies at
    // y = 600 / 2 - 30 = 270.
    m_pHelp->setPosition(engine::Point(size.width / 2, size.height / 2 - 30));
    addChild(m_pHelp.get(), kHelpZOrder);
    setButtonsEnabled(false);
}

void TreasureSlotPage::closeHelp() {
    // Without an open tip the buttons are left as they are, so calling this on each touch does not
    // enable them by accident.
    if (!m_pHelp) return;
    m_pHelp->removeFromParentAndCleanup(true);
    m_pHelp = nullptr;
    setButtonsEnabled(true);
}

bool TreasureSlotPage::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    closeHelp();
    closeGemTip();
    if (!touch) return false;
    // This point is in the page's own space and serves to place the gem tip. The hit test below
    // converts the touch again, into the space of the frame's parent, because boundingBox is
    // expressed there.
    const engine::Point at = convertTouchToNodeSpace(touch);
    for (int s = 0; s < 2; ++s) {
        engine::Scale9Sprite* frame = m_pSlotFrame[s];
        if (!frame || !frame->getParent()) continue;
        if (!frame->boundingBox().containsPoint(frame->getParent()->convertTouchToNodeSpace(touch))) continue;
        // Leaves before m_touchedSlot is written, so a blocked touch keeps the slot noted earlier.
        if (s == 0 && firstSlotBlocked()) return true;
        const int key = s == 0 ? m_firstKey : m_secondKey;
        NewTreasureModel* record = held(key);
        if (record && record->getGemType() != 0)
            showGemTip(record, at, callfuncO_selector(TreasureSlotPage::onTipTakeOff));
        // Noted for an empty slot as well: on a page with keys 3 and 4, a touch on the second
        // frame stores 4 whether or not a gem lies there.
        m_touchedSlot = key;
        return true;
    }
    return false;
}

void TreasureSlotPage::toDropTreasure() {
    closeGemTip();
    // m_touchedSlot starts at 0, so with non-zero slot keys nothing is dropped before a first slot
    // touch. The refresh runs in either case.
    if (m_touchedSlot == m_firstKey || m_touchedSlot == m_secondKey) dropSlot(m_touchedSlot);
    refresh();
}
