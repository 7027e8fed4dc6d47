// LegionManagementPanel: the settings page of the management window ("LegionManagementPanel.ccbi"): the
// legion's badge (one of six LegionFlag), its notice (at most 50 width units, a character of two or more
// bytes counting 2) and its join mode (1 approval, 2 at once, 3 refused), saved together by request 15065
// {"LogoId", "ClubNotice", "AllowState"}.
//
// Rules:
// - Only a badge 1 to 6 and a join mode 1 to 3 are sent; anything else stays on the page, unsent.
// - The window closes and the hub is asked to refresh ("LEGION_SHOW_OVERALLREFRESH") on an accepted
//   reply only; a refusal shows the server's message and keeps the page.
// - A tab page: leaving it changes nothing.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}
class LegionFlag;
class RadioButtonGroup;
class XButton;
class XListView;
class xTextField;

class LegionManagementPanel : public BaseView {
public:
    static constexpr int kSaveType = 15065;
    static constexpr int kFlagCount = 6;
    static constexpr int kNoticeUnits = 50;

    static LegionManagementPanel* create();
    bool init() override;
    ~LegionManagementPanel() override;

    void initInfo(int flagId, int allowState, const char* notice);
    void setSelectFlag(int flagId);
    void clickCb();
    void updataCell(engine::Object* = nullptr);
    void scrollCb();
    void clickSaveHandler();
    void onSaveBackHandler(engine::Object* reply);
    void backShowMyLegionInfoView();
    // The tab's callback and the panel's own hooks: nothing to do.
    void refresh(engine::Object* = nullptr) {}
    void close() override {}

    // Whether a badge and a join mode may be sent.
    static bool sendable(int flagId, int allowState);

    int getSelectedFlag() const { return m_selectedFlag; }
    int getAllowState() const { return m_allowState; }
    const std::string& getNotice() const { return m_notice; }
    xTextField* getNoticeField() const { return m_pNoticeField; }
    RadioButtonGroup* getModeGroup() const { return m_pModeGroup; }
    XListView* getFlagList() const { return m_pFlagList; }
    const std::vector<engine::RefPtr<LegionFlag>>& getFlags() const { return m_flags; }

private:
    void initRadiobuttonGroup();

    XButton* m_pSaveBtn = nullptr;
    XListView* m_pFlagList = nullptr;
    engine::LabelTTF* m_pFlagTitle = nullptr;
    engine::LabelTTF* m_pNoticeTitle = nullptr;
    engine::Node* m_pSpare = nullptr;
    xTextField* m_pNoticeField = nullptr;
    std::vector<engine::RefPtr<LegionFlag>> m_flags;
    int m_selectedFlag = 0;
    int m_allowState = 0;
    std::string m_notice;
    RadioButtonGroup* m_pModeGroup = nullptr;
    engine::Node* m_pModeArea = nullptr;
    engine::Node* m_pTabletFrame = nullptr;
    engine::Node* m_pNoticeArea = nullptr;
    engine::Node* m_pSavePlace = nullptr;
    engine::Node* m_pFlagPlace = nullptr;
};
