/*
 * Creates a dossier from a blank model or from a copy of an existing one.
 * TCreationDossier::Execute drives it: Verifie checks the request and fills the paths that the
 * later steps share, then the dossier is entered in dossiers.conf, its folders are made, the model
 * is copied, the local server is asked for the database and the context opens the result. The free
 * functions propose and check names, build URLs and read or write dossiers.conf, whose numbered
 * entries have the form "name;folder".
 */
#include "shell/CreationDossier.h"

#include <utility>

#include "base/Explode.h"
#include "base/Identifiants.h"
#include "base/StructRepertoire.h"
#include "dossier/ServicesStructure.h"
#include "platform/Fichiers.h"
#include "platform/Http.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "shell/ParamProgramme.h"
#include "shell/TextesCreation.h"
#include "shell/TextesShell.h"

namespace shell {

namespace tx = textes::creation;
namespace txs = textes::shell;

namespace {

bool EstLettreAscii(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

std::string CleDossier(int n) { return std::string(txs::CleDossier) + std::to_string(n); }

std::string CheminDossiersConf(std::string_view repBase) { return JointChemin(repBase, txs::NomFichierDossiers); }

void RemplaceTout(std::string& texte, std::string_view ancien, std::string_view nouveau)
{
    // An empty search text is found at every position, so the loop would never end.
    if (ancien.empty())
        return;
    // The search resumes after the inserted text. Replacing ";" with "\;" in "a;b" gives "a\;b"
    // and goes on from index 3, so the new ";" is not escaped again.
    for (size_t p = texte.find(ancien); p != std::string::npos; p = texte.find(ancien, p + nouveau.size()))
        texte.replace(p, ancien.size(), nouveau);
}

// Number of the first entry named `nom` (0 when none) and the number of entries.
struct TRechercheEntree {
    int numero = 0;
    int nombre = 0;
    // Folder field of the entry found; stays empty when there is none.
    std::string chemin;
};

TRechercheEntree ChercheEntree(const plat::FichierIni& ini, std::string_view nom)
{
    TRechercheEntree r;
    // Numbering starts at 1 and the first missing or empty key ends the list, so entries after a
    // gap are not seen.
    for (int n = 1;; ++n) {
        const std::string valeur = ini.Lit(txs::SectionDossiers, CleDossier(n));
        if (valeur.empty())
            break;
        r.nombre = n;
        // After a match the loop only counts. With "A;x", "B;y", "B;z", looking for B gives numero
        // 2, chemin "y" and nombre 3.
        if (r.numero != 0)
            continue;
        TExplodeToArray parties(valeur, ";");
        if (parties.DonneElement(0) == nom) {
            r.numero = n;
            r.chemin = parties.DonneElement(1);
        }
    }
    return r;
}

// Returns false in every case, so that a check can show its message and fail in one return
// statement.
bool Refuse(std::string_view titre, std::string_view texte)
{
    plat::Messages().Information(titre, texte);
    return false;
}

} // namespace

std::string NomRepertoirePropose(std::string_view nom)
{
    std::string r(nom);
    // Lowers ASCII letters only; bytes of accented characters reach NormaliseNomFichier unchanged.
    for (char& c : r)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    NormaliseNomFichier(r);
    return r;
}

void ProposeNoms(std::string_view nom, std::string& repertoire, std::string& nomBDD)
{
    // Only empty fields are filled, so a folder or database name already typed is kept.
    if (nom.empty())
        return;
    const std::string propose = NomRepertoirePropose(nom);
    if (repertoire.empty())
        repertoire = propose;
    if (nomBDD.empty()) {
        nomBDD = "bdd_" + propose;
        // Turns the two characters that a folder name may hold but NomBDDValide refuses into
        // underscores: "mon-site.v2" gives "bdd_mon_site_v2".
        for (char& c : nomBDD)
            if (c == '.' || c == '-')
                c = '_';
    }
}

bool NomBDDValide(std::string_view nomBDD)
{
    if (nomBDD.empty())
        return false;
    for (char c : nomBDD)
        if (!EstLettreAscii(c) && !EstChiffre(c) && c != '_')
            return false;
    return true;
}

// The name is both a field of a "name;folder" entry and the title of an INI section, so the
// separator, the brackets and line breaks would break the file's structure. An empty name passes
// here; Verifie refuses it separately.
bool NomDossierValide(std::string_view nom)
{
    return nom.find_first_of(";[]\r\n") == std::string_view::npos;
}

// Accepts a single path component only, which keeps the new folder directly under "dossiers".
bool NomRepertoireValide(std::string_view repertoire)
{
    return !repertoire.empty() && repertoire != "." && repertoire != ".." &&
           repertoire.find_first_of("/\\") == std::string_view::npos;
}

std::string UrlLocaleProposee(std::string_view repBase, std::string_view urlSite)
{
    const std::string base = SansSeparateurFinal(repBase);
    const std::string nom = base.substr(base.find_last_of("\\/") + 1);
    std::string url(urlSite.empty() ? tx::UrlLocaleDefaut : urlSite);
    if (nom.empty() || RepertoireBaseConformeUrl(base, url))
        return url;
    // The path begins at the first "/" after the scheme's "://" (after the start without one).
    const size_t schema = url.find("://");
    const size_t debutChemin = url.find('/', schema == std::string::npos ? 0 : schema + 3);
    if (debutChemin == std::string::npos)
        return url + '/' + nom;
    while (url.size() > debutChemin + 1 && url.back() == '/')
        url.pop_back();
    url.erase(url.find_last_of('/') + 1);
    return url + nom;
}

std::string UrlAvecSchema(std::string_view urlLocale)
{
    std::string url(urlLocale);
    if (url.find("http") == std::string::npos)
        url.insert(0, "http://");
    return url;
}

// Only the database name is percent-encoded; the token is appended as given, so it must already be
// fit for a URL. A new token makes each URL different, which keeps a cached answer from being
// served.
std::string UrlCreationBase(std::string_view urlLocale, std::string_view nomBDD, std::string_view jeton)
{
    std::string url = UrlAvecSchema(urlLocale);
    url += tx::ScriptCreationBase;
    url += "?nom-bdd=";
    url += plat::EncodeComposantUrl(std::string(nomBDD));
    url += "&anti-cache=";
    url += jeton;
    return url;
}

std::vector<std::string> LignesReponse(std::string_view corps)
{
    std::vector<std::string> lignes;
    TExplodeToArray parties(corps, "\r\n");
    // Null and empty pieces are dropped so that the journal gets no blank lines.
    for (int i = 0; i < parties.DonneNombre(); ++i)
        if (const std::string* ligne = parties.DonnePtrElement(i); ligne && !ligne->empty())
            lignes.push_back(*ligne);
    return lignes;
}

std::string LigneParamBDD(std::string_view nomBDD, std::string_view url)
{
    std::string urlEchappee(url);
    // Only the URL needs its semicolons escaped, since NomBDDValide already refuses them in the
    // database name.
    RemplaceTout(urlEchappee, ";", "\\;");
    return plat::Complete(tx::ModeleParamBDD1, {nomBDD, urlEchappee});
}

std::string CheminRelatifDossier(std::string_view cheminDossier, std::string_view repBase)
{
    std::string relatif(cheminDossier);
    // With an empty base the text to remove would be a bare separator, and every separator in the
    // path would vanish. Otherwise "C:\app\dossiers\x" with base "C:\app" gives "dossiers/x".
    if (!repBase.empty()) {
        RemplaceTout(relatif, std::string(repBase) + "\\", "");
        RemplaceTout(relatif, std::string(repBase) + "/", "");
    }
    for (char& c : relatif)
        if (c == '\\')
            c = '/';
    return relatif;
}

bool InscritDossier(std::string_view nom, std::string_view cheminDossier, std::string_view repBase,
                    std::string_view nomBDD, std::string_view url)
{
    plat::FichierIni ini(CheminDossiersConf(repBase));
    const TRechercheEntree r = ChercheEntree(ini, nom);
    // A known name overwrites its own entry; a new one takes the next number, 4 after three
    // entries.
    const int numero = r.numero != 0 ? r.numero : r.nombre + 1;
    std::string entree(nom);
    entree += ';';
    entree += CheminRelatifDossier(cheminDossier, repBase);
    bool ok = ini.Ecrit(txs::SectionDossiers, CleDossier(numero), entree);
    // `ok` comes last so that the write is still attempted after an earlier failure; Sauve is
    // reached only when all of them succeeded.
    ok = ini.Ecrit(txs::SectionDossiers, txs::CleDossierCourant, std::to_string(numero)) && ok;
    // The section of a dossier already listed is not rewritten, so its database line stays.
    if (r.numero == 0)
        ok = ini.Ecrit(nom, tx::CleParamBDD1, LigneParamBDD(nomBDD, url)) && ok;
    return ok && ini.Sauve();
}

std::string DonneRepertoireDossier(std::string_view repBase, std::string_view nom)
{
    plat::FichierIni ini(CheminDossiersConf(repBase));
    // The file is read again at each call. An empty result means either an unknown name or an
    // entry without folder.
    return ChercheEntree(ini, nom).chemin;
}

bool DossierInscrit(std::string_view repBase, std::string_view nom)
{
    plat::FichierIni ini(CheminDossiersConf(repBase));
    return ChercheEntree(ini, nom).numero != 0;
}

TCreationDossier::TCreationDossier(TContexteCreationDossier& contexte, Journal journal)
    : contexte_(contexte), journal_(std::move(journal))
{
    // An empty function is replaced by one that does nothing, so the steps can call journal_
    // without testing it.
    if (!journal_)
        journal_ = [](const std::string&) {};
}

// Uses repBase_, so Verifie must have set it first. For a copy the folder is looked up in
// dossiers.conf and appended to the base folder with backslashes; an empty result tells Verifie
// that the model dossier is not listed.
std::string TCreationDossier::CheminModelePour(const TDemandeCreationDossier& d) const
{
    if (!d.copie)
        return JointChemin(plat::RepertoireProgramme(), tx::ModeleDossierVierge);
    std::string chemin = DonneRepertoireDossier(repBase_, d.dossierModele);
    if (chemin.empty())
        return {};
    for (char& c : chemin)
        if (c == '/')
            c = '\\';
    return repBase_ + "\\" + chemin;
}

// Writes nothing to disk; it stops at the first refusal, after a message. The three path members
// set here are what Execute works with, so no later step may run before this one succeeds.
bool TCreationDossier::Verifie(const TDemandeCreationDossier& d)
{
    repBase_ = SansSeparateurFinal(contexte_.RepBase());
    cheminDossier_ = JointChemin(JointChemin(repBase_, "dossiers"), d.repertoire);
    cheminModele_.clear();
    if (d.repertoire.empty())
        return Refuse(tx::TitreNomDossier, tx::RepertoireVide);
    if (d.nom.empty())
        return Refuse(tx::TitreNomDossier, tx::NomVide);
    if (!NomDossierValide(d.nom))
        return Refuse(tx::TitreNomDossier, tx::NomIncorrect);
    bool liste = false;
    // The name must be absent from both the list in memory and the file, as the two can differ.
    for (const std::string& entree : contexte_.ListeDossiers())
        liste = liste || AnalyseEntreeDossier(entree).nom == d.nom;
    if (liste || DossierInscrit(repBase_, d.nom))
        return Refuse(tx::TitreNomDossier, plat::Complete(tx::NomExistant, {d.nom}));
    if (d.nomBDD.empty())
        return Refuse(tx::TitreNomBDD, tx::NomBDDVide);
    if (!NomBDDValide(d.nomBDD))
        return Refuse(tx::TitreNomBDD, tx::NomBDDIncorrect);
    if (d.urlLocale.empty())
        return Refuse(tx::TitreUrl, tx::UrlVide);
    // Must come before the existence test, so that the path tested is really a child of
    // "dossiers".
    if (!NomRepertoireValide(d.repertoire))
        return Refuse(tx::TitreNomDossier, plat::Complete(tx::RepertoireIncorrect, {plat::CheminAffichage(d.repertoire)}));
    if (plat::Existe(cheminDossier_))
        return Refuse(tx::TitreRepertoireExistant, plat::Complete(tx::RepertoireExistant, {plat::CheminAffichage(cheminDossier_)}));
    cheminModele_ = CheminModelePour(d);
    if (cheminModele_.empty())
        return Refuse(tx::TitreNomDossier, plat::Complete(tx::DossierNonTrouve, {d.dossierModele}));
    if (!plat::EstDossier(cheminModele_))
        return Refuse(tx::TitreRepertoireModele, plat::Complete(tx::RepertoireModeleInexistant, {plat::CheminAffichage(cheminModele_)}));
    return true;
}

void TCreationDossier::CreeRepertoires()
{
    // Parents come before their children, "work" before "work/tmp"; the empty first entry stands
    // for the dossier folder itself.
    const std::pair<std::string_view, std::string_view> repertoires[] = {
        {"", tx::JournalRepDossier},
        {"system", tx::JournalRepSystem},
        {"work", tx::JournalRepWork},
        {"work/tmp", tx::JournalRepWorkTmp},
        {"work/users", tx::JournalRepWorkUsers},
        {"work/system", tx::JournalRepWorkSystem},
    };
    for (const auto& [sousChemin, libelle] : repertoires) {
        const std::string chemin = sousChemin.empty() ? cheminDossier_ : JointChemin(cheminDossier_, sousChemin);
        plat::CreeDossier(chemin);
        journal_(std::string(libelle) + plat::CheminAffichage(chemin));
    }
}

// Returns no result: a failed request is logged and shown, and Execute carries on with the next
// step.
void TCreationDossier::CreeBaseDeDonnees(const std::string& nomBDD, const std::string& urlLocale)
{
    const std::string url = UrlCreationBase(urlLocale, nomBDD, GenereJetonAntiCache());
    const plat::ReponseHttp reponse = plat::ClientHttp().Get(url);
    if (!reponse.Reussie()) {
        const std::string texte = plat::Complete(tx::ConnexionImpossible, {url});
        journal_(texte);
        plat::Messages().Erreur(tx::TitreConnexionImpossible, texte);
        return;
    }
    for (const std::string& ligne : LignesReponse(reponse.corps))
        journal_(ligne);
}

bool TCreationDossier::Execute(const TDemandeCreationDossier& d)
{
    if (!Verifie(d))
        return false;
    // The model is scanned before the new folders exist, so that a copy never takes them in.
    TStructRepertoire modele;
    if (!modele.Parcourt(cheminModele_, "", "*.*"))
        return Refuse(tx::TitreRepertoireModele, plat::Complete(tx::RepertoireModeleInexistant, {plat::CheminAffichage(cheminModele_)}));

    // Comes before any folder is made, so a failure to write dossiers.conf leaves no new folder
    // behind.
    if (!InscritDossier(d.nom, cheminDossier_, repBase_, d.nomBDD, d.urlLocale)) {
        plat::Messages().Erreur(tx::TitreEcriture, plat::Complete(tx::EcritureImpossible, {plat::CheminEtRaisonEchec(CheminDossiersConf(repBase_))}));
        return false;
    }
    journal_(plat::Complete(tx::JournalAjout, {d.nom}));
    CreeRepertoires();

    modele.RepertoireDestination = cheminDossier_;
    if (!modele.CopieArborescence()) {
        plat::Messages().Erreur(tx::TitreCopie, modele.MessageErreur);
        return false;
    }
    journal_(std::string(tx::JournalCopie));

    journal_(std::string(tx::JournalBase));
    CreeBaseDeDonnees(d.nomBDD, d.urlLocale);

    journal_(std::string(tx::JournalTables));
    // Same form as the folder field that InscritDossier wrote through CheminRelatifDossier:
    // relative to the base, with forward slashes.
    const std::string cheminRelatif = "dossiers/" + d.repertoire;
    contexte_.ChangeDossier(d.nom, true, cheminRelatif);
    // The structure is applied once: opening the dossier did it when its load completed it.
    if (!contexte_.StructureSauveeALOuverture())
        contexte_.SauveStructure();

    if (d.copie) {
        contexte_.SauveStructure();
        // The transfer is optional and a No still ends in success. On Yes the model dossier is
        // made current first, then TransfereDonnees receives the new dossier's folder and name.
        if (plat::Messages().Question(tx::TitreConfirmation, tx::QuestionTransfert)) {
            journal_(std::string(tx::JournalTransfert));
            contexte_.ChangeDossier(d.dossierModele, false, {});
            contexte_.TransfereDonnees(repBase_, "/" + cheminRelatif, d.nom);
        }
    }
    journal_(std::string(tx::JournalTermine));
    return true;
}

} // namespace shell
