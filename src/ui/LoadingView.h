// LoadingView: the shared modal loading spinner.
//
// So far the spinner is a node put on the running scene while it shows; its frame animation and the
// touch swallowing join it with the UI framework. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "net/ConnectionHooks.h"

class LoadingView : public Singleton<LoadingView>, public engine::Object {
public:
    LoadingView() = default;
    ~LoadingView() override;

    // Puts the spinner on the running scene and marks loading on; returns true.
    bool showLoading();
    // Removes the spinner and marks loading off; harmless when none shows.
    void closeLoading();
    bool loadingIsShow() const { return m_bShow; }
    // The spinner node while it shows on a scene (null otherwise).
    engine::Node* getSpinner() const { return m_pSpinner.get(); }

    // The spinner as the game-server connection sees it (net/ConnectionHooks.h), on the current instance.
    static ConnectionHooks::Spinner connectionSpinner();

private:
    bool m_bShow = false;
    engine::WeakPtr<engine::Node> m_pSpinner;
};
