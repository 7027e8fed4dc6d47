// LegionCreatePanel: the create page of the create-or-join window ("LegionCreatePanel.ccbi"): the legion
// name (4 to 8 width units, a CJK character counting 2), one of six badges (LegionFlag) and the price of
// 888 gold less the VIP discount; request 15060 {"LogoId", "ClubName"}.
//
// Rules:
// - Empty name: "qingshurujuntuanminzi"; 3 units or less: "legioncreateNameNotfit"; too little gold: the
//   gold-shortage prompt. Nothing is sent then.
// - Only an accepted reply takes the discounted price, sets the legion id from "ClubId", closes the
//   window and opens the legion hub. A refusal shows the server's message and keeps the page. The
//   creation holds the screen until its reply, so no close drops what it charges and founds.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}
class LegionFlag;
class XButton;
class XListView;
class xTextField;

// The creation price in gold before the VIP discount; nothing changes it.
inline constexpr int g_createLegionCost = 888;

class LegionCreatePanel : public BaseView {
public:
    static constexpr int kCreateType = 15060;
    static constexpr int kFlagCount = 6;
    static constexpr int kMinUnits = 4;
    static constexpr int kMaxUnits = 8;

    static LegionCreatePanel* create();
    bool init() override;
    ~LegionCreatePanel() override;

    void clickCreteHandler();
    void onCreateBack(engine::Object* reply);
    void clickCb();
    void updateCell(engine::Object* = nullptr);
    // Selects the badge two after the flag list's current page (nothing past the last badge); no list
    // calls it.
    void scrollCb();
    void setSelectFlag(int position);
    // A tab page: leaving it changes nothing.
    void close() override {}
    // Its tab chosen: the page keeps what it shows.
    void shown(engine::Object*) {}

    // The width units of a name: 1 for a one-byte character, 2 for any other.
    static int nameUnits(const std::string& name);
    static int price();

    int getSelectedFlag() const { return m_selected; }
    const std::vector<engine::RefPtr<LegionFlag>>& getFlags() const { return m_flags; }
    xTextField* getNameField() const { return m_pNameField; }
    XListView* getFlagList() const { return m_pFlagList; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }

private:
    xTextField* m_pNameField = nullptr;
    std::vector<engine::RefPtr<LegionFlag>> m_flags;
    XListView* m_pFlagList = nullptr;
    int m_selected = 0;
    XButton* m_pCreateBtn = nullptr;
    engine::LabelTTF* m_pNameCaption = nullptr;
    engine::LabelTTF* m_pFlagCaption = nullptr;
    engine::LabelTTF* m_pPriceCaption = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Node* m_pNamePlace = nullptr;
    engine::Node* m_pFlagPlace = nullptr;
};
