/*
 * Draws one player's row and picks the one treasure of that player worth naming. updateCell reads
 * the record for portrait, nickname and highlight, and asks notedSlot for the slot whose name and
 * mark are shown. showSelected changes the highlight and stores the choice in the record, so that
 * a later updateCell draws the same state.
 */
#include "friends/JubaoFriendCell.h"

#include "friends/model/JubaoModel.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

JubaoFriendCell* JubaoFriendCell::create() {
    return engine::create<JubaoFriendCell>(&JubaoFriendCell::init);
}

bool JubaoFriendCell::init() {
    if (!Layer::init()) return false;
    m_pRoot = buildLayout(this, {"JubaoFriendCell",
                                 "JuBaoFriendCell.ccbi",
                                 {node(m_pHighlight, "0"), node(m_pPortrait, "1"),
                                  node(m_pPortraitFrame, "2"), label(m_pName, "3"), label(m_pTreasure, "4"),
                                  node(m_pTakeMark, "5"), node(m_pGatherMark, "6")},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::None});
    if (!m_pRoot) return false;
    SystemStyle* style = ::style();
    if (m_pHighlight) m_pHighlight->setVisible(false);
    if (m_pName) {
        style->setDefaultFont(m_pName, style->getFontSizeOf(16), 45, SystemStyle::kDefFontName);
        m_pName->setString("");
    }
    if (m_pTakeMark) m_pTakeMark->setVisible(false);
    if (m_pGatherMark) m_pGatherMark->setVisible(false);
    if (m_pTreasure) {
        style->setDefaultFont(m_pTreasure, style->getFontSizeOf(16), 41, SystemStyle::kDefFontName);
        m_pTreasure->setString("");
    }
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
    return true;
}

// Two passes give a slot that can be taken priority over one still gathering, wherever they stand.
// With slot 1 gathering for 30 s more and slot 2 stealable, the first pass returns slot 2 with
// takeable true.
JubaoModel* JubaoFriendCell::notedSlot(const JubaoFriendModel& player, bool& takeable) {
    Array* slots = player.getCollectInfo();
    takeable = false;
    if (!slots) return nullptr;
    for (Object* o : *slots) {
        auto* s = dynamic_cast<JubaoModel*>(o);
        // The player's own slot counts when its countdown is over, it has a treasure and it was
        // confirmed; a drawn but unconfirmed one is passed over.
        if (s && (s->getCanSteal() ||
                  (s->getIsMyJubo() && s->getCD() <= 0 && s->getType() != 0 && s->getReady()))) {
            takeable = true;
            return s;
        }
    }
    // Reached when nothing can be taken, so takeable stays false and the caller shows the
    // gathering mark.
    for (Object* o : *slots) {
        auto* s = dynamic_cast<JubaoModel*>(o);
        if (s && s->getCD() >= 1 && s->getReady() && s->getType() >= 1) return s;
    }
    return nullptr;
}

void JubaoFriendCell::updateCell(JubaoFriendModel* record) {
    // A null argument redraws the record already held; JubaoFriendList::updateAllCell relies on
    // this.
    if (record) m_pRecord = record;
    if (!m_pRecord) return;
    if (m_pHighlight) m_pHighlight->setVisible(m_pRecord->getSelected());
    // The portrait is fitted after a successful load, since the new image brings its own size.
    if (m_pPortrait && m_pPortrait->initWithFile(
                           Singleton<PathManager>::instance()->getPlayerIconFile(m_pRecord->getHeadId()))) {
        fitWidth(m_pPortrait, m_pPortraitFrame);
    }
    bool takeable = false;
    JubaoModel* slot = notedSlot(*m_pRecord, takeable);
    std::string name;
    // An award missing from the config leaves the name empty, but the marks still show, because
    // they depend on the slot and not on the name.
    if (slot)
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(slot->getType(), slot->getGoodsId()))
            name = award->getAwardName();
    if (m_pTreasure) m_pTreasure->setString(slot ? name.c_str() : "");
    // At most one mark is visible, and neither is when there is no slot to note.
    if (m_pTakeMark) m_pTakeMark->setVisible(slot && takeable);
    if (m_pGatherMark) m_pGatherMark->setVisible(slot && !takeable);
    if (m_pName) m_pName->setString(m_pRecord->getNickname().c_str());
    showSelected(m_pRecord->getSelected());
}

void JubaoFriendCell::showSelected(bool on) {
    // If the icon sheet can't be added, both the highlight and the record's flag stay as they
    // were.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    if (m_pHighlight) m_pHighlight->setVisible(on);
    if (m_pRecord) m_pRecord->setSelected(on);
}
