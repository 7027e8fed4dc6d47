// CellView: the base of a list's row, a table's cell or a list's delegate: a layer that is not a panel.
// It has no return-view record, no request helper and no panel-manager hooks; it keeps what a row
// needs: its layout read through the same rows as a panel's (buildLayout, ui/PanelLayout.h), texts and
// toasts by language key, and showing its record.
//
// A row never sends a request itself. One that asks for something is given its owning panel's weak
// handle when it is made and asks the panel, which sends through its own request helper with the row
// as the reply's target (RequestOptions::target): one request at a time for the whole panel, its
// callbacks forgotten when the panel closes, and a reply to a row that has gone reaching nothing.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"

#include <initializer_list>
#include <string>

class CellView : public engine::Layer {
public:
    // The layout's root, attached as layout.attach says (by default the row takes its size); null
    // (logged) when the file cannot be read.
    engine::Node* build(const PanelLayout& layout) { return buildLayout(this, layout); }
    std::string text(const std::string& key, std::initializer_list<std::string> values = {}) const {
        return panelText(key, values);
    }
    void toast(const std::string& key, std::initializer_list<std::string> values = {}) const {
        panelToast(key, values);
    }
};
