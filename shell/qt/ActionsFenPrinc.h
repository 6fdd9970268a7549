#pragma once
// The main window's commands: the main menu, the main tool bar and the palettes' tool buttons,
// each connected to the window's command, and the controls among them that the dossier manager
// shows, hides, enables and disables. The widgets belong to the window; this object makes them
// and keeps them private (tests find them by object name).
#include <array>

#include "designer/ServicesGestionnaire.h"

class QAction;
class QMenuBar;
class QObject;
class QToolButton;
class QWidget;
class TFenPrinc;

class TActionsFenPrinc {
public:
    explicit TActionsFenPrinc(TFenPrinc& fenetre);

    // The main menu in the window's menu bar, its items connected.
    void ConstruitMenus();
    // The main tool bar, put first in `panneauHaut`'s layout; its save button starts disabled.
    void ConstruitPalettePrincipale(QWidget* panneauHaut);
    // The buttons and separators that the dossier manager switches, in the form-view palette
    // `fiche` and the palette of the other kinds `nonVisuels`.
    void ConstruitBoutonsCommutes(QWidget* fiche, QWidget* nonVisuels);
    // Every palette's buttons in their order, connected.
    void ConstruitPalettes(QWidget* fiche, QWidget* nonVisuels, QWidget* source);
    // Puts into `controles` the controls of this object that the dossier manager switches.
    void InscritControles(std::array<QObject*, NombreControlesFenPrinc>& controles) const;
    // The save button of the main tool bar.
    QToolButton* BoutonEnregistrer() const { return btnEnregistreQRB; }

private:
    TFenPrinc& fen_;

    QMenuBar* MainMenu = nullptr;
    QAction* menuNouveau = nullptr;
    QAction* NouveauTraitement = nullptr;
    QAction* IntegrationComposant = nullptr;
    QAction* NouveauDossier = nullptr;
    QAction* menuOuvrir = nullptr;
    QAction* menuEnregistrer = nullptr;
    QAction* Enregistrersous = nullptr;
    QAction* menuProprietes = nullptr;
    QAction* menuQuitter = nullptr;
    QAction* ParametreSitesWeb = nullptr;
    QAction* ConfigurationTables = nullptr;
    QAction* email = nullptr;
    QAction* Langues = nullptr;
    QAction* ThemesVisuels = nullptr;
    QAction* Pagesaffichesauchargement1 = nullptr;
    QAction* MenuDetectionMaterielConnecte = nullptr;
    QAction* PanneauLOGIN = nullptr;
    QAction* MenuDetectionAutomatiquePagesInit = nullptr;
    QAction* PageInitialeCentral = nullptr;
    QAction* PageInitialeHaut = nullptr;
    QAction* PageInitialeGauche = nullptr;
    QAction* PageInitialeDroite = nullptr;
    QAction* MenuSelectionPageInit = nullptr;
    QAction* menuCTI = nullptr;
    QAction* menuExchange = nullptr;
    QAction* ParametresGeneraux = nullptr;
    QAction* PublicationSites = nullptr;
    QAction* menuAide = nullptr;
    QAction* Aproposde = nullptr;

    QWidget* PalettePrincipale = nullptr;
    QToolButton* btnNouveauQRB = nullptr;
    QToolButton* btnOuvrirQRB = nullptr;
    QToolButton* btnEnregistreQRB = nullptr;
    QToolButton* btnEnregistrerSous = nullptr;
    QToolButton* btnProprietesQRB = nullptr;
    QToolButton* btnParametreSitesWeb = nullptr;
    QToolButton* btnTablesChampsBDD = nullptr;
    QToolButton* btnParametresEmail = nullptr;
    QToolButton* btnParametresLangues = nullptr;
    QToolButton* btnThemeDossier = nullptr;
    QToolButton* btnParametresGeneraux = nullptr;
    QToolButton* btnPublicationSitesDistants = nullptr;
    QToolButton* btnRefreshQRB = nullptr;
    QToolButton* btnEditeurExterne = nullptr;

    QToolButton* spbProprietesGenerales = nullptr;
    QToolButton* spbListeLiens = nullptr;
    QToolButton* spbAjoutTraitement = nullptr;
    QToolButton* spbOrdreBlocs = nullptr;
    QToolButton* spbAjoutClasseurOnglets = nullptr;
    QToolButton* spbDelimiteurCreation = nullptr;
    QToolButton* spbConteneurFlottant = nullptr;
    QToolButton* sbpApercuNavigateur = nullptr;
    QToolButton* sbpApercuNavigateur2 = nullptr;
    QWidget* sepListeLiens = nullptr;
    QWidget* sepAjoutTraitement = nullptr;
    QWidget* sepOrdreBlocs = nullptr;
    QWidget* sepAjoutClasseurOnglets = nullptr;
    QWidget* sepDelimiteurCreation = nullptr;
    QWidget* sepConteneurFlottant = nullptr;
    QWidget* sepApercuNavigateur = nullptr;
    QWidget* sbpSepApercuNavigateur2 = nullptr;
    QToolButton* btnSupprimerQRB2 = nullptr;
    QToolButton* spbRetourTrtAppelant = nullptr;
    QToolButton* spbVoirSource = nullptr;
    QToolButton* spbProprietesGenerales2 = nullptr;
    QToolButton* btnSupprimerQRB3 = nullptr;
    QToolButton* spbRetourTrtAppelant2 = nullptr;
    QToolButton* spbVoirSource2 = nullptr;
    QToolButton* spbCherche = nullptr;
    QToolButton* spbChercheRemplace = nullptr;
    QToolButton* spbVoirFiche = nullptr;
};
