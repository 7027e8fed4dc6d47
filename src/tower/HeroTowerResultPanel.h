// HeroTowerResultPanel: the hero tower floor's result, laid over the battle.
//
// So far the panel and the result it was given; its stars, rewards and next floor join this same class.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

class HeroTowerResultPanel : public BaseView {
public:
    static HeroTowerResultPanel* create(engine::Dictionary* result);
    bool initWithResult(engine::Dictionary* result);
    engine::Dictionary* getResult() const { return m_pResult.get(); }

private:
    engine::RefPtr<engine::Dictionary> m_pResult;
};
