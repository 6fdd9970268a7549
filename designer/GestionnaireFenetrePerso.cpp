/*
 * Keeps one dossier open in the designer: the constructor loads its settings and publishes them
 * through global pointers, and the destructor takes them back. ChargeQRB is the main path: it
 * reads a QRB file or takes a prepared document, sets the main window's controls, then builds
 * design windows for the forms of a screen page or hands other types to their editor; in source
 * mode it fills the text view instead. EnregistreQRB writes back along the same split. Windows,
 * editors and saving meet in StructureQRBCourante, which must therefore be set before they are
 * used.
 */
#include "designer/GestionnaireFenetrePerso.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/Nombres.h"
#include "base/StructRepertoire.h"
#include "designer/ControlesQRB.h"
#include "designer/EditeurTraitement.h"
#include "designer/FenetreIntegree.h"
#include "designer/ServicesGestionnaire.h"
#include "designer/TextesGestionnaire.h"
#include "dossier/GestionnaireBDD.h"
#include "dossier/GestionnaireClasseCSS.h"
#include "dossier/ParamEMail.h"
#include "dossier/ParamGeneraux.h"
#include "dossier/ParamLangues.h"
#include "dossier/ParamPagesInitiales.h"
#include "platform/CodePage.h"
#include "platform/Fichiers.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "qrb/CommeElement.h"
#include "qrb/StructQRB.h"
#include "qrb/TypesTraitement.h"
#include "zones/AdvControle.h"
#include "zones/StructFenetreIntegree.h"
#include "zones/TableauZoneType.h"

// Set by the constructor; the destructor clears it if it still points to the object being
// destroyed.
TGestionnaireFenetrePerso* GestionnaireFenetrePerso = nullptr;

namespace {

namespace tx = textes::gestionnaire;
using C = ControleFenPrinc;

TServicesGestionnaire& Ihm()
{
    return plat::Service<TServicesGestionnaire>();
}

void Montre(C controle, bool visible)
{
    Ihm().MontreControle(controle, visible);
}

void Active(C controle, bool actif)
{
    Ihm().ActiveControle(controle, actif);
}

// Shows, hides, enables and disables the main window's controls as the opening requires.
void Applique(const TControlesQRB& controles)
{
    for (const TEtatControle& e : controles.visibles)
        Montre(e.controle, e.etat);
    for (const TEtatControle& e : controles.actifs)
        Active(e.controle, e.etat);
}

void MasqueEditeurs()
{
    for (auto genre : {GenreEditeurTraitement::Scanner, GenreEditeurTraitement::Export, GenreEditeurTraitement::Import,
                       GenreEditeurTraitement::Cube, GenreEditeurTraitement::Agenda})
        if (TEditeurTraitement* e = Ihm().DonneEditeur(genre))
            e->Masque();
}

TEditeurTraitement* EditeurDuType(int type)
{
    const std::optional<GenreEditeurTraitement> genre = GenreEditeurDuType(type);
    return genre ? Ihm().DonneEditeur(*genre) : nullptr;
}

// Without general settings the dossier counts as 8-bit ANSI.
bool DossierUtf8()
{
    return ParamGeneraux && ParamGeneraux->EstUTF8();
}

// TypePanneau of tpl_general: empty or "1" is the central panel.
bool PanneauCentral(const TStructureQRB& doc)
{
    const std::string panneau = doc.LitGeneral("TypePanneau");
    return panneau.empty() || panneau == "1" || panneau == "CENTRAL";
}

// Destroys the record; the global pointer is cleared only while it still designates it.
template <class T>
void Detruit(T*& propre, T*& global)
{
    // A newer object may already have published its own record, and the comparison leaves that one
    // alone. The global is cleared before the delete, so it does not designate freed memory.
    if (global == propre)
        global = nullptr;
    delete propre;
    propre = nullptr;
}

TParamPagesInitiales* CreePages(const char* panneau)
{
    // The caller owns the record; the destructor of the manager frees it through Detruit.
    auto* pages = new TParamPagesInitiales(panneau);
    pages->Charge();
    return pages;
}

const std::string* Entete(const TStructureQRB& doc, const TFormulaireQRB* f, std::string_view cle)
{
    // Null means that the form's header lacks the key, which CreeFenetreFormulaire must tell from
    // a stored value for the height.
    return doc.LitStyleFormulaire(f, cle);
}

std::string TexteEntete(const TStructureQRB& doc, const TFormulaireQRB* f, std::string_view cle)
{
    const std::string* v = Entete(doc, f, cle);
    return v ? *v : std::string();
}

bool OuiEntete(const TStructureQRB& doc, const TFormulaireQRB* f, std::string_view cle)
{
    const std::string* v = Entete(doc, f, cle);
    return v && *v == "Oui";
}

// How far down the zones of a window reach, in zone-line pixels (outer heights, tops counted
// below the top margin panel); 0 without zones.
int BasDesZones(const TFenetreIntegree& f)
{
    // A control at top 150 under a margin panel of 30, with an outer height of 40, reaches 150 -
    // 30 + 40 = 160.
    int bas = 0;
    for (const TTableauZoneType* z : f.DonneStructure()->DonneListeZones())
        if (z && z->Controle)
            bas = std::max(bas, z->Controle->DonneHaut() - f.HauteurPanneauHaut + z->Controle->DonneHauteurTotale());
    return bas;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Source text

std::vector<std::string> LignesSourceDepuisFichier(const std::string& contenu, bool utf8)
{
    std::string_view texte = contenu;
    // One choice holds for the whole file. In a UTF-8 dossier the byte order mark is dropped, and
    // a single invalid sequence makes every line be converted from ANSI; in other dossiers the
    // conversion is applied without a check.
    bool octets8 = !utf8;
    if (utf8) {
        if (texte.substr(0, 3) == "\xEF\xBB\xBF")
            texte.remove_prefix(3);
        octets8 = !plat::EstUtf8Valide(texte);
    }
    std::vector<std::string> lignes;
    size_t d = 0;
    while (d < texte.size()) {
        size_t f = texte.find_first_of("\r\n", d);
        // A line ends at CR, LF or the pair: "a\r\n\r\nb\n" gives "a", "" and "b". The final break
        // opens no extra empty line, and a text without one still yields its last line.
        const size_t fin = f == std::string_view::npos ? texte.size() : f;
        const std::string_view ligne = texte.substr(d, fin - d);
        lignes.push_back(octets8 ? plat::AnsiVersUtf8(ligne) : std::string(ligne));
        if (f == std::string_view::npos)
            break;
        d = f + 1;
        // CR followed by LF is one break; without this step each Windows line would be followed by
        // an empty one.
        if (texte[f] == '\r' && d < texte.size() && texte[d] == '\n')
            ++d;
    }
    return lignes;
}

std::string FichierDepuisLignesSource(const std::vector<std::string>& lignesUtf8, bool utf8)
{
    std::string sortie;
    for (const std::string& l : lignesUtf8) {
        if (utf8)
            sortie += l;
        else
            plat::AjouteUtf8EnAnsi(l, sortie);
        // Every line gets CR LF, the last included, whatever break the loaded file used. An empty
        // list gives an empty file.
        sortie += "\r\n";
    }
    return sortie;
}

// ---------------------------------------------------------------------------------------------
// Construction

TGestionnaireFenetrePerso::TGestionnaireFenetrePerso(std::string repDossier, std::string repBase,
                                                     std::string nomDossier, const AffichageMenuPagesInitiales& menu)
    : TDossierOuvert(std::move(repDossier), std::move(repBase), std::move(nomDossier))
{
    // Published before the loaders run, so that the open dossier can already be reached through
    // these globals.
    GestionnaireFenetrePerso = this;
    DossierOuvert = this;

    // No loading here: ChargeQRB loads the style sheets once the document's theme is known.
    GestionnaireClasseCSS = css_ = new TGestionnaireClasseCSS();
    // The general settings come first: the later loaders read the dossier's character set.
    ParamGeneraux = generaux_ = new TParamGeneraux();
    generaux_->Charge();
    ParamLangues = langues_ = new TParamLangues();
    langues_->Charge();
    GestionnaireBDD = bdd_ = new TGestionnaireBDD(NomDossier);
    const std::string dossiersConf = JoinChemin(RepBase, "dossiers.conf");
    bdd_->Charge(CheminConfigDossier(), &dossiersConf);
    ParamEMail = email_ = new TParamEMail();
    email_->Charge();
    ParamPagesInitialesHaut = pagesHaut_ = CreePages("PANNEAU_HAUT");
    ParamPagesInitialesGauche = pagesGauche_ = CreePages("PANNEAU_GAUCHE");
    ParamPagesInitialesDroit = pagesDroit_ = CreePages("PANNEAU_DROIT");
    ParamPagesInitialesCentral = pagesCentral_ = CreePages("PANNEAU_CENTRAL");

    // One page in any of the four panels is enough. The two menu entries exclude each other, and
    // the callback, which may be empty, gets the same answer.
    const bool definies = !pagesHaut_->Pages.empty() || !pagesGauche_->Pages.empty() ||
                          !pagesDroit_->Pages.empty() || !pagesCentral_->Pages.empty();
    Montre(C::MenuDetectionAutomatiquePagesInit, definies);
    Montre(C::MenuSelectionPageInit, !definies);
    if (menu)
        menu(definies);

    Modifie = false;
    ModeSource = false;
    FixeTypeQRB(-1);
}

TGestionnaireFenetrePerso::~TGestionnaireFenetrePerso()
{
    Detruit(css_, GestionnaireClasseCSS);
    Detruit(bdd_, GestionnaireBDD);
    Detruit(langues_, ParamLangues);
    Detruit(email_, ParamEMail);
    Detruit(generaux_, ParamGeneraux);
    Detruit(pagesHaut_, ParamPagesInitialesHaut);
    Detruit(pagesGauche_, ParamPagesInitialesGauche);
    Detruit(pagesDroit_, ParamPagesInitialesDroit);
    Detruit(pagesCentral_, ParamPagesInitialesCentral);
    // FermeQRB below ends in MarqueModifie(false), which would call this callback, so it must be
    // emptied first.
    AffichageModifie = nullptr;   // the main window may already be gone
    FermeQRB();
    Montre(C::Palette, false);
    if (GestionnaireFenetrePerso == this)
        GestionnaireFenetrePerso = nullptr;
    if (DossierOuvert == this)
        DossierOuvert = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Modified flag

void TGestionnaireFenetrePerso::MarqueModifie(bool modifie)
{
    // Flag, status line, save button and callback change together here; setting Modifie alone
    // leaves the display as it was.
    Modifie = modifie;
    Montre(C::LigneEtatStatut, modifie);
    Active(C::btnEnregistreQRB, modifie);
    if (AffichageModifie)
        AffichageModifie(modifie);
}

void TGestionnaireFenetrePerso::EffaceModification()
{
    // Numbers are always formatted with "." (platform/Nombres.h): no separator to set.
    Modifie = false;
}

// ---------------------------------------------------------------------------------------------
// Opening

void TGestionnaireFenetrePerso::DetruitDocument()
{
    // Destroys the document owned here. A prepared document stays with the caller of ChargeQRB and
    // is not in document_, so the global is cleared if it designates ours, and before the emptying
    // starts.
    if (!document_)
        return;
    if (StructureQRBCourante == document_.get())
        StructureQRBCourante = nullptr;
    document_->Vide();
    document_.reset();
}

// With preparee null, chemin is opened into a document owned here. Otherwise the given document is
// shown as it is and is not taken over; the wait message and ConstruitVue are then left out.
bool TGestionnaireFenetrePerso::ChargeQRB(const std::string& chemin, TStructureQRB* preparee, bool rechargeStyles)
{
    // The style sheets are read afresh at every load: no record of the last kind to reset.
    (void)rechargeStyles;
    // It may designate a window of the document about to be destroyed.
    FenetreIntegreeCourante = nullptr;
    TServicesGestionnaire& ihm = Ihm();

    TStructureQRB* doc = preparee;
    if (preparee) {
        StructureQRBCourante = preparee;
    } else {
        ihm.AfficheAttente(std::string(tx::ChargementEnCours), -1);
        // The old document goes before the new one is read: after a failed load there is nothing
        // to return to, and the new, unloaded document is the current one.
        DetruitDocument();
        document_ = std::make_unique<TStructureQRB>();
        doc = document_.get();
        StructureQRBCourante = doc;
        // In source mode the file is not parsed; the document carries its name, and the text goes
        // to the source view below.
        if (ModeSource) {
            doc->NomFichier = chemin;
        } else if (!doc->ChargeFichier(chemin, {})) {
            ihm.MasqueAttente();
            return false;
        }
    }

    // A missing key and any value other than the mobile one both give the desktop theme.
    bool themeTrouve = false;
    const std::string theme = doc->LitGeneral("Theme", &themeTrouve);
    const bool mobile = themeTrouve && theme == tx::ThemeMobile;
    ihm.AfficheTheme(mobile ? tx::ThemeMobile : tx::ThemeDesktop);
    ihm.FermeFenetresAnnexes();

    if (ModeSource && !preparee) {
        Applique(ControlesQRB({.source = true}));
        // Raised around both fills, so that the changes they cause can be told from typing.
        ChargementSource = true;
        ihm.RemplitSource({});
        const std::optional<std::string> contenu = plat::LitFichierEntier(chemin);
        ihm.RemplitSource(LignesSourceDepuisFichier(contenu ? *contenu : std::string(), DossierUtf8()));
        ChargementSource = false;
        MasqueEditeurs();
        ihm.MasqueAttente();
        return true;
    }

    FixeTypeQRB(static_cast<short>(doc->DonneTypePage()));
    if (GestionnaireClasseCSS)
        GestionnaireClasseCSS->ChargeFeuillesStyle(mobile);
    // No editor is looked up for a screen page. For other types the result may be null, and
    // ControlesQRB is told so.
    TEditeurTraitement* editeur = TypeQRB == PAGE_ECRAN ? nullptr : EditeurDuType(TypeQRB);
    Applique(ControlesQRB({.type = TypeQRB,
                           .impression = doc->Impression,
                           .panneauCentral = PanneauCentral(*doc),
                           .pageStandard = doc->EstPageStandard(),
                           .editeur = editeur != nullptr}));
    EffaceModification();
    // One editor at a time: the one of the previous QRB goes.
    MasqueEditeurs();

    if (TypeQRB == PAGE_ECRAN) {
        for (TtplBlocQRB* traitement : doc->ListeBlocs("tpl_traitement")) {
            const int type = traitement->DonneTypeTraitement();
            // The treatment's type decides where its forms are sought: under tpl_contexte blocks,
            // where each form gets a window, or under blocks whose name contains tpl_bloc, where
            // the first form alone does.
            if (!EstTraitementParBlocs(type)) {
                // One window per form of each context.
                for (const auto& e : traitement->Enfants) {
                    if (!e || e->Type != QRB_BLOC || CommeElement<TtplBlocQRB>(e)->Nom != "tpl_contexte")
                        continue;
                    auto* contexte = CommeElement<TtplBlocQRB>(e);
                    for (TFormulaireQRB* f : doc->ListeFormulaires(contexte))
                        CreeFenetreFormulaire(traitement, f, type, 0);
                }
            } else {
                // One window per report block, for its first direct form.
                for (const auto& e : traitement->Enfants) {
                    if (!e || e->Type != QRB_BLOC)
                        continue;
                    auto* bloc = CommeElement<TtplBlocQRB>(e);
                    if (bloc->Nom.find("tpl_bloc") == std::string::npos)
                        continue;
                    if (TFormulaireQRB* f = doc->PremierFormulaire(bloc))
                        CreeFenetreFormulaire(traitement, f, type, 0);
                }
            }
        }
        if (!preparee) {
            ihm.ConstruitVue(*doc);
            ihm.MasqueAttente();
        }
        ihm.DefileOrigine();
        return true;
    }

    if (editeur) {
        editeur->ChargeTraitement();
        editeur->Montre();
    }
    if (!preparee)
        ihm.MasqueAttente();
    return true;
}

TFenetreIntegree* TGestionnaireFenetrePerso::CreeFenetreFormulaire(TtplBlocQRB* traitement, TFormulaireQRB* formulaire,
                                                                   int typeTraitement, int haut)
{
    // The form's own document comes first and the current one is the fallback; with neither, or
    // without a form, no window is made.
    TStructureQRB* doc = formulaire ? formulaire->Document : nullptr;
    if (!doc)
        doc = StructureQRBCourante;
    if (!formulaire || !doc)
        return nullptr;
    TServicesGestionnaire& ihm = Ihm();

    // Height: pixels on screens, millimetres in print layouts; 100 pixels without the key (a
    // screen form then reaches down to its zones, below).
    const std::string* hauteurTexte = Entete(*doc, formulaire, "Hauteur");
    // Kept apart from the value: a stored 100 must stay 100, while the default of 100 may grow to
    // reach the zones.
    const bool hauteurStockee = hauteurTexte != nullptr;
    int hauteur = 100;
    float hauteurMm = 0.0f;
    // In print the key is in millimetres and both values are kept: pixels to create the window,
    // millimetres for HauteurMm.
    if (hauteurTexte) {
        if (doc->Impression) {
            hauteurMm = static_cast<float>(ConvertitAnsiEnReel(*hauteurTexte));
            hauteur = ConvertitMmEnPixels(ihm.DonneCanevas(), hauteurMm, false);
        } else {
            hauteur = ConvertitAnsiEnEntier(*hauteurTexte);
        }
    }

    TFenetreIntegree* fenetre = ihm.CreeFenetre(25, haut, ihm.DonneLargeurClient(), hauteur);
    if (!fenetre)
        return nullptr;

    TStructFenetreIntegree* donnees = fenetre->DonneStructure();
    // The form gets the window together with the function that deletes it, so the pointer returned
    // at the end is borrowed and the caller must not delete it.
    formulaire->AttacheFenetre(fenetre, donnees, [](TFenetreIntegree* f) { delete f; });
    donnees->Formulaire = formulaire;
    donnees->Traitement = traitement;
    donnees->TypeTraitement = typeTraitement;
    donnees->SurfaceReference = donnees;
    donnees->ClasseCSS = TexteEntete(*doc, formulaire, "ClasseCSS");
    donnees->Titre = TexteEntete(*doc, formulaire, "Titre");
    donnees->Fonte = TexteEntete(*doc, formulaire, "Fonte");
    donnees->CouleurFond = TexteEntete(*doc, formulaire, "CouleurFond");
    donnees->CouleurTexte = TexteEntete(*doc, formulaire, "CouleurTexte");
    donnees->CouleurBordures = TexteEntete(*doc, formulaire, "CouleurBordures");
    donnees->PoliceOk = OuiEntete(*doc, formulaire, "PoliceOk");
    donnees->CouleurFondOk = OuiEntete(*doc, formulaire, "CouleurFondOk");
    donnees->CouleurTexteOk = OuiEntete(*doc, formulaire, "CouleurTexteOk");
    donnees->CouleurBorduresOk = OuiEntete(*doc, formulaire, "CouleurBorduresOk");
    // One letter per side, in any order: "LB" gives the left and bottom borders, and a missing key
    // gives none.
    const std::string bordure = TexteEntete(*doc, formulaire, "Bordure");
    donnees->BordureGauche = bordure.find('L') != std::string::npos;
    donnees->BordureHaut = bordure.find('T') != std::string::npos;
    donnees->BordureDroite = bordure.find('R') != std::string::npos;
    donnees->BordureBas = bordure.find('B') != std::string::npos;

    fenetre->CreeMenusContextuels();
    if (doc->Impression)
        fenetre->HauteurMm = hauteurMm;
    fenetre->AppliqueStylePage(false);
    // A fixed form keeps the height left by the page style instead of the one worked out above.
    if (typeTraitement != TRAITEMENT_FORMULAIRE_FIXE)
        fenetre->AjusteHauteur(hauteur);

    fenetre->FixeVisible(false);
    // BasDesZones below reads the controls of these zones, so the height can be fitted after this
    // call and not before: zones reaching 260 give 260, zones reaching 60 leave the default 100.
    ChargeZonesFormulaire(fenetre, formulaire, traitement, doc);
    // A screen form without a stored height (a model's form filled with generated rows) holds
    // its zones: the height its header gets when written reaches the lowest.
    if (!hauteurStockee && !doc->Impression && typeTraitement != TRAITEMENT_FORMULAIRE_FIXE &&
        typeTraitement != TRAITEMENT_LISTE_STANDARD)
        fenetre->AjusteHauteur(std::max(hauteur, BasDesZones(*fenetre)));
    fenetre->FinChargement();
    return fenetre;
}

// ---------------------------------------------------------------------------------------------
// Saving and closing

bool TGestionnaireFenetrePerso::EnregistreSource()
{
    // The text view holds UTF-8 lines; they return to the dossier's character set here, the
    // reverse of the loading in ChargeQRB.
    const std::string contenu = FichierDepuisLignesSource(Ihm().DonneSource(), DossierUtf8());
    return plat::EcritFichierAtomique(CheminQRB, contenu);
}

bool TGestionnaireFenetrePerso::EnregistreQRB()
{
    TStructureQRB* doc = StructureQRBCourante;
    if (!doc)
        return false;
    bool ecrit;
    std::string cible;
    // Cleared first, so that a failure below reports its own cause and not an earlier one.
    plat::FixeErreurFichier(0);
    if (ModeSource) {
        cible = CheminQRB;
        ecrit = EnregistreSource();
    } else {
        // The editor must put its state into the document before the file is written. If it
        // refuses, nothing is written, the QRB stays modified and no message is shown here.
        if (TEditeurTraitement* editeur = EditeurDuType(TypeQRB); editeur && !editeur->SauveTraitement())
            return false;
        cible = doc->NomFichier;
        ecrit = doc->EnregistreFichier();
    }
    if (!ecrit) {
        // The temporary file was abandoned: the old file is whole and the QRB stays modified.
        const std::string raison = plat::RaisonEchecEcriture(cible, plat::DerniereErreurFichier());
        // An unknown cause leaves out the parenthesis, and the message then names the file alone.
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::EnregistrementImpossible,
                                                                {plat::CheminAffichage(cible), raison.empty() ? "" : " (" + raison + ")"}));
        return false;
    }
    // Reached after a successful write; clearing the flag earlier could hide unsaved work.
    MarqueModifie(false);
    return true;
}

void TGestionnaireFenetrePerso::FermeQRB()
{
    // DetruitDocument leaves the global alone when it designates a prepared document, hence the
    // explicit reset that follows.
    DetruitDocument();
    StructureQRBCourante = nullptr;
    for (C c : {C::PanneauVisuel, C::PanneauSource, C::Palette})
        Montre(c, false);
    MasqueEditeurs();
    FixeTypeQRB(-1);
    MarqueModifie(false);
}

// ---------------------------------------------------------------------------------------------
// QRB files of the dossier

void TGestionnaireFenetrePerso::ListeFichiersQRB(TListeStrings& liste, int typePanneau)
{
    // Names are added to liste, which is not emptied first. If the folder cannot be walked, an
    // error is shown and liste stays as it was.
    const std::string dossier = JoinChemin(RepDossier, "system\\config");
    TListeStrings fichiers;
    TStructRepertoire arbre;
    if (!arbre.Parcourt(dossier, dossier, "*.qrb", &fichiers, true)) {
        plat::Messages().Erreur(tx::TitreErreur, plat::Complete(tx::RepertoireInexistant, {plat::CheminAffichage(dossier)}));
        return;
    }
    arbre.FiltreFichiersQRB(nullptr, 2, typePanneau);
    const std::string prefixe = dossier + "\\";
    for (int i = 0; i < fichiers.DonneNombre(); ++i) {
        const std::string* f = fichiers.DonneChaine(i);
        if (!f)
            continue;
        std::string nom = *f;
        // The prefix is compared without case, as Windows paths are: system\config\menus\a.qrb
        // under the dossier becomes menus/a.qrb. A path that does not start with the prefix keeps
        // its full length.
        if (nom.size() >= prefixe.size() && plat::EgalSansCasse(std::string_view(nom).substr(0, prefixe.size()), prefixe))
            nom.erase(0, prefixe.size());
        for (char& c : nom)
            if (c == '\\')
                c = '/';
        liste.Ajoute(nom);
    }
}
