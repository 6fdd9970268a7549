/*
 * Picks the model script for a newly drawn zone and carries the script's answers into that zone.
 * ChoisitScriptObjet turns the zone's class into a folder name and lists the models below it,
 * asking the user when there are several. AppliqueParametreObjet dispatches on the target word to
 * helpers that store the value in the zone, then refresh and resize its control. The frame is
 * sized after the control, because it copies the control's total size.
 */
#include "models/ObjetsModeles.h"

#include <algorithm>

#include "base/ListeStrings.h"
#include "base/StructRepertoire.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "models/CorpsModele.h"
#include "models/DialoguesScript.h"
#include "models/TextesScripts.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "zones/AdvControle.h"
#include "zones/CommeZone.h"
#include "zones/ControleImage.h"
#include "zones/ObjetADeplacer.h"
#include "zones/ZoneTypeHTMLBoiteCombo.h"
#include "zones/ZoneTypeHTMLCheckBox.h"
#include "zones/ZoneTypeHTMLImage.h"
#include "zones/ZoneTypeHTMLLibelle.h"
#include "zones/ZoneTypeHTMLMemo.h"
#include "zones/ZoneTypeHTMLSaisie.h"

namespace tx = textes::scripts;

namespace {

// Width and height of a text in the control's font (or the window's); 0 x 0 when unmeasured.
std::pair<int, int> Mesure(const TAdvControle& c, const std::string& texte, bool policeProprietaire = false)
{
    int l = 0, h = 0;
    if (!c.MesureTexte(texte, policeProprietaire, l, h))
        return {0, 0};
    return {l, h};
}

void CadreLargeur(TAdvControle& c, TObjetADeplacer* cadre)
{
    // Must follow the change of the content width, as it reads the resulting total. The frame is
    // optional.
    if (cadre)
        cadre->FixeLargeur(c.DonneLargeurTotale());
}

void CadreHauteur(TAdvControle& c, TObjetADeplacer* cadre)
{
    if (cadre)
        cadre->FixeHauteur(c.DonneHauteurTotale());
}

// The millimetre sizes of a print-layout zone follow its control.
void TailleMm(TTableauZoneType& zone, TAdvControle& c)
{
    // Call it once both sizes are final, since it records the whole rectangle; zones outside a
    // print layout are left alone.
    if (zone.EstImpression())
        zone.MemoriseRectangleMm(c.DonneGauche(), c.DonneHaut(), c.DonneLargeurTotale(), c.DonneHauteurTotale());
}

// Letters of a field of the given length ("" counts as 10), plus one.
std::string LargeurChamp(const TChampBDD& champ)
{
    // A length of "25" gives 26 letters, an empty one 11, and a negative one is raised to 0 and
    // gives 1, which keeps the string size valid.
    const int n = champ.Taille.empty() ? 10 : static_cast<int>(plat::LitReelDefaut(champ.Taille, 10));
    return std::string(static_cast<size_t>(std::max(0, n) + 1), 'X');
}

void FixePremierTexte(TListeStrings* textes, const std::string& valeur)
{
    // Replaces the first text in place and keeps those after it; an empty list gets the value as
    // its first entry.
    if (!textes)
        return;
    if (std::string* premier = textes->DonneNombre() > 0 ? textes->DonneChaine(0) : nullptr)
        *premier = valeur;
    else
        textes->Ajoute(valeur);
}

void AppliqueId(TTableauZoneType& zone, TObjetADeplacer* cadre, const std::string& valeur)
{
    // The Id is stored before the refresh and before DonneNomChamp, which is called below to build
    // the displayed text.
    zone.Id = valeur;
    zone.ActualiseControle(true);
    TAdvControle* c = zone.DonneControle();
    if (!c)
        return;
    // An Id is looked up as a database field just when it contains a dot. The result stays null
    // without a database or a matching field.
    const TChampBDD* champ =
        valeur.find('.') != std::string::npos && GestionnaireBDD ? GestionnaireBDD->ChercheChamp(valeur) : nullptr;
    if (CommeZone<TZoneTypeHTMLSaisie>(&zone)) {
        // The type is asked for even when no field was found, so DonneTypeChamp receives a null
        // pointer in that case.
        c->AffecteTexte(zone.DonneNomChamp() + " (" + zone.DonneTypeChamp(champ) + ")");
        if (champ) {
            c->AffecteLargeurContenu(Mesure(*c, LargeurChamp(*champ)).first);
            CadreLargeur(*c, cadre);
        }
        CadreHauteur(*c, cadre);
    } else if (CommeZone<TZoneTypeHTMLMemo>(&zone)) {
        c->AffecteTexte(zone.DonneNomChamp());
    } else if (CommeZone<TZoneTypeHTMLBoiteCombo>(&zone)) {
        c->AffecteTexte(zone.DonneNomChamp());
        // An Id without a dot gets a width of ten letters "X" in the window's font. A dotted Id
        // takes its field's length in the control's own font, and one whose field is unknown keeps
        // its size.
        if (valeur.find('.') == std::string::npos) {
            c->AffecteLargeurContenu(10 * Mesure(*c, "X", true).first);
            CadreLargeur(*c, cadre);
        } else if (champ) {
            c->AffecteLargeurContenu(Mesure(*c, LargeurChamp(*champ)).first);
            CadreLargeur(*c, cadre);
            // The height is one line of text plus 6: a letter measured 16 high gives 22.
            c->AffecteHauteurContenu(Mesure(*c, "X").second + 6);
            CadreHauteur(*c, cadre);
        }
    }
}

void AppliqueImage(TZoneTypeHTMLImage& zone, TObjetADeplacer* cadre, const std::string& valeur)
{
    zone.Image = valeur;
    zone.ChargeImage();
    TAdvControle* c = zone.DonneControle();
    TControleImage* image = dynamic_cast<TControleImage*>(c);
    // An image that did not load has no size to give, so the control and its frame keep theirs,
    // although the new name is already stored.
    if (!c || !image || image->EstVide())
        return;
    int l = 0, h = 0;
    image->DonneTailleImage(l, h);
    c->AffecteHauteurContenu(h);
    c->AffecteLargeurContenu(l);
    CadreHauteur(*c, cadre);
    CadreLargeur(*c, cadre);
    // Done last, when both the height and the width have been set.
    TailleMm(zone, *c);
}

void AppliqueTexte(TTableauZoneType& zone, TObjetADeplacer* cadre, const std::string& valeur)
{
    // Labels and check boxes are the kinds that hold a text; for others the value is ignored
    // before anything is touched.
    auto* libelle = CommeZone<TZoneTypeHTMLLibelle>(&zone);
    auto* coche = CommeZone<TZoneTypeHTMLCheckBox>(&zone);
    if (!libelle && !coche)
        return;
    zone.ActualiseControle(true);
    // The zone's own text is updated before the control is tested, so the value is kept even when
    // there is no control to show it.
    FixePremierTexte(libelle ? libelle->Texte.get() : coche->Texte.get(), valeur);
    TAdvControle* c = zone.DonneControle();
    if (!c)
        return;
    c->AffecteTexte(valeur);
    if (libelle) {
        // A label's height comes from the letter "X", not from its text, so it is the same for an
        // empty label. The width is the measured text, or 100 when empty, as the text would
        // otherwise give no width.
        c->AffecteHauteurContenu(Mesure(*c, "X").second + 2);
        CadreHauteur(*c, cadre);
        c->AffecteLargeurContenu(valeur.empty() ? 100 : Mesure(*c, valeur).first);
        CadreLargeur(*c, cadre);
        TailleMm(zone, *c);
    } else {
        const auto [l, h] = Mesure(*c, valeur);
        c->AffecteHauteurContenu(h);
        // A check box is 30 wider than its text: a text measured 80 wide gives 110.
        c->AffecteLargeurContenu(l + 30);
        CadreHauteur(*c, cadre);
        CadreLargeur(*c, cadre);
    }
}

} // namespace

std::string GenreObjet(const TTableauZoneType* zone)
{
    // The words returned here are also folder names below Modeles\Systeme\Objets, so changing one
    // means renaming its folder.
    if (CommeZone<TZoneTypeHTMLImage>(zone))
        return "Image";
    if (CommeZone<TZoneTypeHTMLLibelle>(zone))
        return "Texte";
    if (CommeZone<TZoneTypeHTMLCheckBox>(zone))
        return "Coche";
    if (CommeZone<TZoneTypeHTMLSaisie>(zone))
        return "Saisie";
    if (CommeZone<TZoneTypeHTMLMemo>(zone))
        return "Memo";
    if (CommeZone<TZoneTypeHTMLBoiteCombo>(zone))
        return "Combo";
    return {};
}

bool ChoisitScriptObjet(TDialoguesScript& dialogues, const std::string& repProgramme, std::string& script,
                        const TTableauZoneType* zone)
{
    const std::string genre = GenreObjet(zone);
    if (genre.empty())
        return false;
    const std::string repGenre = JoinChemin(repProgramme, "Modeles\\Systeme\\Objets\\" + genre);
    if (!plat::EstDossier(repGenre))
        return false;
    TListeStrings sousDossiers;
    ListeSousRepertoires(repGenre, sousDossiers);
    std::vector<std::string> noms;
    for (int i = 0; i < sousDossiers.DonneNombre(); ++i)
        if (const std::string* n = sousDossiers.DonneChaine(i))
            noms.push_back(*n);
    // A kind folder without any model counts as no model, and the chooser is not opened.
    if (noms.empty())
        return false;
    // A single model is taken without asking.
    if (noms.size() == 1) {
        script = JoinChemin(repGenre, noms.front() + "\\script.sys");
        return true;
    }
    std::string nom;
    // Both ways out clear the path and differ in the result: false for Precedent, true for Annule.
    // A caller must therefore test for an empty path even when the result is true.
    switch (dialogues.ChoixAssistantObjet(nom, noms)) {
    case ResultatEtape::Precedent:
        script.clear();
        return false;
    case ResultatEtape::Annule:
        script.clear();
        return true;
    case ResultatEtape::Suivant:
        break;
    }
    if (nom.empty())
        return false;
    script = JoinChemin(repGenre, nom + "\\script.sys");
    // The chosen folder may lack its script, so the file is checked before it is announced as
    // usable.
    if (plat::Existe(script))
        return true;
    plat::Messages().Information(tx::Titre, AvecValeur(tx::ScriptObjetAbsent, plat::CheminAffichage(script)));
    return false;
}

void AppliqueParametreObjet(TTableauZoneType* zone, TObjetADeplacer* cadre, std::string_view cible,
                            const std::string& valeur)
{
    if (!zone)
        return;
    // The comparison ignores case and includes the brackets, so "[id]" matches while "Id" does
    // not.
    if (plat::EgalSansCasse(cible, "[Id]"))
        AppliqueId(*zone, cadre, valeur);
    else if (plat::EgalSansCasse(cible, "[Image]")) {
        // A zone of another kind leaves the pointer null and the value is dropped.
        if (auto* image = CommeZone<TZoneTypeHTMLImage>(zone))
            AppliqueImage(*image, cadre, valeur);
    } else if (plat::EgalSansCasse(cible, "[Texte]"))
        AppliqueTexte(*zone, cadre, valeur);
    else if (plat::EgalSansCasse(cible, "[Aide]"))
        zone->NomCleAide = valeur;
    else if (plat::EgalSansCasse(cible, "[Combo]"))
        zone->NomCleCombo = valeur;
    else if (plat::EgalSansCasse(cible, "[Lien]"))
        zone->NomCleLien = valeur;
}
