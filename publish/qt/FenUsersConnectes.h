#pragma once
// Panel of the users connected to the transfer window's target site: their codes, the state
// of the platform there, its switch and the forced logout. Its requests go through the
// transfer window, whose reply handling fills it while it is open (FenUsersConnectes).
#include <string>
#include <vector>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class TFenSynchroBdd;

class TFenUsersConnectes : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenUsersConnectes(TFenSynchroBdd& fenSynchro);

    TFenSynchroBdd& FenSynchro;   // not owned

    // The reply of the users control (also the forced logout's success: no code).
    void AfficheUtilisateurs(const std::vector<std::string>& codes);
    // The reply of the platform state or switch.
    void AfficheEtatPlateforme(bool active);

    void btnActualiserClick();
    void btnDesactiverVantortoolClick();
    void btnForcerDeconnexionClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    // The controls, each named after its field.
    QListWidget* lstUsersConnecte = nullptr;
    QLabel* lblNbrUsersConnectes = nullptr;
    QPushButton* btnForcerDeconnexion = nullptr;
    QLabel* lblVantortoolActive = nullptr;
    QPushButton* btnDesactiverVantortool = nullptr;
    QPushButton* btnActualiser = nullptr;
    QPushButton* btnFermer = nullptr;
    QLabel* lblInfo[4] = {};   // the explanation lines, named lblInfo1 to lblInfo4
};

// The panel while it is open, else none.
extern TFenUsersConnectes* FenUsersConnectes;
