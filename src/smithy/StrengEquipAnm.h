// StrengEquipAnm: the smithy's result popup, in its least form: the sealed-book result (kind 2) with the
// book's name in quality colour 5, its large icon, and the names of the skills training added under the
// "sealedBookaAttribute" header. It lies on the guide layer under tag 998, takes every touch (priority
// -65535, swallowing) and runs its finish callback on each one; when that callback's target has gone
// the popup takes itself away. Without a guide layer it is not shown.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <vector>

namespace engine {
class Array;
class LabelTTF;
class Sprite;
} // namespace engine

class StrengEquipAnm : public engine::Layer {
public:
    static constexpr int kTag = 998;
    static constexpr int kTouchPriority = -65535;

    static StrengEquipAnm* create(int kind);
    bool initWithKind(int kind);

    void addFuncFinshed(engine::Object* target, engine::SEL_CallFunc action);
    void setBookSkillDesc(engine::Array* skills);
    void setSealedBookLogo(int kind);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    int getKind() const { return m_kind; }
    engine::LabelTTF* getName() const { return m_pName; }
    const std::vector<engine::LabelTTF*>& getSkillLines() const { return m_skillLines; }

private:
    int m_kind = 0;
    engine::CallFunc m_finish;
    engine::LabelTTF* m_pName = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    std::vector<engine::LabelTTF*> m_skillLines;
};
