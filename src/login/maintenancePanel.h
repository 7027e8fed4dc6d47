// maintenancePanel: the notice of a platform under maintenance (platform reply -10003). Its button
// opens the platform's link and leaves the panel up, so the player cannot go on past maintenance;
// without a link it closes the panel. A link opens only when it is http(s) with a host. The panel
// claims every touch (P - 149, swallowing); its button (P - 151) and text (P - 150) come first.
// Main thread only.
#pragma once

#include "login/NoticePanel.h"

class maintenancePanel : public NoticePanel {
public:
    // Null when "maintenancePanel.ccbi" cannot be read.
    static maintenancePanel* create(const std::string& title, const std::string& content,
                                    const std::string& buttonText, const std::string& link);
    bool initView(const std::string& title, const std::string& content, const std::string& buttonText,
                  const std::string& link);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void toClickBtn();

    const std::string& getLink() const { return m_link; }

private:
    std::string m_link;
};
