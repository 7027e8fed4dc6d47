// HTMLLabelTTF: a label that shows font-element markup ("<font size=N color='#rrggbb'>text</font>").
//
// So far it holds its markup as the label's text, with the outline and shadow of a text label; laying
// the runs out joins it with the UI framework. Main thread only.
#pragma once

#include "engine/LabelTTF.h"

class HTMLLabelTTF : public engine::LabelTTF {
public:
    // An empty rich-text label, auto-released; null only when initialisation fails.
    static HTMLLabelTTF* create();
    // Empties label and hangs a new outlined, shadowed rich-text label under it, at its anchor; null
    // without a label. LanguageManager::createHTML reaches it through the hook start-up installs.
    static HTMLLabelTTF* createUnder(engine::LabelTTF* label);
};
