#include "designer/GestionnaireFenetrePerso.h"

#include <utility>

#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamEMail.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamPagesInitiales.h"

TGestionnaireFenetrePerso* GestionnaireFenetrePerso = nullptr;

namespace {

// Destroys the record; the global pointer is cleared only while it still designates it.
template <class T>
void Detruit(T*& propre, T*& global)
{
    if (global == propre)
        global = nullptr;
    delete propre;
    propre = nullptr;
}

TParamPagesInitiales* CreePages(const char* panneau)
{
    auto* pages = new TParamPagesInitiales(panneau);
    pages->Charge();
    return pages;
}

} // namespace

TGestionnaireFenetrePerso::TGestionnaireFenetrePerso(std::string repDossier, std::string repBase,
                                                     std::string nomDossier, const AffichageMenuPagesInitiales& menu)
    : TDossierOuvert(std::move(repDossier), std::move(repBase), std::move(nomDossier))
{
    GestionnaireFenetrePerso = this;
    DossierOuvert = this;

    GestionnaireClasseCSS = css_ = new TGestionnaireClasseCSS();
    ParamGeneraux = generaux_ = new TParamGeneraux();
    generaux_->Charge();
    ParamLangues = langues_ = new TParamLangues();
    langues_->Charge();
    GestionnaireBDD = bdd_ = new TGestionnaireBDD(NomDossier);
    const std::string dossiersConf = JoinChemin(RepBase, "dossiers.conf");
    bdd_->Charge(CheminConfigDossier(), &dossiersConf);
    ParamEMail = email_ = new TParamEMail();
    email_->Charge();
    ParamPagesInitialesHaut = pagesHaut_ = CreePages("PANNEAU_HAUT");
    ParamPagesInitialesGauche = pagesGauche_ = CreePages("PANNEAU_GAUCHE");
    ParamPagesInitialesDroit = pagesDroit_ = CreePages("PANNEAU_DROIT");
    ParamPagesInitialesCentral = pagesCentral_ = CreePages("PANNEAU_CENTRAL");

    if (menu) {
        const bool definies = !pagesHaut_->Pages.empty() || !pagesGauche_->Pages.empty() ||
                              !pagesDroit_->Pages.empty() || !pagesCentral_->Pages.empty();
        menu(definies);
    }
    FixeTypeQRB(-1);
}

TGestionnaireFenetrePerso::~TGestionnaireFenetrePerso()
{
    Detruit(css_, GestionnaireClasseCSS);
    Detruit(bdd_, GestionnaireBDD);
    Detruit(langues_, ParamLangues);
    Detruit(email_, ParamEMail);
    Detruit(generaux_, ParamGeneraux);
    Detruit(pagesHaut_, ParamPagesInitialesHaut);
    Detruit(pagesGauche_, ParamPagesInitialesGauche);
    Detruit(pagesDroit_, ParamPagesInitialesDroit);
    Detruit(pagesCentral_, ParamPagesInitialesCentral);
    AffichageModifie = nullptr;   // the main window may already be gone
    FermeQRB();
    if (GestionnaireFenetrePerso == this)
        GestionnaireFenetrePerso = nullptr;
    if (DossierOuvert == this)
        DossierOuvert = nullptr;
}

void TGestionnaireFenetrePerso::FermeQRB()
{
    FixeTypeQRB(-1);
    MarqueModifie(false);
}

void TGestionnaireFenetrePerso::MarqueModifie(bool modifie)
{
    Modifie = modifie;
    if (AffichageModifie)
        AffichageModifie(modifie);
}
