#pragma once
// The dossier manager: holds the open dossier's folder and creates, loads and publishes the
// dossier's configuration records through their global pointers; destroyed when the next
// dossier is opened. (Model side; the design windows come with the design surface.)
#include <functional>
#include <string>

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
    // Shows "Sélection automatique de la page initiale" and hides "Sélection de la page
    // initiale à la connexion" when the argument is true (some panel has an initial page),
    // the reverse when false. Set by the main window.
    using AffichageMenuPagesInitiales = std::function<void(bool pagesInitialesDefinies)>;

    // Stores the folders and the dossier name, then creates and loads, in this order, the CSS
    // manager (empty), the general settings, the languages, the database description, the
    // e-mail settings and the four initial-page records. No QRB is open afterwards.
    TGestionnaireFenetrePerso(std::string repDossier, std::string repBase, std::string nomDossier,
                              const AffichageMenuPagesInitiales& menu = {});
    // Destroys the CSS manager, the description, the languages, the e-mail settings, the
    // general settings and the four initial-page records, then closes the open QRB (without
    // calling AffichageModifie).
    ~TGestionnaireFenetrePerso() override;

    // Kind of the QRB that the manager opened (100 screens, lists and prints, else the
    // TypeTraitement of its first processing step); set before the style sheets are reloaded.
    void FixeTypeQRBOuvert(short type) { FixeTypeQRB(type); }
    // Closes the open QRB: no kind, not modified.
    void FermeQRB();

    // Turns the stored zone lines of a form into live zones on its design window, once, right
    // after the window is built (designer/ChargementZones.h).
    void ChargeZonesFormulaire(TFenetreIntegree* fenetre, TFormulaireQRB* formulaire, TtplBlocQRB* bloc,
                               TStructureQRB* document);

    // The open QRB's modified flag; with true the main window's marker is shown through
    // AffichageModifie (set by the main window).
    void MarqueModifie(bool modifie);
    bool EstModifie() const { return Modifie; }
    std::function<void(bool modifie)> AffichageModifie;

private:
    bool Modifie = false;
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
