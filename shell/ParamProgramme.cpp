/*
 * Works out which dossier to open from two ini files and writes the user's choices back. Loading
 * takes the base folder from the settings, then the dossier list and the current number from the
 * list file inside that folder; the chosen entry is split into name and folder, which give the
 * caption and the path. Switching looks an entry up by name and saves its number. Those numbers
 * start at 1 in the file, while the vector holding the entries starts at 0. The panel layout sits
 * in a section named after the dossier.
 */
#include "shell/ParamProgramme.h"

#include <cstdint>

#include "base/Explode.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "shell/TextesShell.h"

namespace shell {

namespace tx = textes::shell;

namespace {

bool EstSeparateur(char c) { return c == '\\' || c == '/'; }

// Gives nothing for a missing key, an empty value, text that is not a number or a number outside
// 32 bits, so that each caller picks its own default.
std::optional<int> LitEntierCle(const plat::FichierIni& ini, std::string_view section, std::string_view cle)
{
    const std::string valeur = ini.Lit(section, cle);
    if (valeur.empty())
        return std::nullopt;
    std::optional<long long> n = plat::LitEntier(valeur);
    // The range is checked on the wide value, before the cast to int could change it.
    if (!n || *n < INT32_MIN || *n > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(*n);
}

} // namespace

std::string CheminFichierParametres()
{
    return JointChemin(plat::RepertoireProgramme(), tx::NomFichierParametres);
}

std::string LitParametre(std::string_view fichier, std::string_view cle)
{
    return plat::LitCleIni(fichier, tx::SectionConfiguration, cle);
}

bool EcritParametre(std::string_view fichier, std::string_view cle, std::string_view valeur)
{
    return plat::EcritCleIni(fichier, tx::SectionConfiguration, cle, valeur);
}

std::string SansSeparateurFinal(std::string_view repertoire)
{
    // The size test keeps a lone "/" from becoming an empty path. Only one separator goes, so
    // "a//" becomes "a/".
    if (repertoire.size() > 1 && EstSeparateur(repertoire.back()))
        repertoire.remove_suffix(1);
    return std::string(repertoire);
}

std::string JointChemin(std::string_view repertoire, std::string_view suite)
{
    std::string chemin(repertoire);
    // An empty folder gets no separator; otherwise a relative suffix would turn into a path from
    // the root.
    if (!chemin.empty() && !EstSeparateur(chemin.back()))
        chemin += '/';
    chemin += suite;
    return chemin;
}

TEntreeDossier AnalyseEntreeDossier(std::string_view entree)
{
    TExplodeToArray parties(entree, ";");
    TEntreeDossier e;
    e.nom = parties.DonneElement(0);
    std::string rep = parties.DonneElement(1);
    // Slashes are converted before the leading one is dropped, so a single test covers both kinds:
    // "Ventes;/clients/est" gives the name "Ventes" and the folder "clients\est".
    for (char& c : rep)
        if (c == '/')
            c = '\\';
    if (!rep.empty() && rep.front() == '\\')
        rep.erase(0, 1);
    e.repertoire = std::move(rep);
    return e;
}

std::string RepertoireDossier(std::string_view repBase, std::string_view repertoire)
{
    if (repertoire.empty())
        return std::string(repBase);
    // The stored part uses backslashes, hence the conversion once it is joined to the base folder.
    return plat::CheminNatif(JointChemin(repBase, repertoire));
}

std::string TitreDossier(std::string_view nom, std::string_view repertoire)
{
    std::string titre(tx::TitreAvecDossier);
    titre += nom;
    titre += " (";
    titre += repertoire;
    titre += ')';
    return titre;
}

TConfiguration ChargeConfiguration(std::string_view fichierParametres)
{
    // The early returns below leave the list empty and the current number at -1; only etat tells
    // the caller which check stopped the loading.
    TConfiguration c;
    {
        plat::FichierIni parametres(fichierParametres);
        c.lecteurPdf = parametres.Lit(tx::SectionConfiguration, tx::CleReaderPdf);
        c.repBase = SansSeparateurFinal(parametres.Lit(tx::SectionConfiguration, tx::CleRepBase));
    }
    if (c.repBase.empty() || !plat::EstDossier(c.repBase)) {
        plat::Messages().Information("", tx::MsgRepBaseAbsent);
        c.etat = TConfiguration::Etat::RepBaseAbsent;
        return c;
    }
    const std::string cheminDossiers = JointChemin(c.repBase, tx::NomFichierDossiers);
    // A folder bearing the list file's name counts as a missing file.
    if (!plat::Existe(cheminDossiers) || plat::EstDossier(cheminDossiers)) {
        plat::Messages().Information("", tx::MsgDossiersConfAbsent);
        c.etat = TConfiguration::Etat::DossiersConfAbsent;
        return c;
    }
    plat::FichierIni dossiers(cheminDossiers);
    // -1 stands for no usable number and fails the range test further down, so the base folder is
    // opened.
    c.numeroDossierCourant = LitEntierCle(dossiers, tx::SectionDossiers, tx::CleDossierCourant).value_or(-1);
    // Keys are numbered from 1 without gaps: if Dossier3 is empty, Dossier4 and later ones are not
    // read.
    for (int n = 1;; ++n) {
        std::string entree = dossiers.Lit(tx::SectionDossiers, std::string(tx::CleDossier) + std::to_string(n));
        if (entree.empty())
            break;
        c.listeDossiers.push_back(std::move(entree));
    }
    std::string repertoire;
    const int n = c.numeroDossierCourant;
    // n >= 1 is tested first, so a negative number is never cast to size_t. With three entries, 1
    // to 3 are accepted and 3 reads index 2.
    if (n >= 1 && static_cast<size_t>(n) <= c.listeDossiers.size()) {
        TEntreeDossier e = AnalyseEntreeDossier(c.listeDossiers[static_cast<size_t>(n) - 1]);
        repertoire = e.repertoire;
        c.titre = TitreDossier(e.nom, e.repertoire);
        c.dossierCourant = std::move(e);
    }
    // repertoire is still empty when no entry was selected, which makes this the base folder
    // itself.
    c.repDossier = RepertoireDossier(c.repBase, repertoire);
    return c;
}

TChangementDossier ChangeDossier(std::vector<std::string>& listeDossiers, int numeroCourant,
                                 std::string_view repBase, std::string_view nom, bool ajout,
                                 std::string_view repertoire)
{
    // The new entry goes to the end of the caller's own vector before the search, so it can be
    // found by the loop below. If an earlier entry has the same name, that one is chosen.
    if (ajout) {
        std::string entree(nom);
        entree += ';';
        entree += repertoire;
        listeDossiers.push_back(std::move(entree));
    }
    TChangementDossier r;
    r.numero = numeroCourant;
    std::string rep;
    for (size_t i = 0; i < listeDossiers.size(); ++i) {
        TEntreeDossier e = AnalyseEntreeDossier(listeDossiers[i]);
        if (e.nom != nom)
            continue;
        // Index 0 is Dossier1, hence the added one.
        r.numero = static_cast<int>(i) + 1;
        rep = e.repertoire;
        r.titre = TitreDossier(e.nom, e.repertoire);
        break;
    }
    // Reached both when the name is unknown and when it is already current. Nothing is written in
    // either case, but titre is filled in the second.
    if (r.numero == numeroCourant)
        return r;
    r.change = true;
    r.ecrit = plat::EcritCleIni(JointChemin(repBase, tx::NomFichierDossiers), tx::SectionDossiers,
                                tx::CleDossierCourant, std::to_string(r.numero));
    // ouvre depends on the folder alone, not on whether the write succeeded; the caller has to
    // look at ecrit for that.
    if (!rep.empty()) {
        r.ouvre = true;
        r.repDossier = RepertoireDossier(repBase, rep);
    }
    return r;
}

bool EcritPreferences(std::string_view fichier, const TPreferences& p)
{
    plat::FichierIni ini(fichier);
    bool ok = ini.Ecrit(tx::SectionConfiguration, tx::CleRepBase, p.repBase);
    // The call stands to the left of && so that it still runs after an earlier failure; with ok
    // first, the remaining values would be skipped. The save below follows the same rule.
    ok = ini.Ecrit(tx::SectionConfiguration, tx::CleEditeurAssocie, p.editeurAssocie) && ok;
    ok = ini.Ecrit(tx::SectionConfiguration, tx::CleReaderPdf, p.lecteurPdf) && ok;
    return ini.Sauve() && ok;
}

TDispositionPanneaux LitDispositionPanneaux(std::string_view fichier, std::string_view nomDossier)
{
    TDispositionPanneaux d;
    if (nomDossier.empty())
        return d;
    plat::FichierIni ini(fichier);
    std::optional<int> filtrage = LitEntierCle(ini, nomDossier, tx::CleFiltrageTraitements);
    // A negative filter falls back to 0, whereas the widths below are passed on as read.
    d.filtrage = filtrage && *filtrage >= 0 ? *filtrage : 0;
    d.largeurGauche = LitEntierCle(ini, nomDossier, tx::CleLargeurPanneauGauche);
    d.largeurDroit = LitEntierCle(ini, nomDossier, tx::CleLargeurPanneauDroit);
    return d;
}

bool EcritLargeurPanneau(std::string_view fichier, std::string_view nomDossier, bool gauche, int largeur)
{
    // The name serves as the section, so without one there is nowhere to store the width.
    if (nomDossier.empty())
        return false;
    return plat::EcritCleIni(fichier, nomDossier, gauche ? tx::CleLargeurPanneauGauche : tx::CleLargeurPanneauDroit,
                             std::to_string(largeur));
}

bool AstucesAffichees(std::string_view fichierParametres)
{
    const std::string v = LitParametre(fichierParametres, tx::CleAstucesCachees);
    return v.empty() || v == "0";
}

} // namespace shell
