// GuideDialogue: what the guide's dialogues share: the line typed out one UTF-8 character a frame into
// their text label, the slide-in that starts it, the modal touch ahead of the topmost panel's menus and
// the portrait loaded from a file.
//
// Rules:
// - setLine cuts a text into characters (one to six bytes, by the first byte's leading one bits);
//   callback1 then types one character a frame (showTextLabel) until the last, when the typewriter stops
//   and onLineTyped runs. A line with no characters ends at once. stopTyping only stops the typewriter.
// - Touches one by one at the grade-1 menu priority minus 150, swallowing what is claimed; the member
//   decides what it claims (insideRoot tells whether a touch began inside the layout root's box).
// - replaceOn takes the dialogue of a tag off a layer; a dialogue replaced so still calls its end callback
//   (with what its end would report), so a guide chain waiting on it goes on.
// - A member that ends itself while a touch is being handled stays valid until that handling returns
//   (the dispatcher holds it).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Node;
class Sprite;
class Touch;
} // namespace engine

class GuideDialogue : public engine::Layer {
public:
    // The tag of the one dialogue on Global's dialogue layer.
    static constexpr int kDialogTag = 163;

    ~GuideDialogue() override;

    // One typewriter step (every frame while typing).
    void showTextLabel(float dt);
    // Starts the typewriter: the slide-in's end.
    void callback1();

    bool isTyping() const { return m_bTyping; }
    const std::string& getShownText() const { return m_shownText; }
    const std::string& getFullLine() const { return m_line; }

protected:
    // Layer set-up and the touch registration; call from the member's initView.
    bool initDialogue();
    // The line to type next: index 0, nothing shown.
    void setLine(const std::string& text);
    void stopTyping();
    // Stops the typewriter and shows the whole line at once.
    void showWholeLine();
    // After the last character of the line.
    virtual void onLineTyped() {}
    bool insideRoot(engine::Touch* touch) const;
    // The slide-in: every node of fromRight starts at twice its x, every node of fromLeft at x = -150;
    // all move back in 0.3 s, the first of fromRight then calling callback1.
    void slideIn(const std::vector<engine::Node*>& fromRight, const std::vector<engine::Node*>& fromLeft);
    // The continue prompt: node bounces in place, 4 jumps of 5 points in 8 s, again and again.
    static void runContinuePrompt(engine::Node* node);
    // The continue marker's picture ("continueSelect.png" of the guide sheet), hidden.
    static void setMarkerFrame(engine::Sprite* marker);

    // The adviser's layout ("taskdialog.ccbi", the three dialogues of the dialogue layer): background 5
    // stretched to the window's width, side node 0, title 1, text 2, portrait 3 (anchor (0.5, 0)), node
    // 4; the root centred in the window, the dialogue taking its size, everything but the background
    // hidden. False when the file cannot be read.
    bool buildAdviserLayout(const char* panel);
    // The root (when there is one) centred in the window, the background stretched to the window's
    // width, the dialogue taking the root's size.
    void spanWindow();
    // The end of a touch the dialogue claimed: the city's role and building bottom menus go (with
    // withBuildMenu the building menu too).
    static void clearBottomMenus(bool withBuildMenu);
    // Hides the portrait, node 0, the title, the text and node 4 and empties the text.
    void hideAdviserNodes();
    // Takes the dialogue off the dialogue layer; it stays valid until the caller returns.
    void detach();
    // Detaches the dialogue, then calls the end callback (once) with an engine integer of value.
    void endWith(int value);
    // What the end callback reports when the dialogue is replaced before its end.
    virtual int replacedValue() const { return 0; }
    // Removes layer's child of tag; a dialogue there reports its end. Whatever that end callback puts
    // under the tag is removed without a report.
    static void replaceOn(engine::Node* layer, int tag);

    engine::CallFuncO m_end;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pSide = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pTextLabel = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Node* m_pExtra = nullptr;
    int m_charIndex = 0;
    std::string m_shownText;

private:
    std::vector<std::string> m_chars;
    std::string m_line;
    bool m_bTyping = false;
};
