/*
 * Re-encodes the open dossier in passes linked by one piece of shared state,
 * ParamGeneraux->CharSet. It is switched to the target before the first QRB file is written and
 * set back on both failure paths, so later code sees the set that matches the files. A QRB file
 * that cannot be read is listed and passed over, while one that cannot be written ends the run
 * before config.conf is touched.
 */
#include "shell/ConversionCharset.h"

#include <algorithm>
#include <optional>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ServicesStructure.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "shell/TextesLangues.h"

namespace shell {

namespace tx = textes::conversion;

namespace {

// Appended to the full file name, so "a.qrb" gives "a.qrb.conversion~" in the same folder, a name
// that the "*.qrb" search of FichiersQRB does not pick up.
constexpr const char* SuffixeTemporaire = ".conversion~";

void SupprimeTemporaires(const std::vector<std::string>& fichiers)
{
    for (const std::string& f : fichiers) {
        if (plat::Existe(f + SuffixeTemporaire))
            plat::SupprimeFichier(f + SuffixeTemporaire);
    }
}

// The old CharSet in memory and the old config.conf on disk.
void Restaure(const std::string& ancien, const std::string& cheminConfig, const std::optional<std::string>& config)
{
    ParamGeneraux->CharSet = ancien;
    // Without a value the earlier read of config.conf gave nothing to put back, and the file is
    // left alone.
    if (config)
        plat::EcritFichierAtomique(cheminConfig, *config);
}

} // namespace

std::vector<std::string> FichiersQRB(const std::string& repQRB)
{
    TListeStrings liste;
    TStructRepertoire arbre;
    arbre.Parcourt(repQRB, repQRB, "*.qrb", &liste, true);
    std::vector<std::string> r;
    for (int i = 0; i < liste.DonneNombre(); ++i)
        if (const std::string* f = liste.DonneChaine(i))
            r.push_back(*f);
    std::sort(r.begin(), r.end());
    return r;
}

TBilanConversion ConvertitJeuCaracteres(const std::string& cible, TSurfaceConversion& surface)
{
    TBilanConversion bilan;
    // Also leaves with Inchangee, before any question, when no settings are loaded or no dossier
    // is open.
    if (!ParamGeneraux || !DossierOuvert || cible == ParamGeneraux->CharSet)
        return bilan;
    // Set ahead of the questions so that either No returns it; a No to the first skips the second.
    bilan.resultat = TResultatConversion::Refusee;
    if (!plat::Messages().Question(tx::Titre, tx::Avertissement) || !plat::Messages().Question(tx::Titre, tx::Sauvegarde))
        return bilan;
    TServicesStructure& services = ServicesStructure();
    if (!services.TesteConnexionServeurLocal(true)) {
        plat::Messages().Information(tx::Titre, tx::VerifierConnexion);
        bilan.resultat = TResultatConversion::ServeurAbsent;
        return bilan;
    }

    const std::string ancien = ParamGeneraux->CharSet;
    const std::string cheminConfig = CheminConfigDossier();
    const std::optional<std::string> config = plat::LitFichierEntier(cheminConfig);
    const std::string repQRB = JoinChemin(DossierOuvert->DonneRepDossier(), "system\\config");
    const std::vector<std::string> fichiers = FichiersQRB(repQRB);

    // Every file converted under a temporary name, through the design surface, in the target set.
    services.AfficheAttente(std::string(tx::AttenteQRB), -1);
    ParamGeneraux->CharSet = cible;
    std::vector<std::string> prets;
    for (const std::string& chemin : fichiers) {
        surface.TraiteMessages();
        // Cutting repQRB off the front relies on FichiersQRB returning full paths below that same
        // folder.
        services.AfficheAttente(plat::Complete(tx::ConversionFichier, {plat::CheminAffichage(chemin.substr(repQRB.size()))}), -1);
        TStructureQRB document;
        // The old set is passed explicitly because CharSet already holds the target at this point.
        if (!document.ChargeFichier(chemin, ancien)) {
            bilan.ignores.push_back(chemin);
            continue;
        }
        surface.Presente(document, chemin);
        std::string contenu;
        const bool ecrit = document.DonneContenuFichier(contenu) &&
                           plat::EcritFichierAtomique(chemin + SuffixeTemporaire, contenu);
        surface.Libere();
        if (!ecrit) {
            // The current file is not in `prets` yet, so its own temporary file, possibly half
            // made, needs the separate call that follows.
            SupprimeTemporaires(prets);
            SupprimeTemporaires({chemin});
            ParamGeneraux->CharSet = ancien;
            services.MasqueAttente();
            plat::Messages().Erreur(tx::Titre, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(chemin)}));
            bilan.resultat = TResultatConversion::EchecQRB;
            return bilan;
        }
        prets.push_back(chemin);
    }

    // config.conf and the database, the old state put back on failure.
    services.AfficheAttente(std::string(tx::AttenteBdd), -1);
    // Each step runs only if the previous one succeeded: settings, then the structure in
    // config.conf, then the database, so a failed write never reaches the database.
    bool ok = ParamGeneraux->Sauve() && GestionnaireBDD && GestionnaireBDD->EcritStructure(cheminConfig, cible == "UTF-8");
    ok = ok && GestionnaireBDD->SauveStructure(cible);
    if (!ok) {
        Restaure(ancien, cheminConfig, config);
        SupprimeTemporaires(prets);
        services.MasqueAttente();
        plat::Messages().Information(tx::Titre, tx::VerifierConnexion);
        bilan.resultat = TResultatConversion::EchecBdd;
        return bilan;
    }

    // Originals are replaced only from here on, once the database has accepted the new set;
    // `convertis` lists just the files whose move succeeded.
    for (const std::string& chemin : prets) {
        if (plat::Deplace(chemin + SuffixeTemporaire, chemin, true))
            bilan.convertis.push_back(chemin);
    }
    services.MasqueAttente();
    bilan.resultat = TResultatConversion::Faite;
    return bilan;
}

} // namespace shell
