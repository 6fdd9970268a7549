/*
 * Turns a list of chosen fields into text lines for zones and labels. Lists are written straight
 * from the names; the other three layouts load the model QRB, find the forms that hold the two
 * marks, and place each field from sizes given by the measurer. Positionnement moves the start
 * positions inside the caller's TGenerationZones as it writes, so each row depends on those before
 * it and the caller sees the final positions. The measurer must have the document open while sizes
 * are taken, which DocumentMesure ensures.
 */
#include "models/GenerateurZones.h"

#include <algorithm>
#include <cstdlib>

#include "base/Nombres.h"
#include "designer/FenetreIntegree.h"
#include "dossier/DossierOuvert.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/Textes.h"
#include "models/DocumentSurSurface.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "platform/TexteAnsi.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "qrb/TypesZones.h"
#include "zones/AdvControle.h"
#include "zones/OutilsLigneZone.h"
#include "zones/TableauZoneType.h"

using namespace plat::litteraux;

namespace {

constexpr std::string_view FinLigne = "\r\n";

// The narrowest field zone written on a screen: a field without a size, or one that the window
// leaves no room for beside its label, still shows a few characters.
constexpr int LargeurMinimale = 20;

// The separator goes before each line but the first, so the text never ends with CR LF.
void AjouteLigne(std::string& texte, const std::string& ligne)
{
    if (!texte.empty())
        texte += FinLigne;
    texte += ligne;
}

// The dot ties the prefix to the start of the field name: "CLIENT.ID_X" is a key, "CLIENT.VALID_X"
// is not. The test is case-sensitive and relies on upper-case names.
bool EstCle(const std::string& nom)
{
    return nom.find(".ID_") != std::string::npos || nom.find(".PID_") != std::string::npos;
}

// Non-key rows in list order, then key rows in list order.
std::vector<const TChampChoisi*> OrdreGeneration(const std::vector<TChampChoisi>& champs)
{
    // The pointers refer to the caller's vector, which must not change while the order is in use.
    std::vector<const TChampChoisi*> ordre;
    // Two passes keep the list order within each group: A.ID_1, A.NOM, A.PID_2, A.VILLE gives
    // A.NOM, A.VILLE, A.ID_1, A.PID_2.
    for (bool cles : {false, true})
        for (const TChampChoisi& c : champs)
            if (EstCle(c.Nom) == cles)
                ordre.push_back(&c);
    return ordre;
}

constexpr std::string_view Saisie = "Saisie";
constexpr std::string_view CaseACocher = "Case à cocher"_ansi;
constexpr std::string_view Memo = "Mémo"_ansi;

// Zone type of a row by its zone kind (types "2" and "3"). A row without a kind takes the kind
// proposed for its type; else a file field is an embedded file and any other field a database
// field zone.
std::uint16_t CodeTypeZone(const TChampChoisi& c)
{
    const std::string genre = c.TypeZone.empty() ? DonneTypeZonePropose(c.LibelleType) : c.TypeZone;
    if (genre == Saisie)
        return ZONE_SAISIE;
    if (genre == "Combo")
        return ZONE_BOITE_COMBO;
    if (genre == CaseACocher)
        return ZONE_CASE_A_COCHER;
    if (genre == Memo)
        return ZONE_MEMO;
    // The kind is still empty here only when neither the row nor its type label gave one. A kind
    // that matches none of the names above falls through to ZONE_CHAMP.
    if (genre.empty() && c.LibelleType == textes::dossier::TypeFichierEncapsule)
        return ZONE_FICHIER_ENCAPSULE;
    return ZONE_CHAMP;
}

// The cast drops the fraction without rounding: 12.9 gives "12".
std::string Entier(double v)
{
    return plat::FormateEntier(static_cast<long long>(v));
}

// Starts with a comma because it is appended to a line already begun. In pixels, 10.5, 20, 100, 15
// gives ",Left=10,Top=20,Width=100,Height=15".
std::string Position(double x, double y, double l, double h, bool millimetres)
{
    const auto f = [millimetres](double v) { return millimetres ? plat::FormateReelFixe(v, 2) : Entier(v); };
    return ",Left=" + f(x) + ",Top=" + f(y) + ",Width=" + f(l) + ",Height=" + f(h);
}

// The bracket is left open: each caller adds its own attributes and then the "]".
std::string Libelle(const std::string& texte)
{
    return "[Type=OBJET_LIBELLE_HTML,Texte|FR=" + detail::Echappe(texte);
}

// Each field adds one line to both texts, so header n and column n belong to the same field. Keys
// stay in the list but are marked Systeme=Oui in both.
void GenereListe(const std::vector<const TChampChoisi*>& ordre, const std::string& cleLien, TZonesGenerees& s)
{
    for (const TChampChoisi* c : ordre) {
        const std::string systeme = EstCle(c->Nom) ? ",Systeme=Oui" : "";
        AjouteLigne(s.LignesLibelles, Libelle(c->Libelle) + systeme + "]");
        AjouteLigne(s.LignesZones, "[Type=OBJET_CHAMP_HTML,Id=" + c->Nom +
                                       (cleLien.empty() ? "" : ",NomCleLien=" + cleLien) + systeme + "]");
    }
}

// Pointers into the loaded document, valid only as long as it lives; null when the mark was not
// found.
struct FormulairesMarques {
    TFormulaireQRB* Libelles = nullptr;
    TFormulaireQRB* Zones = nullptr;
};

// The forms holding the two marks, in the first screen of the requested type.
FormulairesMarques ChercheFormulaires(const TStructureQRB& doc, int type, const std::string& nomZones,
                                      const std::string& nomLibelles)
{
    FormulairesMarques f;
    const std::string marqueZones = "%" + nomZones + "%", marqueLibelles = "%" + nomLibelles + "%";
    for (TtplBlocQRB* b : doc.ListeBlocs("tpl_traitement")) {
        bool trouve = false;
        const std::string t = doc.LitConfig(b, "TypeTraitement", &trouve);
        // Without this test a block with no type would be read as 0 by atoi.
        if (!trouve)
            continue;
        const int lu = std::atoi(t.c_str());
        if (lu != type || (lu != TRAITEMENT_FORMULAIRE_STANDARD && lu != TRAITEMENT_FORMULAIRE_MULTI_LIGNES &&
            lu != TRAITEMENT_IMPRESSION))
            continue;
        std::vector<TFormulaireQRB*> formulaires;
        b->ListeFormulaires(formulaires);
        for (TFormulaireQRB* form : formulaires) {
            for (int i = 0; i < form->Lignes.DonneNombre(); ++i) {
                const std::string* ligne = form->Lignes.DonneChaine(i);
                if (!ligne)
                    continue;
                // The first marked line decides what a form is used for, since either match ends
                // the scan of its lines. The label mark is tested first, and not at all when its
                // name is empty: the mark would then be "%%".
                if (!nomLibelles.empty() && ligne->find(marqueLibelles) != std::string::npos) {
                    f.Libelles = form;
                    break;
                }
                if (ligne->find(marqueZones) != std::string::npos) {
                    f.Zones = form;
                    break;
                }
            }
            if (f.Libelles && f.Zones)
                break;
        }
        // Only the first screen of the type is examined, even when it holds neither mark; both
        // pointers are then null and no line is written.
        break;
    }
    return f;
}

// Writes the rows one by one, with the positions in g_ as cursor. A standard form puts label and
// zone in the zone text and moves down; the other types put labels in the label text and move
// right. It keeps references only, so the four objects given to it must outlive it.
class Positionnement {
public:
    Positionnement(TGenerationZones& g, TMesureurZones& m, const FormulairesMarques& f, TZonesGenerees& s)
        : g_(g), m_(m), f_(f), s_(s), type_(std::atoi(g.TypeTraitement.c_str())), cx0_(g.ChampsX)
    {
    }

    // The order matters: sizes are measured first, the label is placed, a standard form then
    // derives the zone's left edge from the label, and the cursor advances last.
    void Ligne(const TChampChoisi& c)
    {
        // In a print layout keys are placed like any other field, so they get a header and a
        // position there.
        const bool cle = type_ != TRAITEMENT_IMPRESSION && EstCle(c.Nom);
        const std::uint16_t code = type_ == TRAITEMENT_IMPRESSION
            ? std::uint16_t{ZONE_CHAMP} : CodeTypeZone(c);
        Mesure(c, code);
        // The previous row may have pushed ChampsX right of its label, so each row starts again
        // from the initial left edge.
        if (type_ == TRAITEMENT_FORMULAIRE_STANDARD)
            g_.ChampsX = cx0_;
        if (type_ != TRAITEMENT_FORMULAIRE_STANDARD && !cle) {
            AjouteLigne(s_.LignesLibelles,
                        Libelle(c.Libelle) + PositionDans(f_.Libelles, lBords_, g_.LibellesX, g_.LibellesY, lw_, lh_) +
                            ",Alignement=C]");
            g_.LibellesX += lw_ + 1;
        }
        // A check box carries its label; every other field has its own, left of it.
        const bool libelle = type_ == TRAITEMENT_FORMULAIRE_STANDARD && !cle && code != ZONE_CASE_A_COCHER;
        if (libelle) {
            AjouteLigne(s_.LignesZones, Libelle(c.Libelle) +
                                            PositionDans(f_.Zones, lBords_, g_.LibellesX, g_.LibellesY, lw_, lh_) + "]");
            // 5 pixels right of the label as drawn (its paddings and borders included).
            g_.ChampsX = g_.LibellesX + lw_ + lBords_.BordsLargeur + 5;
        }
        AjouteLigne(s_.LignesZones, LigneZone(c, code, cle));
        // Keys are written at the origin and take no room, so neither cursor moves down or right
        // for them.
        if (cle)
            return;
        if (type_ == TRAITEMENT_FORMULAIRE_STANDARD) {
            // Example: a zone of 18 with borders of 6 takes 24, a label of 15 with borders of 4
            // takes 19; the step is 24 + 5 = 29. Both cursors move by the same step, which keeps
            // label and zone on one row.
            const double pas = HauteurRang(libelle) + 5;
            g_.ChampsY += pas;
            g_.LibellesY += pas;
        } else {
            g_.ChampsX += zw_ + 5;
        }
    }

private:
    void Mesure(const TChampChoisi& c, std::uint16_t code)
    {
        // Cleared for each row, so that a form that is missing leaves zeros and not the sizes of
        // the previous field.
        lw_ = lh_ = zw_ = zh_ = 0;
        lBords_ = zBords_ = {};
        if (f_.Libelles)
            Prend(m_.Mesure(*f_.Libelles, ZONE_LIBELLE, c.Libelle), lw_, lh_, lBords_);
        if (f_.Zones) {
            // On a standard form the label is written in the zones form, so its size there
            // replaces the one taken on the labels form.
            if (type_ == TRAITEMENT_FORMULAIRE_STANDARD)
                Prend(m_.Mesure(*f_.Zones, ZONE_LIBELLE, c.Libelle), lw_, lh_, lBords_);
            Prend(m_.Mesure(*f_.Zones, code, c.Nom), zw_, zh_, zBords_);
        }
        // Converted before the widths are compared below, so that both are in millimetres.
        if (type_ == TRAITEMENT_IMPRESSION) {
            if (f_.Libelles)
                EnMm(*f_.Libelles, lw_, lh_);
            if (f_.Zones)
                EnMm(*f_.Zones, zw_, zh_);
        }
        // Header and zone of a column share the wider width: a label of 70 over a zone of 50 makes
        // both 70.
        if (type_ == TRAITEMENT_FORMULAIRE_MULTI_LIGNES || type_ == TRAITEMENT_IMPRESSION)
            lw_ = zw_ = std::max(lw_, zw_);
        else if (f_.Zones && zw_ <= 0)
            zw_ = LargeurMinimale;
    }

    // The height a row of a standard form takes: its zone's, or its label's when that is
    // higher, paddings and borders counted.
    double HauteurRang(bool libelle) const
    {
        const double zone = zh_ + zBords_.BordsHauteur;
        return libelle ? std::max(zone, lh_ + lBords_.BordsHauteur) : zone;
    }

    // The position of a zone of the form: millimetres in a print layout, else whole pixels. On a
    // standard form the zone is kept inside the width of its window only: one passing the right
    // edge ends there (never narrower than LargeurMinimale), one before the left edge starts
    // there; its top and height stay, so that each row keeps its place below the previous one.
    // Multi-line forms scroll sideways: their columns stay as placed.
    std::string PositionDans(TFormulaireQRB* formulaire, const TTailleMesuree& bords, double x, double y, double l,
                             double h) const
    {
        if (type_ != TRAITEMENT_FORMULAIRE_STANDARD || !formulaire)
            return Position(x, y, l, h, type_ == TRAITEMENT_IMPRESSION);
        const int x0 = static_cast<int>(x), l0 = static_cast<int>(l);
        int gauche = x0, haut = static_cast<int>(y), largeur = l0, hauteur = static_cast<int>(h);
        m_.GardeDansFenetre(*formulaire, gauche, haut, largeur, hauteur, bords);
        // Only the horizontal limits are used. Placed at 150 with width 300 and moved by the
        // window to 100, the zone keeps its left edge and ends at 400, so its width becomes 250.
        // Placed at 395 it would have 5 left and gets 20; a zone narrower than 20 is never widened
        // by this minimum.
        const int debut = std::max(x0, gauche);
        const int fin = gauche + largeur;
        return Position(debut, y, std::max(fin - debut, std::min(l0, LargeurMinimale)), h, false);
    }

    static void Prend(const TTailleMesuree& t, double& l, double& h, TTailleMesuree& bords)
    {
        l = t.Largeur;
        h = t.Hauteur;
        bords = t;
    }

    void EnMm(TFormulaireQRB& f, double& l, double& h)
    {
        l = m_.EnMillimetres(f, static_cast<int>(l));
        h = m_.EnMillimetres(f, static_cast<int>(h));
    }

    std::string LigneZone(const TChampChoisi& c, std::uint16_t code, bool cle) const
    {
        // The attributes that follow depend on the layout and on the key test made in Ligne; the
        // bracket is closed at the very end.
        std::string l = "[Type=" + DonneMotCleTypeZone(code) + ",Id=" + c.Nom;
        if (cle)
            l += ",Left=0,Top=0,Width=" + Entier(zw_) + ",Height=" + Entier(zh_);
        else
            l += PositionDans(f_.Zones, zBords_, g_.ChampsX, g_.ChampsY, zw_, zh_);
        // Right alignment needs an open database manager that knows the field and gives it type
        // "N"; otherwise the attribute is left out.
        if (type_ == TRAITEMENT_IMPRESSION && GestionnaireBDD)
            if (const TChampBDD* champ = GestionnaireBDD->ChercheChamp(c.Nom); champ && champ->Type == "N")
                l += ",Alignement=R";
        // Ligne writes no separate label for a check box on a standard form, so its text goes into
        // the zone itself.
        if (type_ == TRAITEMENT_FORMULAIRE_STANDARD && code == ZONE_CASE_A_COCHER)
            l += ",Texte|FR=" + detail::Echappe(c.Libelle);
        if (cle)
            l += ",Systeme=Oui";
        return l + "]";
    }

    TGenerationZones& g_;
    TMesureurZones& m_;
    const FormulairesMarques& f_;
    TZonesGenerees& s_;
    int type_;
    // Left edge of the zones as the caller gave it, kept because g_.ChampsX changes.
    double cx0_;
    double lw_ = 0, lh_ = 0, zw_ = 0, zh_ = 0;
    TTailleMesuree lBords_, zBords_;   // paddings and borders of the label and of the zone measured
};

// Makes a document current and open in the measurer for the life of the object.
class DocumentMesure {
public:
    // The previous document is saved before Ouvre, which may itself change the current one.
    DocumentMesure(TMesureurZones& m, TStructureQRB& doc) : m_(m), precedent_(StructureQRBCourante)
    {
        m_.Ouvre(doc);
        // Set here as well because the default Ouvre does nothing, and the document must be
        // current with any measurer.
        StructureQRBCourante = &doc;
    }
    ~DocumentMesure()
    {
        // Restored before Ferme, so that the measurer closes with the previous document current.
        StructureQRBCourante = precedent_;
        m_.Ferme();
    }
    DocumentMesure(const DocumentMesure&) = delete;
    DocumentMesure& operator=(const DocumentMesure&) = delete;

private:
    TMesureurZones& m_;
    TStructureQRB* precedent_;
};

} // namespace

std::string DonneTypeZonePropose(const std::string& libelleType)
{
    namespace td = textes::dossier;
    if (libelleType == td::TypeBooleen)
        return std::string(CaseACocher);
    for (const std::string_view t : {td::TypeAlphaNumerique, td::TypeNumerique, td::TypeDate, td::TypeHeure,
                                     td::TypeDateHeure})
        if (libelleType == t)
            return std::string(Saisie);
    if (libelleType == td::TypeMemo)
        return std::string(Memo);
    // An empty answer leaves the choice to CodeTypeZone, which then separates embedded files from
    // other fields.
    return {};
}

std::string DonneListeChampsChoisis(const std::vector<TChampChoisi>& champs)
{
    std::string texte;
    // A row has three columns, or four when it has a zone kind; the tab before the kind is written
    // only with it.
    for (const TChampChoisi& c : champs)
        AjouteLigne(texte, c.Nom + "\t" + c.Libelle + "\t" + c.LibelleType + (c.TypeZone.empty() ? "" : "\t" + c.TypeZone));
    return texte;
}

TZonesGenerees GenereLignesZones(TGenerationZones& g, TMesureurZones& mesureur)
{
    TZonesGenerees s;
    // Filled before any return, so that the list is given even for an unknown type or a model that
    // does not load. It keeps the caller's order, not the one with keys last.
    s.ChampsChoisis = DonneListeChampsChoisis(g.Champs);
    const std::vector<const TChampChoisi*> ordre = OrdreGeneration(g.Champs);
    const std::string& type = g.TypeTraitement;
    if (type == TexteTypeTraitement(TRAITEMENT_LISTE_STANDARD)) {
        GenereListe(ordre, g.NomCleLien, s);
        return s;
    }
    if (type != TexteTypeTraitement(TRAITEMENT_FORMULAIRE_STANDARD) &&
        type != TexteTypeTraitement(TRAITEMENT_FORMULAIRE_MULTI_LIGNES) &&
        type != TexteTypeTraitement(TRAITEMENT_IMPRESSION))
        return s;
    TStructureQRB doc;
    if (!doc.ChargeFichier(g.FichierQRB))
        return s;
    // Declared after doc, so it is destroyed first: the measurer lets go of the document before
    // the document itself disappears, on every return below.
    DocumentMesure ouvert(mesureur, doc);
    const FormulairesMarques f = ChercheFormulaires(doc, std::atoi(type.c_str()), g.NomZones, g.NomLibelles);
    // One form is enough to go on; sizes that depend on the missing one stay zero.
    if (!f.Libelles && !f.Zones)
        return s;
    Positionnement p(g, mesureur, f, s);
    for (const TChampChoisi* c : ordre)
        p.Ligne(*c);
    return s;
}

void TMesureurSurface::Ouvre(TStructureQRB& document)
{
    surface_ = std::make_unique<TDocumentSurSurface>(document);
}

void TMesureurSurface::Ferme()
{
    surface_.reset();
}

// Constructor and destructor are defined here, where TDocumentSurSurface is a complete type, as
// unique_ptr needs to delete it; the header only declares it.
TMesureurSurface::TMesureurSurface() = default;
TMesureurSurface::~TMesureurSurface() = default;

TTailleMesuree TMesureurSurface::Mesure(TFormulaireQRB& formulaire, std::uint16_t code, const std::string& texte)
{
    TFenetreIntegree* f = formulaire.Fenetre;
    // Without a design window or a control all sizes are zero; on a standard form Positionnement
    // then gives the zone its minimum width.
    if (!f)
        return {};
    const bool libelle = code == ZONE_LIBELLE;
    // A label passes its text as the last argument, any other zone its field name as the one
    // before; the unused one is null.
    TTableauZoneType* zone = f->AjouteZoneDimensionnee(code, 0, 0, libelle ? nullptr : &texte, libelle ? &texte : nullptr);
    if (!zone || !zone->Controle)
        return {};
    const TAdvControle& c = *zone->Controle;
    // The borders are what the total adds to the content: 106 in total for a content of 100 gives
    // 6, both sides together.
    return {static_cast<double>(c.DonneLargeurContenu()), static_cast<double>(c.DonneHauteurContenu()),
            c.DonneLargeurTotale() - c.DonneLargeurContenu(), c.DonneHauteurTotale() - c.DonneHauteurContenu()};
}

void TMesureurSurface::GardeDansFenetre(TFormulaireQRB& formulaire, int& gauche, int& haut, int& largeur, int& hauteur,
                                        const TTailleMesuree& bords)
{
    // Without a window the place is left as it was given.
    if (formulaire.Fenetre)
        formulaire.Fenetre->GardeDansZoneUtile(gauche, haut, largeur, hauteur, bords.BordsLargeur, bords.BordsHauteur);
}

double TMesureurSurface::EnMillimetres(TFormulaireQRB& formulaire, double pixels)
{
    if (!formulaire.Fenetre)
        return 0;
    return ConvertitPixelsEnMm(formulaire.Fenetre->DonneCanevas(), static_cast<int>(pixels), false);
}
