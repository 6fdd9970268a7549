/*
 * Maintains the numbered caller entries of a QRB and follows them back to the callers. An entry is
 * split into caller and task, the caller is loaded into a local document, and its task block tells
 * whether the call still exists. Changed lists are rewritten whole, numbered again from 1.
 * Recording a caller changes and saves the called QRB's file, whereas cleaning changes the current
 * document in memory without saving it. Returning to a caller cleans first, then chooses among the
 * entries left.
 */
#include "designer/AppelsTraitements.h"

#include "base/Chaines.h"
#include "base/ListeTabStrings.h"
#include "designer/TextesTraitement.h"
#include "dossier/DossierOuvert.h"
#include "qrb/CommeElement.h"
#include "zones/TextesInspecteur.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "zones/NomsCouleursZone.h"

namespace {

constexpr std::string_view CleAppelant = "TraitementAppelant";

std::string CleNumero(std::string_view racine, int n)
{
    return std::string(racine) + std::to_string(n);
}

// Reads a QRB of the dossier's system\config folder; a name that leaves that folder is refused
// like a file that cannot be read.
bool LitQRBDossier(TStructureQRB& document, const std::string& relatif)
{
    // Names come from entries stored in documents, so they are checked before any file is opened.
    if (relatif.empty() || !detail::EstNomRelatifSur(relatif))
        return false;
    return document.ChargeFichierConfig(relatif);
}

// Appends the rows of `source` whose identifier the table lacks.
void AjouteAbsentes(TListeTabStrings& table, const TListeTabStrings& source)
{
    for (int i = 0; i < source.DonneNombre(); ++i) {
        const std::string* id = source.DonneCellule(i, 0);
        // Rows without an identifier are skipped, and an identifier already in the table keeps its
        // existing label.
        if (!id || table.ChercheLigne(*id, false))
            continue;
        const std::string* libelle = source.DonneCellule(i, 1);
        table.AjouteLigne(*id, libelle ? std::string_view(*libelle) : std::string_view());
    }
}

void AjouteVariable(TListeTabStrings& table, const std::string& nom)
{
    if (!nom.empty() && !table.ChercheLigne(nom, false))
        table.AjouteLigne(nom, std::string_view());
}

// The caller's task block that the entry names, null when none.
const TtplBlocQRB* TacheAppelante(const TStructureQRB& appelant, const std::string& tache)
{
    // Looks at the direct children of the link folder and returns the first match. The pointer
    // refers into `appelant`, so it must not outlive that document.
    const TtplBlocQRB* classeur = appelant.TrouveBlocNomCle(nullptr, "tpl_classeur_liens");
    if (!classeur)
        return nullptr;
    for (const auto& e : classeur->Enfants) {
        if (!e || e->Type != QRB_BLOC)
            continue;
        const auto* b = CommeElement<TtplBlocQRB>(e);
        if (b->Nom == "tpl_lien" && b->LitParametre("NomCle") == tache)
            return b;
    }
    return nullptr;
}

void RemplaceEntrees(TStructureQRB& document, int nombreAnciennes, const std::vector<std::string>& entrees)
{
    // The old numbers are removed first because reading runs until a number is missing. Going from
    // three entries to two without this would leave number 3 behind, to be read again as a caller.
    // `nombreAnciennes` must therefore be the count before the change.
    for (int n = 1; n <= nombreAnciennes; ++n)
        document.SupprimeGeneral(CleNumero(CleAppelant, n));
    int n = 0;
    for (const std::string& e : entrees)
        document.EcritGeneral(CleNumero(CleAppelant, ++n), e);
}

} // namespace

void DecoupeEntreeAppelant(const std::string& entree, std::string& appelant, std::string& tache)
{
    // "a/b.qrb;T1;x" gives "a/b.qrb" and "T1". Without a separator, substr takes the whole entry.
    // `appelant` must not be the same string as `entree`, since it is written before the task is
    // read.
    const size_t p = entree.find(';');
    appelant = entree.substr(0, p);
    tache.clear();
    // Without a second separator the computed length is huge, and substr limits it to the end of
    // the string.
    if (p != std::string::npos)
        tache = entree.substr(p + 1, entree.find(';', p + 1) - (p + 1));
}

std::vector<std::string> LitEntreesAppelants(const TStructureQRB& document)
{
    std::vector<std::string> entrees;
    for (int n = 1;; ++n) {
        bool trouve = false;
        std::string valeur = document.LitGeneral(CleNumero(CleAppelant, n), &trouve);
        // The flag decides, not the value: an entry that is present but empty is kept, and the
        // numbering goes on after it.
        if (!trouve)
            return entrees;
        entrees.push_back(std::move(valeur));
    }
}

void EnregistreTraitementAppelant(const std::string& qrbAppele, const std::string& tache)
{
    if (!StructureQRBCourante)
        return;
    TStructureQRB appele;
    if (!LitQRBDossier(appele, qrbAppele))
        return;
    const std::vector<std::string> anciennes = LitEntreesAppelants(appele);
    const std::string courant = StructureQRBCourante->DonneNomRelatif();
    std::vector<std::string> entrees;
    bool trouve = false;
    for (const std::string& e : anciennes) {
        std::string appelant, t;
        DecoupeEntreeAppelant(e, appelant, t);
        // A known caller keeps its position in the list and only its task changes.
        if (appelant == courant) {
            t = tache;
            trouve = true;
        }
        // Rebuilding from the two parts drops whatever followed a second ";".
        entrees.push_back(appelant + ";" + t);
    }
    if (!trouve)
        entrees.push_back(courant + ";" + tache);
    RemplaceEntrees(appele, static_cast<int>(anciennes.size()), entrees);
    // `appele` is a local document, so the new entries would be lost without this save.
    appele.EnregistreFichier();
}

bool VerifieTraitementAppelant(const std::string& entree, TListeTabStrings* table, bool zonesSeulement)
{
    std::string nomAppelant, tache;
    DecoupeEntreeAppelant(entree, nomAppelant, tache);
    TStructureQRB appelant;
    if (!LitQRBDossier(appelant, nomAppelant))
        return false;
    // In this mode a readable caller is enough, and the task is not looked at.
    if (zonesSeulement) {
        if (table)
            appelant.RecenseZones(*table, false, false, false, false);
        return true;
    }
    const TtplBlocQRB* lien = TacheAppelante(appelant, tache);
    const std::string courant = StructureQRBCourante ? StructureQRBCourante->DonneNomRelatif() : std::string();
    if (!lien || lien->LitParametre("TraitementCible") != courant)
        return false;
    if (table) {
        // The zones go through a temporary list so that those already in the table can be left
        // out.
        TListeTabStrings zones;
        appelant.RecenseZones(zones, false, false, false, false);
        AjouteAbsentes(*table, zones);
        AjouteVariable(*table, lien->LitParametre("NomVariable"));
        // The unnumbered variable comes first, then NomVariable1, NomVariable2 and so on up to the
        // first empty one; names after a gap are not read.
        for (int n = 1;; ++n) {
            const std::string v = lien->LitParametre(CleNumero("NomVariable", n));
            if (v.empty())
                break;
            AjouteVariable(*table, v);
        }
    }
    return true;
}

void NettoieTraitementsAppelants(TListeTabStrings* table, bool zonesSeulement)
{
    if (!StructureQRBCourante)
        return;
    const std::vector<std::string> toutes = LitEntreesAppelants(*StructureQRBCourante);
    std::vector<std::string> valides;
    // The check also fills the table, so it must run for the whole list even when nothing turns
    // out to be invalid.
    for (const std::string& e : toutes)
        if (VerifieTraitementAppelant(e, table, zonesSeulement))
            valides.push_back(e);
    // `valides` is a subset in the same order, so equal sizes mean that nothing was dropped and
    // the document need not be touched.
    if (valides.size() != toutes.size())
        RemplaceEntrees(*StructureQRBCourante, static_cast<int>(toutes.size()), valides);
}

void RecenseZonesAppelants(TListeTabStrings& table)
{
    if (!StructureQRBCourante)
        return;
    for (const std::string& e : LitEntreesAppelants(*StructureQRBCourante)) {
        std::string nom, tache;
        DecoupeEntreeAppelant(e, nom, tache);
        TStructureQRB appelant;
        // A caller that cannot be read adds nothing, and its entry stays in place.
        if (LitQRBDossier(appelant, nom))
            appelant.RecenseZones(table, false, true, false, false);
    }
}

void RecenseConteneursAppelant(const std::string& entree, TListeTabStrings& table)
{
    std::string nom, tache;
    DecoupeEntreeAppelant(entree, nom, tache);
    TStructureQRB appelant;
    if (LitQRBDossier(appelant, nom))
        appelant.RecenseConteneurs(table, true);
}

void RecenseConteneursAppelants(TListeTabStrings& table)
{
    if (!StructureQRBCourante)
        return;
    for (const std::string& e : LitEntreesAppelants(*StructureQRBCourante))
        RecenseConteneursAppelant(e, table);
}

void RetourneTraitementAppelant()
{
    NettoieTraitementsAppelants(nullptr, false);
    const std::vector<std::string> entrees =
        StructureQRBCourante ? LitEntreesAppelants(*StructureQRBCourante) : std::vector<std::string>();
    // Stays empty when there is no entry, which leads to the information message below. Cancelling
    // the chooser returns without a message.
    std::string choix;
    if (entrees.size() > 1) {
        if (!plat::Service<TServiceTraitementAppelant>().ChoisitAppelant(entrees, choix))
            return;
    } else if (entrees.size() == 1) {
        choix = entrees.front();
    }
    std::string appelant, tache;
    DecoupeEntreeAppelant(choix, appelant, tache);
    if (appelant.empty() || !detail::EstNomRelatifSur(appelant)) {
        plat::Messages().Information(textes::inspecteur::TitreInformation, textes::traitement::AucunAppelant);
        return;
    }
    std::string chemin = DossierOuvert ? DossierOuvert->DonneRepDossier() : std::string();
    // The empty test must come first, as back() on an empty string is undefined.
    if (chemin.empty() || chemin.back() != '\\')
        chemin += '\\';
    chemin += "system\\config\\" + RemplaceTout(appelant, "/", "\\", false);
    // The file name is cut from the entry, which still has "/" as separator: "web/accueil.qrb"
    // opens a path ending in "system\config\web\accueil.qrb" with the name "accueil.qrb". Without
    // a "/" the whole entry is the name.
    const size_t barre = appelant.rfind('/');
    plat::Service<TServiceTraitementAppelant>().OuvreQRB(chemin, appelant.substr(barre == std::string::npos ? 0 : barre + 1));
}
