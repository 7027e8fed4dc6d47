// MailPlayerListView: the plain contact panel: the players a reply names under "relatedUsers" (nickname
// and id), the panel centred on the layer Global keeps at the top. It has no layout, no frame and no
// view id: one panel serves the process, made on first use (instance), and showList is its way in;
// nothing of the game calls it yet. Its catalog row is a scene panel's (by name, "MailPlayerListView").
//
// Rules:
// - showList: an accepted reply replaces the players and shows the one panel (a second show keeps it
//   where it is); a refused one is only logged.
// - A "relatedUsers" that is not an array adds nobody; an entry that is not a dictionary is skipped; a
//   "UserId" that is not a number reads as 0.
// - closeView takes the panel off the top layer and keeps it, players and all.
// Main thread only.
#pragma once

#include "mail/MailPlayerList.h"
#include "ui/BaseView.h"

class MailPlayerListView : public BaseView {
public:
    static MailPlayerListView* create();
    bool init() override;

    // The process's panel, made on first use.
    static MailPlayerListView* instance();
    static void showList(engine::Object* reply);

    void cleanList();
    void insertToList(MailPlayerModel* model);
    // The players of reply's "relatedUsers" replace the list's.
    void takeList(engine::Object* reply);
    void showView();
    void closeView();

    const MailPlayers& getPlayers() const { return m_pPlayers; }
    const MailPlayers& getOtherPlayers() const { return m_pOtherPlayers; }

private:
    MailPlayers m_pPlayers;
    MailPlayers m_pOtherPlayers;
};
