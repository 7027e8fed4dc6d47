// GeneralTalkLogPanel: who came to talk with one of the player's generals and what each talk earned
// (view 310, "talkLogTile"), opened by the city hub with the 21005 reply's body and the general's id.
//
// The body's "InteractLog" entries are keyed "1", "2", ... and shown in that order, one TalkLogCell a
// row; a row whose entry is missing or not a record shows empty texts. "GainMcoin" above 0 is credited
// to the player once, when the panel is built. The entries never change while the panel is open.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
}
class ZZ_TableView;

class GeneralTalkLogPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    // Rows in the layout's row template.
    static constexpr int kTemplateRows = 5;

    static GeneralTalkLogPanel* create();
    ~GeneralTalkLogPanel() override;

    // Fills and builds the panel; a null body gives an empty table and credits nothing.
    void initPanel(engine::Dictionary* body, int generalId);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // [the coins text, the talk text] of an entry (null: two empty texts).
    std::vector<std::string> getLogContent(engine::Dictionary* entry) const;

    ZZ_TableView* getTable() const { return m_pTable; }
    int getGeneralId() const { return m_generalId; }
    int getMcoin() const { return m_mcoin; }

private:
    engine::Dictionary* entryAt(int index) const;

    int m_mcoin = 0;
    int m_generalId = 0;
    engine::RefPtr<engine::Dictionary> m_pEntries;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pTableNode = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    std::vector<std::string> m_rowTexts;
};
