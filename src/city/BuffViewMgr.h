// BuffViewMgr: the player's buffs.
//
// So far what the login reply needs: loadData replaces the buff rows with the "BuffInfo" rows of a
// dictionary (each row a dictionary, kept as a copy, in the order given). The grouping, the HUD icon and
// the countdown join this same class. Reached as Singleton<BuffViewMgr>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "engine/Object.h"

namespace engine {
class Dictionary;
}
class XCustomButton;

class BuffViewMgr : public Singleton<BuffViewMgr>, public engine::Object {
public:
    void loadData(engine::Dictionary* data);
    engine::Array* getBuffs() const { return m_pBuffs.get(); }

    // The main interface's buff button: shown and enabled while buffs exist; emptied when the interface
    // goes.
    void setBuffBtnPtr(XCustomButton* button);
    void emptyBuffBtnPtr() { m_pBuffBtn = nullptr; }
    XCustomButton* getBuffBtnPtr() const { return m_pBuffBtn.get(); }

private:
    engine::WeakPtr<XCustomButton> m_pBuffBtn;
    engine::RefPtr<engine::Array> m_pBuffs;
};
