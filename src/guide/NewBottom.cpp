/*
 * Types a guide text into a bottom strip one character per update, then starts an endless effect
 * and a pulse of the label. refreshview, run by create, only prepares the empty strip and stores
 * the text; InitAction cuts the text and starts the updates, and finishTyping stops them once the
 * last character is in.
 */
#include "guide/NewBottom.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "guide/GuideSheet.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"

namespace {
constexpr const char* kEffectSheet = "newTextEffect.plist";
} // namespace

NewBottom* NewBottom::create(int textId) {
    return engine::create<NewBottom>(&NewBottom::refreshview, textId);
}

NewBottom::~NewBottom() {
    unscheduleUpdate();
}

bool NewBottom::refreshview(int textId) {
    if (!engine::Layer::init()) return false;
    m_pRoot = buildLayout(this, {"NewBottom",
                                 "newBottom.ccbi",
                                 {node(m_pNode0, "0"),
                                  label(m_pLabel, textId == kOtherLabelText ? "3" : "1", nullptr, {24, 1022}),
                                  node(m_pEffect, "2")}});
    if (!m_pRoot) return false;
    if (m_pLabel) m_pLabel->setString("");
    m_full = texts()->getNewIndexLanguageByKey(textId);
    return true;
}

void NewBottom::InitAction() {
    m_chars.clear();
    if (engine::Array* parts = texts()->getincisionStr(m_full))
        for (engine::Object* o : *parts)
            if (auto* s = dynamic_cast<engine::String*>(o)) m_chars.emplace_back(s->getCString());
    m_next = 0;
    m_typed.clear();
    m_typing = true;
    scheduleUpdate();
}

void NewBottom::update(float) {
    if (!m_typing) return;
    if (m_next < m_chars.size()) {
        m_typed += m_chars[m_next++];
        if (m_pLabel) m_pLabel->setString(m_typed.c_str());
    }
    // Checked in the same update that appends, so three characters take three updates; an empty
    // text goes straight to finishTyping on the first one.
    if (m_next >= m_chars.size()) finishTyping();
}

void NewBottom::finishTyping() {
    m_typing = false;
    unscheduleUpdate();
    if (m_pEffect)
        if (engine::ActionInterval* loop = GuideSheet::animation(kEffectSheet, "text%d.png", 1, 10, 0.07f))
            m_pEffect->runAction(loop);
    if (!m_pLabel) return;
    // Measured only now, with the whole text in the label. For a label anchored at its lower left
    // corner the new anchor and the shift cancel out: at 200 by 40 it moves by (50, 10), and the
    // text stays put while the pulse works about that point.
    const engine::Size size = m_pLabel->getContentSize();
    m_pLabel->setAnchorPoint(engine::Point(0.25f, 0.25f));
    m_pLabel->setPosition(engine::Point(m_pLabel->getPosition().x + size.width / 4,
                                        m_pLabel->getPosition().y + size.height / 4));
    m_pLabel->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(0.8f, 1.13f), engine::ScaleTo::create(0.8f, 1), nullptr)));
}
