#include "tower/SnatchGeneralCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

SnatchGeneralCell* SnatchGeneralCell::create(int index) {
    return engine::create<SnatchGeneralCell>(&SnatchGeneralCell::initWithIndex, index);
}

bool SnatchGeneralCell::initWithIndex(int index) {
    if (!Layer::init()) return false;
    m_index = index;
    setContentSize(Size(kWidth, kHeight));
    m_pName = LabelTTF::create("", "FZZhunYuan-M02S", 15);
    if (m_pName) {
        m_pName->setPosition(Point(kWidth / 2, 16));
        addChild(m_pName);
    }
    return true;
}

void SnatchGeneralCell::setIsOpened(bool shown, int quality, int generalType, int opened, int, int, int) {
    m_quality = quality;
    m_generalType = generalType;
    m_opened = opened;
    setVisible(shown);
    if (!m_pName) return;
    GeneralConfig* general = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType);
    m_pName->setString(general ? general->getGeneralName().c_str() : "");
    SystemStyle* style = Singleton<SystemStyle>::instance();
    style->setDefaultFont(m_pName, style->getFontSize15(), opened ? 1000 + quality : 42, "FZZhunYuan-M02S");
}
