// AuditListCell: one friend application of the applications window ("AuditListCell": portrait 0, name
// 1, power 2, date 3, online state 4, the check box's place 5, level 7, portrait frame 8). Its check
// box ticks the application (the record's selected flag) and announces "CHECK_SELECT_AUDIT", and
// "CANCEL_ALL_SELECT" when the ticked ones are no longer all. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class FriendModel;
class XCustomButton;

class AuditListCell : public BaseView {
public:
    static AuditListCell* create(int row, bool flag);
    bool initView(int row, bool flag);
    void setInfo(int row);
    void selectCell();
    // The applications ticked.
    static int getSelectCount();

    FriendModel* getApplication() const { return m_pApplication; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getStatus() const { return m_pStatus; }
    engine::Sprite* getMark() const { return m_pMark; }

private:
    FriendModel* m_pApplication = nullptr;
    XCustomButton* m_pBox = nullptr;
    engine::Sprite* m_pMark = nullptr;
    engine::Sprite* m_pAvatar = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelBMFont* m_pVip = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::LabelTTF* m_pTime = nullptr;
    engine::LabelTTF* m_pStatus = nullptr;
    engine::Node* m_pSelect = nullptr;
    engine::Node* m_pFrame = nullptr;
};
