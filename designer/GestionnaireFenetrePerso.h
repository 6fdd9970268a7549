#pragma once
// The dossier manager: the one object that stands for the open dossier. It creates, loads and
// publishes the dossier's configuration records through their global pointers, opens a QRB of
// the dossier into the current document (design windows, source view or a processing-step
// editor), keeps its modified flag, saves and closes it, and lists the dossier's QRB files.
// It reaches the main window and builds design windows through the installed
// TServicesGestionnaire (designer/ServicesGestionnaire.h). Destroyed when the next dossier is
// opened.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ListeStrings.h"
#include "dossier/DossierOuvert.h"

class TFenetreIntegree;
class TFormulaireQRB;
class TGestionnaireBDD;
class TGestionnaireClasseCSS;
class TParamEMail;
class TParamGeneraux;
class TParamLangues;
class TParamPagesInitiales;
class TStructureQRB;
class TtplBlocQRB;

class TGestionnaireFenetrePerso : public TDossierOuvert {
public:
    // Called with true when some panel has an initial page (besides the main window's menu
    // items, which the installed services show and hide).
    using AffichageMenuPagesInitiales = std::function<void(bool pagesInitialesDefinies)>;

    // Stores the folders and the dossier name, then creates and loads, in this order, the CSS
    // manager (empty), the general settings, the languages, the database description, the
    // e-mail settings and the four initial-page records. No QRB is open afterwards.
    TGestionnaireFenetrePerso(std::string repDossier, std::string repBase, std::string nomDossier,
                              const AffichageMenuPagesInitiales& menu = {});
    // Destroys the records this manager made, closes the open QRB and hides the palette.
    ~TGestionnaireFenetrePerso() override;

    TListeStrings& DonneListeFichiersQRB() { return FichiersQRB; }
    // Kind of the open QRB, for callers that set it themselves.
    void FixeTypeQRBOuvert(short type) { FixeTypeQRB(type); }

    // Opens the QRB at `chemin` into a new current document and shows it: design windows
    // (kind 100), the source text (ModeSource) or the step editor of its kind. With a prepared
    // document, that document becomes current instead (it stays its caller's, as does the
    // previous current document), without wait window nor structure view. False when the
    // file cannot be read (an empty document is then current).
    bool ChargeQRB(const std::string& chemin, TStructureQRB* preparee = nullptr, bool rechargeStyles = false);
    // Builds, links and fills the design window of one form; null when none could be made.
    TFenetreIntegree* CreeFenetreFormulaire(TtplBlocQRB* traitement, TFormulaireQRB* formulaire, int typeTraitement,
                                            int haut);
    // Writes the open QRB (the source text in source view). False when none is open, when a
    // step editor refuses its settings, or when the file cannot be written (reported; the QRB
    // stays modified and the old file whole).
    bool EnregistreQRB();
    // Closes the open QRB: its document destroyed, the panels and editors hidden, no kind,
    // not modified.
    void FermeQRB();
    // Appends to `liste` the dossier's screen QRB files (TypeTraitement 0, 2, 3 or 5), as paths
    // relative to system\config with "/" separators; a panel type other than 0 and -1 keeps
    // only the files of that panel.
    void ListeFichiersQRB(TListeStrings& liste, int typePanneau);

    // Turns the stored zone lines of a form into live zones on its design window, once, right
    // after the window is built (designer/ChargementZones.h).
    void ChargeZonesFormulaire(TFenetreIntegree* fenetre, TFormulaireQRB* formulaire, TtplBlocQRB* bloc,
                               TStructureQRB* document);

    // The open QRB's modified flag; shows or hides the main window's marker and enables or
    // disables its save button (and tells AffichageModifie when set).
    void MarqueModifie(bool modifie);
    // Clears the flag without touching the main window.
    void EffaceModification();
    bool EstModifie() const { return Modifie; }
    std::function<void(bool modifie)> AffichageModifie;

    std::string CheminQRB;      // full path of the open QRB, written by the main window
    TListeStrings FichiersQRB;  // the dossier's QRB files as the main window's file tree lists them
    bool ModeSource = false;    // the next opening shows the source text
    bool ChargementSource = false;  // true while ChargeQRB fills the source memo

private:
    // Destroys the document this manager made, emptying the global pointer when it designates it.
    void DetruitDocument();
    bool EnregistreSource();

    bool Modifie = false;
    std::unique_ptr<TStructureQRB> document_;   // the current document when not a prepared one
    // The records this manager made: it destroys these, whatever the global pointers hold
    // by then (the next dossier's manager may already have replaced them).
    TGestionnaireClasseCSS* css_ = nullptr;
    TParamGeneraux* generaux_ = nullptr;
    TParamLangues* langues_ = nullptr;
    TGestionnaireBDD* bdd_ = nullptr;
    TParamEMail* email_ = nullptr;
    TParamPagesInitiales* pagesHaut_ = nullptr;
    TParamPagesInitiales* pagesGauche_ = nullptr;
    TParamPagesInitiales* pagesDroit_ = nullptr;
    TParamPagesInitiales* pagesCentral_ = nullptr;
};

// The dossier manager of the open dossier (null when none).
extern TGestionnaireFenetrePerso* GestionnaireFenetrePerso;

// Source text of a QRB in the dossier's character set ⇄ UTF-8 memo lines. A UTF-8 dossier's
// file is read as UTF-8 (a byte-order mark skipped; a file that is not valid UTF-8 is read as
// 8-bit text so that no byte is lost); any other dossier's as the 8-bit code page. Lines end at
// CR LF, CR or LF; a final line end makes no empty line.
std::vector<std::string> LignesSourceDepuisFichier(const std::string& contenu, bool utf8);
// Every line followed by CR LF, in UTF-8 without byte-order mark or in the 8-bit code page
// (characters it lacks become their best fit, else "?").
std::string FichierDepuisLignesSource(const std::vector<std::string>& lignesUtf8, bool utf8);
