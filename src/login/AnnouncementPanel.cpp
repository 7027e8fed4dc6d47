/*
 * Passes its layout and texts to NoticePanel and adds the touch rule and the button's action,
 * which closes the panel.
 */
#include "login/AnnouncementPanel.h"

#include "engine/Create.h"
#include "engine/Touch.h"
#include "widgets/XButton.h"

AnnouncementPanel* AnnouncementPanel::create(const std::string& title, const std::string& content,
                                             const std::string& buttonText) {
    return engine::create<AnnouncementPanel>(&AnnouncementPanel::initView, title, content, buttonText);
}

bool AnnouncementPanel::initView(const std::string& title, const std::string& content,
                                 const std::string& buttonText) {
    static const Look look{"AnnouncementPanel.ccbi", 60, -200, true, 0};
    return build(look, title, content, buttonText, callfunc_selector(AnnouncementPanel::toClickBtn));
}

// True claims the touch. Without a button in the tree every touch is claimed; a touch on the
// button is declined. The point is converted to the button's parent because boundingBox() is in
// that space.
bool AnnouncementPanel::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    XButton* button = getButton();
    if (!touch || !button || !button->getParent()) return true;
    const engine::Point point = button->getParent()->convertTouchToNodeSpace(touch);
    return !button->boundingBox().containsPoint(point);
}

void AnnouncementPanel::toClickBtn() {
    closePanel();
}
