/*
 * Makes an existing screen call a newly created step. The listing functions supply the choices:
 * the files that can call, then the forms or the named contents within one of them. CreeAppel
 * takes the selection back and writes it: the caller goes into the new step's file first, then the
 * calling file is loaded, given its task and its button, image, menu entry or palette button, and
 * saved. A form travels as an index into the list of FormulairesAppelants, which CreeAppel builds
 * again, so both sides depend on the same order.
 */
#include "models/AppelNouveauTraitement.h"

#include <memory>

#include "base/AnalyseFichier.h"
#include "base/Chaines.h"
#include "base/Identifiants.h"
#include "designer/FenetreIntegree.h"
#include "dossier/DossierOuvert.h"
#include "dossier/ParamLangues.h"
#include "models/AssistantsContenus.h"
#include "qrb/CommeElement.h"
#include "qrb/DocumentCourant.h"
#include "qrb/MotsTaches.h"
#include "models/DocumentSurSurface.h"
#include "models/FichiersScript.h"
#include "models/MoteurScript.h"
#include "models/StrDlgMenu.h"
#include "models/StrPalette.h"
#include "platform/CodePage.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "qrb/Textes.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/ContenusZones.h"
#include "zones/EditionContenuZone.h"
#include "zones/ObjetADeplacer.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/SurfaceConception.h"
#include "zones/TableauZoneType.h"
#include "zones/ZoneTypeHTMLCadre.h"

namespace {

// Full path of a file relative to system\config; empty for a name that would leave it.
std::string CheminConfig(const std::string& relatif)
{
    // The empty result is what Charge takes for a failure, so a refused name is not looked up on
    // disk.
    if (relatif.empty() || !EstNomRelatifSur(relatif))
        return {};
    // Relative names are kept with "/" while the disk path takes "\": "ecrans/fiche.qrb" is joined
    // as "ecrans\fiche.qrb".
    return JoinChemin(RepConfigDossier(), RemplaceTout(relatif, "/", "\\"));
}

// False covers a refused name as well as a file that does not load; callers do not tell the two
// apart.
bool Charge(TStructureQRB& doc, const std::string& relatif)
{
    const std::string chemin = CheminConfig(relatif);
    return !chemin.empty() && doc.ChargeFichier(chemin);
}

const char* NomBlocContenu(GenreAppel genre)
{
    // Anything but Menu gives the palette block, so buttons and images have to be dealt with
    // before this call, as FichiersAppelants does.
    return genre == GenreAppel::Menu ? "tpl_menu" : "tpl_palette";
}

std::string PremiereLangue()
{
    // The language settings may be absent, empty or start with a null entry; "FR" then stands in,
    // so that the key "Texte|code" of a tab caption can still be built.
    if (ParamLangues && !ParamLangues->Langues.empty() && ParamLangues->Langues.front())
        return ParamLangues->Langues.front()->Code;
    return "FR";
}

bool AConfig(const TtplBlocQRB& bloc)
{
    return bloc.ChercheBloc("tpl_config", true) != nullptr;
}

// The zones placed directly on the form's surface; with `conteneurs`, those inside its
// container zones too, at any depth.
void ZonesDe(const TStructFenetreIntegree* surface, bool conteneurs, std::vector<TTableauZoneType*>& zones)
{
    // This also ends the recursion at a container without an inner surface.
    if (!surface)
        return;
    for (TTableauZoneType* z : surface->DonneListeZones()) {
        if (!z)
            continue;
        // A container is listed before its contents, so a search by identifier that stops at the
        // first match meets the outer zone first.
        zones.push_back(z);
        if (auto* cadre = conteneurs ? CommeZone<TZoneTypeHTMLCadre>(z) : nullptr)
            ZonesDe(cadre->DonneStructInterne(), true, zones);
    }
}

// The menu or palette content edition of a zone, placed as the zone stands.
TEditionContenu Edition(TTableauZoneType& zone, TFormulaireQRB* formulaire)
{
    TEditionContenu e;
    e.Proprietaire = zone.DonneFenetre();
    e.Ecran = zone.BlocProprietaire;
    e.Formulaire = formulaire;
    e.Id = zone.Id;
    e.AncrageHorizontal = zone.AncrageHorizontal;
    e.AncrageVertical = zone.AncrageVertical;
    e.ClasseCSS = zone.ClasseCSS;
    // A zone without a control has no position to give; the edition then keeps the one it was
    // constructed with.
    if (zone.Controle) {
        e.Gauche = zone.Controle->DonneGauche();
        e.Haut = zone.Controle->DonneHaut();
    }
    return e;
}

// Menus are looked for directly on each form's surface, not inside containers. The wizard is
// called for each zone that matches, and its model is written back only when it answers true.
void AjouteEntreeMenu(TStructureQRB& doc, const TCreationAppel& a, const std::string& cle)
{
    std::vector<TFormulaireQRB*> formulaires;
    doc.RecenseFormulaires(formulaires);
    for (TFormulaireQRB* f : formulaires) {
        std::vector<TTableauZoneType*> zones;
        ZonesDe(f->Surface, false, zones);
        for (TTableauZoneType* z : zones) {
            // The name alone is not enough: the zone has to be a menu, and its owner block is both
            // the source and the destination of the model.
            if (z->Id != a.Contenu || z->CodeType != ZONE_MENU || !z->BlocProprietaire)
                continue;
            TStrDlgMenu menu;
            menu.Charge(z->BlocProprietaire, z->Id);
            TEditionContenu e = Edition(*z, f);
            if (plat::Service<TAssistantsContenus>().InsereMenu(e, menu, {cle, a.Code, {}}))
                menu.Enregistre(z->BlocProprietaire, z->Id);
        }
    }
}

void AjouteBoutonPalette(TStructureQRB& doc, const TCreationAppel& a, const std::string& cle, const std::string& id)
{
    std::vector<TFormulaireQRB*> formulaires;
    doc.RecenseFormulaires(formulaires);
    for (TFormulaireQRB* f : formulaires) {
        std::vector<TTableauZoneType*> zones;
        ZonesDe(f->Surface, true, zones);
        TTableauZoneType* z = nullptr;
        // The first zone bearing the name decides for the whole form; if it turns out not to be a
        // palette, the form is skipped.
        for (TTableauZoneType* candidate : zones)
            if (candidate->Id == a.Contenu) {
                z = candidate;
                break;
            }
        if (!z || z->CodeType != ZONE_PALETTE || !z->BlocProprietaire)
            continue;
        TStrPalette palette;
        palette.Charge(z->BlocProprietaire, f, z->Id);
        TEditionContenu e = Edition(*z, f);
        // A cancelled insertion leaves this zone's block and size as they were and goes on to the
        // next form.
        if (!plat::Service<TAssistantsContenus>().InserePalette(e, palette, {cle, {}, id}))
            continue;
        auto* fenetre = dynamic_cast<TFenetreIntegree*>(z->DonneFenetre());
        if (z->Controle && fenetre) {
            // Counted after the insertion, so the width computed below includes the new button.
            const int n = static_cast<int>(palette.Boutons.size());
            z->Controle->AffecteTailleContenu(
                detail::LargeurPalette(n, palette.LargeurBouton, palette.IntervalleBoutons), palette.HauteurBouton);
            // The frame is built after the content size is set, because it reads the total width
            // and height that result from it.
            TObjetADeplacer cadre(z->Controle->DonneGauche(), z->Controle->DonneHaut(),
                                  z->Controle->DonneLargeurTotale(), z->Controle->DonneHauteurTotale(), z, fenetre);
            fenetre->AppliqueCadre(&cadre, false);
        }
        palette.Enregistre(z->BlocProprietaire, f, z->Id);
    }
}

} // namespace

std::vector<std::string> FichiersAppelants(GenreAppel genre)
{
    std::vector<std::string> fichiers = ListeQRBEcrans();
    // A button or an image can go on a form of whichever screen, so no file needs to be opened for
    // them.
    if (genre == GenreAppel::Bouton || genre == GenreAppel::Image)
        return fichiers;
    std::vector<std::string> retenus;
    for (const std::string& f : fichiers) {
        TStructureQRB doc;
        if (Charge(doc, f) && doc.ContientBloc(NomBlocContenu(genre)))
            retenus.push_back(f);
    }
    return retenus;
}

std::vector<TFormulaireAppelant> FormulairesAppelants(const TStructureQRB& doc)
{
    std::vector<TFormulaireAppelant> r;
    std::vector<TFormulaireQRB*> formulaires;
    doc.RecenseFormulaires(formulaires);
    // Numbers the main fixed forms alone: two of them with a standard form or a tab's form in
    // between are captioned 1 and 2.
    int positionFixe = 0;
    for (TFormulaireQRB* f : formulaires) {
        TtplBlocQRB* ecran = f->TrouveAncetrePrefixe("tpl_traitement");
        const TtplBlocQRB* parent = f->Parent;
        if (!ecran || !parent)
            continue;
        const std::string type = doc.LitConfig(ecran, "TypeTraitement");
        const bool standard = type == TexteTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD);
        if (!standard && type != TexteTypeTraitement(TRAITEMENT_FORMULAIRE_FIXE))
            continue;
        const std::string libelle(standard ? textes::qrb::FormulaireStandard : textes::qrb::FormulaireFixe);
        const std::string nom = doc.LitConfig(ecran, "NomCle");
        // A context without a template holds its main form directly (as the shipped models and
        // the dossiers made from them write it).
        const bool principal = parent->Nom == "tpl_template" ||
                               (parent->Nom == "tpl_contexte" && !parent->ChercheBloc("tpl_template", true));
        // A form directly under another kind of parent, or in a tab without a configuration to
        // read a caption from, is not offered.
        if (principal) {
            r.push_back({standard ? nom + " - " + libelle + " - Formulaire principal"
                                  : "Position n\xB0" + std::to_string(++positionFixe) + " - " + libelle,
                         f});
        } else if (parent->Nom == "tpl_onglet" && AConfig(*parent)) {
            r.push_back({nom + " - " + libelle + " - Onglet : " + doc.LitConfig(parent, "Texte|" + PremiereLangue()), f});
        }
    }
    return r;
}

std::vector<std::string> ContenusAppelants(const TStructureQRB& doc, GenreAppel genre)
{
    std::vector<std::string> noms;
    const std::string nomBloc = NomBlocContenu(genre);
    // Only direct children of a screen are examined, and the element type is tested first because
    // a block's children are not all blocks.
    for (TtplBlocQRB* ecran : doc.ListeBlocs("tpl_traitement"))
        for (const auto& e : ecran->Enfants)
            if (e && e->Type == QRB_BLOC && CommeElement<TtplBlocQRB>(e)->Nom == nomBloc)
                noms.push_back(doc.LitConfig(CommeElement<TtplBlocQRB>(e), "NomCle"));
    return noms;
}

std::string TypeTacheAppel(int typePage, bool impression)
{
    // Stays 0 for page kinds without a case. The print flag matters for PAGE_ECRAN alone, where it
    // turns AppelFiche into ExecutePDF.
    int code = 0;
    switch (typePage) {
    case PAGE_ECRAN: code = impression ? code_lien::ExecutePDF : code_lien::AppelFiche; break;
    case TRAITEMENT_AGENDA: code = code_lien::Agenda; break;
    case TRAITEMENT_PLANNING: code = code_lien::Planning; break;
    case TRAITEMENT_EXPORT: code = code_lien::ExecuteExport; break;
    case TRAITEMENT_IMPORT: code = code_lien::ExecuteImport; break;
    case TRAITEMENT_SCANNER: code = code_lien::ExecuteScanner; break;
    case TRAITEMENT_CUBE:
    case TRAITEMENT_CUBE_LISTE: code = code_lien::Cube; break;
    default: break;
    }
    return std::string(MotTache(code));
}

bool CreeAppel(const TCreationAppel& a, const TrouveOuCreeLienFn& trouveOuCreeLien)
{
    // The normalised key names the task and the recorded caller, while the code as typed remains
    // the visible text. A key "fiche" gives the zone identifier "ID_FICHE".
    std::string cle = a.Code;
    NormaliseNomFichier(cle);
    const std::string id = "ID_" + plat::MajusculesAnsi(cle);

    // The new step records its caller.
    std::string typeTache;
    {
        // The new step is current only within this block. Its task type has to be taken out here,
        // since the calling file's task needs it later; it stays empty if the step does not load.
        TStructureQRB nouveau;
        TDocumentCourant courant(&nouveau);
        if (Charge(nouveau, a.NouveauQRB)) {
            typeTache = TypeTacheAppel(nouveau.DonneTypePage(), nouveau.Impression);
            // For the caller "ecrans/clients.qrb" and the key "fiche" this records
            // "ecrans/clients.qrb;fiche".
            nouveau.EcritGeneral("TraitementAppelant1", a.Appelant + ";" + cle);
            nouveau.EnregistreFichier();
        }
    }

    TStructureQRB appelant;
    {
        TDocumentCourant lecture(&appelant);
        if (!Charge(appelant, a.Appelant))
            return false;
    }
    // Comes after loading and before the task is looked up, because the callback works on the
    // current document and the zones are added through the forms' windows.
    TDocumentSurSurface surface(appelant);
    if (TtplBlocQRB* tache = trouveOuCreeLien ? trouveOuCreeLien(cle) : nullptr) {
        tache->EcritParametre("NomCle", cle);
        tache->EcritParametre("Type", typeTache);
        tache->EcritParametre("TraitementCible", a.NouveauQRB);
    }
    switch (a.Genre) {
    case GenreAppel::Bouton:
    case GenreAppel::Image: {
        const std::vector<TFormulaireAppelant> formulaires = FormulairesAppelants(appelant);
        // An index outside the rebuilt list adds no zone.
        if (a.Formulaire < 0 || a.Formulaire >= static_cast<int>(formulaires.size()))
            break;
        if (TFenetreIntegree* f = formulaires[static_cast<size_t>(a.Formulaire)].Formulaire->Fenetre)
            if (TTableauZoneType* zone = f->AjouteZoneDimensionnee(
                    a.Genre == GenreAppel::Bouton ? ZONE_BOUTON : ZONE_IMAGE, 0, 0, &id, &a.Code))
                zone->NomCleLien = cle;
        break;
    }
    case GenreAppel::Menu: AjouteEntreeMenu(appelant, a, cle); break;
    case GenreAppel::Palette: AjouteBoutonPalette(appelant, a, cle, id); break;
    }
    appelant.EnregistreFichier();
    return true;
}
