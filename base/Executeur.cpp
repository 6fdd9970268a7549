/*
 * Launches a command line and, on request, polls the process until it ends, fails to be waited for
 * or is interrupted. The outcome is split between the returned number and the public fields, which
 * are reset at each call.
 */
#include "base/Executeur.h"

#include <chrono>
#include <thread>

#include "platform/Pompe.h"
#include "platform/Processus.h"

std::int32_t TExecuteur::Execute(const std::string& ligneCommande, std::int16_t affichage, bool attendre)
{
    (void)affichage; // every window of a started program is shown normally here
    Attente = attendre;
    CodeSortie = 0;
    Interrompu = false;

    plat::Processus processus;
    std::int32_t resultat = 31;
    if (processus.Lance(ligneCommande)) {
        long id = processus.Identifiant();
        // Small identifiers are shifted so that they cannot be taken for a failed start: 5 becomes
        // 37.
        resultat = static_cast<std::int32_t>(id < 32 ? id + 32 : id);
        if (attendre) {
            for (;;) {
                std::uint32_t code = 0;
                // Tested before each wait, so a stop is seen at the next turn. CodeSortie stays 0
                // unless the process is reported ended.
                if (Interruption.Demandee()) {
                    Interrompu = true;
                    if (processus.Arrete(DelaiArretMs, code) == plat::EtatProcessus::Termine)
                        CodeSortie = code;
                    break;
                }
                plat::EtatProcessus etat = processus.Attends(100, code);
                if (etat == plat::EtatProcessus::Termine) {
                    CodeSortie = code;
                    break;
                }
                if (etat == plat::EtatProcessus::Echec)
                    break;
                plat::TraiteMessagesEnAttente();
                if (Veille)
                    Veille();
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
    }
    if (!attendre)
        plat::CedeFocus();
    return resultat;
}
