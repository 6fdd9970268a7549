/*
 * Turns one node of a document tree into the data its header panel displays. DecritPanneau sets
 * the application panel first because the menu of a screen depends on it, then Constructeur fills
 * the menu and notes which icons go with it. AjouteIcones reads those notes, so it has to run
 * after the menu is complete, and DecritLibelle finishes with caption and colours. Questions about
 * the surroundings of a block go to a TVoisinagePanneaux when the caller gives one, otherwise to
 * the block itself, and both routes are meant to give the same answers. The neighbourhood is a
 * snapshot taken in its constructor and does not follow later changes to the tree.
 */
#include "designer/DescriptionPanneau.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "designer/TextesPanneau.h"
#include "dossier/ParamLangues.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"

namespace tx = textes::panneau;
using Genre = TEntreeMenuPanneau::Genre;
using namespace plat::litteraux;

namespace {

bool CommencePar(std::string_view s, std::string_view debut)
{
    // substr clamps the length, so a string shorter than the prefix yields a shorter piece and
    // compares unequal instead of failing.
    return s.substr(0, debut.size()) == debut;
}

// The settings block is looked for among the direct children only, so a block never picks up the
// settings of a block nested deeper. The result is null when there is none.
const TtplBlocQRB* Config(const TtplBlocQRB& b)
{
    return b.ChercheBloc("tpl_config", true);
}

// A block without settings reads as an empty value, so callers need no null test but cannot tell a
// missing block from an empty parameter.
std::string LitConfig(const TtplBlocQRB& b, std::string_view cle)
{
    const TtplBlocQRB* c = Config(b);
    return c ? c->LitParametre(cle) : std::string();
}

// Builds the menu and notes the icons while it goes.
class Constructeur {
public:
    // Keeps references to the document and the description, which must both outlive the builder.
    // The neighbourhood pointer may be null, and each query below then falls back to the block.
    Constructeur(const TStructureQRB& doc, TDescriptionPanneau& d, const TVoisinagePanneaux* v)
        : doc_(doc), d_(d), v_(v)
    {
    }

    void Commande(std::string_view libelle, int tag) { d_.Menu.push_back({Genre::Commande, std::string(libelle), tag}); }
    void Separateur() { d_.Menu.push_back({Genre::Separateur, "-", -1}); }
    void Titre(std::string_view libelle) { d_.Menu.push_back({Genre::Titre, std::string(libelle), -1}); }
    void LigneVide() { d_.Menu.push_back({Genre::LigneVide, "", -1}); }
    // There is one slot for the add icon, so a second call replaces the first while both commands
    // stay in the menu. When a screen can take both a tab book (970) and a main form (990), the
    // icon ends up with 990.
    void Ajout(std::string_view libelle, int tag, std::string_view bulle)
    {
        Commande(libelle, tag);
        ajout = tag;
        bulleAjout = bulle;
    }
    // The label doubles as the hint, and a hint that is not empty is what makes AjouteIcones add
    // the ordering icon; the label must therefore not be empty.
    void Ordre(std::string_view libelle)
    {
        Commande(libelle, 500);
        bulleOrdre = libelle;
    }
    // Besides the menu line this raises the flag for the node's own properties icon. Branches that
    // call Commande with the same label directly leave the flag down on purpose of the result:
    // their icon, if there is one, comes from IconeProprietesFormulaire.
    void Proprietes(int tag)
    {
        Commande(tx::Proprietes, tag);
        proprietes = true;
    }
    void Suppression()
    {
        Commande(tx::Supprimer, 200);
        suppression = true;
    }

    void Ecran(TtplBlocQRB& b);
    void Classeur(TtplBlocQRB& b);
    void Onglet(TtplBlocQRB& b);

    // Tag of the command behind the add icon; 0 means no such icon, so 0 cannot serve as a real
    // tag here.
    int ajout = 0;
    std::string bulleAjout;
    std::string bulleOrdre;
    // Notes for AjouteIcones, each raising one icon. They start false, so a branch that returns
    // early simply yields fewer icons.
    bool proprietes = false, suppression = false, mobile = false, ctxEntete = false, ctxPied = false;

    // What lies around a block: from the neighbourhood when there is one, else looked at here.
    int Formulaires(const TtplBlocQRB& b) const
    {
        // Capped at 2 like the neighbourhood's count, because callers ask only whether there is at
        // least one form or more than one.
        return v_ ? v_->Formulaires(b) : std::min(b.CompteFormulaires(false), 2);
    }
    const TtplBlocQRB* Modele(const TtplBlocQRB& b) const
    {
        return v_ ? v_->Modele(b) : b.ChercheBloc("tpl_template", false);
    }
    const TtplBlocQRB* Traitement(const TtplBlocQRB& b) const { return v_ ? v_->Traitement(b) : b.DonneTraitement(); }
    // The block (a tab book or tab) lies inside a screen: its root is a tpl_traitement.
    bool RacineEcran(TtplBlocQRB& b) const
    {
        const TtplBlocQRB* r = v_ ? v_->Racine(b) : b.DonneRacine();
        return r && r->Nom == "tpl_traitement";
    }
    bool ContientOnglet() const { return v_ ? v_->ContientOnglet() : doc_.ContientBloc("tpl_onglet"); }
    bool FormulaireEnfant(const TtplBlocQRB& b) const
    {
        // Direct children only, unlike Formulaires, which counts at every depth.
        return v_ ? v_->FormulaireEnfant(b) : b.CompteFormulaires(true) > 0;
    }
    bool ClasseurEnfant(const TtplBlocQRB& b) const
    {
        return v_ ? v_->ClasseurEnfant(b) : b.ChercheBloc("tpl_classeur_onglets", true) != nullptr;
    }

private:
    const TStructureQRB& doc_;
    TDescriptionPanneau& d_;
    const TVoisinagePanneaux* v_;
};

// Builds the menu of a screen from the panel kind, its place in the tree and its type. The type
// also decides which add, order, context and mobile icons are noted.
void Constructeur::Ecran(TtplBlocQRB& b)
{
    const std::string& p = d_.Panneau;
    // In these panels a screen offers its properties and nothing else: no title, no deletion and
    // no insertion.
    if (p == tx::Haut || p == tx::Gauche || p == tx::Droit || p == tx::Bas || p == tx::Acces) {
        Proprietes(700);
        return;
    }
    // Outside print documents, a panel name that matches none of the known ones leaves the menu
    // empty, and with it the icons that depend on the flags. Print documents go on whatever their
    // panel, apart from those handled above.
    if (!doc_.Impression && p != tx::Central)
        return;
    const int type = b.DonneTypeTraitement();
    Titre(DonneLibelleTypeTraitement(type));
    // Extraction is for a screen sitting directly in a tab. The opposite move needs a screen at
    // the top of the document and a tab in the document to receive it, so a screen nested in any
    // other block gets neither.
    if (b.Parent && b.Parent->Nom == "tpl_onglet") {
        Separateur();
        Commande(tx::ExtraireOnglet, 1400);
    } else if (!b.Parent && ContientOnglet()) {
        Separateur();
        Commande(tx::DeplacerDansOnglet, 1402);
    }
    Separateur();
    Proprietes(700);
    Separateur();
    Suppression();
    if (type == TRAITEMENT_FORMULAIRE_STANDARD) {
        mobile = true;
        // Without a template under the screen there is nowhere to add a tab book or a form, so the
        // whole group is left out.
        if (const TtplBlocQRB* modele = Modele(b)) {
            Separateur();
            // Each item is offered only while the template has no direct child of that kind. With
            // both present, neither can be added and the command that orders them takes their
            // place; with one present, only the other is offered.
            const bool classeur = !ClasseurEnfant(*modele);
            const bool formulaire = !FormulaireEnfant(*modele);
            if (classeur)
                Ajout(tx::AjouterClasseur, 970, tx::AjouterClasseur);
            if (formulaire)
                Ajout(tx::AjouterFormulairePrincipal, 990, tx::AjouterFormulairePrincipal);
            if (!classeur && !formulaire) {
                Separateur();
                Ordre(tx::PositionClasseurFormulaire);
            }
        }
    } else if (type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES) {
        Separateur();
        Commande(tx::AjouterContexteEntete, 1011);
        Commande(tx::AjouterContexteNormal, 1010);
        Commande(tx::AjouterContextePied, 1012);
        // The main add icon stands for the normal context, and the two flags give header and
        // footer contexts icons of their own, so all three commands can be reached without the
        // menu.
        ajout = 1010;
        bulleAjout = tx::AjoutContexteNormal;
        ctxEntete = ctxPied = true;
    } else if (type == TRAITEMENT_IMPRESSION || type == TRAITEMENT_LISTE_AVANCEE) {
        Separateur();
        Commande(tx::BlocEntete, 1200);
        Commande(tx::BlocHautPage, 1201);
        Commande(tx::BlocCorps, 1202);
        Commande(tx::BlocPied, 1204);
        Commande(tx::BlocRupture, 1205);
        // Page backgrounds and fixed blocks exist for the print type alone; the advanced list
        // shares only the commands before and after this group.
        if (type == TRAITEMENT_IMPRESSION) {
            Separateur();
            Commande(tx::BlocFondUnique, 1206);
            Commande(tx::BlocFondPremiere, 1207);
            Commande(tx::BlocFondSuivantes, 1208);
            Commande(tx::BlocFondDerniere, 1209);
            Separateur();
            Commande(tx::BlocFixeDebut, 1210);
            Commande(tx::BlocFixeFin, 1211);
        }
        Separateur();
        // Each ordering tag is the tag of the matching block command plus 100, for example 1204
        // for the footer block and 1304 for its order.
        Commande(tx::OrdreEntete, 1300);
        Commande(tx::OrdreHautPage, 1301);
        Commande(tx::OrdreCorps, 1302);
        Commande(tx::OrdrePied, 1304);
        Commande(tx::OrdreRupture, 1305);
    } else if (type == TRAITEMENT_IMPRESSION_MARGES) {
        Separateur();
        Commande(tx::BlocHautPageMarge, 1201);
        Commande(tx::BlocBasPageMarge, 1203);
    }
    LigneVide();
    Titre(tx::TitreInsertion);
    Commande(tx::InsererTraitement, 350);
    // A tab book can be inserted only beside a screen at the top level, and not in a print
    // document.
    if (!b.Parent && !doc_.Impression)
        Commande(tx::InsererClasseur, 400);
}

// Handles both kinds of tab book: one that groups screens and one that lies inside a screen. The
// second has its own add command and no insertion section.
void Constructeur::Classeur(TtplBlocQRB& b)
{
    // Decided by the topmost ancestor: when the root is not a screen, the book is one that holds
    // screens.
    const bool principal = !RacineEcran(b);
    Titre(tx::TitreClasseur);
    if (principal)
        Separateur();
    Proprietes(1000);
    Separateur();
    Suppression();
    Separateur();
    Ajout(tx::AjouterOnglet, principal ? 800 : 980, tx::AjoutOnglet);
    // Ordering makes sense from two forms on. The count stops at 2, so the test must stay "more
    // than 1"; a higher threshold would never be met.
    if (Formulaires(b) > 1) {
        Separateur();
        Ordre(tx::PositionOnglets);
    }
    if (!principal)
        return;
    LigneVide();
    Titre(tx::TitreInsertionClasseur);
    Commande(tx::InsererTraitement, 350);
    if (!b.Parent && !doc_.Impression)
        Commande(tx::InsererClasseur, 400);
}

// A tab outside a screen can receive screens, while a tab inside a screen is part of its form and
// may instead take over the main form.
void Constructeur::Onglet(TtplBlocQRB& b)
{
    Titre(tx::TitreOnglet);
    if (!RacineEcran(b)) {
        Proprietes(900);
        Separateur();
        Suppression();
        Separateur();
        Ajout(tx::AjouterTraitementOnglet, 950, tx::AjoutOnglet);
        if (Formulaires(b) > 1) {
            Separateur();
            Ordre(tx::PositionTraitements);
        }
        return;
    }
    // Goes up to the enclosing screen and down again to its first template. Either step may find
    // nothing, and the extraction command is then left out.
    const TtplBlocQRB* ecran = Traitement(b);
    const TtplBlocQRB* modele = ecran ? Modele(*ecran) : nullptr;
    // A form directly in the template is the main form; extraction is offered only while that
    // place is free.
    if (modele && !FormulaireEnfant(*modele)) {
        Commande(tx::ExtraireFormulaireOnglet, 1401);
        Separateur();
    }
    Proprietes(900);
    Separateur();
    Suppression();
}

bool EstBlocEdition(const TtplBlocQRB& b)
{
    return CommencePar(b.Nom, "tpl_bloc");
}

// Icon 1: the node, or a form's parent, is a context, report block or template holding a form.
bool IconeProprietesFormulaire(TGeneriqueQRB* noeud, const Constructeur& c)
{
    // Stays null unless the node qualifies. A block is judged by its own name, a form by the name
    // of its parent, which may also be a template.
    const TtplBlocQRB* bloc = nullptr;
    if (noeud->Type == QRB_BLOC) {
        const auto* b = CommeElement<TtplBlocQRB>(noeud);
        if (b->Nom == "tpl_contexte" || EstBlocEdition(*b))
            bloc = b;
    } else if (noeud->Type == QRB_FORMULAIRE && noeud->Parent) {
        const std::string& n = noeud->Parent->Nom;
        if (CommencePar(n, "tpl_bloc") || CommencePar(n, "tpl_contexte") || CommencePar(n, "tpl_template"))
            bloc = noeud->Parent;
    }
    // A context or report block that holds no form has no form properties to open, hence no icon.
    return bloc && c.Formulaires(*bloc) > 0;
}

// The order of the tests is the order of the icons in the panel. Some icons depend on the node
// itself, the others on what the builder noted while making the menu.
void AjouteIcones(TGeneriqueQRB* noeud, const Constructeur& c, TDescriptionPanneau& d)
{
    // Null for nodes that are not blocks, so every use of b below is guarded and type stays -1 for
    // anything but a screen.
    const auto* b = CommeElement<TtplBlocQRB>(noeud);
    const bool contexteOuBloc = b && (b->Nom == "tpl_contexte" || EstBlocEdition(*b));
    const int type = b && b->Nom == "tpl_traitement" ? b->DonneTypeTraitement() : -1;
    auto icone = [&](ActionIcone a, ImagePanneau i, std::string_view bulle, std::string nom = {}) {
        d.Icones.push_back({a, i, std::string(bulle), std::move(nom)});
    };
    // This icon opens the properties of a form, the next one those of the node. They share picture
    // and hint and differ by their action.
    if (IconeProprietesFormulaire(noeud, c))
        icone(ActionIcone::ProprietesFormulaire, ImagePanneau::Proprietes, tx::Proprietes);
    if (c.proprietes)
        icone(ActionIcone::Proprietes, ImagePanneau::Proprietes, tx::Proprietes);
    if (contexteOuBloc || type == TRAITEMENT_FORMULAIRE_STANDARD || type == TRAITEMENT_FORMULAIRE_FIXE)
        icone(ActionIcone::ListeFormulesStyles, ImagePanneau::ListeFormules, tx::ListeFormules);
    if (EstEcranFormulaire(type)) {
        icone(ActionIcone::ListeToutesAides, ImagePanneau::ListeAide, tx::ListeAides);
        icone(ActionIcone::ListeToutesCombos, ImagePanneau::ListeCombo, tx::ListeCombos);
        icone(ActionIcone::ListeZonesSysteme, ImagePanneau::ListeZonesSysteme, tx::ListeZonesSysteme);
    }
    if (type == TRAITEMENT_LISTE_STANDARD)
        icone(ActionIcone::ProprietesListeSimple, ImagePanneau::ColonnesListeSimple, tx::ColonnesListe);
    if (b && b->Nom == "tpl_qrb_externe")
        icone(ActionIcone::ProprietesQRBexterne, ImagePanneau::ColonnesListeSimple, tx::FichierQRBExterne);
    if (c.ajout) {
        const ImagePanneau image = c.bulleAjout == tx::AjoutContexteEntete ? ImagePanneau::AjoutCtxEntete
                                   : c.bulleAjout == tx::AjoutContextePied ? ImagePanneau::AjoutCtxPied
                                                                           : ImagePanneau::AjoutTraitement;
        // The click handler gets its tag through the name: an add command 990 gives "_990".
        icone(ActionIcone::Divers, image, c.bulleAjout, "_" + std::to_string(c.ajout));
    }
    // These names repeat the tags 1011 and 1012 that Ecran puts in the menu, so a change on one
    // side must be made on the other.
    if (c.ctxEntete)
        icone(ActionIcone::Divers, ImagePanneau::AjoutCtxEntete, tx::AjoutContexteEntete, "_1011");
    if (c.ctxPied)
        icone(ActionIcone::Divers, ImagePanneau::AjoutCtxPied, tx::AjoutContextePied, "_1012");
    // Matches the tag 500 used by Ordre.
    if (!c.bulleOrdre.empty())
        icone(ActionIcone::Divers, ImagePanneau::Ordonne, c.bulleOrdre, "_500");
    if (c.suppression)
        icone(ActionIcone::Suppression, ImagePanneau::Supprime, tx::Supprimer);
    if (c.mobile)
        icone(ActionIcone::Mobile, ImagePanneau::Mobile, tx::PresentationSmartphone);
}

// ----- captions -----

constexpr struct {
    // The key is searched anywhere in the block's name and the first row that matches wins, so a
    // new key contained in another one must come after it.
    std::string_view texte;
    std::string_view libelle;
    // Marks page backgrounds, which get the darker of the two colours.
    bool fond;
} GenresBlocs[] = {
    {"entete", "Bloc entête"_ansi, false}, {"corps", "Bloc corps"_ansi, false}, {"pied", "Bloc pied"_ansi, false},
    {"rupture", "Bloc rupture"_ansi, false}, {"bas_page", "Bloc bas de page"_ansi, false},
    {"haut_page", "Bloc haut de page"_ansi, false}, {"fond_page_unique", "Bloc fond page unique"_ansi, true},
    {"fond_premiere_page", "Bloc fond première page"_ansi, true},
    {"fond_pages_suivantes", "Bloc fond pages suivantes"_ansi, true},
    {"fond_derniere_page", "Bloc fond dernière page"_ansi, true}, {"fixe_debut", "Bloc fixe début"_ansi, false},
    {"fixe_fin", "Bloc fixe fin"_ansi, false},
};

// Describes what a break block breaks on. The setting may end in "(H)" or "(B)" for the side:
// "VILLE(H)" gives " Haut", the criterion text, then "VILLE", while plain "VILLE" counts as "Bas".
// With no field, only " Bas" is returned.
std::string SuffixeRupture(const TtplBlocQRB& b)
{
    std::string champ = LitConfig(b, "RuptureBDD");
    if (champ.empty())
        return " Bas";
    std::string cote = "Bas";
    auto finit = [&](std::string_view s) {
        // The length test comes first because the subtraction would wrap around for a field
        // shorter than the suffix.
        return champ.size() >= s.size() && champ.compare(champ.size() - s.size(), s.size(), s) == 0;
    };
    if (finit("(B)") || finit("(H)")) {
        cote = finit("(H)") ? "Haut" : "Bas";
        // Removes the three characters of the marker so that the caption shows the bare field. The
        // side has to be read before this.
        champ.resize(champ.size() - 3);
    }
    return " " + cote + std::string(tx::CritereRupture) + champ;
}

// Joins the kind of block, the break criterion if it is a break block, and one detail from the
// settings. A name matching no key leaves the first part empty, but the detail is still added.
void LibelleBlocEdition(const TtplBlocQRB& b, TDescriptionPanneau& d)
{
    bool fond = false;
    std::string libelle;
    for (const auto& g : GenresBlocs) {
        if (b.Nom.find(g.texte) == std::string::npos)
            continue;
        libelle = g.libelle;
        fond = g.fond;
        if (g.texte == "rupture")
            libelle += SuffixeRupture(b);
        break;
    }
    if (const TtplBlocQRB* c = Config(b)) {
        const std::string designation = c->LitParametre("DesignationBloc");
        const std::string condition = c->LitParametre("Condition");
        // The designation takes precedence; the display condition is shown only when there is no
        // designation.
        if (!designation.empty())
            libelle += std::string(tx::Separateur) + designation;
        else if (!condition.empty())
            libelle += std::string(tx::ConditionAffichage) + condition;
    }
    d.Libelle = libelle;
    d.CouleurFond = fond ? CouleurRVB(163, 141, 93) : CouleurRVB(186, 158, 98);
}

void LibelleContexte(const TtplBlocQRB& b, TDescriptionPanneau& d)
{
    const std::string type = LitConfig(b, "TypeContexte");
    const std::string nom = LitConfig(b, "NomCle");
    // Any type other than "2" or "3", including a missing one, is shown as a normal context. The
    // colour test below follows the same rule.
    d.Libelle = type == "2" ? tx::ContexteEntete : type == "3" ? tx::ContextePied : tx::ContexteNormal;
    if (!nom.empty())
        d.Libelle += std::string(tx::DeuxPoints) + nom;
    d.CouleurFond = type == "2" || type == "3" ? CouleurRVB(163, 141, 93) : CouleurRVB(186, 158, 98);
}

// Once a tab has settings they decide alone: an empty text there stays empty and does not fall
// back to TitreOnglet.
std::string TexteOnglet(const TtplBlocQRB& b)
{
    const TtplBlocQRB* c = Config(b);
    if (!c)
        return b.TitreOnglet;
    // Index 0 is the dossier's first language. Without language settings the key becomes "Texte|"
    // with nothing after the bar.
    const std::string code = ParamLangues ? ParamLangues->DonneCode(0) : std::string();
    return c->LitParametre("Texte|" + code);
}

// Chooses caption and background by the block's name. A name that matches no branch leaves the
// description as it was, with its default colour.
void LibelleBloc(const TtplBlocQRB& b, TDescriptionPanneau& d)
{
    if (b.Nom == "tpl_traitement") {
        const int type = b.DonneTypeTraitement();
        d.Libelle = DonneLibelleTypeTraitement(type);
        const std::string nom = b.DonneNomCle();
        // The key name is added for every screen type except the fixed form, which shows its type
        // alone.
        if (!nom.empty() && type != TRAITEMENT_FORMULAIRE_FIXE)
            d.Libelle += std::string(tx::Separateur) + nom;
        d.CouleurFond = CouleurRVB(92, 94, 172);
    } else if (b.Nom == "tpl_qrb_externe") {
        d.Libelle = std::string(tx::LibelleQRBExterne) + b.DonneNomFichierExterne();
        d.CouleurFond = CouleurRVB(192, 192, 192);
    } else if (b.Nom == "tpl_classeur_onglets") {
        d.Libelle = tx::ClasseurOnglets;
        d.CouleurFond = CouleurRVB(96, 150, 96);
    } else if (b.Nom == "tpl_onglet") {
        const std::string texte = TexteOnglet(b);
        // The colon is added only with a text, so an untitled tab does not end in a dangling
        // separator.
        d.Libelle = std::string(tx::Onglet) + (texte.empty() ? std::string() : std::string(tx::DeuxPoints) + texte);
        d.CouleurFond = CouleurRVB(149, 187, 149);
    } else if (b.Nom == "tpl_contexte" || EstBlocEdition(b)) {
        if (b.Nom == "tpl_contexte")
            LibelleContexte(b, d);
        else
            LibelleBlocEdition(b, d);
        // Contexts and report blocks stand out from the other headers by smaller, underlined
        // italic text; the other branches keep the defaults.
        d.TaillePolice = 8;
        d.Souligne = d.Italique = true;
    }
}

} // namespace

std::string DonnePanneauApplication(const TStructureQRB& document)
{
    const TtplBlocQRB* general = document.TrouveBloc("tpl_general", 0);
    // A document without general settings reads as "", which the table maps to the central panel
    // just like "1".
    const std::string v = general ? general->LitParametre("TypePanneau") : std::string();
    static constexpr std::pair<std::string_view, std::string_view> table[] = {
        {"", tx::Central}, {"1", tx::Central}, {"2", tx::Haut}, {"3", tx::Gauche},
        {"4", tx::Droit},  {"5", tx::Acces},   {"13", tx::Bas},
    };
    for (const auto& [code, nom] : table)
        if (v == code)
            return std::string(nom);
    // An unknown code gives an empty name rather than the central panel, and Ecran then offers no
    // menu outside print documents.
    return {};
}

// Writes only the caption fields, so it can refresh an existing description without touching menu
// or icons. Fields that the node's kind does not set keep their previous values, so pass a fresh
// description when defaults are expected.
void DecritLibelle(TGeneriqueQRB* noeud, TDescriptionPanneau& d)
{
    if (!noeud)
        return;
    switch (noeud->Type) {
    case QRB_BLOC:
        LibelleBloc(*CommeElement<TtplBlocQRB>(noeud), d);
        break;
    case QRB_FORMULAIRE:
        // A form without a parent is captioned as the main form, as is one whose parent is
        // anything but a tab.
        d.Libelle = noeud->Parent && noeud->Parent->Nom == "tpl_onglet" ? tx::FormulaireOnglet : tx::FormulairePrincipal;
        d.CouleurFond = CouleurRVB(153, 154, 203);
        break;
    case QRB_GROUPE:
        // A group is marked by separate opening and closing items in the tree, and the flag tells
        // which end this is.
        d.Libelle = CommeElement<TGroupeCreationQRB>(noeud)->Ouverture ? tx::GroupeDebut : tx::GroupeFin;
        d.CouleurFond = CouleurRVB(203, 167, 167);
        break;
    case QRB_CONTENEUR_FLOTTANT:
        d.Libelle = CommeElement<TConteneurFlottantQRB>(noeud)->Ouverture ? tx::ConteneurDebut : tx::ConteneurFin;
        d.CouleurFond = CouleurRVB(0, 0, 0);
        break;
    default:
        break;
    }
}

TDescriptionPanneau DecritPanneau(const TStructureQRB& document, TGeneriqueQRB* noeud,
                                  const TVoisinagePanneaux* voisinage)
{
    TDescriptionPanneau d;
    // Must be set before the menu is built, since Ecran reads it through the description.
    d.Panneau = voisinage ? voisinage->Panneau() : DonnePanneauApplication(document);
    // With no node, the result still carries the panel name and is otherwise at its defaults.
    if (!noeud)
        return d;
    // Writes straight into d.Menu, so d must stay in place until the icons are done.
    Constructeur c(document, d, voisinage);
    switch (noeud->Type) {
    case QRB_BLOC: {
        auto& b = *CommeElement<TtplBlocQRB>(noeud);
        if (b.Nom == "tpl_traitement") {
            d.TypeNoeud = 1;
            c.Ecran(b);
        } else if (b.Nom == "tpl_classeur_onglets") {
            d.TypeNoeud = 3;
            c.Classeur(b);
        } else if (b.Nom == "tpl_onglet") {
            d.TypeNoeud = 2;
            c.Onglet(b);
        } else if (b.Nom == "tpl_contexte" || EstBlocEdition(b)) {
            // Commande rather than Proprietes, so that the node's own properties icon is not
            // noted. If the block holds a form, IconeProprietesFormulaire supplies the icon
            // instead.
            c.Commande(tx::Proprietes, 910);
            c.Separateur();
            c.Suppression();
        } else if (b.Nom == "tpl_qrb_externe") {
            c.Suppression();
        }
        break;
    }
    case QRB_FORMULAIRE:
        d.TypeNoeud = 5;
        c.Titre(tx::TitreFormulaire);
        c.Commande(tx::Proprietes, 910);
        c.Separateur();
        c.Suppression();
        c.Separateur();
        c.Commande(tx::DeplacerFormulaireOnglet, 1403);
        break;
    case QRB_GROUPE:
        // Only the opening item can be deleted from its panel; the closing one has a caption but
        // no menu.
        if (CommeElement<TGroupeCreationQRB>(noeud)->Ouverture)
            c.Suppression();
        break;
    case QRB_CONTENEUR_FLOTTANT:
        // As with groups, the closing item gets no menu, and its TypeNoeud also stays 0.
        if (CommeElement<TConteneurFlottantQRB>(noeud)->Ouverture) {
            d.TypeNoeud = 4;
            c.Proprietes(920);
            c.Separateur();
            c.Suppression();
        }
        break;
    default:
        break;
    }
    // Needs the finished notes of the builder, so it cannot move above the switch.
    AjouteIcones(noeud, c, d);
    DecritLibelle(noeud, d);
    return d;
}

// ---------------------------------------------------------------------------------------------
// Neighbourhood of the panels

TVoisinagePanneaux::TVoisinagePanneaux(const TStructureQRB& document)
    : panneau_(DonnePanneauApplication(document)), onglet_(document.ContientBloc("tpl_onglet"))
{
    // One level of the walk: the list being read, the block that owns it (null for the document's
    // own list) and the index of the next item.
    struct Cadre {
        const TListeElementsQRB* Elements;
        const TtplBlocQRB* Bloc;
        size_t Suivant;
    };
    std::vector<Cadre> pile{{&document.Elements, nullptr, 0}};
    while (!pile.empty()) {
        // A reference into the vector, valid only until the next push or pop. That is why the
        // block pointers are copied out before the stack changes.
        Cadre& haut = pile.back();
        if (haut.Suivant >= haut.Elements->size()) {
            const TtplBlocQRB* fini = haut.Bloc;
            pile.pop_back();
            // What the finished block holds counts for its parent's.
            const TtplBlocQRB* parent = pile.empty() ? nullptr : pile.back().Bloc;
            if (fini && parent) {
                // A block is added to its parent only when its own list is exhausted, so its
                // totals are final and each level is counted once.
                const Bloc f = blocs_[fini];
                Bloc& p = blocs_[parent];
                // The cap survives the sum: 1 + 2 gives 2. Callers need no more than "none, one,
                // several".
                p.Formulaires = std::min(2, p.Formulaires + f.Formulaires);
                // Children finish in document order, so the first one to bring a template keeps
                // the place. A child that is a template itself comes before any template inside
                // it.
                if (!p.Modele)
                    p.Modele = fini->Nom == "tpl_template" ? fini : f.Modele;
            }
            continue;
        }
        // The index moves on before the child is entered, so the parent resumes at the following
        // item when the child is popped.
        TGeneriqueQRB* e = (*haut.Elements)[haut.Suivant++].get();
        const TtplBlocQRB* parent = haut.Bloc;
        if (!e)
            continue;
        // Forms at the top of the document belong to no block and are not counted. The others
        // count for their parent now and reach the higher ancestors as each block finishes.
        if (e->Type == QRB_FORMULAIRE) {
            if (parent) {
                Bloc& p = blocs_[parent];
                p.Formulaires = std::min(2, p.Formulaires + 1);
                p.FormulaireEnfant = true;
            }
            continue;
        }
        auto* b = CommeElement<TtplBlocQRB>(e);
        // Items that are neither forms nor blocks, such as group markers, have no bearing on these
        // answers.
        if (!b)
            continue;
        if (parent && b->Nom == "tpl_classeur_onglets")
            blocs_[parent].ClasseurEnfant = true;
        Bloc nouveau;
        // When the parent link disagrees with the place in the tree, root and screen come from the
        // block's own methods, as they would without a neighbourhood. Form counts and templates
        // still follow the place.
        if (b->Parent != parent) {
            nouveau.Racine = b->DonneRacine();
            nouveau.Traitement = b->DonneTraitement();
        } else if (parent) {
            const Bloc& p = blocs_[parent];
            nouveau.Racine = p.Racine;
            // The nearest screen is the parent if it is one, otherwise the parent's own answer.
            // For a tab in a book in a screen, the book gets the screen and the tab inherits it.
            nouveau.Traitement = parent->Nom == "tpl_traitement" ? parent : p.Traitement;
        } else {
            // A top block is its own root and has no screen above it.
            nouveau.Racine = b;
        }
        // Must be stored before the block is pushed, because its children read root and screen
        // from this entry.
        blocs_[b] = nouveau;
        pile.push_back({&b->Enfants, b, 0});
    }
}

const TtplBlocQRB* TVoisinagePanneaux::Racine(const TtplBlocQRB& b) const
{
    const auto it = blocs_.find(&b);
    // A stored entry is used as it is; only a block absent from the walk has its parent links
    // followed.
    if (it != blocs_.end())
        return it->second.Racine;
    const TtplBlocQRB* r = &b;
    while (r->Parent)
        r = r->Parent;
    return r;
}

const TtplBlocQRB* TVoisinagePanneaux::Traitement(const TtplBlocQRB& b) const
{
    const auto it = blocs_.find(&b);
    // A null stored here is an answer, "no screen above", and does not trigger the fallback.
    return it != blocs_.end() ? it->second.Traitement : b.DonneTraitement();
}

int TVoisinagePanneaux::Formulaires(const TtplBlocQRB& b) const
{
    const auto it = blocs_.find(&b);
    // Applies the same cap as the walk, so callers see 0, 1 or 2 whichever route answers.
    return it != blocs_.end() ? it->second.Formulaires : std::min(b.CompteFormulaires(false), 2);
}

const TtplBlocQRB* TVoisinagePanneaux::Modele(const TtplBlocQRB& b) const
{
    const auto it = blocs_.find(&b);
    return it != blocs_.end() ? it->second.Modele : b.ChercheBloc("tpl_template", false);
}

bool TVoisinagePanneaux::FormulaireEnfant(const TtplBlocQRB& b) const
{
    const auto it = blocs_.find(&b);
    // This fallback, like the other ones here, mirrors the query Constructeur makes without a
    // neighbourhood; change both together or a panel would differ according to how it was
    // described.
    return it != blocs_.end() ? it->second.FormulaireEnfant : b.CompteFormulaires(true) > 0;
}

bool TVoisinagePanneaux::ClasseurEnfant(const TtplBlocQRB& b) const
{
    const auto it = blocs_.find(&b);
    return it != blocs_.end() ? it->second.ClasseurEnfant : b.ChercheBloc("tpl_classeur_onglets", true) != nullptr;
}
