/*
 * Shows one defeated player with a line about their standing and a button that fits it.
 * updateNameAndLv() fills the cell from a record and, while protection lasts, starts a one-second
 * timer that runs updateTime() until it ends. A tap goes back to the owner's callbacks with the
 * row number, so the cell itself sends no request. The record, the row and the counting flag are
 * shared by these steps and must change together.
 */
#include "arena/DefeatedCell.h"

#include "arena/model/DefeatedModel.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelProtocol.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/ResourcePath.h"
#include "widgets/XCustomButton.h"

#include <string>

DefeatedCell* DefeatedCell::create(int index, bool flag, engine::Object* target,
                                   engine::SEL_CallFuncO makeVassal, engine::SEL_CallFuncO snatch) {
    return engine::create<DefeatedCell>(&DefeatedCell::initView, index, flag, target, makeVassal, snatch);
}

bool DefeatedCell::initView(int index, bool, engine::Object* target, engine::SEL_CallFuncO makeVassal,
                            engine::SEL_CallFuncO snatch) {
    if (!CellView::init()) return false;
    m_index = index;
    // The target and selectors are stored now and used only when a button is tapped.
    m_makeVassal = engine::CallFuncO(target, makeVassal);
    m_snatch = engine::CallFuncO(target, snatch);
    m_pRoot = build(
        {"DefeatedCell",
         "DefeatedGeneralCell.ccbi",
         {node(m_pHeadSprite, "0"), label(m_pLevel, "1", nullptr, {16, 41}),
          label(m_pName, "2", nullptr, {16, 28}), node(m_pVIP, "3"),
          label(m_pIdentify, "4", nullptr, {16, 28}), node(m_pIconNode, "7"), node(m_pMyvassNode, "8")}});
    return m_pRoot != nullptr;
}

// The flag is cleared together with the timer; left set, it would keep updateNameAndLv() from
// starting the next countdown.
void DefeatedCell::stopCountdown() {
    unschedule(schedule_selector(DefeatedCell::updateTime));
    m_counting = false;
}

void DefeatedCell::placeButton(engine::SEL_CallFunc selector, const char* frame) {
    if (!m_pRoot) return;
    // The old button is removed by its tag first, because a cell is filled again and again and
    // buttons would otherwise pile up. The frame name is stored only once a new button exists, so
    // it stays empty if creation fails.
    m_pRoot->removeChildByTag(kButtonTag, true);
    m_buttonFrame.clear();
    XCustomButton* button = XCustomButton::create(this, selector, frame, frame, frame, "component.plist", 0);
    if (!button) return;
    m_buttonFrame = frame;
    if (m_pMyvassNode) button->setPosition(m_pMyvassNode->getPosition());
    if (engine::Application::getTargetPlatform() == 4) {
        button->setScale(1.3f);
        button->setDefaultScale(1.3f);
    }
    m_pRoot->addChild(button, 0, kButtonTag);
}

void DefeatedCell::updateNameAndLv(DefeatedModel* record, int rowIndex) {
    m_pRecord = record;
    m_row = rowIndex;
    // The null is stored before returning, so a countdown still running finds it at its next tick
    // and stops.
    if (!record) return;
    const int remaining = ReplyNumber::subtract(record->getProtectHoldTimeSum(),
                                                Singleton<TimerManager>::instance()->getServerTime());
    // Here 0 means the player is nobody's vassal and can be made one; any other value means
    // someone holds them, so the button offers to snatch them and the line names the holder.
    if (record->getIsFree() == 0) {
        if (remaining > 0) {
            if (m_pIdentify)
                m_pIdentify->setString((panelText("tiaoting") + StringUtils::formatTime(remaining)).c_str());
            // The text above is set at once, since the first tick comes a second later. The flag
            // keeps a refill during a countdown from scheduling the timer again.
            if (!m_counting) schedule(schedule_selector(DefeatedCell::updateTime), 1.0f);
            m_counting = true;
        } else {
            if (m_pIdentify) m_pIdentify->setString(panelText("freebody").c_str());
            stopCountdown();
        }
        placeButton(callfunc_selector(DefeatedCell::setMyVassal), "listButton_setvassal.png");
    } else {
        stopCountdown();
        placeButton(callfunc_selector(DefeatedCell::SnatchVassal), "listButton_grab.png");
        if (m_pIdentify) m_pIdentify->setString(panelText("whoVassal", {record->gethNickName()}).c_str());
    }
    if (m_pName) m_pName->setString(record->getPeerName().c_str());
    if (m_pLevel) m_pLevel->setString(std::to_string(record->getPeerLevel()).c_str());
    // The node is bound as a plain node, so the level is written through the label interface; a
    // node without that interface is skipped.
    if (auto* power = dynamic_cast<engine::LabelProtocol*>(m_pVIP))
        power->setString(std::to_string(record->getPeerVipLevel()).c_str());
    // The portrait is fitted only if its file loaded. Icon 3, for example, reads
    // "playerLogo_3.jpg".
    if (m_pHeadSprite && m_pHeadSprite->initWithFile(ResourcePath::resourcePath(
                             "logo/player/playerLogo_" + std::to_string(record->getPeerIcon()) + ".jpg"))) {
        fitWidth(m_pHeadSprite, m_pIconNode);
    }
}

void DefeatedCell::updateTime(float) {
    if (!m_pRecord) {
        stopCountdown();
        return;
    }
    // The time left is worked out afresh from the server clock at each tick instead of being
    // counted down, so late or skipped ticks cause no drift.
    const int remaining = ReplyNumber::subtract(m_pRecord->getProtectHoldTimeSum(),
                                                Singleton<TimerManager>::instance()->getServerTime());
    if (remaining > 0) {
        if (m_pIdentify)
            m_pIdentify->setString((panelText("tiaoting") + StringUtils::formatTime(remaining)).c_str());
        return;
    }
    // At 0 or below the timer ends and the line changes to the free text. The button needs no
    // change, since a protected player already had the same one.
    stopCountdown();
    if (m_pIdentify) m_pIdentify->setString(panelText("freebody").c_str());
}

void DefeatedCell::setMyVassal() {
    // The row travels as an Integer object because the callback takes an object. A negative row
    // calls nobody.
    if (m_row >= 0) m_makeVassal.invoke(engine::Integer::create(m_row));
}

void DefeatedCell::SnatchVassal() {
    if (m_row >= 0) m_snatch.invoke(engine::Integer::create(m_row));
}
