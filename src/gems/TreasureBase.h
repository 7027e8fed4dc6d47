// TreasureBase: what the gem window's four panels (my gems, synthesis, refining, the gem bag) do alike,
// built once: their text and picture buttons, the grade line, the attribute lines, the special property
// list, the gem bag request (16015) and the opening of the gem bag in place of the gem window.
//
// Rules:
// - The property list shows rows() in the area's rectangle, `visibleRows` rows high; with that many rows
//   or fewer it keeps to the area's top edge and does not scroll. An id of 0 shows "questionMark" where
//   the panel asks for it (synthesis, refining); the others list only ids of 1 or more.
// - The grade line is the gem's name in its quality's colour followed by the grade word of its stars
//   (none for 0 or 10 and more).
// - Replies are logged through the redacting debug dump before they are read; only "flag" 1 changes
//   anything, any other reply shows the server's message (as a note that fades in 2 s).
// - The bag opens by its view id, 185, after the gem window (view 184) is closed; an empty "GemBag"
//   shows "youNeverhaveTreasure" and opens nothing.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Node;
class Scale9Sprite;
class Sprite;
} // namespace engine
class HTMLLabelTTF;
class NewTreasureModel;
class XButton;
class XCustomButton;
class ZZ_TableView;

class TreasureBase : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTipTag = 133;
    static constexpr int kPropCellTag = 2;

    ~TreasureBase() override;

    // Loads the gem window's sheet ("newTreasure.plist") and the item icons' sheet before a layout names
    // their frames; false when either cannot be read.
    static bool loadSheet();

    // A text button of the key's text at the placeholder's position, added to the layout root.
    void buttonselectCallBack(XButton*& out, engine::Node* placeholder, engine::SEL_CallFunc selector,
                              int style, const char* textKey);
    // A picture button of the sheet's frames for node (its target) at position, added to the layout root.
    void CustomButtonCallBack(XCustomButton*& out, engine::Node* node, engine::SEL_CallFunc selector,
                              const char* normal, const char* selected, const char* disabled,
                              const char* sheet, const engine::Point& position);
    // The help button: the shared sheet's "helpunselect.png" at the place's position, added to the
    // layout root; scaled 1.3 but on the tablet.
    void helpButton(XCustomButton*& out, engine::SEL_CallFunc selector, engine::Node* place);
    // The rich name line: the name in the award quality's colour, then the grade word of stars.
    void getNormalLabel(int stars, const std::string& name, int gemType);
    void AddForce(const char* textKey, int value, engine::LabelTTF* label);
    // The family word, icons and the two bonus lines of a gem.
    void showBonuses(const NewTreasureModel* gem, engine::LabelTTF* family, engine::Sprite* icon1,
                     engine::Sprite* icon2, engine::LabelTTF* line1, engine::LabelTTF* line2);
    // The gem's picture scaled to the box's width, and its frame the award's background at size.
    static void showPicture(int gemType, engine::Sprite* picture, engine::Node* box);
    static void showFrame(int awardClass, int gemType, engine::Scale9Sprite* frame, const engine::Size& size);
    static void emptyFrame(engine::Scale9Sprite* frame, const engine::Size& size);

    // Rebuilds the property list from rows().
    void initPropTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    // The gem tip (the shared item tip with its take-off button calling takeOff) at the point of this
    // panel, tagged 133, in place of one shown; closeGemTip removes the one shown.
    void showGemTip(const NewTreasureModel* gem, const engine::Point& at, engine::SEL_CallFuncO takeOff);
    void closeGemTip();
    // Shows the spinner and asks for the gem bag for what data names (the page's material or general,
    // back to bagArguments and bagList with the reply); the reply goes to getAwardList. False when it did
    // not go.
    bool requestGemBag(engine::Object* data);
    virtual void getAwardList(engine::Object* reply);
    void onRefused(engine::Object* reply);

    const std::vector<int>& propertyRows() const { return m_propRows; }
    ZZ_TableView* getPropTable() const { return m_pPropTable; }
    engine::Node* getPropArea() const { return m_pPropArea; }
    engine::Node* getRoot() const { return m_pRoot; }

protected:
    // The bag's arguments for the request this reply answers; false: no bag opens this time.
    virtual bool bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) {
        return false;
    }
    // The reply the bag is handed as its list, or null for a bag that asks for its list itself.
    virtual engine::Object* bagList(engine::Object* reply);
    // The notes of the gem panels stay on screen longer than the toolkit's toasts: a key's text, and
    // the server's message of a refused request (gemRequest's refusal).
    static constexpr float kNoteFade = 2.0f;
    void toastKey(const std::string& key, std::initializer_list<std::string> values = {}) const;
    // The options of a gem panel's request: a refusal logged and its message shown as a note.
    static RequestOptions gemRequest(bool spinner = false);
    static void logReply(engine::Object* reply);

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pPropArea = nullptr;
    engine::LabelTTF* m_pNameLabel = nullptr;
    HTMLLabelTTF* m_pRichName = nullptr;
    ZZ_TableView* m_pPropTable = nullptr;
    std::vector<int> m_propRows;
    int m_visibleRows = 5;
    bool m_showQuestionMark = false;
    int m_fontSize = 15;
};
