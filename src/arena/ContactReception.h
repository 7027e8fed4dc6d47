// ContactReception: the customer contact form (view 347, "ContactReception.ccbi"): a subject of at most
// 22 characters on one line and a description of at most 192 wrapped over several, sent to customer
// service with 23029 {"sub", "content"}. Its return (callBackFun) closes 347 and opens the game menu.
//
// Rules: an empty subject or description is refused at once with its tip ("TileIsNULL", "DescIsNULL")
// and nothing is sent; one send at a time (the button stays on: a tap while one is out sends nothing). A
// flag-1 reply whose body's "success" is not 0 thanks the player and empties each field that still holds the
// text it sent (a text typed since stays); any other outcome keeps the typed text. Every outcome is a
// two-second tip. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class XButton;
class xTextField;

class ContactReception : public BaseView {
public:
    static constexpr int kSendType = 23029;
    static constexpr int kSubjectChars = 22;
    static constexpr int kDescriptionChars = 192;
    static constexpr float kTipSeconds = 2.0f;

    static ContactReception* create();
    void callFuncSend();
    void getcallFuncSend(engine::Object* reply);
    void callBackFun();

    xTextField* getSubject() const { return m_pSubject; }
    xTextField* getDescription() const { return m_pDescription; }
    XButton* getSendButton() const { return m_pSend; }

private:
    bool initView();

    engine::LabelTTF* m_pSubjectCaption = nullptr;
    engine::LabelTTF* m_pDescriptionCaption = nullptr;
    engine::Node* m_pSendPlace = nullptr;
    engine::Node* m_pSubjectPlace = nullptr;
    engine::Node* m_pDescriptionPlace = nullptr;
    xTextField* m_pSubject = nullptr;
    xTextField* m_pDescription = nullptr;
    XButton* m_pSend = nullptr;
};
