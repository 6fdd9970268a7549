// Reading and writing the database description in section [BDD] of config.conf and the
// site lines of the dossier's section of dossiers.conf.
#include <cerrno>
#include <limits>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/Rognage.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/StructureTBL.h"
#include "platform/CodePage.h"
#include "platform/EcritureGroupee.h"
#include "platform/Fichiers.h"
#include "platform/Ini.h"
#include "platform/LectureGroupee.h"

namespace {

constexpr std::string_view SectionBDD = "BDD";

std::string Cle(std::string_view prefixe, size_t numero)
{
    return std::string(prefixe) + std::to_string(numero);
}

std::string_view ApresEgal(std::string_view ligne)
{
    const size_t egal = ligne.find('=');
    return egal == std::string_view::npos ? std::string_view() : ligne.substr(egal + 1);
}

// Name of the section that a line opens for the INI layer ("[" after blanks, up to the first
// "]"); none when the line opens no section.
std::optional<std::string_view> SectionOuverte(std::string_view ligne)
{
    size_t debut = 0;
    while (debut < ligne.size() && plat::EstBlancIni(ligne[debut]))
        ++debut;
    if (debut == ligne.size() || ligne[debut] != '[')
        return std::nullopt;
    const size_t ferme = ligne.find(']', debut + 1);
    if (ferme == std::string_view::npos)
        return std::nullopt;
    return plat::RogneIni(ligne.substr(debut + 1, ferme - debut - 1));
}

// The untrimmed lines of section [BDD] as the INI layer that writes it finds the section: the
// first one of that name whatever its case, up to the next section. Views into `contenu`.
std::vector<std::string_view> LignesSectionBDD(std::string_view contenu)
{
    std::vector<std::string_view> lignes;
    bool dedans = false;
    size_t debut = 0;
    while (debut < contenu.size()) {
        size_t fin = debut;
        while (fin < contenu.size() && contenu[fin] != '\r' && contenu[fin] != '\n')
            ++fin;
        std::string_view ligne = contenu.substr(debut, fin - debut);
        if (debut == 0 && ligne.starts_with("\xEF\xBB\xBF"))
            ligne.remove_prefix(3);
        if (fin < contenu.size() && contenu[fin] == '\r' && fin + 1 < contenu.size() && contenu[fin + 1] == '\n')
            ++fin;
        debut = fin + 1;
        const std::optional<std::string_view> section = SectionOuverte(ligne);
        if (dedans && section)
            break;
        if (dedans)
            lignes.push_back(ligne);
        else if (section && plat::EgalSansCasse(*section, SectionBDD))
            dedans = true;
    }
    return lignes;
}

// The line of [BDD] as the reader takes it when it begins with `prefixe` and holds a value
// ("Key=Value", trimmed of spaces and control characters); empty otherwise.
std::string_view LigneLue(std::string_view brute, std::string_view prefixe)
{
    const std::string_view ligne = Rogne(brute);
    if (!ligne.starts_with(prefixe) || ligne.find('=') == std::string_view::npos)
        return {};
    return ligne;
}

// Deletes every key of [BDD] whose line the reader takes as a line of that prefix, beyond the
// numbered range: none is then read back twice after a rewrite. Keys match without regard to
// case, so a deletion may take an earlier line of the same key: the pass is repeated until no
// such line is left (each deletion removes one line).
void EffaceLignesLues(plat::FichierIni& ini, std::string_view prefixe)
{
    for (;;) {
        const std::string contenu = ini.Contenu();
        std::vector<std::string> cles;
        for (const std::string_view brute : LignesSectionBDD(contenu))
            if (!LigneLue(brute, prefixe).empty())
                cles.emplace_back(plat::RogneIni(brute.substr(0, brute.find('='))));
        if (cles.empty())
            return;
        for (const std::string& cle : cles)
            ini.Efface(SectionBDD, cle);
        if (ini.Contenu().size() == contenu.size())
            return; // nothing could be deleted
    }
}

// Deletes the keys prefixe + 1 … prefixe + dernier of the section, every line of each: a
// pass deletes one line of a key, and a key left twice by another editor would otherwise
// bring a deleted record back at the next load.
void EffaceSerieEntiere(plat::FichierIni& ini, std::string_view section, std::string_view prefixe, int dernier)
{
    while (ini.EffaceSerie(section, prefixe, 1, dernier) > 0) {
    }
}

// What makes two records the same site: its name, by which the site lists and the lookups
// know it (exact, as they compare it); a record without a name is known only by the line
// that would be written for it.
std::string IdentiteSite(const TParamSiteWeb& site)
{
    return site.NomCle.empty() ? "L" + TGestionnaireBDD::DonneLigneSite(site) : "N" + site.NomCle;
}

// A save of the sites writes dossiers.conf first, then config.conf: cut short between the two,
// it leaves a site of config.conf in both files. The sites of config.conf (the first
// `depuisConfig` records) that dossiers.conf also holds go; the dossiers.conf record, where the
// next save writes it, stays.
void RetireSitesDeConfigEnDouble(TListeSites& sites, size_t depuisConfig)
{
    if (depuisConfig == 0 || depuisConfig >= sites.size())
        return;
    std::unordered_set<std::string> dansDossiers;
    for (size_t i = depuisConfig; i < sites.size(); ++i)
        if (sites[i])
            dansDossiers.insert(IdentiteSite(*sites[i]));
    size_t garde = 0;
    for (size_t i = 0; i < sites.size(); ++i)
        if (i >= depuisConfig || !sites[i] || !dansDossiers.contains(IdentiteSite(*sites[i])))
            sites[garde++] = std::move(sites[i]);
    sites.resize(garde);
}

} // namespace

void TGestionnaireBDD::EffaceLignesTables(const std::string& cheminConfig)
{
    plat::FichierIni ini(cheminConfig);
    EffaceSerieEntiere(ini, SectionBDD, "Table", 2000);
    EffaceLignesLues(ini, "Table");
    ini.Sauve();
}

bool TGestionnaireBDD::EcritStructure(const std::string& cheminConfig)
{
    return EcritStructure(cheminConfig, DossierUTF8());
}

bool TGestionnaireBDD::EcritStructure(const std::string& cheminConfig, bool utf8)
{
    return EcritStructure(cheminConfig, utf8, false);
}

bool TGestionnaireBDD::EffaceEtEcritStructure(const std::string& cheminConfig)
{
    return EcritStructure(cheminConfig, DossierUTF8(), true);
}

bool TGestionnaireBDD::EcritStructure(const std::string& cheminConfig, bool utf8, bool effaceTables)
{
    plat::FichierIni ini(cheminConfig);
    // A refused line (one holding a line break) would leave a partial description in the
    // file: the file then stays as it was.
    return RemplitStructure(ini, utf8, effaceTables) && ini.Sauve();
}

bool TGestionnaireBDD::RemplitStructure(plat::FichierIni& ini, bool utf8, bool effaceTables) const
{
    if (effaceTables) {
        EffaceSerieEntiere(ini, SectionBDD, "Table", 2000);
        EffaceLignesLues(ini, "Table");
    }
    // Only the direct dependants of each table go into the Table lines.
    const TGestionnaireStructureTBL foret(*this, true);
    bool ok = true;
    for (size_t i = 0; i < Tables.size(); ++i) {
        const std::string ligne = Tables[i]->DonneLigne(TGestionnaireStructureTBL::LigneDuNoeud(*foret.Racines[i]), utf8);
        ok = ini.Ecrit(SectionBDD, Cle("Table", i + 1), ligne) && ok;
    }
    EffaceSerieEntiere(ini, SectionBDD, "Trigger", 2000);
    EffaceSerieEntiere(ini, SectionBDD, "Procedure", 2000);
    size_t numero = 0;
    for (const auto& t : Tables)
        for (const auto& trigger : t->Triggers)
            ok = ini.Ecrit(SectionBDD, Cle("Trigger", ++numero), DonneLigneTrigger(*trigger, *t)) && ok;
    numero = 0;
    for (const auto& p : Procedures)
        ok = ini.Ecrit(SectionBDD, Cle("Procedure", ++numero), DonneLigneProcedure(*p)) && ok;
    return ok;
}

void TGestionnaireBDD::EffaceLignesSites(const std::string& cheminConfig, const std::string* cheminDossiersConf)
{
    plat::FichierIni config(cheminConfig);
    EffaceSerieEntiere(config, SectionBDD, "ParamBDD", 1000);
    EffaceLignesLues(config, "ParamBDD");
    config.Sauve();
    if (cheminDossiersConf && !NomDossier.empty()) {
        plat::FichierIni dossiers(*cheminDossiersConf);
        EffaceSerieEntiere(dossiers, NomDossier, "ParamBDD", 1000);
        dossiers.Sauve();
    }
}

bool TGestionnaireBDD::EcritSites(const std::string& cheminConfig, const TListeSites* liste,
                                  const std::string* cheminDossiersConf)
{
    return EcritSites(cheminConfig, liste, cheminDossiersConf, DossierUTF8());
}

bool TGestionnaireBDD::EcritSites(const std::string& cheminConfig, const TListeSites* liste,
                                  const std::string* cheminDossiersConf, bool utf8)
{
    return EcritSites(cheminConfig, liste, cheminDossiersConf, utf8, false);
}

bool TGestionnaireBDD::RemplaceLignesSites(const std::string& cheminConfig, const std::string* cheminDossiersConf,
                                           plat::BilanEcritures* bilan)
{
    return EcritSites(cheminConfig, nullptr, cheminDossiersConf, DossierUTF8(), true, bilan);
}

bool TGestionnaireBDD::EcritSites(const std::string& cheminConfig, const TListeSites* liste,
                                  const std::string* cheminDossiersConf, bool utf8, bool effaceAvant,
                                  plat::BilanEcritures* bilan)
{
    plat::BilanEcritures issue;
    const auto echec = [&](const std::string& chemin, int erreur) {
        issue = plat::BilanAucune(chemin, erreur);
        plat::FixeErreurFichier(erreur);
    };
    // Made before the files are read: another save of the program folder meanwhile would be
    // undone by writing what was read before it.
    plat::EcritureGroupee groupe;
    plat::FichierIni config(cheminConfig);
    std::optional<plat::FichierIni> dossiers;
    if (cheminDossiersConf && !NomDossier.empty())
        dossiers.emplace(*cheminDossiersConf);
    if (dossiers && dossiers->Erreur() != 0)
        echec(*cheminDossiersConf, dossiers->Erreur());
    else if (config.Erreur() != 0)
        echec(cheminConfig, config.Erreur());
    if (issue.issue == plat::IssueEcritures::Faites) {
        if (effaceAvant) {
            EffaceSerieEntiere(config, SectionBDD, "ParamBDD", 1000);
            EffaceLignesLues(config, "ParamBDD");
            if (dossiers)
                EffaceSerieEntiere(*dossiers, NomDossier, "ParamBDD", 1000);
        }
        size_t numeroDossiers = 0, numeroConfig = 0;
        bool ok = true;
        for (const auto& site : liste ? *liste : Sites) {
            if (!site)
                continue;
            const std::string ligne = DonneLigneSite(*site);
            if (site->StockeDansDossiersConf && dossiers)
                ok = dossiers->Ecrit(NomDossier, Cle("ParamBDD", ++numeroDossiers), ligne) && ok;
            else // the loader reads the [BDD] lines of a UTF-8 dossier as UTF-8
                ok = config.Ecrit(SectionBDD, Cle("ParamBDD", ++numeroConfig), utf8 ? plat::AnsiVersUtf8(ligne) : ligne) &&
                     ok;
        }
        // A refused line leaves both files as they were, rather than a partial set of sites; so
        // does a file that cannot be written: both are written as one.
        if (!ok) {
            echec(cheminConfig, EINVAL);
        } else {
            if (dossiers)
                dossiers->Sauve(groupe);
            config.Sauve(groupe);
            issue = groupe.Valide();
        }
    }
    if (bilan)
        *bilan = issue;
    return issue.issue == plat::IssueEcritures::Faites;
}

bool TGestionnaireBDD::ChargeLignes(const std::string& cheminConfig, const std::string* cheminDossiersConf)
{
    return ChargeLignes(cheminConfig, cheminDossiersConf, DossierUTF8());
}

bool TGestionnaireBDD::ChargeLignes(const std::string& cheminConfig, const std::string* cheminDossiersConf,
                                    bool utf8)
{
    Vide();
    VideLiens();
    VideProcedures();
    if (!plat::Existe(cheminConfig))
        return true;
    // config.conf and dossiers.conf as one: never half of another program's save of the sites.
    const plat::LectureGroupee lecture;
    if (!lecture.Permise())
        return false;
    const plat::FichierIni ini(cheminConfig);
    if (!LitDescription(ini, cheminDossiersConf, utf8))
        return false;
    ConstruitLiens();
    return true;
}

bool TGestionnaireBDD::LitDescription(const plat::FichierIni& ini, const std::string* cheminDossiersConf, bool utf8)
{
    if (ini.Erreur() != 0)
        return false;
    // The Table and site lines are read from the file's lines, of any length, in file order,
    // in the section that the writers write (a line without "=" holds no value).
    for (const std::string_view brute : ini.LignesSection(SectionBDD)) {
        if (const std::string_view ligne = LigneLue(brute, "Table"); !ligne.empty())
            AjouteTable(ApresEgal(ligne), utf8);
        else if (const std::string_view site = LigneLue(brute, "ParamBDD"); !site.empty())
            AjouteSiteDepuisLigne(utf8 ? plat::Utf8VersAnsi(ApresEgal(site)) : std::string(ApresEgal(site)));
    }

    // Trigger and routine bodies, and site lines, are read whole: a value cut at the INI
    // buffer's size would be saved back cut.
    constexpr size_t SansLimite = std::numeric_limits<size_t>::max();
    for (size_t n = 1;; ++n) {
        const std::string v = ini.Lit(SectionBDD, Cle("Trigger", n), SansLimite);
        if (v.empty())
            break;
        AjouteTriggerDepuisLigne(v);
    }
    for (size_t n = 1;; ++n) {
        const std::string v = ini.Lit(SectionBDD, Cle("Procedure", n), SansLimite);
        if (v.empty())
            break;
        AjouteProcedureDepuisLigne(v);
    }

    if (cheminDossiersConf && !NomDossier.empty()) {
        const plat::FichierIni dossiers(*cheminDossiersConf);
        const size_t depuisConfig = Sites.size();
        for (size_t n = 1;; ++n) {
            const std::string v = dossiers.Lit(NomDossier, Cle("ParamBDD", n), SansLimite);
            if (v.empty())
                break;
            AjouteSiteDepuisLigne(v)->StockeDansDossiersConf = true;
        }
        RetireSitesDeConfigEnDouble(Sites, depuisConfig);
    }
    return true;
}
