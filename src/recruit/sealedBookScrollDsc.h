// sealedBookScrollDsc: the small vertical list under a sealed book's description: one entry per skill
// that training has added (a bullet, then "［name］description" in the skill's quality colour), or, in
// mode 3, the one hint line "sealedBookUpLevePromit".
//
// - Entries stack upwards from the bottom of the container, so the first skill given ends at the top;
//   on entering the scene the list shows its top (offset view height - content height), a short list
//   keeping empty space below.
// - Touch handling is on only when the entries fill the view or overflow it.
// - A quality outside 1-6 leaves its entry unstyled, still counted and bulleted.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class XScrollView;

class sealedBookScrollDsc : public BaseView {
public:
    static constexpr int kSkillList = 1;
    static constexpr int kHintLine = 3;

    // skills: engine integers (skill ids) in book order; other is not read by modes 1 and 3.
    // The caller holds the one reference.
    sealedBookScrollDsc(const engine::Size& size, int mode, engine::Array* skills, engine::Array* other);

    bool initLayer(const engine::Size& size, int mode, engine::Array* skills, engine::Array* other);
    void setTouchsetProiority(int priority);
    void setViewToWorldOffset(const engine::Point& point);
    void onEnter() override;
    static void setSkillDescColor(engine::LabelTTF* label, int quality);

    XScrollView* getScrollView() const { return m_pScroll; }
    // The entries' labels in the order they were added (bottom to top).
    const std::vector<engine::LabelTTF*>& getEntries() const { return m_entries; }
    int getContentHeight() const { return m_height; }

private:
    void addEntry(engine::Node* container, const std::string& text, int quality, bool hint);

    engine::Size m_viewSize;
    XScrollView* m_pScroll = nullptr;
    engine::Point m_cursor;
    int m_height = 0;
    std::vector<engine::LabelTTF*> m_entries;
};
