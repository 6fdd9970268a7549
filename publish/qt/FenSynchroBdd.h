#pragma once
// The synchronisation window between the local site (the open dossier) and a target site, run
// modally and closed with "Fermer" or Escape. The caller may name the target before showing
// it; the upper panel PanneauHaut holds the choice of transfer, which a caller may hide.
#include <string>

#include "platform/qt/DialogueBase.h"

class QLabel;
class QListWidget;
class QPushButton;
class TParamSiteWeb;

class TFenSynchroBdd : public plat::TDialogueBase {
    Q_OBJECT
public:
    explicit TFenSynchroBdd(QWidget* proprietaire);

    // Target of the transfer: the site (stays the caller's), its base folder, the dossier's
    // path under the site and the name of the dossier chosen there.
    TParamSiteWeb* SiteCible = nullptr;
    std::string RepertoireBaseCible;
    std::string CheminDossierCible;
    std::string NomDossierCible;

    QWidget* PanneauHaut = nullptr;
    QLabel* lblSiteLocal = nullptr;
    QListWidget* lstListeEvts = nullptr;   // journal of the transfer
    QPushButton* btnFermer = nullptr;
};
