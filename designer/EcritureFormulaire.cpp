/*
 * Turns a form of the designer into text: a header of style settings and one line per zone.
 * EcritFormulaire drives it and first adjusts the zones in memory, so that the lines read back
 * into the same containers; these adjustments stay in the design after the save. Each zone then
 * writes its own line. Work that concerns the whole context, namely reporting repeated identifiers
 * and adding lines for key fields that no zone carries, is done once, with the first form under
 * that context. The remaining methods let a caller list the zones of a surface, destroy a window
 * and empty the duplicate report.
 */
#include "designer/EcritureFormulaire.h"

#include <set>

#include "base/Explode.h"
#include "designer/DoublonsId.h"
#include "designer/FenetreIntegree.h"
#include "platform/Services.h"
#include "qrb/TypesTraitement.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneOpaque.h"
#include "dossier/GestionnaireBDD.h"
#include "platform/CodePage.h"
#include "platform/Nombres.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesZones.h"

namespace {

bool Contient(const std::string& s, const char* t)
{
    return s.find(t) != std::string::npos;
}

// The dot is part of the test and case matters: CLIENTS.ID_CLIENT is a key, while ID_CLIENT and
// clients.id_client are not.
bool EstIdCle(const std::string& id)
{
    return Contient(id, ".ID_") || Contient(id, ".PID_");
}

// Gives -1 when the form has no processing step; DonneStyleEntete reads that as type 0.
int TypeTraitementFormulaire(const TFormulaireQRB& f)
{
    const TtplBlocQRB* t = f.DonneTraitement();
    return t ? t->DonneTypeTraitement() : -1;
}

// Zones of the surfaces of every form under the processing step (forms without surface
// skipped), or of the form's own surface.
std::vector<TTableauZoneType*> ZonesExaminees(const TFormulaireQRB& f, int type)
{
    std::vector<TTableauZoneType*> zones;
    // Takes the top level of a surface only: a container is listed, the zones inside it are not.
    // AjouteZonesCles looks into containers with ContientZoneCle.
    auto ajoute = [&](const TStructFenetreIntegree* s) {
        if (s)
            for (TTableauZoneType* z : s->DonneListeZones())
                if (z)
                    zones.push_back(z);
    };
    const TtplBlocQRB* traitement = f.DonneTraitement();
    if (type == TRAITEMENT_FORMULAIRE_STANDARD && traitement) {
        std::vector<TFormulaireQRB*> formulaires;
        traitement->RecenseFormulaires(formulaires);
        for (const TFormulaireQRB* g : formulaires)
            if (g)
                ajoute(g->Surface);
    } else {
        ajoute(f.Surface);
    }
    return zones;
}

// Reports each repetition, not the first occurrence: three zones named A give two rows. Zones
// without identifier may repeat freely.
void ControleDoublons(const TFormulaireQRB& f, int type)
{
    std::set<std::string> vus;
    for (const TTableauZoneType* z : ZonesExaminees(f, type)) {
        if (z->Id.empty())
            continue;
        if (vus.count(z->Id)) {
            std::string libelle;
            DonneLibelleTypeZone(z->CodeType, libelle);
            plat::Service<TRapportDoublons>().AjouteDoublon(z->Id, libelle);
        }
        vus.insert(z->Id);
    }
}

void AjouteZonesCles(const TFormulaireQRB& f, int type, const std::string& indentation, std::string& lignes)
{
    std::vector<std::string> noms;
    // False means that this form must not receive key lines, unlike true with an empty list, which
    // means there is no key to look for.
    if (!RecenseChampsCles(f, f.DonneTraitement(), type, noms))
        return;
    const std::vector<TTableauZoneType*> zones = ZonesExaminees(f, type);
    for (std::string& nom : noms) {
        for (TTableauZoneType* z : zones) {
            bool porte;
            // In a standard form a container is searched in depth and its own identifier is not
            // compared. For the other types, zones are compared directly. The names are in
            // capitals and the comparison is exact, so a zone identifier written otherwise does
            // not match.
            if (type == TRAITEMENT_FORMULAIRE_STANDARD && z->CodeType == ZONE_CADRE)
                porte = ContientZoneCle(z->Controle, nom);
            else
                porte = EstIdCle(z->Id) && z->Id == nom;
            // A found name is blanked rather than erased, since erasing would upset the loop over
            // noms; the writing loop below skips blanks.
            if (porte) {
                nom.clear();
                break;
            }
        }
    }
    // For a form, a missing key CLIENTS.ID_CLIENT gives
    // [Type=OBJET_SAISIE_HTML,Id=CLIENTS.ID_CLIENT,Systeme=Oui,Left=0,Top=0,Width=108,Height=17].
    // Both list types use OBJET_CHAMP_HTML, and the standard list has no position or size.
    for (const std::string& nom : noms) {
        if (nom.empty())
            continue;
        lignes += indentation;
        lignes += type == TRAITEMENT_LISTE_STANDARD || type == TRAITEMENT_LISTE_AVANCEE
            ? "[Type=OBJET_CHAMP_HTML," : "[Type=OBJET_SAISIE_HTML,";
        lignes += "Id=" + nom + ",Systeme=Oui";
        if (type != TRAITEMENT_LISTE_STANDARD)
            lignes += ",Left=0,Top=0,Width=108,Height=17";
        lignes += "]\r\n";
    }
}

void RecenseIds(const TStructFenetreIntegree* s, std::set<std::string>& ids, int profondeur = 0)
{
    // The depth limit bounds the recursion: levels 0 to 64 are visited and deeper ones ignored.
    if (!s || profondeur > 64)
        return;
    for (const TTableauZoneType* z : s->DonneListeZones()) {
        if (!z)
            continue;
        ids.insert(z->Id);
        if (z->CodeType == ZONE_CADRE)
            RecenseIds(DonneStructConteneur(z->Controle), ids, profondeur + 1);
    }
}

// Containers in writing order (depth first): one that holds zones gets a new identifier when it
// has none, or when a container written before it bears the same one (the reader puts the zones
// of an identifier into the first container of that identifier, so the later one would lose its
// zones at the next reading). `ecrits` gathers the identifiers of the containers written so far.
bool NommeSurface(TStructFenetreIntegree* s, std::set<std::string>& ids, std::set<std::string>& ecrits,
                  int profondeur = 0)
{
    bool change = false;
    if (!s || profondeur > 64)
        return false;
    for (TTableauZoneType* z : s->DonneListeZones()) {
        if (!z || z->CodeType != ZONE_CADRE)
            continue;
        TStructFenetreIntegree* interne = DonneStructConteneur(z->Controle);
        // With no inner structure there is nothing to rename, but the identifier may still have to
        // count as written, so that a later container with the same one is renamed.
        if (!interne) {
            if (z->Controle && !CommeZoneOpaque(z))
                ecrits.insert(z->Id);
            continue;
        }
        // Empty containers keep their identifier, even a repeated one, since they have no zones to
        // lose.
        bool occupe = false;
        for (const TTableauZoneType* c : interne->DonneListeZones())
            occupe = occupe || c != nullptr;
        if (occupe && (z->Id.empty() || ecrits.count(z->Id))) {
            // Takes the lowest free number: with CONTENEUR1 and CONTENEUR3 in use the container
            // becomes CONTENEUR2. Adding it to ids makes the next one CONTENEUR4.
            int n = 1;
            while (ids.count("CONTENEUR" + plat::FormateEntier(n)))
                ++n;
            z->Id = "CONTENEUR" + plat::FormateEntier(n);
            ids.insert(z->Id);
            // The inner zones must follow the new name, otherwise they would still refer to the
            // former one.
            for (TTableauZoneType* c : interne->DonneListeZones())
                if (c)
                    c->IdContainer = z->Id;
            change = true;
        }
        // Recorded after any renaming and before descending, so an occupied inner container that
        // bears its parent's identifier is renamed too.
        ecrits.insert(z->Id);
        // The call stands first because || stops at a true left side: the other way round, inner
        // containers would be skipped after the first change.
        change = NommeSurface(interne, ids, ecrits, profondeur + 1) || change;
    }
    return change;
}

// A zone outside every container whose IdContainer names a container written before it would be
// read back inside that container: the reference is dropped, so the file keeps the zone where the
// design surface shows it and a second save writes the same lines. A reference to a container
// written later stays, as it reads back the same.
void DetacheRenvoisArriere(const TStructFenetreIntegree* s, std::set<std::string>& ecrits, int profondeur = 0)
{
    if (!s || profondeur > 64)
        return;
    for (TTableauZoneType* z : s->DonneListeZones()) {
        if (!z)
            continue;
        // Only zones at the outermost level are detached; deeper ones rightly name their
        // container. If container C1 comes first, a later outer zone that refers to C1 is
        // detached, while one listed before C1 keeps its reference.
        if (profondeur == 0 && !z->IdContainer.empty() && ecrits.count(z->IdContainer))
            z->IdContainer.clear();
        if (z->CodeType == ZONE_CADRE) {
            ecrits.insert(z->Id);
            DetacheRenvoisArriere(DonneStructConteneur(z->Controle), ecrits, profondeur + 1);
        }
    }
}

} // namespace

// Builds a comma-separated list of settings. Without a surface it is empty, and the colour, font
// and border settings appear only when the form's document is a print document.
std::string DonneStyleEntete(const TFormulaireQRB& f)
{
    std::string r;
    auto piece = [&](const std::string& p) {
        if (!r.empty())
            r += ',';
        r += p;
    };
    const TStructFenetreIntegree* s = f.Surface;
    if (!s)
        return r;
    if (!s->ClasseCSS.empty())
        piece("ClasseCSS=" + s->ClasseCSS);
    const bool impression = f.Document && f.Document->Impression;
    if (impression) {
        // A value needs both its flag and some text. The flags are written separately below, so a
        // flag set without a value is still kept.
        if (s->PoliceOk && !s->Fonte.empty())
            piece("Fonte=" + s->Fonte);
        if (s->CouleurFondOk && !s->CouleurFond.empty())
            piece("CouleurFond=" + s->CouleurFond);
        if (s->CouleurTexteOk && !s->CouleurTexte.empty())
            piece("CouleurTexte=" + s->CouleurTexte);
        if (s->CouleurBorduresOk && !s->CouleurBordures.empty())
            piece("CouleurBordures=" + s->CouleurBordures);
        if (s->CouleurFondOk)
            piece("CouleurFondOk=Oui");
        if (s->CouleurTexteOk)
            piece("CouleurTexteOk=Oui");
        if (s->PoliceOk)
            piece("PoliceOk=Oui");
        if (s->CouleurBorduresOk)
            piece("CouleurBorduresOk=Oui");
        // One letter per side, in the fixed order left, right, top, bottom: left and bottom
        // borders give Bordure=LB.
        std::string cotes;
        if (s->BordureGauche)
            cotes += 'L';
        if (s->BordureDroite)
            cotes += 'R';
        if (s->BordureHaut)
            cotes += 'T';
        if (s->BordureBas)
            cotes += 'B';
        if (!cotes.empty())
            piece("Bordure=" + cotes);
    }
    int type = TypeTraitementFormulaire(f);
    if (type < 0)
        type = 0;
    // Print forms give their height in millimetres with two decimals, the others their usable
    // height as a whole number. The standard list, the fixed form and a form without window give
    // none.
    if (type != TRAITEMENT_LISTE_STANDARD && type != TRAITEMENT_FORMULAIRE_FIXE && f.Fenetre) {
        if (impression)
            piece("Hauteur=" + plat::FormateReelFixe(static_cast<double>(f.Fenetre->HauteurMm), 2));
        else
            piece("Hauteur=" + plat::FormateEntier(f.Fenetre->DonneHauteurUtile()));
    }
    return r;
}

// Rank from 1 among the forms below the nearest matching ancestor, found by comparing addresses.
// It is 0 without such an ancestor, and EcritFormulaire then neither checks duplicates nor adds
// key lines.
int DonneRang(const TFormulaireQRB& f)
{
    const TtplBlocQRB* contexte = f.TrouveAncetrePrefixe("tpl_contexte");
    if (!contexte)
        return 0;
    std::vector<TFormulaireQRB*> formulaires;
    contexte->RecenseFormulaires(formulaires);
    for (size_t i = 0; i < formulaires.size(); ++i)
        if (formulaires[i] == &f)
            return static_cast<int>(i) + 1;
    return 0;
}

// Appends the key field names of the tables that the processing step declares. False tells the
// caller that the form takes no key lines; true with nothing added covers the other cases, such as
// no database or no table setting.
bool RecenseChampsCles(const TFormulaireQRB& f, const TtplBlocQRB* traitement, int type,
                       std::vector<std::string>& noms)
{
    switch (type) {
    case TRAITEMENT_LISTE_STANDARD:
    case TRAITEMENT_LISTE_AVANCEE:
        // A list form takes key lines only when its parent is a body block; a form without parent
        // passes.
        if (f.Parent && !Contient(f.Parent->Nom, "tpl_bloc_corps"))
            return false;
        break;
    case TRAITEMENT_FORMULAIRE_STANDARD:
        break;
    case TRAITEMENT_FORMULAIRE_MULTI_LIGNES:
        if (const TtplBlocQRB* c = f.TrouveAncetrePrefixe("tpl_contexte"); c && c->Document) {
            const std::string t = c->Document->LitConfig(c, "TypeContexte");
            if (t == "2" || t == "3")
                return false;
        }
        break;
    default:
        return true;
    }
    if (!traitement || !traitement->Document || !GestionnaireBDD)
        return true;
    bool trouve = false;
    const std::string tables = traitement->Document->LitConfig(traitement, "TableBDD", &trouve);
    if (!trouve)
        return true;
    // The setting holds table names separated by semicolons; a name the database manager does not
    // know is skipped.
    const TExplodeToArray parties(tables, ";");
    for (int i = 0; i < parties.DonneNombre(); ++i)
        if (const TTableBDD* t = GestionnaireBDD->ChercheTable(parties.DonneElement(i)))
            for (const auto& c : t->Champs)
                if (c && EstIdCle(c->Nom))
                    noms.push_back(plat::MajusculesAnsi(c->Nom));
    return true;
}

// Searches a container and the containers inside it, stopping at the first match. A control
// without inner structure gives false. An inner container's own identifier is not compared, only
// its content.
bool ContientZoneCle(TAdvControle* controle, const std::string& nom)
{
    const TStructFenetreIntegree* s = DonneStructConteneur(controle);
    if (!s)
        return false;
    for (const TTableauZoneType* z : s->DonneListeZones()) {
        if (!z)
            continue;
        if (z->CodeType == ZONE_CADRE) {
            if (ContientZoneCle(z->Controle, nom))
                return true;
        } else if (EstIdCle(z->Id) && z->Id == nom) {
            return true;
        }
    }
    return false;
}

// New names must be free in the whole document, so the identifiers of all its forms are gathered
// first. Repetition, however, is judged within this form alone, as ecrits starts empty. True when
// a container was renamed.
bool NommeConteneursAnonymes(TFormulaireQRB& f)
{
    if (!f.Surface)
        return false;
    std::set<std::string> ids;
    std::vector<TFormulaireQRB*> formulaires;
    if (f.Document)
        f.Document->RecenseFormulaires(formulaires);
    for (const TFormulaireQRB* g : formulaires)
        if (g)
            RecenseIds(g->Surface, ids);
    // Covers a form that has no document or is not listed in it; adding the same identifiers twice
    // does no harm in a set.
    RecenseIds(f.Surface, ids);
    std::set<std::string> ecrits;
    return NommeSurface(f.Surface, ids, ecrits);
}

// The reader ends a form at the first line holding "[/tpl_formulaire]" anywhere. A zone line holds
// it when its last value ends in "[/tpl_formulaire" (the "[" escaped) before the line's closing
// bracket: a blank goes between them, which the reader trims off the value.
void SepareMarqueFin(std::string& lignes, size_t debut)
{
    constexpr std::string_view fin = "[/tpl_formulaire]";
    // The blank goes in just before the closing bracket, at p + 16, and makes the mark 18
    // characters long. The search therefore resumes at p + 18, right after the bracket.
    for (size_t p = lignes.find(fin, debut); p != std::string::npos; p = lignes.find(fin, p + fin.size() + 1))
        lignes.insert(p + fin.size() - 1, 1, ' ');
}

bool TServicesConcepteur::EcritFormulaire(TFormulaireQRB& f, std::string& entete, std::string& lignes)
{
    // This order matters: containers get their final identifiers, then references are compared
    // with those identifiers, and only then are the lines written.
    NommeConteneursAnonymes(f);
    std::set<std::string> conteneursEcrits;
    DetacheRenvoisArriere(f.Surface, conteneursEcrits);
    entete = DonneStyleEntete(f);
    const std::string indentation = f.DonneIndentation() + "    ";
    if (f.Surface)
        for (TTableauZoneType* z : f.Surface->DonneListeZones())
            if (z) {
                // Only the text added by this zone is searched, since lignes may already hold
                // earlier lines.
                const size_t debut = lignes.size();
                z->EcritLigneZone(lignes, indentation);
                SepareMarqueFin(lignes, debut);
            }
    // The first form acts for its whole context, so that duplicates are not reported again, nor
    // key lines repeated, for each form.
    if (DonneRang(f) == 1) {
        const int type = TypeTraitementFormulaire(f);
        ControleDoublons(f, type);
        AjouteZonesCles(f, type, indentation, lignes);
    }
    return true;
}

int TServicesConcepteur::DonneNombreZones(const TStructFenetreIntegree* surface)
{
    return surface ? static_cast<int>(surface->DonneListeZones().size()) : 0;
}

// Valid indexes run from 0 to DonneNombreZones - 1. An empty slot is counted there but gives false
// here. On false, type and id keep their former values, while surfaceInterne is null in every case
// until a container is found.
bool TServicesConcepteur::DonneZone(const TStructFenetreIntegree* surface, int i, std::uint16_t& type,
                                    std::string& id, const TStructFenetreIntegree*& surfaceInterne)
{
    surfaceInterne = nullptr;
    if (!surface || i < 0 || i >= DonneNombreZones(surface))
        return false;
    const TTableauZoneType* z = surface->DonneListeZones()[static_cast<size_t>(i)];
    if (!z)
        return false;
    type = z->CodeType;
    id = z->Id;
    if (type == ZONE_CADRE)
        surfaceInterne = DonneStructConteneur(z->Controle);
    return true;
}

// The caller gives up the window; a null pointer is accepted, as delete ignores it.
void TServicesConcepteur::DetruitFenetre(TFenetreIntegree* fenetre)
{
    delete fenetre;
}

void TServicesConcepteur::VideDoublons()
{
    plat::Service<TRapportDoublons>().VideListe();
}
