/*
 * Reads a layout file, hangs its root under the owner and goes through the row table in order:
 * each node is found by tag path, handed to the row's bind function, then styled if it is a label
 * or used as the place for a new button. The row makers only fill in a PanelRow; members are
 * written when buildLayout runs. Rows refer to the caller's member variables, so those must still
 * exist at that time. A row that does not bind is logged and skipped, while an unreadable file
 * ends the build with null.
 */
#include "ui/PanelLayout.h"

#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <utility>

namespace {
// The node at a tag path ("13/4") below root; null when a step is missing or the path does not read.
engine::Node* nodeAtPath(engine::Node* root, const std::string& path) {
    engine::Node* node = root;
    std::size_t at = 0;
    while (node && at < path.size()) {
        // Without a further slash find gives npos, which min cuts to the path's length. "13/4"
        // reads 13 from 0 to 2 and 4 from 3 to 4; at then becomes 5, past the size, and the loop
        // ends.
        const std::size_t slash = std::min(path.find('/', at), path.size());
        const std::string step = path.substr(at, slash - at);
        char* end = nullptr;
        const long tag = std::strtol(step.c_str(), &end, 10);
        // A step must be a number to its last character, so "4a" is refused. The empty test is
        // needed for "13//4", where strtol would give tag 0.
        if (step.empty() || *end != '\0') return nullptr;
        node = node->getChildByTag(static_cast<int>(tag));
        at = slash + 1;
    }
    return node;
}

// Logs a row that could not be bound, once per panel and path for the whole process.
void logUnbound(const char* panel, const char* file, const std::string& path, bool missing) {
    static std::set<std::pair<std::string, std::string>> logged;
    if (!logged.emplace(panel, path).second) return;
    engine::log("%s (%s): %s at tag path \"%s\"", panel, file,
                missing ? "no node" : "the node is of another class", path.c_str());
}

void styleLabel(engine::LabelTTF* label, const PanelRow& row) {
    SystemStyle* style = Singleton<SystemStyle>::instance();
    if (row.look.size > 0)
        style->setDefaultFont(label, static_cast<float>(style->getFontSizeOf(row.look.size)), row.look.colour,
                              style->getDefFontName().c_str());
    if (row.textKey) label->setString(panelText(row.textKey).c_str());
}
} // namespace

PanelRow label(engine::LabelTTF*& member, std::string path, const char* textKey, LabelLook look) {
    // node() brings the bind function whose dynamic_cast proves the class; the static_cast in
    // buildLayout relies on it.
    PanelRow row = node(member, std::move(path));
    row.kind = PanelRow::Kind::Label;
    row.textKey = textKey;
    row.look = look;
    return row;
}

PanelRow button(XCustomButton*& member, std::string placePath, engine::SEL_CallFunc handler,
                const ButtonSkin& skin) {
    PanelRow row;
    row.kind = PanelRow::Kind::Button;
    row.path = std::move(placePath);
    // The place node may be of any class: the member receives the button made later, not this
    // node.
    row.bind = [](engine::Node* place) { return place != nullptr; };
    row.handler = handler;
    row.skin = skin;
    row.button = &member;
    return row;
}

engine::Node* buildLayout(engine::Node* owner, const PanelLayout& layout) {
    PopUpViewManager* panels = Singleton<PopUpViewManager>::instance();
    engine::Node* root = layout.load == PanelLayout::Load::Owned
                             ? panels->openCCBIFile(layout.file, owner)
                             : panels->openCcbiFile(layout.file, "", nullptr, nullptr);
    if (!root) {
        engine::log("%s: the layout %s cannot be read", layout.panel, layout.file);
        return nullptr;
    }
    owner->addChild(root);
    owner->setContentSize(root->getContentSize());
    for (const PanelRow& row : layout.rows) {
        engine::Node* found = nodeAtPath(root, row.path);
        if (!row.bind(found)) {
            logUnbound(layout.panel, layout.file, row.path, found == nullptr);
            // A button's bind leaves its member alone, so it is cleared here; the other binds have
            // already stored their failed cast's null.
            if (row.button) *row.button = nullptr;
            continue;
        }
        if (row.kind == PanelRow::Kind::Label) styleLabel(static_cast<engine::LabelTTF*>(found), row);
        if (row.kind != PanelRow::Kind::Button) continue;
        XCustomButton* made = XCustomButton::create(owner, row.handler, row.skin.normal, row.skin.selected,
                                                    row.skin.disabled, row.skin.sheet, row.skin.priority);
        *row.button = made;
        if (!made) continue;
        made->setPosition(found->getPosition());
        owner->addChild(made);
    }
    return root;
}
