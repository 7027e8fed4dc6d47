/*
 * Shows one action as a text and its points in a shared colour, and holds the placeholder filling
 * this needs. initView builds the layout once; setLeftShow then writes texts and colours anew, so
 * the same row can be given another action later. The action's text passes first through Replace
 * for the limit and then through ReplaceS1 for the count.
 */
#include "activities/ActivityPacksLeftCell.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

namespace {
std::string replaceAll(std::string text, const std::string& placeholder, const std::string& value) {
    // An empty placeholder is found at every position without using up any text, so the loop below
    // would never end.
    if (placeholder.empty()) return text;
    std::size_t at = 0;
    while ((at = text.find(placeholder, at)) != std::string::npos) {
        text.replace(at, placeholder.size(), value);
        at += value.size(); // a value holding the placeholder is not filled again
    }
    return text;
}
} // namespace

ActivityPacksLeftCell* ActivityPacksLeftCell::create(int index) {
    return engine::create<ActivityPacksLeftCell>(&ActivityPacksLeftCell::initView, index);
}

bool ActivityPacksLeftCell::initView(int) {
    if (!engine::Node::init()) return false;
    const LabelLook look{18, 44};
    m_pRoot = buildLayout(this, {"ActivityPacksLeftCell",
                                 "ActivityPacksLeftCell.ccbi",
                                 {label(m_pAction, "1", nullptr, look), label(m_pPoints, "2", nullptr, look),
                                  label(m_pThird, "3", nullptr, look)},
                                 PanelLayout::Load::Plain,
                                 PanelLayout::Attach::Add});
    if (!m_pRoot) return false;
    if (m_pThird) m_pThird->setVisible(false);
    // The shift is relative to the layout's position, so it belongs here, where it runs once per
    // cell; repeated in setLeftShow it would add another 20 at each reuse.
    if (m_pAction) m_pAction->setPositionX(m_pAction->getPositionX() + 20);
    return true;
}

// The values are filled in one after another, so a later placeholder that arrives inside an
// earlier value is filled as well.
std::string ActivityPacksLeftCell::Replace(std::string text, const std::vector<std::string>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        text = replaceAll(std::move(text), "{S" + std::to_string(i) + "}", values[i]);
    return text;
}

// The first value uses up every "{S1}"; a further value has an effect only if the one before it
// brought the placeholder back.
std::string ActivityPacksLeftCell::ReplaceS1(std::string text, const std::vector<std::string>& values) {
    for (const std::string& value : values)
        text = replaceAll(std::move(text), "{S1}", value);
    return text;
}

void ActivityPacksLeftCell::setLeftShow(const ActivityPacksLeft::Action& action) {
    int colour = 44;
    // A started action counts as completed unless it is below its limit: 2 of 5 gives 1002, 5 of 5
    // gives 1005.
    if (action.dayTimes >= 1) colour = action.dayTimes < action.timesLimit ? 1002 : 1005;
    SystemStyle* style = ::style();
    for (engine::LabelTTF* l : {m_pAction, m_pPoints, m_pThird})
        if (l) style->setColor(l, colour);
    if (m_pPoints) m_pPoints->setString(("+" + std::to_string(action.rewardValue)).c_str());
    // Replace gets a single value and therefore fills "{S0}" only, leaving "{S1}" for the second
    // step: with a limit of 5 and a count of 2, "{S1}/{S0}" becomes "{S1}/5" and then "2/5".
    const std::string shown = ReplaceS1(Replace(action.actionName, {std::to_string(action.timesLimit)}),
                                        {std::to_string(action.dayTimes)});
    if (m_pAction) m_pAction->setString(shown.c_str());
}
