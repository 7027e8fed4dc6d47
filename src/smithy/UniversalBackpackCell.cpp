/*
 * Shows one row of the bag picker: initView loads the layout and fits its frames and labels, then
 * setInfo fills up to four columns from one row of goods records. From each record it reads the
 * goods id and looks the piece up in EquipListModel, which gives the background frame and the
 * button. setInfo works on the holders, frames and labels that initView binds, so initView has to
 * succeed first. getButton searches the holder's children, as no pointer to a button is kept.
 */
#include "smithy/UniversalBackpackCell.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/base/TableRow.h"
#include "core/model/EquipListModel.h"
#include "core/model/EquipModel.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "net/base/ReplyNumber.h"
#include "smithy/UniversalBackpackButton.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
constexpr int kLevelColour = 1005;
}

UniversalBackpackCell* UniversalBackpackCell::create(int index, int scaleProportion, int spacing) {
    return engine::create<UniversalBackpackCell>(&UniversalBackpackCell::initView, index, scaleProportion,
                                                 spacing);
}

bool UniversalBackpackCell::initView(int, int, int) {
    if (!Layer::init()) return false;
    m_pRoot = buildLayout(this, {"UniversalBackpackCell",
                                 "UniversalBackpackCell.ccbi",
                                 {
                                     nodes(m_pFrames, "", 1),
                                     nodes(m_pHolders, "", 5),
                                     labels(m_pLevels, "", 9),
                                     node(m_pFrameWidth, "13"),
                                     node(m_pIconWidth, "14"),
                                 }});
    if (!m_pRoot) return false;
    const int platform = Application::getTargetPlatform();
    SystemStyle* style = ::style();
    const int fontSize = platform >= 3 && platform <= 5 ? style->getFontSize16() : 0;
    for (int k = 0; k < 4; ++k) {
        // Frames are scaled evenly to the reference node's width: a frame 120 wide against a
        // reference of 90 gets 0.75. The width test prevents a division by zero.
        if (m_pFrames[k] && m_pFrameWidth && m_pFrames[k]->getContentSize().width > 0)
            m_pFrames[k]->setScale(m_pFrameWidth->getContentSize().width /
                                   m_pFrames[k]->getContentSize().width);
        if (m_pLevels[k])
            style->setDefaultFont(m_pLevels[k], fontSize, kLevelColour, SystemStyle::kDefFontName);
    }
    return true;
}

void UniversalBackpackCell::setInfo(int index, Array* rows) {
    m_rows = rows;
    // The index counts from 0: with 2 rows, index 1 passes and index 2 returns, leaving the
    // columns as they are.
    if (!rows || index < 0 || static_cast<int>(rows->count()) < index + 1) return;
    auto* row = dynamic_cast<Array*>(rows->objectAtIndex(static_cast<unsigned>(index)));
    if (!row) return;
    for (unsigned k = 0; k < row->count() && k < 4; ++k) {
        const int id = ReplyNumber::intOf(TableRow::asDictionary(row->objectAtIndex(k)), "GoodsId");
        EquipModel* piece = Singleton<EquipListModel>::instance()->getEquipModelById(id);
        // An id that the equipment list does not know skips its column, which keeps what it showed
        // before.
        if (!piece) continue;
        if (AwardConfig* award = goods()->getAwardConfigByClassAndType(1, piece->getEquipType()))
            if (m_pFrames[k]) m_pFrames[k]->initWithSpriteFrameName(award->getAwardBgFrameName());
        UniversalBackpackButton* button = UniversalBackpackButton::create();
        if (!button || !m_pHolders[k]) continue;
        button->setQianghuaLV(m_pLevels[k]);
        button->setMyBut(id, m_pIconWidth, nullptr, nullptr, nullptr, 0);
        // Clearing the holder first keeps a second setInfo from stacking buttons, of which
        // getButton would return the first it meets.
        m_pHolders[k]->removeAllChildrenWithCleanup(true);
        const Size holder = m_pHolders[k]->getContentSize();
        button->setPosition(Point(holder.width / 2, holder.height / 2));
        m_pHolders[k]->addChild(button);
        m_pHolders[k]->setAnchorPoint(Point(1, 1));
    }
}

// Columns count from 1 and the arrays from 0: column 3 reads m_pHolders[2].
UniversalBackpackButton* UniversalBackpackCell::getButton(int column) const {
    if (column < 1 || column > 4 || !m_pHolders[column - 1] || !m_pHolders[column - 1]->getChildren())
        return nullptr;
    for (Object* o : *m_pHolders[column - 1]->getChildren())
        if (auto* b = dynamic_cast<UniversalBackpackButton*>(o)) return b;
    return nullptr;
}
