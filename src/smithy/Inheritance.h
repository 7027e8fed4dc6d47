// Inheritance: the equipment inheritance panel: the strengthen levels of a pass-on piece go to a
// receiving piece for a gold fee (16006), after the generals are asked (15013).
//
// Rules:
// - The two choices live in BuildListModel's inheritance fields; a pass-on piece gives its value
//   (UniversalBackpackModel::setcost), the receiving one shows the level it reaches.
// - The fee is one value: Global::getGoldDiscount of the login's "DivertCost" (gold only; another
//   currency shows "error"); the label, the gold test and the colour 1006 of a short purse use it.
// - 16006 sends "AfterLevel" and "FromCost" as computed here, "From" and "To"; the server checks them.
//   Only "FromInfo" and "ToInfo" change the records; the gold goes down by the reply's "Cost"; the
//   choices are cleared. A refusal changes nothing. The button comes back on any reply or time-out.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
} // namespace engine
class XCustomButton;

class Inheritance : public BaseView {
public:
    static constexpr int kGeneralsType = 15013;
    static constexpr int kInheritType = 16006;

    static Inheritance* create();
    ~Inheritance() override;

    void callGeneralInfo();
    void getGeneralInfo(engine::Object* reply);
    // The drops on the two boxes: a piece (by id) as the pass-on or the receiving one; false for an id
    // without a record, or the piece already on the other side.
    bool choosePassOn(int equipId);
    bool chooseReceiving(int equipId, bool worn);
    void onInherit();
    void getServerInfo(engine::Object* reply);
    void onRefused(engine::Object* reply);

    static int fee();
    bool canInherit() const;
    int getAfterLevel() const;
    engine::LabelTTF* getFeeLabel() const { return m_pFee; }
    XCustomButton* getInheritButton() const { return m_pInheritBtn; }

private:
    bool initView();
    void showPreview();

    engine::LabelTTF* m_pFee = nullptr;
    engine::LabelTTF* m_pOldLevel = nullptr;
    engine::LabelTTF* m_pNewLevel = nullptr;
    engine::LabelTTF* m_pTip = nullptr;
    XCustomButton* m_pInheritBtn = nullptr;
};
