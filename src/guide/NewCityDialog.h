// NewCityDialog: the adviser's guide dialogue in the city, on Global's guide layer (z 200).
//
// So far the dialogue of its three values that, when it is closed (closeDialog), leaves the guide layer
// and calls its end callback with itself as the sender, once. The portrait, the typed line and the
// continue prompt join this same class. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

class NewCityDialog : public engine::Layer {
public:
    static constexpr int kZOrder = 200;

    // Null without a guide layer.
    static NewCityDialog* create(engine::Object* target, engine::SEL_CallFuncO onClose, int first, int second,
                                 int third);
    bool initDialog(engine::Object* target, engine::SEL_CallFuncO onClose, int first, int second, int third);

    void closeDialog();
    int getValue(int index) const { return index >= 0 && index < 3 ? m_values[index] : 0; }

private:
    engine::CallFuncO m_onClose;
    int m_values[3] = {0, 0, 0};
};
