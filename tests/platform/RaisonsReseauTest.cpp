#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "platform/CodePage.h"
#include "platform/RaisonsReseau.h"
#include "platform/TexteAnsi.h"

using namespace plat::litteraux;

// A TCP connection that failed reads as what its system error tells: refused, unreachable, no
// answer in time, or another error named in French.
TEST(RaisonsReseau, FailedConnectionBySystemError)
{
    struct Cas {
        long erreur;
        std::string raison;  // UTF-8
    };
    const Cas cas[] = {
        {ECONNREFUSED,
         "Connexion refusée par serveur.fr (port 2222) : aucun serveur n'y attend de connexion, ou un pare-feu la rejette"_utf8},
        {EHOSTUNREACH, "Hôte injoignable : aucune route du réseau ne mène à serveur.fr (port 2222) depuis ce poste"_utf8},
        {ETIMEDOUT, "Aucune réponse de serveur.fr (port 2222) : délai de connexion dépassé (30000 ms)"_utf8},
        {EACCES, "Connexion impossible avec serveur.fr (port 2222) : accès refusé"_utf8},
        {0, "Connexion impossible avec serveur.fr (port 2222)"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.erreur);
        plat::ContexteEchec contexte;
        contexte.hote = "serveur.fr";
        contexte.port = 2222;
        contexte.delaiConnexionMs = 30000;
        contexte.erreurSysteme = c.erreur;
        EXPECT_EQ(plat::RaisonConnexionEchouee(contexte), plat::Utf8VersAnsi(c.raison));
    }
}
