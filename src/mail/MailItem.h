// MailItem: one row of a mail box list ("MailItem.ccbi"): the read marker (not in the sent box), the
// attachment marker, the other player's name (the system sender text for system mail), the subject
// cut to six characters, the sending time and the mark check box. The mark lives in the record, so it
// survives scrolling and cell reuse; each toggle runs the list's callback. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class MailModel;
class xCheckBox;

class MailItem : public engine::Layer {
public:
    static MailItem* create();
    bool initialiazation();

    void setData(MailModel* mail);
    void refrech() { setData(m_pMailModel); }
    MailModel* getDate() const { return m_pMailModel; }
    void setRead();
    void setHasAttachment();
    void setClickBackFun(engine::Object* target, engine::SEL_CallFunc selector);
    void clickSelectHandler();
    bool isSelected() const { return m_bSelected; }
    bool isClickBtn() const { return m_bClickBtn; }
    void resetClickFlag() { m_bClickBtn = false; }
    // A row has nothing to disable: its check box always answers.
    void clickDisable() {}

    // The first count UTF-8 characters of text, "..." after them when more remain.
    static std::string dealString(const std::string& text, int count);

    engine::LabelTTF* getNameLabel() const { return m_pNameLabel; }
    engine::LabelTTF* getSubjectLabel() const { return m_pSubjectLabel; }
    engine::LabelTTF* getTimeLabel() const { return m_pTimeLabel; }

private:
    xCheckBox* m_pCheckBox = nullptr;
    engine::Node* m_pBoxPlace = nullptr;
    engine::Sprite* m_pReadSprite = nullptr;
    engine::Sprite* m_pAttachmentSprite = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    engine::LabelTTF* m_pSubjectLabel = nullptr;
    engine::LabelTTF* m_pTimeLabel = nullptr;
    MailModel* m_pMailModel = nullptr; // the list's
    bool m_bSelected = false;
    bool m_bClickBtn = false;
    engine::CallFunc m_clickBack;
};
