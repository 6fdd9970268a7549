/*
 * Finds, creates, renames and removes task blocks in the current document, and builds the records
 * that lists display. Lookups go from the document to its container block, then to the first child
 * with the wanted key. An editor's save runs through EcritEnteteLien, which checks the key and
 * settles the rename before creating anything. Records point into the document without owning its
 * blocks, so a list must be reloaded after blocks are removed.
 */
#include "tasks/StructTplLien.h"

#include "platform/Messages.h"
#include "platform/Services.h"
#include "qrb/ClesBloc.h"
#include "qrb/OutilsQRB.h"
#include "qrb/ServiceQRBModifie.h"
#include "qrb/StructQRB.h"
#include "tasks/ParametresLiens.h"
#include "tasks/Textes.h"
#include "tasks/TypesLiens.h"

namespace {

namespace tx = textes::taches;
constexpr std::string_view Classeur = "tpl_classeur_liens";
constexpr std::string_view BlocLien = "tpl_lien";

TtplBlocQRB* TrouveClasseur()
{
    return StructureQRBCourante ? StructureQRBCourante->TrouveBlocNomCle(nullptr, Classeur) : nullptr;
}

TtplBlocQRB* CreeClasseur()
{
    TListeElementsQRB& elements = StructureQRBCourante->Elements;
    auto bloc = std::make_unique<TtplBlocQRB>(Classeur, StructureQRBCourante, nullptr);
    TtplBlocQRB* p = bloc.get();
    // Index 1 keeps the document's first element in front; an empty document takes the container
    // at 0. The raw pointer is taken earlier because the unique_ptr is null after the move.
    elements.insert(elements.begin() + (elements.empty() ? 0 : 1), std::move(bloc));
    return p;
}

TtplBlocQRB* ChercheLien(const TtplBlocQRB& classeur, std::string_view cle)
{
    for (const auto& e : classeur.Enfants)
        if (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == BlocLien && b->LitParametre("NomCle") == cle)
            return b;
    return nullptr;
}

// The new block has no NomCle yet, so ChercheLien cannot find it by its key until the caller
// writes one. Asking twice for creation before that would append two blocks.
TtplBlocQRB* AjouteLien(TtplBlocQRB& classeur)
{
    classeur.Enfants.push_back(std::make_unique<TtplBlocQRB>(BlocLien, StructureQRBCourante, &classeur));
    return static_cast<TtplBlocQRB*>(classeur.Enfants.back().get());
}

void RetireLien(TtplBlocQRB* bloc)
{
    if (bloc && bloc->Parent)
        bloc->Parent->SupprimeEnfant(bloc);
}

} // namespace

// The label is computed from CodeType, which works because CodeType is declared, and so
// initialised, before LibelleType.
TStructTplLien::TStructTplLien(std::string cle, std::string_view motType, TtplBlocQRB* bloc)
    : NomCle(std::move(cle)), CodeType(CodeTypeLien(motType)), Bloc(bloc), LibelleType(DonneLibelleTypeLien(CodeType))
{
}

TtplBlocQRB* TrouveOuCreeLien(std::string_view cle, bool cree)
{
    if (!StructureQRBCourante)
        return nullptr;
    TtplBlocQRB* classeur = TrouveClasseur();
    if (!classeur && !cree)
        return nullptr;
    if (!classeur)
        classeur = CreeClasseur();
    TtplBlocQRB* lien = ChercheLien(*classeur, cle);
    return lien || !cree ? lien : AjouteLien(*classeur);
}

bool SupprimeLien(std::string_view cle)
{
    TtplBlocQRB* bloc = TrouveOuCreeLien(cle, false);
    // The short-circuit keeps the question from appearing for an unknown key.
    if (!bloc || !plat::Messages().Question(tx::Suppression, plat::Complete(tx::FmtConfirmeSuppression, {cle})))
        return false;
    RetireLien(bloc);
    return true;
}

void ConfirmeRenommageLien(std::string_view nouvelle, std::string_view ancienne)
{
    // A new task has no old key and an unchanged key is no rename, so neither asks.
    if (ancienne.empty() || ancienne == nouvelle)
        return;
    TtplBlocQRB* ancien = TrouveOuCreeLien(ancienne, false);
    if (ancien && !plat::Messages().Question(tx::TitreRenommage, plat::Complete(tx::FmtRenommage, {nouvelle, ancienne})))
        RetireLien(ancien);
}

bool CleLienDisponible(std::string_view cle, std::string_view ancienne)
{
    // A task keeping its own key is accepted before the lookup, which would otherwise find the
    // task itself and refuse it.
    if (cle == ancienne || !TrouveOuCreeLien(cle, false))
        return true;
    plat::Messages().Information(tx::TitreApplication, plat::Complete(tx::FmtCleDejaPrise, {cle}));
    return false;
}

TtplBlocQRB* EcritEnteteLien(std::string_view cle, std::string_view ancienne, std::string* recepteur,
                             std::string_view motType, bool typeDabord)
{
    if (!StructureQRBCourante || !CleLienDisponible(cle, ancienne))
        return nullptr;
    // The order matters. Renaming A to B first checks that B is free, then may remove A, and only
    // then creates B. The old key is also fully used before the receiver, which may hold its text,
    // is overwritten.
    ConfirmeRenommageLien(cle, ancienne);
    if (recepteur)
        *recepteur = cle;
    TtplBlocQRB* bloc = TrouveOuCreeLien(cle, true);
    // Writing Type before NomCle puts it first in a new block.
    if (typeDabord)
        bloc->EcritParametre("Type", motType);
    bloc->EcritParametre("NomCle", cle);
    bloc->EcritParametre("Type", motType);
    return bloc;
}

TtplBlocQRB* DonneBlocLienAvecConfirmation(const TStructTplLien& lien)
{
    TtplBlocQRB* b = lien.Bloc;
    if (!b)
        return nullptr;
    const TTypeLien* type = DonneTypeLien(lien.CodeType);
    // A kind missing from the table counts as asking nothing.
    switch (type ? type->Confirmation : ConfirmationLien::Aucune) {
    case ConfirmationLien::Enregistrement: {
        TParamEnregistreFiche p;
        cles::LitBloc(*b, p, TParamEnregistreFiche::Cles());
        return p.ConfirmationEnCreation || p.ConfirmationEnModification ? b : nullptr;
    }
    case ConfirmationLien::Suppression:
        return b;
    case ConfirmationLien::Message: {
        const std::string genre = b->LitParametre("TypeMessage");
        return genre == "MessagePersonnalise" || genre == "MessageConfirmation" ? b : nullptr;
    }
    case ConfirmationLien::Aucune:
        return nullptr;
    }
    return nullptr;
}

void ChargeListeLiens(TListeStructLiens& liste)
{
    // Emptied before the lookup, so no stale record survives when there is no container.
    VideListeLiens(liste);
    const TtplBlocQRB* classeur = TrouveClasseur();
    if (!classeur)
        return;
    for (const auto& e : classeur->Enfants)
        if (TtplBlocQRB* b = CommeElement<TtplBlocQRB>(e); b && b->Nom == BlocLien)
            liste.push_back(std::make_unique<TStructTplLien>(b->LitParametre("NomCle"), b->LitParametre("Type"), b));
}

TStructTplLien* TrouveStructLien(std::string_view cle, const TListeStructLiens& liste)
{
    for (const auto& l : liste)
        if (l && l->NomCle == cle)
            return l.get();
    return nullptr;
}

void VideListeLiens(TListeStructLiens& liste)
{
    // Destroys the records, so pointers obtained from TrouveStructLien become invalid.
    liste.clear();
}

// No function above calls this directly; a caller that changes tasks through them marks the
// document itself.
void MarqueQRBModifie()
{
    plat::Service<TServiceQRBModifie>().MarqueModifie(true);
}
