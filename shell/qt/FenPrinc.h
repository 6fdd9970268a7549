#pragma once
// The main window (minimal for now): the builder's base folder, the central panel with the
// design page and the source view, the tool bars, buttons and menu items that the dossier
// manager shows and hides, the wait window entry points and the status line (the state of the
// local web server and the modified marker).
#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "designer/AppelsTraitements.h"
#include "platform/Services.h"
#include "designer/qt/ServicesFenPrinc.h"
#include "shell/ControleurDossier.h"
#include "tasks/qt/EditeursTraitementCible.h"

class QAction;
class TFenRechercheSource;
class QLabel;
class QsciScintilla;
class QScrollArea;
class QToolButton;
class QTreeWidget;

class QComboBox;
class QListWidget;
class QSplitter;
class QStatusBar;
class QTimer;
class QTreeWidgetItem;
class TArbreFichiers;
class TLocalTCPConnexion;
class TEditeursTraitementIntegres;
class TActionsFenPrinc;

// The main window serves the structure view its page (TServicesFenPrinc), the return to a
// calling step (TServiceTraitementAppelant) and the call tasks' step editors once installed as
// the program's main window (TFenPrincInstallee).
class TFenPrinc : public QMainWindow,
                  public TServicesFenPrinc,
                  public TServiceTraitementAppelant,
                  public TServiceModelesTraitementCible {
    Q_OBJECT
public:
    explicit TFenPrinc(QWidget* proprietaire = nullptr);
    ~TFenPrinc() override;

    QScrollArea* DonneContainer() const override { return Container; }
    QWidget* DonnePourMouseWheel() const override;
    QObject* DonneControle(ControleFenPrinc controle) const override;
    QsciScintilla* DonneMemoSource() const override { return MemoSource; }
    QWidget* DonneFormeParente() const override { return const_cast<TFenPrinc*>(this); }
    // The formula and style lists dialog on the block, modal.
    void OuvreListeFormulesStyles(QWidget* proprietaire, TtplBlocQRB* bloc) override;
    // The embedded processing-step editor of that kind (made at its first request, in the
    // central panel); null when the program has none.
    TEditeurTraitement* DonneEditeur(GenreEditeurTraitement genre) override;
    // The calling-step chooser, modal; false when cancelled.
    bool ChoisitAppelant(const std::vector<std::string>& entrees, std::string& choix) override;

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

    // ---- Start-up, layout, dossiers, password, recent files, file tree, wait/tip/about ----
    // (FenPrinc.cpp, FenPrincDemarrage.cpp)
    // Private window message: the block structure of the open QRB changed.
    static constexpr int MSG_REAFFICHAGE = 201;
    // Design size of the left and right panels.
    static constexpr int LargeurPanneauGaucheDefaut = 299;
    static constexpr int LargeurPanneauDroitDefaut = 200;

    // Whether the first showing runs FormShow: set by the program's entry point (a window built
    // by itself, as in the tests of other parts, starts nothing).
    bool DemarrageAuPremierAffichage = false;
    // The save-changes prompt of the controller, for the dialogs that replace the open QRB.
    bool ConfirmeEnregistrement() { return controleur_.ConfirmeEnregistrement(); }
    // The open dossier and its files, without widgets.
    shell::TControleurDossier& Controleur() { return controleur_; }
    // Ends the program without prompt (the window closes and the event loop stops).
    void Termine();
    bool EstTermine() const { return termine_; }
    // Queues the message to this window; Dispatch runs it from the event loop.
    void PosteMessage(int message);

    // Program settings and dossiers. The settings file is the program's own.
    // Settings, dossier list and current dossier; opens that dossier (messages on a missing
    // base folder or dossiers.conf). True when a dossier manager was built.
    bool ChargeConfiguration(const std::string& fichierParametres);
    // Opens the dossier `nom` of the list (with `ajout`, "nom;repertoire" is appended first).
    // An entry with an empty folder opens the base folder itself. The current dossier again, or
    // a name not in the list, opens nothing.
    void ChangeDossier(const std::string& nom, bool ajout = false, const std::string& repertoire = {});

    // File tree and recent files.
    // Refills the tree and the manager's list of QRB files (current type filter, keywords).
    void RemplitArbreFichiers(const std::string& repDossier, const std::string& motsCles = {});

    // Own state.
    std::unique_ptr<TLocalTCPConnexion> Sonde;   // null before the first dossier
    std::string MotPasseBuilder;

signals:
    // The start-up sequence ran to its end.
    void DemarrageTermine();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

public:
    // ---- QRB files and the source view (FenPrincFichiers.cpp) ----
    // Closes the find and find-replace dialogs of the source memo.
    void FermeRechercheSource() override;
    // The selected tree node's file (empty when none or a folder), its text in `texteNoeud`.
    std::string DonneFichierSelectionne(std::string* texteNoeud = nullptr) const;
    // The first tree node whose text is `nom`; null when none.
    QTreeWidgetItem* ChercheNoeud(const std::string& nom) const;
    // Opens a QRB after the save-changes prompt; shows `nomAffiche` in the status line and
    // records the file as the most recent one.
    void OuvreQRB(const std::string& chemin, const std::string& nomAffiche) override;
    // Writes a new QRB from a model of the kind (its file extension); `option` goes to the
    // model-script engine as it stands. False when no file was made.
    bool CreeQRBDepuisModele(const std::string& genre, std::string& chemin, const std::string& option = {}) override;
    // Reopens the open QRB (after the prompt) and refills the file tree.
    void RechargeQRB(bool rechargeStyles) override;

    // ---- Keys and the design area (FenPrincCommandes.cpp) ----
    // Key preview: hides the tip window, then hands the key to the design surface. True when
    // the key acted there and goes no further.
    bool TraiteToucheFenPrinc(int touche, Qt::KeyboardModifiers modificateurs) override
    {
        return FormKeyDown(touche, modificateurs);
    }
    // Scroll position of the design area that follows the additions to the page.
    static constexpr int FinContainer = 20000;

    // The menus, tool bars and palettes connect their commands.
    friend class TActionsFenPrinc;

private slots:
    // ---- Commands of the menus, the tool bars and the palettes ----
    // "Nouveau traitement": kind chooser, model, new file opened and recorded.
    void NouveauQRB();
    // "Intégration composant": chooser, wizard, component script, then the QRB it names.
    void IntegrationComposantClick();
    // Opens the file selected in the tree (double click, "Ouvrir").
    void OuvreFichierSelectionne();
    // "Enregistrer": saves the open QRB.
    void menuEnregistrerClick();
    // "Enregistrer sous": a copy of the open QRB under a new name, which becomes the open one.
    void EnregistrersousClick();
    // "Préférences": the preferences, then the dossier reloaded, its tree refilled and its base
    // folder checked against the local site.
    void menuProprietesClick();
    // "Quitter": ends the program after the prompt.
    void menuQuitterClick();
    // Help: the administrator's manual in the PDF reader of the settings.
    void menuAideClick();
    // "A propos de...": the about box, modal.
    void AproposdeClick();
    // "Supprimer" of the palettes: deletes the open QRB.
    void spbSupprimerClick();
    void btnRefreshQRBClick();
    // Hands the open (else the selected) QRB to the associated editor.
    void btnEditeurExterneClick();
    // "Voir comme source" / "Voir comme fiche": reopens the QRB in that view.
    void spbVoirSourceClick();
    void spbVoirFicheClick();
    // Find and find-replace dialogs on the source memo.
    void spbChercheClick();
    void spbChercheRemplaceClick();
    // Palette command that opens a caller of the open QRB (after the save-changes prompt).
    void spbRetourTrtAppelantClick();
    // Dossier dialogs (FenPrincDialogues.cpp): each runs its dialog modally when its guard
    // holds and acts on OK.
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

    // ---- The window's own widgets ----
    // Every 30 s: a background probe of the local server when a dossier has one.
    void TimerPrincipalTimer();
    // The user picked a dossier in the combo: switch after the save prompt, else the combo goes
    // back to the current dossier.
    void cboDossierSelectionneChange(int indice);
    void Splitter_panneauGaucheMoved();
    void Splitter_panneauDroitMoved();
    // Opens the selected recent file.
    void lstFichiersRecentsDblClick();
    void MontrePanneauCentral();
    // Source memo changed: the QRB is modified unless the manager is filling the memo.
    void MemoSourceChange();
    void btnEnregistreQRBClick();

private:
    // ---- Palette commands that may change the open QRB (FenPrincCommandes.cpp) ----
    // Each tells whether it changed the open QRB; the palettes run them through
    // ExecuteCommandeDocument.
    // Page properties in the object inspector: true on OK.
    bool spbProprietesGeneralesClick();
    // A step from a model or a QRB file of the dossier, at the end of the document.
    bool spbAjoutTraitementClick();
    // A tab book, the creation-group markers or a floating-container pair at the end of the
    // document's top level.
    bool spbAjoutClasseurOngletsClick();
    bool spbDelimiteurCreationClick();
    bool spbConteneurFlottantClick();
    // With a dossier open, runs `ajout`; when it added, the structure is laid out again and the
    // design area goes to its end, then keeps to it (SuitFinContainer) after the redraw. True
    // when it added.
    bool AjouteStructure(bool (*ajout)());
    // Puts the design area at its end and keeps it there while its page settles: the taller page
    // brings its scroll bars one after the other (a vertical one, then a horizontal one that the
    // narrower view needs), each lowering the end; until anything moves the view from the end.
    void SuitFinContainer();
    // The list of every task of the open QRB: true when a task was added, modified or deleted.
    bool spbListeLiensClick();
    // The order of the top-level blocks: true on OK.
    bool spbOrdreBlocsClick();
    // The one door of those commands: runs `commande`, and marks the open QRB modified when it
    // changed it.
    void ExecuteCommandeDocument(bool (TFenPrinc::*commande)());

    // Start-up sequence, run once after the first showing, from the event loop: password,
    // settings, dossier, most recent QRB, file tree, tip. Emits DemarrageTermine unless the
    // program ended.
    void FormShow();
    // The window's least and own size within the available area of its screen, frame included
    // once the window is framed.
    void BorneAEcran();
    // MSG_REAFFICHAGE: ReconstruitStructure; other numbers are ignored.
    void Dispatch(int message);
    // Lays the open document out again from its top level; nothing without one.
    void ReconstruitStructure();
    // The preferences grid; on OK the three values are kept and written, and the open QRB is
    // closed (after a Yes/No save prompt when modified). True when confirmed.
    bool EditePreferences(const std::string& fichierParametres);
    // Type filter and panel widths saved for the current dossier.
    void RestaurePanneaux();
    // Access password (the file next to the program; written by the general settings' OK).
    bool LitFichierMotPasse(std::string& motPasse);
    // The prompt until `attendu` is typed (true) or the user cancels (false).
    bool DemandeMotPasse(const std::string& attendu);
    void SauveFiltrage();
    // Refills lstFichiersRecents from the current dossier's entries.
    void ChargeListeFichiersRecents();
    // MemoSource in PanneauSource with its HTML colouring and its find and find-replace dialogs.
    void ConstruitSource();
    // Deletes the file after confirmation, closing it first when it is the open QRB.
    void SupprimeQRB(const std::string& chemin);
    // Key preview: hides the tip window, then hands the key to the design surface. True when
    // the key acted there and goes no further.
    bool FormKeyDown(int touche, Qt::KeyboardModifiers modificateurs);
    // The design area's vertical position: down or up by 50 (never below 0); a click gives the
    // focus to PourMouseWheel and keeps the position.
    void ContainerMouseWheelDown();
    void ContainerMouseWheelUp();
    void ContainerClick();
    // Shows the dossier the controller opened: the tree given the dossier, its recent files,
    // a new probe (the previous one destroyed first).
    void MontreDossier();
    // The dossier's most recent QRB, when it still exists.
    void OuvreDernierFichier();
    void AfficheAstuceDemarrage();
    // Puts the combo on the current dossier's name (no item when none), without signal.
    void SelectionneDossierCourant();
    void ConstruitPanneauGauche();
    // Takes a start-up tip away (a click in the tree or the recent list, a filter entered).
    void MasqueAstuce();
    // The palettes' buttons in their order, connected; the design area's wheel and click.
    void ConstruitPalettes();

    shell::TControleurDossier controleur_;
    std::array<QObject*, NombreControlesFenPrinc> controles_{};
    std::unique_ptr<TActionsFenPrinc> actions_;   // menus and tool buttons
    std::unique_ptr<TEditeursTraitementIntegres> editeursTraitement_;
    // The window's widgets (tests find them by object name).
    QWidget* PanneauCentral = nullptr;
    QScrollArea* Container = nullptr;        // page of the structure view
    QTreeWidget* PourMouseWheel = nullptr;   // takes the focus so that the wheel scrolls the page
    QLabel* lblInfoConnexionLocale = nullptr;
    QLabel* imgConnexionHttpOk = nullptr;
    QLabel* imgConnexionHttpKo = nullptr;
    QLabel* LigneEtatNomTrt = nullptr;
    QWidget* PaletteModeFiche = nullptr;
    QWidget* PaletteTrtsNonVisuels = nullptr;
    QWidget* PaletteModeSource = nullptr;
    QWidget* Palette = nullptr;
    QWidget* PanneauVisuel = nullptr;        // holds Container
    QWidget* PanneauSource = nullptr;        // holds MemoSource
    QWidget* PanneauDroit = nullptr;
    QsciScintilla* MemoSource = nullptr;
    QLabel* lblThemeVisualise = nullptr;
    QLabel* LigneEtatStatut = nullptr;       // "Modification en cours", shown while modified
    QWidget* PanneauHaut = nullptr;
    QWidget* PanneauNomDossier = nullptr;
    QComboBox* cboDossierSelectionne = nullptr;
    QWidget* PanneauGauche = nullptr;
    TArbreFichiers* ArbreFichiers = nullptr;   // PanneauFiltreQrb and TWFichiers
    QTreeWidget* TWFichiers = nullptr;
    QListWidget* lstFichiersRecents = nullptr;
    QSplitter* Splitter_panneauGauche = nullptr;
    QSplitter* Splitter_panneauDroit = nullptr;
    QScrollArea* ContainerArbre = nullptr;
    QToolButton* btnThemeVisualise = nullptr;
    QStatusBar* PanneauBas = nullptr;
    QLabel* lblCharSet = nullptr;
    QTimer* TimerPrincipal = nullptr;
    TFenRechercheSource* AdvMemoFindDialog = nullptr;
    TFenRechercheSource* AdvMemoFindReplaceDialog = nullptr;

    bool demarre_ = false;    // FormShow queued once
    bool termine_ = false;
    bool suitFinContainer_ = false;   // SuitFinContainer: the view kept at the design area's end
};

// The program's main window (null while none is installed).
extern TFenPrinc* FenPrinc;

// Makes a window the program's main window for the life of this object: the FenPrinc pointer
// and the window's three services; the previous ones come back afterwards. Made by `main` and
// by the tests that build a main window; outlives the window's destruction, during which the
// dossier manager still reaches the window.
class TFenPrincInstallee {
public:
    explicit TFenPrincInstallee(TFenPrinc& fenetre);
    ~TFenPrincInstallee();
    TFenPrincInstallee(const TFenPrincInstallee&) = delete;
    TFenPrincInstallee& operator=(const TFenPrincInstallee&) = delete;

private:
    TFenPrinc* precedente_;
    plat::ServiceInstalle<TServicesFenPrinc> fenetre_;
    plat::ServiceInstalle<TServiceTraitementAppelant> appelant_;
    plat::ServiceInstalle<TServiceModelesTraitementCible> modeles_;
};
