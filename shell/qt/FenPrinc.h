#pragma once
// The main window (minimal for now): the builder's base folder, the central panel with the
// design page and the source view, the tool bars, buttons and menu items that the dossier
// manager shows and hides, the wait window entry points and the status line (the state of the
// local web server and the modified marker).
#include <QMainWindow>
#include <array>
#include <string>

#include "designer/qt/ServicesFenPrinc.h"

class QAction;
class QLabel;
class QPlainTextEdit;
class QScrollArea;
class QToolButton;
class QTreeWidget;

// The first main window built serves the structure view its page (TServicesFenPrinc) until it
// is destroyed.
class TFenPrinc : public QMainWindow, public TServicesFenPrinc {
    Q_OBJECT
public:
    explicit TFenPrinc(QWidget* proprietaire = nullptr);
    ~TFenPrinc() override;

    QScrollArea* DonneContainer() const override { return Container; }
    QWidget* DonnePourMouseWheel() const override;
    QObject* DonneControle(ControleFenPrinc controle) const override;
    QPlainTextEdit* DonneMemoSource() const override { return MemoSource; }
    QWidget* DonneFormeParente() const override { return const_cast<TFenPrinc*>(this); }

    // Shows the wait window with the title and hides the central panel; with a duration other
    // than -1 (seconds) the wait window hides itself after it and the panel comes back.
    void AfficheAttente(const std::string& titre, int duree) override;
    // Hides the wait window and shows the central panel again.
    void MasqueAttente() override;
    // Status line: "Prêt", or why the local server cannot be used.
    void AfficheEtatConnexionLocale(bool ok);
    // Key preview of the window: while a QRB is shown with its structure view, a key pressed in
    // the window goes to the design window that takes keys first; the arrows and Delete that act
    // on its selection go no further.
    bool eventFilter(QObject* objet, QEvent* e) override;

    // Base folder of the local web application (holds dossiers.conf), never ending with a
    // separator.
    std::string RepBase;

    QWidget* PanneauCentral = nullptr;
    QScrollArea* Container = nullptr;        // page of the structure view
    QTreeWidget* PourMouseWheel = nullptr;   // takes the focus so that the wheel scrolls the page
    QLabel* lblInfoConnexionLocale = nullptr;
    QLabel* imgConnexionHttpOk = nullptr;
    QLabel* imgConnexionHttpKo = nullptr;
    QLabel* LigneEtatNomTrt = nullptr;

    // Tool bars and panels of the dossier manager's views.
    QWidget* PaletteModeFiche = nullptr;
    QWidget* PaletteTrtsNonVisuels = nullptr;
    QWidget* PaletteModeSource = nullptr;
    QWidget* Palette = nullptr;
    QWidget* PanneauVisuel = nullptr;        // holds Container
    QWidget* PanneauSource = nullptr;        // holds MemoSource
    QWidget* PanneauDroit = nullptr;
    QPlainTextEdit* MemoSource = nullptr;
    QLabel* lblThemeVisualise = nullptr;
    QLabel* LigneEtatStatut = nullptr;       // "Modification en cours", shown while modified
    QToolButton* btnEnregistreQRB = nullptr; // saves the open QRB; enabled while modified
    QToolButton* spbProprietesGenerales = nullptr;
    QToolButton* spbListeLiens = nullptr;
    QToolButton* spbAjoutTraitement = nullptr;
    QToolButton* spbOrdreBlocs = nullptr;
    QToolButton* spbAjoutClasseurOnglets = nullptr;
    QToolButton* spbDelimiteurCreation = nullptr;
    QToolButton* sbpApercuNavigateur = nullptr;
    QToolButton* sbpApercuNavigateur2 = nullptr;
    QWidget* sepListeLiens = nullptr;
    QWidget* sepAjoutTraitement = nullptr;
    QWidget* sepOrdreBlocs = nullptr;
    QWidget* sepAjoutClasseurOnglets = nullptr;
    QWidget* sepDelimiteurCreation = nullptr;
    QWidget* sepApercuNavigateur = nullptr;
    QWidget* sbpSepApercuNavigateur2 = nullptr;
    QAction* MenuDetectionAutomatiquePagesInit = nullptr;
    QAction* MenuSelectionPageInit = nullptr;

    // ---- Start-up, layout, dossiers, password, recent files, file tree, wait/tip/about ----

    // ---- QRB file commands and the source view ----

    // ---- Menu, tool bar and palette commands, keys and wheel; component integration ----
    // (FenPrincCommandes.cpp, FenPrincComposants.cpp)
    // The main menu MainMenu with its items connected.
    void ConstruitMenus();
    // The main tool bar PalettePrincipale, put first in `panneauHaut`'s layout.
    void ConstruitPalettePrincipale(QWidget* panneauHaut);
    // The palettes' buttons in their order, connected; the design area's wheel and click.
    void ConstruitPalettes();
    // Key preview: hides the tip window, then hands the key to the design surface. True when
    // the key acted there and goes no further.
    bool FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs);
    // The design area's vertical position: down or up by 50 (never below 0); a click gives the
    // focus to PourMouseWheel and keeps the position.
    void ContainerMouseWheelDown();
    void ContainerMouseWheelUp();
    void ContainerClick();
    // Palette commands.
    void spbProprietesGeneralesClick();
    void spbAjoutTraitementClick();
    void spbAjoutClasseurOngletsClick();
    void spbDelimiteurCreationClick();
    void spbListeLiensClick();
    void spbOrdreBlocsClick();
    void spbRetourTrtAppelantClick();
    // Help: the administrator's manual in the PDF reader of the settings.
    void menuAideClick();
    // "Intégration composant": chooser, wizard, component script, then the QRB it names.
    void IntegrationComposantClick();
    // Scroll position of the design area that follows the additions to the page.
    static constexpr int FinContainer = 20000;

    QMenuBar* MainMenu = nullptr;
    QWidget* PalettePrincipale = nullptr;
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
    QAction* PageInitialeCentral = nullptr;
    QAction* PageInitialeHaut = nullptr;
    QAction* PageInitialeGauche = nullptr;
    QAction* PageInitialeDroite = nullptr;
    QAction* menuCTI = nullptr;
    QAction* menuExchange = nullptr;
    QAction* ParametresGeneraux = nullptr;
    QAction* PublicationSites = nullptr;
    QAction* menuAide = nullptr;
    QAction* Aproposde = nullptr;
    QToolButton* btnNouveauQRB = nullptr;
    QToolButton* btnOuvrirQRB = nullptr;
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

    // ---- Dossier dialogs opened from the menus and palettes (FenPrincDialogues.cpp) ----
    // Each runs its dialog modally when its guard holds and acts on OK.
    void NouveauDossierClick();
    void ParametreSitesWebClick();
    void ConfigurationTablesClick();
    void emailClick();
    void LanguesClick();
    void menuThemeDossierClick();
    void MenuDetectionMaterielConnecteClick();
    void PanneauLOGINClick();
    void PageInitialeHautClick();
    void MenuSelectionPageInitClick();
    void menuCTIClick();
    void menuExchangeClick();
    void ParametresGenerauxClick();
    void PublicationSitesClick();
    // Browser preview of the open QRB and its Desktop/Mobile switch.
    void sbpApercuNavigateurClick();
    void btnThemeVisualiseClick();

private slots:
    void MontrePanneauCentral();
    // Source memo changed: the QRB is modified unless the manager is filling the memo.
    void MemoSourceChange();
    void btnEnregistreQRBClick();

private:
    std::array<QObject*, NombreControlesFenPrinc> controles_{};
};

// The main window (null until created).
extern TFenPrinc* FenPrinc;
