/*
 * Holds the program folder's lock for as long as a group reading lives, and fills the French texts
 * with that folder and the wait in seconds.
 */
#include "platform/LectureGroupee.h"

#include <cerrno>

#include "platform/CleProgramme.h"
#include "platform/Fichiers.h"
#include "platform/Textes.h"

namespace plat {

namespace {

std::string SecondesAttente()
{
    return std::to_string(DelaiVerrouProgramme.count());
}

} // namespace

LectureGroupee::LectureGroupee() : verrou_(std::make_unique<VerrouProgramme>(RepertoireProgramme()))
{
    // Any other failure to lock leaves erreur_ at 0, so Permise() still allows the reading.
    if (!verrou_->Tenu() && DerniereErreurFichier() == EWOULDBLOCK)
        erreur_ = EWOULDBLOCK;
}

// Defined here because unique_ptr needs the complete VerrouProgramme to delete it.
LectureGroupee::~LectureGroupee() = default;

std::string LectureGroupee::TexteEmpechee(std::string_view fichiers) const
{
    return Complete(textes::LectureEmpechee,
                    {fichiers, CheminAffichage(RepertoireProgramme()), SecondesAttente()});
}

std::string TexteEcrituresEmpechees(int erreur)
{
    const std::string programme = CheminAffichage(RepertoireProgramme());
    if (erreur == ECANCELED)
        return Complete(textes::EcrituresAttenteArretee, {programme});
    return Complete(textes::EcrituresEmpechees, {programme, SecondesAttente()});
}

} // namespace plat
