#include "friends/FriendCardPanel.h"

#include "academy/AcademyViewIds.h"
#include "buildings/LuckListReturn.h"
#include "engine/Create.h"
#include "friends/FriendController.h"
#include "ui/PopUpViewManager.h"

FriendCardPanel* FriendCardPanel::create(int userId, const engine::Point& point) {
    return engine::create<FriendCardPanel>(&FriendCardPanel::initCard, userId, point);
}

bool FriendCardPanel::initCard(int userId, const engine::Point& point) {
    if (!BaseView::init()) return false;
    // The framed card size until its layout joins.
    setContentSize(engine::Size(700, 440));
    m_userId = userId;
    m_point = point;
    Singleton<FriendController>::instance()->setLastOpenUserID(userId);
    return true;
}

void FriendCardPanel::backtoLuckNotice() {
    engine::RefPtr<FriendCardPanel> keep(this);
    closePanel();
    int building = 0;
    int type = 0;
    // Without a stored list to go back to, every panel goes.
    if (!LuckListReturn::read(building, type)) {
        panels()->removeAllView();
        return;
    }
    panels()->open(ViewIds::kLuckNotice, {.first = building, .second = type});
}
