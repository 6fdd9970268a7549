#include "platform/RemplacementDistant.h"

#include <cctype>

#include "platform/Ftp.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

namespace plat {

namespace {

using Genre = VueNom::Genre;
using Etape = EtapeRemplacement;

// A name decides only when told apart, a file only with its size.
bool Lisible(const VueNom& v)
{
    return v.genre != Genre::Inconnu && !(v.genre == Genre::Fichier && v.taille < 0);
}

DecisionRemplacement Pas(Etape etape)
{
    return {etape, false, {}};
}

DecisionRemplacement Fin(std::string message)
{
    return {Etape::Fini, false, std::move(message)};
}

DecisionRemplacement EnPlace(std::string note = {})
{
    return {Etape::Fini, true, std::move(note)};
}

// The words of a command's failure: a refusal in `refus`, otherwise why no reply came.
std::string Raison(const IssueCommande& c, std::string_view refus)
{
    return c.reponse == ReponseDistante::Refusee ? Complete(refus, {c.raison}) : c.raison;
}

} // namespace

bool MemeNomSansCasse(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

VueNom VueDansListe(const std::vector<EntreeVue>& entrees, std::string_view nom)
{
    bool autreCasse = false;
    for (const EntreeVue& e : entrees) {
        if (e.nom == nom)
            return e.vue;
        autreCasse = autreCasse || MemeNomSansCasse(e.nom, nom);
    }
    return autreCasse ? VueNom{} : VueNom{Genre::Absent, -1};
}

DecisionRemplacement DecideRemplacement(const EtatRemplacement& e, const std::string& t, const std::string& f)
{
    using R = ReponseDistante;
    namespace tx = textes;
    const bool vu = e.regarde && e.lisible && Lisible(e.temporaire) && Lisible(e.final);
    const bool tEntier = vu && e.temporaire.genre == Genre::Fichier && e.temporaire.taille == e.taille;
    const bool tAbsent = vu && e.temporaire.genre == Genre::Absent;
    const bool fFichier = vu && e.final.genre == Genre::Fichier;
    const bool fAbsent = vu && e.final.genre == Genre::Absent;
    const bool fait = tAbsent && fFichier && e.final.taille == e.taille;
    const R renommage = e.renommage.reponse;
    const std::string raisonRenommage = Raison(e.renommage, tx::RenommageRefuse);
    // Whether a rename is known to succeed on this connection (the old file may then be deleted
    // for one), or known refused whatever the target.
    const bool renommagesPossibles = e.renommagesServeur == RenommagesServeur::Possibles ||
                                     (e.sondeEnvoyee && e.sonde.reponse == R::Faite);
    const bool renommagesRefuses = e.renommagesServeur == RenommagesServeur::Refuses && !renommagesPossibles;
    // After a stop, one rename more once the deletion of the old file got its reply.
    const bool renommeApresArret =
        e.arret && e.suppressionEnvoyee && e.suppression.reponse != R::SansReponse && !e.renommageApresArret;

    // The temporary file removed (once), then the end said as `efface`, `vide` or `reste`.
    auto retire = [&](std::string efface, std::string vide, std::string reste) {
        if (!e.retraitEnvoye)
            return Pas(Etape::RetirerTemporaire);
        return Fin(e.retrait == FinTemporaire::Effacee ? std::move(efface)
                   : e.retrait == FinTemporaire::Videe ? std::move(vide)
                                                       : std::move(reste));
    };
    // The old file untouched: the upload goes.
    auto garde = [&](std::string efface, const std::string& raison) {
        return retire(std::move(efface), Complete(tx::EnvoiTemporaireVide, {raison, t, f}),
                      Complete(tx::EnvoiTemporaireNonEfface, {raison, t, f}));
    };
    // The old file seen, and no deletion that may still land: the upload goes.
    auto ancienGarde = [&](const std::string& raison) {
        if (tAbsent)
            return Fin(Complete(tx::EnvoiDisparuAncienGarde, {raison, t, f}));
        return garde(tEntier ? Complete(tx::EnvoiNonRenommeAncienGarde, {raison, f})
                             : Complete(tx::EnvoiDisparuAncienGarde, {raison, t, f}),
                     raison);
    };

    // Uploaded again under the final name: the temporary file goes, whatever that upload did.
    if (e.directEnvoye) {
        if (e.direct.reponse != R::Faite)
            return Fin(Complete(tx::EnvoiDirectInacheve, {Raison(e.direct, tx::EnvoiDirectRefuse), f, f, t}));
        if (!e.retraitEnvoye)
            return Pas(Etape::RetirerTemporaire);
        return EnPlace(e.retrait == FinTemporaire::Effacee ? Complete(tx::EnvoiDirect, {f})
                       : e.retrait == FinTemporaire::Videe ? Complete(tx::EnvoiDirectTemporaireVide, {f, t})
                                                           : Complete(tx::EnvoiDirectTemporaireReste, {f, t}));
    }

    if (!e.suppressionEnvoyee && e.renommages == 0) {
        if (!e.arret)
            return Pas(renommagesRefuses ? Etape::EnvoyerDirect : Etape::Renommer);
        return garde(e.raisonArret, e.raisonArret);
    }

    if (e.suppressionEnvoyee && e.renommages == 0) {
        // What became of the old file decides.
        const R suppression = e.suppression.reponse;
        const std::string raison =
            suppression == R::Refusee ? raisonRenommage + " ; " + Complete(tx::SuppressionRefusee, {e.suppression.raison})
                                      : e.suppression.raison;
        // The temporary file was seen whole before the deletion.
        if (suppression == R::Faite)
            return e.arret && !renommeApresArret ? Fin(Complete(tx::EnvoiNonRenomme, {e.raisonArret, f, t, f}))
                                                 : Pas(Etape::Renommer);
        if (!e.regarde)
            return Pas(suppression == R::Refusee ? Etape::Regarder : Etape::Lister);
        if (suppression == R::Refusee) {
            if (!vu)
                return Fin(Complete(tx::EnvoiNonVerifie, {raison, f, t}));
            if (fFichier)
                return ancienGarde(raison);
            if (!fAbsent)
                return Fin(tEntier ? Complete(tx::EnvoiCibleDossierCopieRestee, {raison, f, t})
                                   : Complete(tx::EnvoiDisparu, {raison, t, f, f}));
        } else {
            // Without reply: the deletion may still be carried out, the upload is kept.
            if (!vu)
                return Fin(Complete(tx::EnvoiNonRenommeSuppressionCoupee, {raison, f, t, f}));
            if (!fAbsent)
                return Fin(tEntier ? Complete(tx::EnvoiNonRenommeSuppressionCoupee, {raison, f, t, f})
                                   : Complete(tx::EnvoiDisparuSuppressionCoupee, {raison, t, f, f}));
        }
        // No file under the final name any more.
        if (!tEntier)
            return Fin(Complete(tx::EnvoiDisparu, {raison, t, f, f}));
        return e.arret && !renommeApresArret ? Fin(Complete(tx::EnvoiNonRenomme, {e.raisonArret, f, t, f}))
                                             : Pas(Etape::Renommer);
    }

    // A rename was sent in this phase (before the deletion of the old file, or since).
    const bool supprime = e.suppressionEnvoyee;
    if (renommage == R::Faite)
        return EnPlace();
    // After a refusal the two names; after a command without reply, the listing.
    if (!e.regarde)
        return Pas(renommage == R::Refusee ? Etape::Regarder : Etape::Lister);
    const std::string& raison = e.arret && renommage != R::SansReponse ? e.raisonArret : raisonRenommage;
    if (!vu)
        return Fin(supprime ? Complete(tx::EnvoiNonRenommeNonVerifie, {raison, f, t, f})
                            : Complete(tx::EnvoiNonVerifie, {raison, f, t}));
    if (fait)
        return EnPlace();
    const bool encore = !e.arret && e.renommages < EssaisRenommageEnvoi;
    if (tEntier && fAbsent) {
        // No file under the final name: only the rename can help.
        if (encore || (supprime && renommeApresArret))
            return Pas(Etape::Renommer);
        // Refused onto a free name to the last try: renames are refused whatever the target.
        if (!supprime && !e.arret && renommage == R::Refusee && !renommagesPossibles)
            return Pas(Etape::EnvoyerDirect);
        if (supprime)
            return Fin(renommage == R::SansReponse
                           ? Complete(tx::EnvoiSupprimeCopieEntiereOuRenommee, {raison, f, t, f})
                           : Complete(tx::EnvoiNonRenomme, {raison, f, t, f}));
        return Fin(renommage == R::SansReponse ? Complete(tx::EnvoiCopieEntiereOuRenommee, {raison, t, f})
                                               : Complete(tx::EnvoiNonRenommeSansAncien, {raison, t, f}));
    }
    if (supprime) {
        // The old file is gone: the upload is never removed.
        if (tEntier)
            return Fin(Complete(tx::EnvoiNomRepris, {raison, f, t}));
        return Fin(fFichier ? Complete(tx::EnvoiRemplaceParAutre, {raison, t, f})
                            : Complete(tx::EnvoiDisparu, {raison, t, f, f}));
    }
    if (!tEntier)
        return fFichier ? ancienGarde(raison) : Fin(Complete(tx::EnvoiDisparu, {raison, t, f, f}));
    if (!fFichier)  // a folder: nothing to replace
        return retire(Complete(tx::EnvoiCibleDossier, {raison, f, t}),
                      Complete(tx::EnvoiCibleDossierCopieVide, {raison, f, t}),
                      Complete(tx::EnvoiCibleDossierCopieRestee, {raison, f, t}));
    // The old file and the whole upload beside it: the rename over the old file was refused.
    // Another free name tells whether renames work at all before the old file is deleted for one.
    if (e.sondeEnvoyee && e.sonde.reponse == R::SansReponse)
        return Fin(Complete(tx::EnvoiSondeSansReponse, {Raison(e.sonde, tx::RenommageRefuse), f, t, e.nomSonde}));
    if (e.sondeEnvoyee && e.sonde.reponse == R::Refusee) {
        if (!e.arret)
            return Pas(Etape::EnvoyerDirect);
        return garde(Complete(tx::EnvoiNonRenommeAncienGarde, {e.raisonArret, f}), e.raisonArret);
    }
    if (!e.arret && renommage == R::Refusee)
        return Pas(renommagesPossibles ? Etape::Supprimer : Etape::Sonder);
    if (encore)
        return Pas(Etape::Renommer);
    return ancienGarde(raison);
}

IssueRemplacement RemplaceDistant(TransportRemplacement& transport, const std::string& envoye,
                                  const std::string& nom, long long taille)
{
    using R = ReponseDistante;
    EtatRemplacement e;
    e.taille = taille;
    e.raisonArret = transport.RaisonArret();
    e.renommagesServeur = transport.RenommagesConnus();
    auto apprend = [&](RenommagesServeur r) {
        e.renommagesServeur = r;
        transport.ApprendRenommages(r);
    };
    // The name that holds the upload (another one once renamed to it).
    std::string temporaire = envoye;
    std::string t = NomDistantLisible(temporaire);
    const std::string f = NomDistantLisible(nom);
    // Each step sends one command or looks once; the decision ends within a bounded number.
    for (int pas = 0; pas < 64; ++pas) {
        e.arret = e.arret || transport.ArretDemande();
        DecisionRemplacement d = DecideRemplacement(e, t, f);
        switch (d.etape) {
        case Etape::Fini:
            if (d.enPlace && !e.directEnvoye)
                apprend(RenommagesServeur::Possibles);
            return {d.enPlace, std::move(d.message)};
        case Etape::Renommer:
            if (e.renommages > 0 && !e.arret) {
                transport.Pause(PauseRenommageEnvoiMs);
                if (transport.ArretDemande())
                    continue;
            }
            e.renommageApresArret = e.renommageApresArret || e.arret;
            e.renommage = transport.Renomme(temporaire, nom);
            ++e.renommages;
            e.regarde = false;
            if (e.renommage.reponse == R::Faite)
                apprend(RenommagesServeur::Possibles);
            break;
        case Etape::Sonder: {
            // The look before stays true but for the upload's name.
            const std::string autre = transport.AutreTemporaire(nom);
            e.sonde = transport.Renomme(temporaire, autre);
            e.sondeEnvoyee = true;
            e.nomSonde = NomDistantLisible(autre);
            if (e.sonde.reponse == R::Faite) {
                apprend(RenommagesServeur::Possibles);
                temporaire = autre;
                t = e.nomSonde;
            } else if (e.sonde.reponse == R::Refusee) {
                apprend(RenommagesServeur::Refuses);
            }
            break;
        }
        case Etape::EnvoyerDirect:
            apprend(RenommagesServeur::Refuses);
            e.direct = transport.EnvoieDirect(nom);
            e.directEnvoye = true;
            break;
        case Etape::Supprimer:
            e.suppression = transport.Supprime(nom);
            e.suppressionEnvoyee = true;
            e.renommages = 0;
            e.regarde = false;
            break;
        case Etape::Regarder:
            e.temporaire = transport.Regarde(temporaire);
            e.final = Lisible(e.temporaire) ? transport.Regarde(nom) : VueNom{};
            e.regarde = e.lisible = true;
            break;
        case Etape::Lister:
            e.lisible = transport.Liste(temporaire, nom, e.temporaire, e.final);
            e.regarde = true;
            break;
        case Etape::RetirerTemporaire:
            e.retrait = RetireTemporaireEnvoi(transport, temporaire);
            e.retraitEnvoye = true;
            break;
        }
    }
    return {false, Complete(textes::EnvoiNonVerifie, {Raison(e.renommage, textes::RenommageRefuse), f, t})};
}

FinTemporaire RetireTemporaireEnvoi(TransportRemplacement& transport, const std::string& temporaire)
{
    const IssueCommande retrait = transport.RetireTemporaire(temporaire);
    if (retrait.reponse == ReponseDistante::Faite)
        return FinTemporaire::Effacee;
    if (retrait.reponse == ReponseDistante::Refusee) {
        const VueNom vue = transport.Regarde(temporaire);
        if (vue.genre == Genre::Absent)
            return FinTemporaire::Effacee;
        if (vue.genre == Genre::Fichier && transport.VideTemporaire(temporaire).reponse == ReponseDistante::Faite)
            return FinTemporaire::Videe;
    }
    return FinTemporaire::Restee;
}

IssueRemplacement FinEnvoiDirect(const IssueCommande& envoi, const std::string& nom)
{
    const std::string f = NomDistantLisible(nom);
    if (envoi.reponse == ReponseDistante::Faite)
        return {true, Complete(textes::EnvoiDirect, {f})};
    return {false, Complete(textes::EnvoiDirectInacheveSansCopie, {Raison(envoi, textes::EnvoiDirectRefuse), f, f})};
}

} // namespace plat
