// AnnouncementPanel: the game's announcement, shown once when the city is entered after a login that
// carries one. Its button closes it. The panel stops every touch outside its button (P, swallowing);
// the button (P - 200) and the text (P - 150) come first. Main thread only.
#pragma once

#include "login/NoticePanel.h"

class AnnouncementPanel : public NoticePanel {
public:
    // Null when "AnnouncementPanel.ccbi" cannot be read.
    static AnnouncementPanel* create(const std::string& title, const std::string& content,
                                     const std::string& buttonText);
    bool initView(const std::string& title, const std::string& content, const std::string& buttonText);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void toClickBtn();
};
