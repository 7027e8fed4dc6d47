/*
 * Fills one reusable list row from a mail record and writes the player's mark back to it. The
 * layout is built once; setData then runs for whichever mail the row shows, and clickSelectHandler
 * changes row, box and record together before telling the list.
 */
#include "mail/MailItem.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "mail/model/MailModel.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/xCheckBox.h"

#include <algorithm>

namespace {
constexpr const char* kSheet = "icon.plist";
} // namespace

MailItem* MailItem::create() {
    return engine::create<MailItem>(&MailItem::initialiazation);
}

bool MailItem::initialiazation() {
    if (!engine::Layer::init()) return false;
    const LabelLook look{15, 28};
    // A failed layout or a missing icon sheet still returns true, so the row exists with fewer
    // parts. That is why the other methods test their node pointers before use.
    if (!buildLayout(this,
                     {"MailItem",
                      "MailItem.ccbi",
                      {node(m_pBoxPlace, "2"), node(m_pReadSprite, "3"),
                       label(m_pNameLabel, "4", nullptr, look), label(m_pSubjectLabel, "5", nullptr, look),
                       label(m_pTimeLabel, "6", nullptr, look), node(m_pAttachmentSprite, "7")}}))
        return true;
    if (m_pBoxPlace) m_pBoxPlace->setVisible(false);
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(kSheet);
    if (!path || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path))
        return true;
    m_pCheckBox = xCheckBox::create();
    if (m_pCheckBox) {
        addChild(m_pCheckBox);
        m_pCheckBox->setFun(this, callfunc_selector(MailItem::clickSelectHandler));
        if (m_pBoxPlace) m_pCheckBox->setPosition(m_pBoxPlace->getPosition());
        m_pCheckBox->setSelected(m_bSelected);
    }
    return true;
}

// The run of leading 1 bits in the first byte gives the length of a character: 0xE4 is 11100100,
// so 3 bytes; an ASCII byte has none and counts as 1. Text cut off inside a character is copied up
// to its end. With count 6, "abcdefgh" becomes "abcdef..." and "abcdef" stays as it is.
std::string MailItem::dealString(const std::string& text, int count) {
    std::string out;
    std::size_t at = 0;
    int taken = 0;
    while (taken < count && at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        int bytes = 0;
        for (int bit = 7; bit >= 2 && (lead >> bit) & 1; --bit)
            ++bytes;
        if (bytes == 0) bytes = 1;
        const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(bytes), text.size() - at);
        out.append(text, at, n);
        at += n;
        ++taken;
    }
    if (taken == count && at < text.size()) out += "...";
    return out;
}

void MailItem::setData(MailModel* mail) {
    m_bSelected = false;
    m_bClickBtn = false;
    m_pMailModel = mail;
    // With null the row forgets its mail and its flags, but the labels keep their last text.
    if (!mail) return;
    if (m_pReadSprite) {
        // Visibility is set both ways, since a reused row may have been hidden by the mail before.
        m_pReadSprite->setVisible(mail->getMilType() != kMailSent);
        setRead();
    }
    setHasAttachment();
    if (m_pNameLabel)
        m_pNameLabel->setString(mail->isSystemMail() ? panelText("mailSystme").c_str() : mail->getName());
    if (m_pSubjectLabel) m_pSubjectLabel->setString(dealString(mail->getThem(), 6).c_str());
    if (m_pTimeLabel)
        m_pTimeLabel->setString(
            StringUtils::SecondToDate(ReplyNumber::saturated(mail->getCreateTime())).c_str());
    m_bSelected = mail->getSelect();
    if (m_pCheckBox) m_pCheckBox->setSelected(m_bSelected);
}

void MailItem::setRead() {
    if (m_pMailModel) showFrame(m_pReadSprite, m_pMailModel->hadRead() ? "hadRead.png" : "noRead.png");
}

void MailItem::setHasAttachment() {
    if (!m_pAttachmentSprite) return;
    const bool has = m_pMailModel && m_pMailModel->hasAttachment();
    m_pAttachmentSprite->setVisible(has);
    if (has) showFrame(m_pAttachmentSprite, "attachmentIcon.png");
}

void MailItem::setClickBackFun(engine::Object* target, engine::SEL_CallFunc selector) {
    m_clickBack = engine::CallFunc(target, selector);
}

void MailItem::clickSelectHandler() {
    m_bSelected = !m_bSelected;
    if (m_pCheckBox) m_pCheckBox->setSelected(m_bSelected);
    m_bClickBtn = true;
    if (m_pMailModel) m_pMailModel->setSelect(m_bSelected);
    // Runs last, so the list's callback finds the new mark in the record and isClickBtn() true.
    m_clickBack.invoke();
}
