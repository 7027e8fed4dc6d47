/*
 * Builds a list row from its layout once, then redraws its frame, icon and name from an award
 * record whenever updateAltar is called.
 */
#include "academy/SkyCell.h"

#include "academy/AltarAwardLook.h"
#include "academy/model/AltarModel.h"
#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"

using namespace engine;

SkyCell* SkyCell::create(int index, int kind) {
    return engine::create<SkyCell>(&SkyCell::initView, index, kind);
}

bool SkyCell::initView(int, int kind) {
    if (!Layer::init()) return false;
    m_kind = kind;
    if (!buildLayout(this, {"SkyCell",
                            "skycell.ccbi",
                            {node(m_pFrame, "1"), node(m_pIcon, "2"), label(m_pName, "3", nullptr, {14, 28}),
                             node(m_pIconRef, "4")}}))
        return false;
    // Measured before an award is drawn: updateAltar hands this size to showFrame on each refresh,
    // so it must not be read again from a node whose frame has changed.
    if (m_pFrame) m_frameSize = m_pFrame->getContentSize();
    return true;
}

void SkyCell::updateAltar(AltarModel* record, int kind, int) {
    if (!record) return;
    const AltarAwardLook look = AltarAwardLook::of(kind, record->getAwardType(), record->getAwardId());
    look.showFrame(m_pFrame, look.quality, m_frameSize);
    look.showIcon(m_pIcon, m_pIconRef);
    look.showName(m_pName);
}
