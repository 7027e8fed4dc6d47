// TaskDialog: the adviser's new-task dialogue on Global's dialogue layer.
//
// So far the dialogue's place: create() puts a new one on the dialogue layer (replacing one shown
// there) with the new-task rows of the task model; its pages and buttons join this same class. Main
// thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"

class TaskDialog : public engine::Layer {
public:
    static constexpr int kTag = 1020;
    // Null without a dialogue layer.
    static TaskDialog* create();
    engine::Array* getRows() const { return m_pRows.get(); }

private:
    engine::RefPtr<engine::Array> m_pRows;
};
