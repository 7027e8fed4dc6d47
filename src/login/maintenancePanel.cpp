#include "login/maintenancePanel.h"

#include "engine/Create.h"
#include "login/NoticeBuild.h"

maintenancePanel* maintenancePanel::create(const std::string& title, const std::string& content,
                                           const std::string& buttonText, const std::string& link) {
    return engine::create<maintenancePanel>(&maintenancePanel::initView, title, content, buttonText, link);
}

bool maintenancePanel::initView(const std::string& title, const std::string& content,
                                const std::string& buttonText, const std::string& link) {
    static const Look look{"maintenancePanel.ccbi", 30, -151, false, -149};
    if (!build(look, title, content, buttonText, callfunc_selector(maintenancePanel::toClickBtn)))
        return false;
    m_link = link;
    return true;
}

bool maintenancePanel::ccTouchBegan(engine::Touch*, engine::Event*) {
    return true;
}

void maintenancePanel::toClickBtn() {
    if (m_link.empty()) {
        closePanel();
        return;
    }
    NoticeBuild::openLink(m_link);
}
