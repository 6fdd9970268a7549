#pragma once
// A dossier with a database description (CLIENT, COMMANDE, JOURNAL) and QRB files of screens
// (a list, a multi-line form with header, two normal contexts and a footer, two standard
// forms) and of a print layout, from tests/data/formula/donnees.
#include <memory>
#include <string>

#include "EnvironnementFormules.h"
#include "dossier/GestionnaireBDD.h"
#include "formula/AssistantFml.h"
#include "qrb/StructQRB.h"
#include "support/TestSupport.h"

class DossierDonnees : public EnvironnementFormules {
public:
    DossierDonnees()
    {
        Bdd.ChargeLignes(Repertoire() + "/system/config.conf", nullptr);
        Ecran.ChargeFichier(Repertoire() + "/system/config/ecran.qrb");
        Edition.ChargeFichier(Repertoire() + "/system/config/edition.qrb");
    }
    static std::string Repertoire() { return (vttest::DataDir() / "formula" / "donnees").string(); }
    const TtplBlocQRB* Traitement(const TStructureQRB& d, const char* nom) const { return d.TrouveTraitement(nom); }

    TGestionnaireBDD Bdd{"T"};
    TStructureQRB Ecran;
    TStructureQRB Edition;
};

// The returned text, or "!" and the refusal.
template <typename F>
std::string Compose(F&& f)
{
    TCompositionAppel appel;
    f(appel);
    return appel.EstRefusee() ? "!" + std::string(appel.Refus()) : appel.Texte();
}
