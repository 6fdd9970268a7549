/*
 * Runs the property dialogs for four kinds of node in a QRB: tab books, tabs, opening
 * floating-container markers and forms. The first three editors check the node's kind, build
 * inspector rows from the stored settings, run the dialog and, once it is confirmed, write the
 * values back and mark the QRB modified; the form editor hands the job to the form's design
 * window. Settings of tab books and tabs are keys of a tpl_config child block, where a missing key
 * stands for a default or empty value. The write-back reads through row pointers kept while
 * building, so the row list must outlive the dialog.
 */
#include "designer/ProprietesStructure.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "base/ListeTabStrings.h"
#include "designer/FenetreIntegree.h"
#include "designer/GestionnaireFenetrePerso.h"
#include "designer/TextesPanneau.h"
#include "dossier/ParamLangues.h"
#include "qrb/CommeElement.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"

namespace tx = textes::panneau;
namespace ti = textes::inspecteur;

namespace {

constexpr std::string_view BlocConfig = "tpl_config";
constexpr std::string_view CleTexte = "Texte|";

// Gives null for a null node, a node that is not a block and a block of another name. The type is
// tested before the cast, so callers may pass whatever node is selected.
TtplBlocQRB* BlocNomme(TGeneriqueQRB* noeud, std::string_view nom)
{
    if (!noeud || noeud->Type != QRB_BLOC)
        return nullptr;
    auto* b = CommeElement<TtplBlocQRB>(noeud);
    return b->Nom == nom ? b : nullptr;
}

TtplBlocQRB* ConfigDe(TtplBlocQRB& bloc, bool creer)
{
    TtplBlocQRB* config = bloc.ChercheBloc(BlocConfig, true);
    if (!config && creer) {
        // The raw pointer is taken before the unique_ptr moves into Enfants. The block then owns
        // the config, and the pointer stays valid because the move changes the owner, not the
        // object's address.
        auto nouveau = std::make_unique<TtplBlocQRB>(BlocConfig, bloc.Document, &bloc);
        config = nouveau.get();
        bloc.Enfants.insert(bloc.Enfants.begin(), std::move(nouveau));
    }
    return config;
}

// A null config reads as empty strings, so a block that was never configured shows the same
// defaults as one whose keys are absent.
std::string Lit(const TtplBlocQRB* config, std::string_view cle)
{
    return config ? config->LitParametre(cle) : std::string();
}

void MarqueModifie()
{
    if (GestionnaireFenetrePerso)
        GestionnaireFenetrePerso->MarqueModifie(true);
}

// Deletes the key for an empty value, else sets it; a missing tpl_config is made only to set.
void EcritOuSupprime(TtplBlocQRB& bloc, std::string_view cle, const std::string& valeur)
{
    if (valeur.empty()) {
        if (TtplBlocQRB* config = ConfigDe(bloc, false))
            config->SupprimeParametre(cle);
        return;
    }
    ConfigDe(bloc, true)->EcritParametre(cle, valeur);
}

// The formula rows' context: the screen owning the node and the document's zones, sorted.
struct ContexteFormules {
    explicit ContexteFormules(const TGeneriqueQRB& noeud) : traitement(noeud.DonneTraitement())
    {
        if (noeud.Document) {
            noeud.Document->RecenseZones(zones, false, true, false, false);
            zones.TrieCroissant();
        }
    }
    TParamValeurInspecteur* Ligne(TListeLignesInspecteur& lignes, std::string_view libelle, const std::string& valeur)
    {
        TParamValeurInspecteur* l =
            AjouteTypeInspecteur(lignes, libelle, valeur, ti::TypeFormule, nullptr, false, nullptr, traitement);
        // The row keeps the address of this object's zones, so the context has to stay in scope
        // until the dialog has returned.
        l->ChampsBDD = &zones;
        return l;
    }
    TtplBlocQRB* traitement;
    TListeTabStrings zones;
};

// A null row gives an empty string, which EcritOuSupprime turns into removal of the key.
std::string Valeur(const TParamValeurInspecteur* l)
{
    return l ? l->DonneValeur() : std::string();
}

bool Execute(TListeLignesInspecteur& lignes)
{
    return plat::Service<TServiceInspecteur>().Execute(lignes, std::string());
}

// ----- tab book -----

constexpr std::string_view Marges[][2] = {
    {tx::MargeGauche, "MargeGauche"},
    {tx::MargeHaut, "MargeHaut"},
    {tx::MargeDroite, "MargeDroite"},
    {tx::MargeBas, "MargeBas"},
};

// An absent value is shown as 0 before the unit suffix. The write-back reads only the leading
// number, so the suffix never has to be stripped.
std::string TextePixels(std::string valeur)
{
    return (valeur.empty() ? std::string("0") : valeur) + std::string(tx::Pixels);
}

void EcritMarge(TtplBlocQRB& bloc, std::string_view cle, const std::string& texte)
{
    // "12 pixels" stores "12"; "0 pixels", "-3" or a text without a leading number falls below 1
    // and deletes the key, which the dialog then shows as 0.
    const long long n = LitEntierDebut(texte).value_or(0);
    EcritOuSupprime(bloc, cle, n < 1 ? std::string() : std::to_string(n));
}

void EcritLargeur(TtplBlocQRB& bloc, const std::string& texte)
{
    // Automatic width is held as a missing key. A width of 0 is deleted below as well, so both
    // come back as the automatic caption the next time the dialog opens.
    if (texte == tx::Auto) {
        EcritOuSupprime(bloc, "LargeurClasseur", {});
        return;
    }
    const long long n = LitEntierDebut(texte).value_or(0);
    EcritOuSupprime(bloc, "LargeurClasseur", n == 0 ? std::string() : std::to_string(n));
}

} // namespace

std::optional<long long> LitEntierDebut(std::string_view texte)
{
    size_t i = 0;
    while (i < texte.size() && (texte[i] == ' ' || texte[i] == '\t'))
        ++i;
    size_t fin = i;
    if (fin < texte.size() && (texte[fin] == '-' || texte[fin] == '+'))
        ++fin;
    // For "  -12px", i stops at 2 and the sign moves fin to 3, kept here as the start of the
    // digits; fin then ends at 5 and "-12" is converted.
    const size_t chiffres = fin;
    // The cast is needed because isdigit is undefined for negative values, which accented
    // characters have where char is signed.
    while (fin < texte.size() && std::isdigit(static_cast<unsigned char>(texte[fin])))
        ++fin;
    // A lone sign or a text such as "abc" ends here, since fin has not moved past the start of the
    // digits.
    if (fin == chiffres)
        return std::nullopt;
    return plat::LitEntier(texte.substr(i, fin - i));
}

bool EditeProprietesClasseur(TGeneriqueQRB* noeud)
{
    TtplBlocQRB* classeur = BlocNomme(noeud, "tpl_classeur_onglets");
    if (!classeur)
        return false;
    const TtplBlocQRB* config = ConfigDe(*classeur, false);
    TListeLignesInspecteur lignes;
    // Stays null when there is no tpl_config, as the class row is not offered then; the write-back
    // tests it and leaves the class key alone.
    TParamValeurInspecteur* css = nullptr;
    if (config) {
        std::string classe = Lit(config, "ClasseCSSspecifique");
        css = AjouteComboInspecteur(lignes, tx::ClasseCSS, classe.empty() ? std::string(tx::Modele1) : classe,
                                    tx::ChoixModeles, false, false, nullptr);
    }
    TParamValeurInspecteur* marges[4];
    for (int i = 0; i < 4; ++i)
        marges[i] = AjouteLigneInspecteur(lignes, Marges[i][0], TextePixels(Lit(config, Marges[i][1])), false, nullptr);
    const std::string largeur = Lit(config, "LargeurClasseur");
    TParamValeurInspecteur* ligneLargeur = AjouteComboInspecteur(
        lignes, tx::LargeurClasseur, largeur.empty() || largeur == "0" ? std::string(tx::Auto) : TextePixels(largeur),
        tx::Auto, true, false, nullptr);
    ContexteFormules formules(*classeur);
    TParamValeurInspecteur* onglet = formules.Ligne(lignes, tx::NoOngletSelectionne, Lit(config, "NoOngletSelectionne"));
    if (!Execute(lignes))
        return false;
    if (css) {
        const std::string classe = Valeur(css);
        // The first model is the default and is stored as a missing key, mirroring how an empty
        // class is shown as that model above.
        EcritOuSupprime(*classeur, "ClasseCSSspecifique", classe == tx::Modele1 ? std::string() : classe);
    }
    // These writes look tpl_config up again instead of using config, which may be null here; the
    // first non-empty value creates the block.
    for (int i = 0; i < 4; ++i)
        EcritMarge(*classeur, Marges[i][1], Valeur(marges[i]));
    EcritLargeur(*classeur, Valeur(ligneLargeur));
    EcritOuSupprime(*classeur, "NoOngletSelectionne", Valeur(onglet));
    MarqueModifie();
    return true;
}

bool EditeProprietesOnglet(TGeneriqueQRB* noeud)
{
    TtplBlocQRB* onglet = BlocNomme(noeud, "tpl_onglet");
    if (!onglet)
        return false;
    // Has to be read before the next line, which creates the block and would make this test false
    // in all cases.
    const bool cree = !ConfigDe(*onglet, false);
    TtplBlocQRB* config = ConfigDe(*onglet, true);
    TListeLignesInspecteur lignes;
    std::vector<std::pair<TParamValeurInspecteur*, std::string>> textes;   // row, language code
    const int nbLangues = ParamLangues ? static_cast<int>(ParamLangues->Langues.size()) : 0;
    for (int i = 0; i < nbLangues; ++i) {
        const std::string code = ParamLangues->DonneCode(i);
        if (!TParamLangues::EstLangueStandard(code))
            continue;
        std::string libelle(tx::Texte);
        // The caption must contain "%s": without it, find returns npos and replace throws
        // std::out_of_range.
        libelle.replace(libelle.find("%s"), 2, code);
        // A config created just now holds no texts yet, so the first language is offered the
        // header caption; OK then stores it under that language's "Texte|" key.
        const std::string valeur = cree && i == 0 ? onglet->TitreOnglet : config->LitParametre(std::string(CleTexte) + code);
        textes.emplace_back(AjouteLigneInspecteur(lignes, libelle, valeur, false, nullptr), code);
    }
    ContexteFormules formules(*onglet);
    TParamValeurInspecteur* inhibe = formules.Ligne(lignes, tx::InhibeSi, config->LitParametre("InhibeSi"));
    TParamValeurInspecteur* cache = formules.Ligne(lignes, tx::CacheSi, config->LitParametre("CacheSi"));
    TParamValeurInspecteur* formule = formules.Ligne(lignes, tx::FormuleTexte, config->LitParametre("Formule"));
    TFenetreIntegree* fenetre = nullptr;
    std::string classe;
    TListeTabStrings champs;
    // The form's rows join the dialog only if no tpl_traitement is found in the tab and it counts
    // exactly one form; otherwise fenetre stays null and the write-back skips the form.
    if (!onglet->ChercheBloc("tpl_traitement", true) && onglet->CompteFormulaires(false) == 1) {
        std::vector<TFormulaireQRB*> formulaires;
        onglet->ListeFormulaires(formulaires);
        fenetre = formulaires.empty() || !formulaires[0] ? nullptr : formulaires[0]->Fenetre;
        if (fenetre) {
            // The class is noted before the dialog because AppliqueProprietes receives it together
            // with the edited rows.
            classe = fenetre->DonneStructure()->ClasseCSS;
            fenetre->ConstruitProprietes(lignes, champs, true);
        }
    }
    if (!Execute(lignes))
        return false;
    for (const auto& [ligne, code] : textes)
        EcritOuSupprime(*onglet, std::string(CleTexte) + code, Valeur(ligne));
    EcritOuSupprime(*onglet, "InhibeSi", Valeur(inhibe));
    EcritOuSupprime(*onglet, "CacheSi", Valeur(cache));
    EcritOuSupprime(*onglet, "Formule", Valeur(formule));
    if (fenetre)
        fenetre->AppliqueProprietes(lignes, classe);
    onglet->TitreOnglet.clear();
    MarqueModifie();
    return true;
}

bool EditeProprietesConteneurFlottant(TGeneriqueQRB* noeud)
{
    if (!noeud || noeud->Type != QRB_CONTENEUR_FLOTTANT)
        return false;
    auto* conteneur = CommeElement<TConteneurFlottantQRB>(noeud);
    // A closing marker is refused; the identifier is edited on the opening one.
    if (!conteneur->Ouverture)
        return false;
    TListeLignesInspecteur lignes;
    TParamValeurInspecteur* id = AjouteLigneInspecteur(lignes, tx::Identifiant, conteneur->LitConfig("Id"), false, nullptr);
    if (!Execute(lignes))
        return false;
    // An emptied identifier is passed on as an empty string, whereas the tab and tab book editors
    // remove the key.
    conteneur->EcritConfig("Id", Valeur(id));
    MarqueModifie();
    return true;
}

bool EditeProprietesFormulaire(TGeneriqueQRB* noeud)
{
    TFenetreIntegree* fenetre = nullptr;
    if (noeud && noeud->Type == QRB_FORMULAIRE) {
        fenetre = CommeElement<TFormulaireQRB>(noeud)->Fenetre;
    } else if (noeud && noeud->Type == QRB_BLOC) {
        std::vector<TFormulaireQRB*> formulaires;
        CommeElement<TtplBlocQRB>(noeud)->ListeFormulaires(formulaires);
        fenetre = formulaires.empty() || !formulaires[0] ? nullptr : formulaires[0]->Fenetre;
    }
    // A null window returns false before any dialog opens. This function does not mark the QRB
    // modified itself.
    return fenetre && fenetre->EditeProprietes();
}
