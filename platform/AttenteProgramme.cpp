/*
 * Fills the wait notice's wording with the folder's path in display form.
 */
#include "platform/AttenteProgramme.h"

#include "platform/Fichiers.h"
#include "platform/Textes.h"

namespace plat {

std::string TexteAttenteProgramme(std::string_view dossier, bool annulable)
{
    // Same `annulable` as given to Annonce: when false, AttenteAnnoncee ignores a stop.
    return Complete(annulable ? textes::AttenteAutreProgrammeAnnulable : textes::AttenteAutreProgramme,
                    {CheminAffichage(dossier)});
}

} // namespace plat
