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

template <class T>
void Detruit(T*& global)
{
    T* p = global;
    global = nullptr;
    delete p;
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

    GestionnaireClasseCSS = new TGestionnaireClasseCSS();
    ParamGeneraux = new TParamGeneraux();
    ParamGeneraux->Charge();
    ParamLangues = new TParamLangues();
    ParamLangues->Charge();
    GestionnaireBDD = new TGestionnaireBDD(NomDossier);
    const std::string dossiersConf = JoinChemin(RepBase, "dossiers.conf");
    GestionnaireBDD->Charge(CheminConfigDossier(), &dossiersConf);
    ParamEMail = new TParamEMail();
    ParamEMail->Charge();
    ParamPagesInitialesHaut = CreePages("PANNEAU_HAUT");
    ParamPagesInitialesGauche = CreePages("PANNEAU_GAUCHE");
    ParamPagesInitialesDroit = CreePages("PANNEAU_DROIT");
    ParamPagesInitialesCentral = CreePages("PANNEAU_CENTRAL");

    if (menu) {
        const bool definies = !ParamPagesInitialesHaut->Pages.empty() || !ParamPagesInitialesGauche->Pages.empty() ||
                              !ParamPagesInitialesDroit->Pages.empty() || !ParamPagesInitialesCentral->Pages.empty();
        menu(definies);
    }
    FixeTypeQRB(-1);
}

TGestionnaireFenetrePerso::~TGestionnaireFenetrePerso()
{
    Detruit(GestionnaireClasseCSS);
    Detruit(GestionnaireBDD);
    Detruit(ParamLangues);
    Detruit(ParamEMail);
    Detruit(ParamGeneraux);
    Detruit(ParamPagesInitialesHaut);
    Detruit(ParamPagesInitialesGauche);
    Detruit(ParamPagesInitialesDroit);
    Detruit(ParamPagesInitialesCentral);
    FermeQRB();
    if (GestionnaireFenetrePerso == this)
        GestionnaireFenetrePerso = nullptr;
    if (DossierOuvert == this)
        DossierOuvert = nullptr;
}
