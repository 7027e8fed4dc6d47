#include "inventory/EquipForgeTip.h"

#include "engine/LabelTTF.h"
#include "inventory/model/EquipListModel.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"

EquipForgeTip::EquipForgeTip(int equipId, int mode) : m_equipId(equipId), m_mode(mode) {
    engine::Layer::init();
    setContentSize(engine::Size(kWidth, kHeight));
    const int type = Singleton<EquipListModel>::instance()->getEquipTypeById(equipId);
    const std::string name = Singleton<LanguageManager>::instance()->getEquipNameByType(type);
    if (engine::LabelTTF* label = engine::LabelTTF::create(name.c_str(), SystemStyle::kDefFontName, 18)) {
        label->setPosition(engine::Point(kWidth / 2.0f, kHeight - 20.0f));
        addChild(label);
    }
}
