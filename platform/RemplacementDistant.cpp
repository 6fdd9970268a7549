#include "platform/RemplacementDistant.h"

#include <cctype>
#include <optional>

#include "platform/Fichiers.h"
#include "platform/TexteAnsi.h"
#include "platform/Textes.h"

namespace plat {

namespace {

using Genre = VueNom::Genre;
using Etape = EtapeRemplacement;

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

// Why the files of a folder so known go straight under their name.
std::string_view PourquoiDirect(const SavoirDossier& savoir)
{
    return savoir.renommages == RenommagesServeur::Refuses ? textes::PourquoiDirectRenommages
                                                           : textes::PourquoiDirectEcrasement;
}

} // namespace

bool EstNomDistantSur(std::string_view nom)
{
    constexpr std::string_view interdits("/\\\0\r\n", 5);
    return !nom.empty() && nom != "." && nom != ".." && nom.find_first_of(interdits) == std::string_view::npos;
}

std::string NomDistantLisible(std::string_view nom)
{
    std::string lisible(nom);
    for (char& c : lisible)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            c = '?';
    return lisible;
}

bool Lisible(const VueNom& v)
{
    return v.genre != Genre::Inconnu && !(v.genre == Genre::Fichier && v.taille < 0);
}

bool EnvoiDirectSeul(const SavoirDossier& savoir)
{
    return savoir.renommages == RenommagesServeur::Refuses ||
           (savoir.suppressions == Permission::Refusee && savoir.ecrasements == Permission::Refusee);
}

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
    const bool renommagesPossibles = e.savoir.renommages == RenommagesServeur::Possibles ||
                                     (e.sondeEnvoyee && e.sonde.reponse == R::Faite);
    const bool renommagesRefuses = e.savoir.renommages == RenommagesServeur::Refuses && !renommagesPossibles;
    // The folder renames onto free names only: the old file is deleted before the rename.
    const bool supprimerAvant = renommagesPossibles && e.savoir.ecrasements == Permission::Refusee &&
                                e.savoir.suppressions != Permission::Refusee;
    // The deletion of the old file refused (known, or answered): the file goes straight under
    // its name, the old one seen standing.
    const bool suppressionRefusee = e.savoir.suppressions == Permission::Refusee ||
                                    (e.suppressionEnvoyee && e.suppression.reponse == R::Refusee);
    // After a stop, one rename more once the deletion of the old file got its reply.
    const bool renommeApresArret =
        e.arret && e.suppressionEnvoyee && e.suppression.reponse != R::SansReponse && !e.renommageApresArret;

    // The temporary file removed (once), then the end said as `efface`, `vide` or `reste`. After
    // a rename without reply it is left whole where it is (`suspens`): that rename may still land.
    auto retire = [&](std::string efface, std::string vide, std::string reste, std::string suspens) {
        if (e.renommageSansReponse)
            return Fin(std::move(suspens));
        if (!e.retraitEnvoye)
            return Pas(Etape::RetirerTemporaire);
        return Fin(e.retrait == FinTemporaire::Effacee ? std::move(efface)
                   : e.retrait == FinTemporaire::Videe ? std::move(vide)
                                                       : std::move(reste));
    };
    // The old file untouched: the upload goes.
    auto garde = [&](std::string efface, const std::string& raison) {
        return retire(std::move(efface), Complete(tx::EnvoiTemporaireVide, {raison, t, f}),
                      Complete(tx::EnvoiTemporaireNonEfface, {raison, t, f}),
                      Complete(tx::EnvoiRenommageEnSuspens, {raison, f, t}));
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
        const std::string_view pourquoi = renommagesRefuses || (!renommagesPossibles && !suppressionRefusee)
                                              ? tx::PourquoiDirectRenommages
                                              : tx::PourquoiDirectEcrasement;
        if (e.direct.reponse != R::Faite)
            return Fin(Complete(tx::EnvoiDirectInacheve, {Raison(e.direct, tx::EnvoiDirectRefuse), pourquoi, f, f, t}));
        if (!e.retraitEnvoye && !e.renommageSansReponse)
            return Pas(Etape::RetirerTemporaire);
        return EnPlace(e.retrait == FinTemporaire::Effacee ? Complete(tx::EnvoiDirect, {pourquoi, f})
                       : e.retrait == FinTemporaire::Videe ? Complete(tx::EnvoiDirectTemporaireVide, {pourquoi, f, t})
                                                           : Complete(tx::EnvoiDirectTemporaireReste, {pourquoi, f, t}));
    }

    if (!e.suppressionEnvoyee && e.renommages == 0) {
        if (!e.arret)
            return Pas(renommagesRefuses ? Etape::EnvoyerDirect : supprimerAvant ? Etape::Supprimer : Etape::Renommer);
        return garde(e.raisonArret, e.raisonArret);
    }

    if (e.suppressionEnvoyee && e.renommages == 0) {
        // What became of the old file decides. The deletion came after a refused rename, or
        // first where the folder renames onto free names only.
        const R suppression = e.suppression.reponse;
        const bool renommageEnvoye = e.renommage.reponse == R::Refusee;
        const std::string refus = Complete(tx::SuppressionRefusee, {e.suppression.raison});
        const std::string raison = suppression != R::Refusee ? e.suppression.raison
                                   : renommageEnvoye         ? raisonRenommage + " ; " + refus
                                                             : refus;
        // The temporary file was seen whole before the deletion.
        if (suppression == R::Faite)
            return e.arret && !renommeApresArret ? Fin(Complete(tx::EnvoiNonRenomme, {e.raisonArret, f, t, f}))
                                                 : Pas(Etape::Renommer);
        if (!e.regarde)
            return Pas(suppression == R::Refusee ? Etape::Regarder : Etape::Lister);
        if (suppression == R::Refusee) {
            if (!vu)
                return Fin(Complete(tx::EnvoiNonVerifie, {raison, f, t}));
            // The old file stands and may not be deleted: the upload goes straight under its name.
            if (fFichier && !e.arret)
                return Pas(Etape::EnvoyerDirect);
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
                      Complete(tx::EnvoiCibleDossierCopieRestee, {raison, f, t}),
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
    if (!e.arret && renommage == R::Refusee) {
        if (!renommagesPossibles)
            return Pas(Etape::Sonder);
        return Pas(suppressionRefusee ? Etape::EnvoyerDirect : Etape::Supprimer);
    }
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
    e.savoir = transport.Savoir();
    auto apprend = [&](auto SavoirDossier::*champ, auto valeur) {
        if (e.savoir.*champ == valeur)
            return;
        e.savoir.*champ = valeur;
        transport.Apprend(e.savoir);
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
                apprend(&SavoirDossier::renommages, RenommagesServeur::Possibles);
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
                apprend(&SavoirDossier::renommages, RenommagesServeur::Possibles);
            e.renommageSansReponse = e.renommageSansReponse || e.renommage.reponse == R::SansReponse;
            break;
        case Etape::Sonder: {
            // The look before stays true but for the upload's name.
            const std::string autre = transport.AutreTemporaire(nom);
            e.sonde = transport.Renomme(temporaire, autre);
            e.sondeEnvoyee = true;
            e.nomSonde = NomDistantLisible(autre);
            if (e.sonde.reponse == R::Faite) {
                apprend(&SavoirDossier::renommages, RenommagesServeur::Possibles);
                temporaire = autre;
                t = e.nomSonde;
            } else if (e.sonde.reponse == R::Refusee) {
                apprend(&SavoirDossier::renommages, RenommagesServeur::Refuses);
            }
            break;
        }
        case Etape::EnvoyerDirect:
            if (e.savoir.renommages != RenommagesServeur::Possibles && !(e.sondeEnvoyee && e.sonde.reponse == R::Faite))
                apprend(&SavoirDossier::renommages, RenommagesServeur::Refuses);
            e.direct = transport.EnvoieDirect(nom);
            e.directEnvoye = true;
            break;
        case Etape::Supprimer:
            e.suppression = transport.Supprime(nom);
            e.suppressionEnvoyee = true;
            e.renommages = 0;
            e.regarde = false;
            if (e.suppression.reponse == R::Faite)
                apprend(&SavoirDossier::suppressions, Permission::Accordee);
            break;
        case Etape::Regarder:
            transport.RegardeNoms(temporaire, nom, e.temporaire, e.final);
            e.regarde = e.lisible = true;
            // After a refusal the names tell what the folder does: a whole upload beside the
            // old file, not renamed over it by a connection whose renames work; the old file
            // still there after its deletion was refused.
            if (Lisible(e.temporaire) && Lisible(e.final) && e.final.genre == VueNom::Genre::Fichier) {
                const bool entier = e.temporaire.genre == VueNom::Genre::Fichier && e.temporaire.taille == e.taille;
                if (!e.suppressionEnvoyee && e.renommage.reponse == R::Refusee && entier &&
                    e.savoir.renommages == RenommagesServeur::Possibles)
                    apprend(&SavoirDossier::ecrasements, Permission::Refusee);
                if (e.suppressionEnvoyee && e.renommages == 0 && e.suppression.reponse == R::Refusee)
                    apprend(&SavoirDossier::suppressions, Permission::Refusee);
            }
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

namespace {

// The end of an upload straight under `nom` (`pourquoi`), the temporary file `t` having ended as
// `reste`.
IssueRemplacement FinDirect(const IssueCommande& envoi, const std::string& nom, std::string_view pourquoi,
                            const std::string& t, FinTemporaire reste)
{
    const std::string f = NomDistantLisible(nom);
    if (envoi.reponse != ReponseDistante::Faite)
        return {false, Complete(textes::EnvoiDirectInacheveSansCopie,
                                {Raison(envoi, textes::EnvoiDirectRefuse), pourquoi, f, f})};
    return {true, reste == FinTemporaire::Effacee ? Complete(textes::EnvoiDirect, {pourquoi, f})
                  : reste == FinTemporaire::Videe ? Complete(textes::EnvoiDirectTemporaireVide, {pourquoi, f, t})
                                                  : Complete(textes::EnvoiDirectTemporaireReste, {pourquoi, f, t})};
}

// What the trial before the data ended with: the upload's end when nothing more is to be done,
// and what became of the empty temporary file where renames are refused.
struct Essai {
    std::optional<IssueRemplacement> fin;
    FinTemporaire temporaire = FinTemporaire::Effacee;
};

// Learns whether the folder renames, before any data is sent: an empty file under `temporaire`,
// renamed to another free name. Done: it is removed there (which tells whether the account may
// delete) or, refused, renamed back. Refused while both names are seen as expected: renames are
// refused; the empty file goes (or stays, the account refusing that too). Anything else ends the
// upload: nothing was sent and the remote file is untouched.
Essai EssaieRenommages(TransportRemplacement& transport, std::string& temporaire, const std::string& nom)
{
    using R = ReponseDistante;
    const std::string f = NomDistantLisible(nom);
    SavoirDossier savoir = transport.Savoir();
    auto apprend = [&](auto SavoirDossier::*champ, auto valeur) {
        savoir.*champ = valeur;
        transport.Apprend(savoir);
    };
    auto echec = [&](const std::string& raison) { return Essai{IssueRemplacement{false, Complete(textes::EssaiEchoue, {raison, f})}}; };
    // Removes the empty file `vide` (`v` as the report shows it) on the way out.
    auto retireEtEchoue = [&](const std::string& raison, const std::string& vide, const std::string& v) {
        if (transport.RetireTemporaire(vide).reponse == R::Faite)
            return echec(raison);
        return Essai{IssueRemplacement{false, Complete(textes::EssaiEchoueVideReste, {raison, f, v})}};
    };
    if (transport.ArretDemande())
        return echec(transport.RaisonArret());
    IssueCommande vide = transport.VideTemporaire(temporaire);
    if (vide.occupee) {
        temporaire = transport.AutreTemporaire(nom);
        vide = transport.VideTemporaire(temporaire);
    }
    const std::string t = NomDistantLisible(temporaire);
    if (vide.reponse == R::Refusee)
        return echec(Complete(textes::EssaiEnvoiRefuse, {vide.raison}));
    if (vide.reponse == R::SansReponse)
        return {IssueRemplacement{false, Complete(textes::EssaiEchoueVideReste, {vide.raison, f, t})}};
    if (transport.ArretDemande())
        return retireEtEchoue(transport.RaisonArret(), temporaire, t);

    const std::string autre = transport.AutreTemporaire(nom);
    const std::string a = NomDistantLisible(autre);
    const IssueCommande renommage = transport.Renomme(temporaire, autre);
    if (renommage.reponse == R::SansReponse)
        return {IssueRemplacement{false, Complete(textes::EssaiEchoueVideResteDeux, {renommage.raison, f, t, a})}};
    if (renommage.reponse == R::Faite) {
        apprend(&SavoirDossier::renommages, RenommagesServeur::Possibles);
        if (transport.ArretDemande())
            return retireEtEchoue(transport.RaisonArret(), autre, a);
        const IssueCommande retrait = transport.RetireTemporaire(autre);
        if (retrait.reponse == R::Faite) {
            apprend(&SavoirDossier::suppressions, Permission::Accordee);
            return {};
        }
        if (retrait.reponse == R::Refusee) {
            // Its own new file: the account may not delete. The empty file goes back under the
            // temporary name, the only one a later upload of `nom` leaves.
            const VueNom vue = transport.Regarde(autre);
            if (vue.genre == VueNom::Genre::Fichier && vue.taille == 0)
                apprend(&SavoirDossier::suppressions, Permission::Refusee);
            if (vue.genre != VueNom::Genre::Absent)
                transport.Renomme(autre, temporaire);
        }
        return {};
    }
    // Refused: a refusal says nothing of why; the two names tell whether it was the rename itself.
    const std::string raison = Complete(textes::RenommageEssaiRefuse, {renommage.raison});
    VueNom vueT, vueA;
    transport.RegardeNoms(temporaire, autre, vueT, vueA);
    if (vueT.genre != VueNom::Genre::Fichier || vueT.taille != 0 || vueA.genre != VueNom::Genre::Absent)
        return retireEtEchoue(raison + " ; " + std::string(textes::EtatNonVerifie), temporaire, t);
    apprend(&SavoirDossier::renommages, RenommagesServeur::Refuses);
    const IssueCommande retrait = transport.RetireTemporaire(temporaire);
    if (retrait.reponse == R::Refusee)
        apprend(&SavoirDossier::suppressions, Permission::Refusee);
    return {std::nullopt, retrait.reponse == R::Faite     ? FinTemporaire::Effacee
                          : retrait.reponse == R::Refusee ? FinTemporaire::Videe
                                                          : FinTemporaire::Restee};
}

// "." then `nom` cut to keep the whole within 255 bytes, "." and `chiffres`, ".part".
std::string NomCache(std::string_view nom, std::string_view chiffres)
{
    const size_t longueur = LongueurCoupeeUtf8(nom, 255 - 15);
    std::string cache;
    cache.reserve(longueur + chiffres.size() + 7);
    cache.append(1, '.').append(nom.substr(0, longueur)).append(1, '.').append(chiffres).append(".part");
    return cache;
}

} // namespace

IssueRemplacement EnvoieRemplacant(TransportRemplacement& transport, const std::string& nom)
{
    using R = ReponseDistante;
    const std::string f = NomDistantLisible(nom);
    // After a stop nothing is written: the file in place is never touched.
    auto arrete = [&] { return IssueRemplacement{false, Complete(textes::EssaiEchoue, {transport.RaisonArret(), f})}; };
    if (transport.ArretDemande())
        return arrete();
    if (EnvoiDirectSeul(transport.Savoir()))
        return FinEnvoiDirect(transport.EnvoieDirect(nom), nom, transport.Savoir());
    // The temporary name, unless it holds what an earlier upload left there whole after a rename
    // without reply (which may still move it): another name then, used once.
    std::string temporaire = transport.NomTemporaire(nom);
    if (const VueNom avant = transport.RegardeTemporaire(temporaire);
        avant.genre != VueNom::Genre::Absent && !(avant.genre == VueNom::Genre::Fichier && avant.taille == 0))
        temporaire = transport.AutreTemporaire(nom);
    if (transport.Savoir().renommages == RenommagesServeur::Inconnus) {
        const Essai essai = EssaieRenommages(transport, temporaire, nom);
        if (essai.fin)
            return *essai.fin;
        if (transport.ArretDemande())
            return arrete();
        if (EnvoiDirectSeul(transport.Savoir()))
            return FinDirect(transport.EnvoieDirect(nom), nom, PourquoiDirect(transport.Savoir()),
                             NomDistantLisible(temporaire), essai.temporaire);
    }
    long long envoyes = -1;
    IssueCommande donnees = transport.EnvoieTemporaire(temporaire, envoyes);
    if (donnees.occupee) {
        temporaire = transport.AutreTemporaire(nom);
        donnees = transport.EnvoieTemporaire(temporaire, envoyes);
    }
    const std::string t = NomDistantLisible(temporaire);
    if (donnees.occupee)  // nothing written under a name holding what this upload did not write
        return {false, Complete(textes::EnvoiEchoueNonTouche, {donnees.raison, f})};
    if (donnees.reponse != R::Faite) {
        // Nothing renamed: the temporary file goes, or where the server refuses, is emptied.
        const FinTemporaire fin = RetireTemporaireEnvoi(transport, temporaire);
        std::string message = Complete(textes::EnvoiEchoueNonTouche, {donnees.raison, f});
        if (fin != FinTemporaire::Effacee)
            message += " ; " + Complete(fin == FinTemporaire::Videe ? textes::TemporaireVide : textes::TemporaireReste, {t});
        return {false, std::move(message)};
    }
    return RemplaceDistant(transport, temporaire, nom, envoyes);
}

IssueRemplacement FinEnvoiDirect(const IssueCommande& envoi, const std::string& nom, const SavoirDossier& savoir)
{
    return FinDirect(envoi, nom, PourquoiDirect(savoir), {}, FinTemporaire::Effacee);
}

std::string NomTemporaireEnvoi(std::string_view nom)
{
    return NomCache(nom, EmpreinteHexa(nom));
}

std::string NomSondeEnvoi(std::string_view nom)
{
    const std::string fixe = EmpreinteHexa(nom);
    std::string chiffres;
    do
        chiffres = TirageAleatoire("0123456789abcdef", 8);
    while (chiffres == fixe);
    return NomCache(nom, chiffres);
}

} // namespace plat
