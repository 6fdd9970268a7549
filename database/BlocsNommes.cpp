/*
 * Handles child blocks that share a block name and are told apart by NomCle, and writes optional
 * keys so that an off or empty value leaves no key behind. The searches look at direct children
 * only and never go down into nested blocks. A block fresh from Cree has no NomCle yet, so its
 * caller must write one before Cherche can find it by name.
 */
#include "database/BlocsNommes.h"

#include <memory>

#include "base/Explode.h"
#include "qrb/OutilsQRB.h"
#include "qrb/StructQRB.h"

namespace blocs_nommes {

std::vector<std::string> Decoupe(std::string_view texte, std::string_view separateur)
{
    std::vector<std::string> parties;
    TExplodeToArray(texte, separateur, &parties);
    return parties;
}

void EcritDrapeau(TtplBlocQRB& bloc, std::string_view cle, bool actif)
{
    if (actif)
        bloc.EcritParametre(cle, "1");
    else
        bloc.SupprimeParametre(cle);
}

void EcritSiNonVide(TtplBlocQRB& bloc, std::string_view cle, std::string_view valeur)
{
    if (valeur.empty())
        bloc.SupprimeParametre(cle);
    else
        bloc.EcritParametre(cle, valeur);
}

TtplBlocQRB* Cherche(const TtplBlocQRB& proprietaire, std::string_view nomBloc, std::string_view nom)
{
    // CommeElement gives null for a child that is not a block, so b is tested before its Nom is
    // read.
    for (const auto& e : proprietaire.Enfants)
        if (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == nomBloc && b->LitParametre("NomCle") == nom)
            return b;
    return nullptr;
}

std::vector<std::string> Noms(const TtplBlocQRB& proprietaire, std::string_view nomBloc)
{
    std::vector<std::string> noms;
    for (const auto& e : proprietaire.Enfants)
        if (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == nomBloc)
            noms.push_back(b->LitParametre("NomCle"));
    return noms;
}

TtplBlocQRB& Cree(TtplBlocQRB& proprietaire, std::string_view nomBloc, std::string_view apres)
{
    auto* b = new TtplBlocQRB(nomBloc, proprietaire.Document, &proprietaire);
    proprietaire.InsereBlocApres(b, apres);
    return *b;
}

} // namespace blocs_nommes
