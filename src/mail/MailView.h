// MailView: one mail box page of the mail window (received 1, sent 2): it owns the box's list
// (MailBoxView) and reading panel (MailReadBox) and shows one of them. While a mail is read the frame's
// back button leads to the list; leaving the tab detaches what is shown and coming back re-attaches
// it. The page answers only the events of its own type. callBackFun leaves the window for the game
// menu. Main thread only.
#pragma once

#include "ui/BaseView.h"

class MailBoxView;
class MailModel;
class MailReadBox;

class MailView : public BaseView {
public:
    static MailView* create(int type);
    bool initialization(int type);
    ~MailView() override;

    void showMailBox(engine::Object* = nullptr);
    void showMailReadBox(engine::Object* mail);
    void removeAllView();
    void reFrechData();
    // The tab window's call on the page it leaves, and the frame's on close: the shown view is taken off
    // the page (it closes nothing).
    void close() override;
    // The tab's callback.
    void refrech(engine::Object* = nullptr);
    void pointtabIndex(int viewId);
    // The window goes and the game menu (240) opens in its place.
    void callBackFun();
    void closeMailview() {}

    int getMailType() const { return m_eMailType; }
    MailBoxView* getMailBoxView() const { return m_pMailBoxView.get(); }
    MailReadBox* getMailReadBox() const { return m_pMailReadBox.get(); }
    engine::Node* getCurView() const { return m_pCurView.get(); }

private:
    engine::RefPtr<MailBoxView> m_pMailBoxView;
    int m_eMailType = 1;
    engine::RefPtr<MailReadBox> m_pMailReadBox;
    engine::RefPtr<engine::Node> m_pCurView;
};
