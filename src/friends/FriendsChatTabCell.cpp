/*
 * Builds one tab from its layout, names it after a friend and switches it between its two looks.
 * The strip calls setInfo and then setSelected as it fills a row; selecting starts a timer that
 * ends in Visible(), which hides the close button again. A press on that button goes through
 * closeTab to the target and selector given at creation.
 */
#include "friends/FriendsChatTabCell.h"

#include "engine/CallFuncAction.h"
#include "engine/DelayTime.h"
#include "engine/LabelTTF.h"
#include "engine/Sequence.h"
#include "engine/Value.h"
#include "friends/model/FriendModelList.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/XCustomButton.h"

using namespace engine;

FriendsChatTabCell* FriendsChatTabCell::create(Object* target, SEL_CallFuncO selector) {
    return engine::create<FriendsChatTabCell>(
        [&](FriendsChatTabCell* cell) { return cell->Layer::init() && cell->initView(target, selector); });
}

bool FriendsChatTabCell::initView(Object* target, SEL_CallFuncO selector) {
    m_close = CallFuncO(target, selector);
    Node* closePlace = nullptr;
    buildLayout(this, {"FriendsChatTabCell",
                       "FriendsChatTabCell.ccbi",
                       {node(m_pSelected, "1"), node(m_pNormal, "2"), label(m_pName, "3", nullptr, {18, 28}),
                        node(closePlace, "4")},
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Add});
    m_pClose =
        XCustomButton::create(this, callfunc_selector(FriendsChatTabCell::closeTab), "FriendsClose.png",
                              "FriendsCloseDown.png", "FriendsClose.png", "FriendsNew.plist", -25);
    if (m_pClose && closePlace) {
        m_pClose->setScale(0.6f);
        m_pClose->setDefaultScale(0.6f);
        closePlace->addChild(m_pClose);
    }
    if (m_pSelected) m_pSelected->setVisible(false);
    if (m_pName) m_pName->enableStroke(Color3B(0, 32, 45), 1, true);
    return true;
}

// A row outside ids changes nothing, so the tab keeps its earlier friend and name.
void FriendsChatTabCell::setInfo(int row, const std::vector<int>& ids) {
    if (row < 0 || static_cast<std::size_t>(row) >= ids.size()) return;
    m_friendId = ids[static_cast<std::size_t>(row)];
    if (m_pName)
        m_pName->setString(
            panelText("AndChat", {Singleton<FriendModelList>::instance()->getNickName(m_friendId)}).c_str());
}

void FriendsChatTabCell::setSelected(bool on) {
    if (m_pSelected) m_pSelected->setVisible(on);
    if (m_pNormal) m_pNormal->setVisible(!on);
    if (m_pClose) {
        // A timer left from an earlier call would hide the button too soon: selected at 0 s and
        // again at 1.5 s, it would vanish at 2 s instead of 3.5 s.
        m_pClose->stopAllActions();
        m_pClose->setVisible(on);
        m_pClose->setEnabled(on);
        m_pClose->runAction(Sequence::create(
            DelayTime::create(kCloseShowSeconds),
            CallFuncAction::create(this, callfunc_selector(FriendsChatTabCell::Visible)), nullptr));
    }
    if (m_pName) m_pName->setColor(on ? Color3B(24, 236, 255) : Color3B(36, 156, 182));
}

// Read from the selected look itself, with no flag kept beside it; without that node in the layout
// the answer is false.
bool FriendsChatTabCell::isSelected() const {
    return m_pSelected && m_pSelected->isVisible();
}

void FriendsChatTabCell::Visible() {
    if (!m_pClose) return;
    m_pClose->setVisible(false);
    m_pClose->setEnabled(false);
}

void FriendsChatTabCell::closeTab() {
    // The id travels boxed as an Integer, the type FriendsChatTab::closeTab casts its argument to.
    m_close.invoke(Integer::create(m_friendId));
}
