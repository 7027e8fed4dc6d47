/*
 * Builds one slot's view from its layout and redraws it from the slot record it holds. updateCell
 * is the path from record to picture, quantity, status and protection mark; creation, a refill by
 * the table and "JUBAO_UPDATE" all go through it. stopAnimation changes the picture alone, from
 * the event's own values, and showSelected swaps the frame and writes the choice back into the
 * record.
 */
#include "friends/JubaoCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/GameEventListener.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "friends/model/JubaoModel.h"
#include "inventory/BackPackController.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

using namespace engine;

namespace {
std::string awardIcon(int type, int goodsId) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(type, goodsId);
    return award ? award->getAwardIconPath() : "";
}

// Frames are looked up by name in the shared cache, so the sheet has to be there first. updateCell
// and showSelected use no frame of it when this returns false.
bool loadIcons() {
    return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getIconsFile());
}
} // namespace

JubaoCell* JubaoCell::create(JubaoModel* slot) {
    return engine::create<JubaoCell>(&JubaoCell::initCell, slot);
}

JubaoCell::~JubaoCell() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // initCell registers this cell as the target of both events; a registration left behind would
    // let a later dispatch reach a destroyed cell.
    bus->removeEventListener(this, "JUBAO_UPDATE");
    bus->removeEventListener(this, "STOP_JUBAO_MOIVE");
}

std::string JubaoCell::quantityText(int goodsSum) {
    if (goodsSum >= 100000) {
        char value[32];
        // 125000 leaves a remainder of 5000 and gives "12.5"; 120000 leaves none and gives "12".
        // 99999 never gets here and is written in full.
        if (goodsSum % 10000 != 0)
            std::snprintf(value, sizeof value, "%.1f", goodsSum / 10000.0);
        else
            std::snprintf(value, sizeof value, "%d", goodsSum / 10000);
        return panelText("myriadLabel", {value});
    }
    return goodsSum >= 1 ? std::to_string(goodsSum) : "";
}

std::string JubaoCell::statusText(const JubaoModel& slot) {
    if (slot.getReady()) return slot.getCD() >= 1 ? StringUtils::formatTime(slot.getCD()) : "";
    return panelText(slot.getOpenFlag() ? "notStartJubao" : "notOpenCollect");
}

bool JubaoCell::initCell(JubaoModel* slot) {
    if (!Layer::init()) return false;
    // The selection frame in the layout is a frame of the icon sheet.
    loadIcons();
    m_pRoot = buildLayout(this, {"JubaoCell",
                                 "JubaoCell.ccbi",
                                 {node(m_pSelect, "1"), node(m_pPicture, "2"), node(m_pPictureFrame, "3"),
                                  label(m_pQuantity, "4"), label(m_pStatus, "5"), node(m_pProtect, "6")},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(JubaoCell::refreshCell), "JUBAO_UPDATE", nullptr);
    bus->addEventListener(this, callfuncO_selector(JubaoCell::stopAnimation), "STOP_JUBAO_MOIVE", nullptr);
    m_pSlot = slot;
    SystemStyle* style = ::style();
    if (m_pStatus) style->setDefaultFont(m_pStatus, style->getFontSizeOf(16), 41, SystemStyle::kDefFontName);
    if (m_pQuantity) {
        style->setDefaultFont(m_pQuantity, style->getFontSizeOf(14), 41, SystemStyle::kDefFontName);
        m_pQuantity->setString("");
    }
    // The size has to be read before the first showSelected, which puts it back after each change
    // of frame.
    if (m_pSelect) m_selectSize = m_pSelect->getContentSize();
    setContentSize(m_pRoot->getContentSize());
    updateCell(slot);
    addChild(m_pRoot);
    return true;
}

// frame says whether file names a frame of the icon sheet or an image file. The name is noted
// after a successful load, so getPictureName tells what was last really loaded.
void JubaoCell::showPicture(const std::string& file, bool frame) {
    if (!m_pPicture) return;
    const bool shown = frame ? m_pPicture->initWithSpriteFrameName(file) : m_pPicture->initWithFile(file);
    if (!shown) return;
    m_pictureName = file;
    fitWidth(m_pPicture, m_pPictureFrame);
}

void JubaoCell::updateCell(JubaoModel* slot) {
    // Without an argument the held slot is drawn again, which is how refreshCell picks up changes
    // made to the shared record.
    if (slot) m_pSlot = slot;
    if (!m_pSlot) return;
    if (m_pProtect) m_pProtect->setVisible(m_pSlot->getIsProtecting());
    // A treasure is tested before the open flag. An open slot without one takes the picture of
    // award (0, 0), and the lock is left for slots that are neither.
    if (m_pSlot->getType() > 0) {
        showPicture(awardIcon(m_pSlot->getType(), m_pSlot->getGoodsId()), false);
    } else if (m_pSlot->getOpenFlag()) {
        showPicture(awardIcon(0, 0), false);
    } else if (loadIcons()) {
        showPicture("Locking.png", true);
    }
    if (m_pQuantity) m_pQuantity->setString(quantityText(m_pSlot->getGoodsSum()).c_str());
    if (m_pStatus) m_pStatus->setString(statusText(*m_pSlot).c_str());
}

void JubaoCell::refreshCell(Object*) {
    updateCell();
}

void JubaoCell::stopAnimation(Object* event) {
    auto* drawn = dynamic_cast<Dictionary*>(event);
    // The event reaches all registered cells; the slot number picks the one that was drawn for.
    if (!m_pSlot || !drawn || ReplyNumber::intOf(drawn, "CollectId") != m_pSlot->getCollectId()) return;
    showPicture(awardIcon(ReplyNumber::intOf(drawn, "RewardType"), ReplyNumber::intOf(drawn, "GoodsId")),
                false);
}

void JubaoCell::showSelected(bool on) {
    if (!loadIcons()) return;
    if (m_pSelect) {
        m_pSelect->initWithSpriteFrameName(on ? BackPackController::getPropQualityselected(5)
                                              : BackPackController::getPropQualityUnselected(5),
                                           Rect());
        // Loading another frame initialises the sprite anew, so the layout's size is set again
        // after it.
        m_pSelect->setContentSize(m_selectSize);
    }
    if (m_pSlot) m_pSlot->setSelected(on);
}
