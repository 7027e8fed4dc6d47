/*
 * Fills one list row from a member or applicant record that the row points to but does not own.
 * setDate is the way in: it stores the pointer and then runs the private setters, which read the
 * record without testing it again. Rows are reused for other records, so each setter has to
 * overwrite or hide what the previous record left behind. The getters read through the same
 * pointer, so the record must outlive its use by the row.
 */
#include "legion/LegionMemberItem.h"

#include "core/model/LegionModel.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
constexpr const char* kFont = "FZZhunYuan-M02S";
}

LegionMemberItem* LegionMemberItem::create() {
    return engine::create<LegionMemberItem>(&LegionMemberItem::init);
}

bool LegionMemberItem::init() {
    if (!engine::Layer::init()) return false;
    buildLayout(this, {"LegionMemberItem",
                       "LegionMemberItem.ccbi",
                       {node(m_pSelectedBg, "1"), node(m_pNormalBg, "2"), node(m_pIconFrame, "3"),
                        node(m_pIcon, "4"), label(m_pName, "5"), label(m_pCon, "6"), label(m_pState, "7"),
                        label(m_pPower, "8"), label(m_pLevel, "9"), node(m_pBadge, "10"),
                        node(m_pIconWidth, "11"), node(m_pPowerPlace, "12")}});
    return true;
}

// Tested from the largest bound down, so the second test needs no upper limit: 5 days give ">3", 3
// days give "3".
std::string LegionMemberItem::offlineText(int days) {
    if (days >= 4) return panelText("legionOffLine", {">3"});
    if (days >= 1) return panelText("legionOffLine", {std::to_string(days)});
    return panelText("legionOnLineoneday");
}

void LegionMemberItem::setDate(const tagLEGIONMEMBERIFNO* record) {
    m_pRecord = record;
    // A null record leaves the old texts on the row, but the getters then answer 0 or an empty
    // name.
    if (!record) return;
    setIcon();
    setName();
    setVip();
    setCon();
    setState();
    setLevel();
    // Clears the highlight a reused row may still carry; the panel sets it again afterwards if
    // this is the chosen member.
    setSelect(false);
}

void LegionMemberItem::setName() {
    if (!m_pRecord || !m_pName) return;
    style()->setDefaultFont(m_pName, -1, 28, kFont);
    m_pName->setString(m_pRecord->name.c_str());
}

void LegionMemberItem::setIcon() {
    if (m_pIcon) {
        const std::string file = Singleton<PathManager>::instance()->getPlayerIconFile(m_pRecord->iconId);
        // The same sprite takes the new picture. If the file cannot be loaded, position and scale
        // are left as they are.
        if (m_pIcon->initWithFile(file)) {
            if (m_pIconFrame) {
                const engine::Size box = m_pIconFrame->getContentSize();
                const engine::Point at = m_pIconFrame->getPosition();
                // Half the frame's size is added to its position to reach the middle: a frame at
                // (10, 20) of 80 by 80 puts the portrait at (50, 60).
                m_pIcon->setPosition(engine::Point(at.x + box.width / 2, at.y + box.height / 2));
            }
            // The texture's own width is not affected by the scale already set, so repeated calls
            // do not add up: a picture 120 wide in a space of 60 gets 0.5 each time. The width
            // test below also avoids dividing by zero.
            const float width = m_pIcon->getTextureRect().size.width;
            if (m_pIconWidth && width > 0) m_pIcon->setScale(m_pIconWidth->getContentSize().width / width);
        }
    }
    if (!m_pBadge) return;
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist");
    // The sheet has to be in the cache before a frame can be looked up by name.
    if (sheet) engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
    const char* frame = m_pRecord->memberType == 1   ? "leaderLogo.png"
                        : m_pRecord->memberType == 2 ? "scoutLeader.png"
                                                     : nullptr;
    engine::SpriteFrame* f =
        frame ? engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame) : nullptr;
    // Hidden for an ordinary member too, or a reused row would keep the badge of the leader or
    // deputy it showed before.
    m_pBadge->setVisible(f != nullptr);
    if (f) m_pBadge->setDisplayFrame(f);
}

void LegionMemberItem::setVip() {
    // The figure is made anew for each record, so the old one must leave first or the numbers
    // would pile up on a reused row. The pointer is cleared at once because the removal may free
    // the label.
    if (m_pPowerFigure) m_pPowerFigure->removeFromParentAndCleanup(true);
    m_pPowerFigure = nullptr;
    const std::string power = std::to_string(m_pRecord->power);
    if (m_pPower) m_pPower->setString(power.c_str());
    m_pPowerFigure =
        engine::LabelBMFont::create(power, ResourcePath::getResourcePath("fnt/fntIconEffect.fnt"));
    if (!m_pPowerFigure) return;
    if (m_pPowerPlace) m_pPowerFigure->setPosition(m_pPowerPlace->getPosition());
    m_pPowerFigure->setScale(style()->getTagPlatform() == 1 ? 0.45f : 0.6f);
    m_pPowerFigure->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(m_pPowerFigure);
}

void LegionMemberItem::setCon() {
    if (!m_pCon) return;
    style()->setDefaultFont(m_pCon, -1, 28, kFont);
    // setLevel makes the same test, and the two must agree: a negative honour gives "20/300" here
    // and the level in its own column, any other honour gives the level here and leaves that
    // column blank.
    if (m_pRecord->honour < 0)
        m_pCon->setString(
            (std::to_string(m_pRecord->devoteCurrent) + "/" + std::to_string(m_pRecord->devoteTotal))
                .c_str());
    else
        m_pCon->setString(std::to_string(m_pRecord->level).c_str());
}

void LegionMemberItem::setState() {
    if (!m_pState) return;
    SystemStyle* style = ::style();
    const float size = static_cast<float>(style->getFontSize15());
    // Any value but 1 counts as offline. Both branches set the font, since a reused row may still
    // have the look of the other state.
    if (m_pRecord->online == 1) {
        style->setDefaultFont(m_pState, size, 41, kFont);
        m_pState->setString(panelText("legionOnLine").c_str());
    } else {
        style->setDefaultFont(m_pState, size, 28, kFont);
        m_pState->setString(offlineText(m_pRecord->offlineDays).c_str());
    }
}

void LegionMemberItem::setLevel() {
    SystemStyle* style = ::style();
    if (m_pCon) style->setDefaultFont(m_pCon, -1, 28, kFont);
    if (!m_pLevel) return;
    if (m_pRecord->honour < 0) {
        style->setDefaultFont(m_pLevel, static_cast<float>(style->getFontSize15()), 41, kFont);
        m_pLevel->setString(std::to_string(m_pRecord->level).c_str());
    } else {
        m_pLevel->setString("");
    }
}

void LegionMemberItem::setSelect(bool selected) {
    if (m_pSelectedBg) m_pSelectedBg->setVisible(selected);
    if (m_pNormalBg) m_pNormalBg->setVisible(!selected);
}

int LegionMemberItem::getID() const {
    return m_pRecord ? m_pRecord->userId : 0;
}

// Gives the member type and not a yes or no: 1 for the leader, 2 for the deputy, 0 without a
// record. The panel picks its menu by it.
int LegionMemberItem::isLeader() const {
    return m_pRecord ? m_pRecord->memberType : 0;
}

std::string LegionMemberItem::getName() const {
    return m_pRecord ? m_pRecord->name : std::string();
}
