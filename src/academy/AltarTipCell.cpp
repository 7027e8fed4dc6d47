/*
 * Builds one award cell from its layout and fills it from a record. initView binds the nodes and
 * notes the frame's size; setInfo then takes frame, colour, icon, name and count from a single
 * AltarAwardLook, so they agree with each other, and can be called again to show another award.
 */
#include "academy/AltarTipCell.h"

#include "academy/AltarAwardLook.h"
#include "academy/model/AltarModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

AltarTipCell* AltarTipCell::create(int index) {
    return engine::create<AltarTipCell>(&AltarTipCell::initView, index);
}

bool AltarTipCell::initView(int) {
    if (!Layer::init()) return false;
    if (!buildLayout(this,
                     {"AltarTipCell",
                      "AltarTipCell.ccbi",
                      {node(m_pIcon, "0"), label(m_pName, "1", nullptr, {12, 26}),
                       label(m_pCount, "2", nullptr, {14, 38}), node(m_pFrame, "3"), node(m_pIconRef, "4")}}))
        return false;
    // Noted before setInfo first passes the frame to showFrame, so each later fill works from the
    // layout's size.
    if (m_pFrame) m_frameSize = m_pFrame->getContentSize();
    return true;
}

void AltarTipCell::setInfo(int, AltarModel* record) {
    // Without a record the cell keeps what it showed.
    if (!record) return;
    const AltarAwardLook look = AltarAwardLook::of(1, record->getAwardType(), record->getAwardId());
    look.showFrame(m_pFrame, look.quality, m_frameSize);
    // The text colour follows the quality: quality 3 reads colour 1003 for both name and count.
    const Color3B colour = style()->getColorValue(1000 + look.quality);
    if (m_pCount) m_pCount->setColor(colour);
    if (m_pName) m_pName->setColor(colour);
    look.showIcon(m_pIcon, m_pIconRef);
    look.showName(m_pName);
    // How many one draw of the award gives.
    if (m_pCount) m_pCount->setString(("x" + std::to_string(look.awardNum)).c_str());
}
