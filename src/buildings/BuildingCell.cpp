/*
 * Builds one list row from a layout and refreshes it in place. The logo file and the name key come
 * from two virtual methods, so a derived row can reuse initRow and updataLogo with its own
 * pictures and texts.
 */
#include "buildings/BuildingCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

BuildingCell* BuildingCell::create(int buildingType, const std::string& count) {
    return engine::create<BuildingCell>(
        [&](BuildingCell* row) { return row->initRow("buildingCell.ccbi", buildingType, count, 0); });
}

bool BuildingCell::initRow(const char* layout, int type, const std::string& count, int nameSize) {
    if (!engine::Layer::init()) return false;
    m_type = type;
    m_pRoot = buildLayout(this, {"BuildingCell",
                                 layout,
                                 {
                                     node(m_pFrame, "0"),
                                     node(m_pLogo, "1"),
                                     label(m_pCount, "2", nullptr, {14, 34}),
                                     label(m_pName, "3", nullptr, {nameSize, 28}),
                                 }});
    if (!m_pRoot) return false;
    if (m_pLogo && m_pLogo->initWithFile(logoFile(type))) {
        const engine::Rect& rect = m_pLogo->getTextureRect();
        // The scale is frame width over picture width: a frame 120 wide and a picture 80 wide give
        // 1.5. The width test keeps an empty picture from causing a division by zero.
        if (m_pFrame && rect.size.width > 0)
            m_pLogo->setScale(m_pFrame->getContentSize().width / rect.size.width);
    }
    setLable(count);
    if (m_pName) m_pName->setString(panelText(nameKey(type, false)).c_str());
    return true;
}

std::string BuildingCell::logoFile(int type) const {
    return Singleton<PathManager>::instance()->getBuildingListLogoFile(type);
}

// The reload flag is ignored here, so the first name and a reloaded one use the same key: type 7
// gives "buildName7" both times.
std::string BuildingCell::nameKey(int type, bool) const {
    return "buildName" + std::to_string(type);
}

void BuildingCell::setLable(const std::string& count) {
    if (m_pCount) m_pCount->setString(count.c_str());
}

void BuildingCell::updataLogo(int type) {
    m_type = type;
    if (m_pLogo) m_pLogo->initWithFile(logoFile(type));
    if (m_pName) m_pName->setString(panelText(nameKey(type, true)).c_str());
}
