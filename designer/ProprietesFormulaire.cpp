/*
 * Shows the properties of a form and of the block around it as inspector rows, then writes the
 * edited rows back. EditeProprietes runs the sequence: build the rows, open the inspector and, if
 * it is accepted, apply the rows and post a full redraw. Values come from two places, the window's
 * own structure and the tpl_config of the block picked by BlocParametres. Rows are recognised by
 * their label on the way back, so a label added in ConstruitProprietes needs its own branch in
 * AppliqueProprietes to be stored.
 */
#include "designer/ProprietesFormulaire.h"

#include <cctype>

#include "base/ListeTabStrings.h"
#include "base/Nombres.h"
#include "designer/FenetreIntegree.h"
#include "designer/TextesProprietes.h"
#include "dossier/GestionnaireBDD.h"
#include "qrb/TypesTraitement.h"
#include "zones/ParamValeurInspecteur.h"
#include "zones/ServiceInspecteur.h"
#include "zones/TextesInspecteur.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/Nombres.h"
#include "platform/Services.h"
#include "qrb/StructQRB.h"
#include "zones/ObjetADeplacer.h"

namespace tp = textes::proprietes;
namespace ti = textes::inspecteur;

namespace {

constexpr std::string_view BlocConfig = "tpl_config";

// Digits (with a "." and decimals when `decimales`) after blanks and a sign; nothing without digits.
std::optional<std::string> NombreEnTete(std::string_view s, bool decimales)
{
    size_t i = 0;
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    std::string n;
    if (i < s.size() && (s[i] == '-' || s[i] == '+'))
        n += s[i++];
    // Length of the sign, 0 or 1. If `n` has not grown past it, no digit followed, so "-" and "-
    // 5" both give nothing.
    const size_t debut = n.size();
    // The cast matters for accented characters: where char is signed they are negative, and
    // isdigit is undefined for such values.
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        n += s[i++];
    if (n.size() == debut)
        return std::nullopt;
    // The point is taken only when a digit follows it: "25.50 mm" gives "25.50", while "25. mm"
    // gives "25".
    if (decimales && i + 1 < s.size() && s[i] == '.' && std::isdigit(static_cast<unsigned char>(s[i + 1]))) {
        n += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            n += s[i++];
    }
    return n;
}

// Reads the leading whole number and drops the rest, so "120 pixels" and "120.7" both give 120 and
// the unit in a row may be kept or deleted.
std::optional<long long> LitEntierEnTete(std::string_view texte)
{
    const auto n = NombreEnTete(texte, false);
    return n ? plat::LitEntier(*n) : std::nullopt;
}

// The block whose tpl_config holds the block rows: the report block enclosing the form in a
// print layout, the nearest context above the form on a screen of panel kind 1 or 3.
TtplBlocQRB* BlocParametres(const TFormulaireQRB* formulaire, bool impression, int typeTraitement)
{
    if (!formulaire)
        return nullptr;
    if (impression)
        return formulaire->Parent;
    if (typeTraitement == TRAITEMENT_LISTE_AVANCEE || typeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES)
        return formulaire->TrouveAncetrePrefixe("tpl_contexte");
    // Other screens have no such block. The null passes through ConfigDe, and the rows that depend
    // on a configuration are then left out.
    return nullptr;
}

// The block's direct tpl_config; with `creer`, an empty one made its first item when missing.
TtplBlocQRB* ConfigDe(TtplBlocQRB* bloc, bool creer)
{
    if (!bloc)
        return nullptr;
    TtplBlocQRB* config = bloc->ChercheBloc(BlocConfig, true);
    if (!config && creer) {
        auto nouveau = std::make_unique<TtplBlocQRB>(BlocConfig, bloc->Document, bloc);
        // The pointer is taken before the move, since the block's list owns the new item
        // afterwards.
        config = nouveau.get();
        bloc->Enfants.insert(bloc->Enfants.begin(), std::move(nouveau));
    }
    return config;
}

std::string_view OuiNon(bool oui)
{
    return oui ? ti::Oui : ti::Non;
}

TParamValeurInspecteur* LigneOuiNon(TListeLignesInspecteur& lignes, std::string_view libelle, bool oui)
{
    return AjouteComboInspecteur(lignes, libelle, OuiNon(oui), ti::ChoixOuiNon, false, false, nullptr);
}

// The row keeps the address of `champs`, so that list must outlive the rows. EditeProprietes
// declares it before them, which makes it destroyed after them.
TParamValeurInspecteur* LigneFormule(TListeLignesInspecteur& lignes, std::string_view libelle,
                                     const std::string& valeur, TtplBlocQRB* traitement, TListeTabStrings& champs)
{
    TParamValeurInspecteur* l =
        AjouteTypeInspecteur(lignes, libelle, valeur, ti::TypeFormule, nullptr, false, nullptr, traitement);
    l->ChampsBDD = &champs;
    return l;
}

// A parameter set when `valeur` is not empty, removed otherwise.
void EcritOuSupprime(TtplBlocQRB& config, std::string_view cle, const std::string& valeur)
{
    if (valeur.empty())
        config.SupprimeParametre(cle);
    else
        config.EcritParametre(cle, valeur);
}

// A font or colour text and its on-flag from a row: an empty value turns the flag off.
void AppliqueTexteOk(const std::string& valeur, std::string& texte, bool& ok)
{
    ok = !valeur.empty();
    texte = valeur;
}

// The link field of a multi-line context: "<table>.SYS_LIEN_CONTEXTE_MAITRE" added to the
// screen's table and the structure saved, once.
void CreeChampLienMaitre(const TStructureQRB& doc, const TtplBlocQRB* traitement)
{
    const std::string tables = doc.LitConfig(traitement, "TableBDD");
    if (tables.empty() || !GestionnaireBDD)
        return;
    TTableBDD* table = GestionnaireBDD->ChercheTable(tables);
    if (!table)
        return;
    // For a table "Clients" the name is "clients." followed by ChampLienMaitre. A field already
    // known under that name ends the method before the message, so applying the properties again
    // changes nothing.
    const std::string nom = plat::MinusculesAnsi(tables) + "." + std::string(tp::ChampLienMaitre);
    if (GestionnaireBDD->ChercheChamp(nom))
        return;
    plat::Messages().Information(ti::TitreInformation, tp::MsgChampLienMaitre);
    auto champ = std::make_unique<TChampBDD>(table);
    champ->Nom = nom;
    champ->Type = "A";
    champ->Taille = "32";
    champ->Cle = "I";
    // The table owns the field from here. The save has to come after this, or the structure
    // written would lack the new field.
    table->Champs.push_back(std::move(champ));
    GestionnaireBDD->SauveStructure(std::string());
}

} // namespace

std::optional<double> LitReelEnTete(std::string_view texte)
{
    const auto n = NombreEnTete(texte, true);
    return n ? plat::LitReel(*n) : std::nullopt;
}

// Rows that read the block's configuration appear only when there is one. Those that read the
// window's structure depend on the layout: font, colours and borders in print, the CSS class on
// screen. `champs` is filled here and stays referenced by the formula rows.
void TFenetreIntegree::ConstruitProprietes(TListeLignesInspecteur& lignes, TListeTabStrings& champs, bool entete)
{
    TStructFenetreIntegree& d = *DonneStructure();
    TFormulaireQRB* formulaire = d.Formulaire;
    TStructureQRB* doc = formulaire ? formulaire->Document : nullptr;
    // Without a form there is no document, and the window is then treated as a screen.
    const bool impression = doc && doc->Impression;
    const int type = d.TypeTraitement;
    // The treatment set on the window wins over the one found through the form.
    TtplBlocQRB* traitement = d.Traitement ? d.Traitement : (formulaire ? formulaire->DonneTraitement() : nullptr);

    if (entete) {
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tp::SectionFormulaire);
    }

    TtplBlocQRB* bloc = BlocParametres(formulaire, impression, type);
    // Created when missing, so that the block's rows can be offered even before anything was
    // stored. AppliqueProprietes asks for the same block without creating it, and relies on this
    // call having come first.
    TtplBlocQRB* config = ConfigDe(bloc, true);

    if (impression) {
        if (config) {
            if (doc && GestionnaireBDD)
                GestionnaireBDD->ListeChampsDetailles(champs, doc->LitConfig(traitement, "TableBDD"), false);
            LigneFormule(lignes, tp::ConditionAffichage, config->LitParametre("Condition"), traitement, champs);
            LigneOuiNon(lignes, tp::SautPage, config->LitParametre("SautPage") == "1");
            AjouteLigneInspecteur(lignes, tp::DesignationBloc, config->LitParametre("DesignationBloc"), false, nullptr);
            AjouteSeparateurInspecteur(lignes);
            if (bloc->Nom.starts_with("tpl_bloc_rupture")) {
                AjouteSectionInspecteur(lignes, tp::SectionRupture);
                std::string niveau = config->LitParametre("NiveauRupture");
                // An absent level is shown as Non, and AppliqueProprietes turns Non back into no
                // key at all.
                if (niveau.empty())
                    niveau = ti::Non;
                AjouteComboInspecteur(lignes, tp::NiveauRupture, niveau, tp::ChoixNiveauRupture, false, false,
                                      nullptr);
                std::string critere = config->LitParametre("RuptureBDD");
                std::string_view position = tp::Bas;
                // RuptureBDD holds the criterion and its position in one text, the last three
                // characters being the position: "client.nom(H)" is shown as "client.nom" with
                // Haut. A text with neither ending is all criterion and shows Bas.
                if (critere.ends_with("(H)") || critere.ends_with("(B)")) {
                    position = critere.ends_with("(H)") ? tp::Haut : tp::Bas;
                    critere.resize(critere.size() - 3);
                }
                LigneFormule(lignes, tp::CritereRupture, critere, traitement, champs);
                AjouteComboInspecteur(lignes, tp::PositionRupture, position, tp::ChoixPositionRupture, false, false,
                                      nullptr);
            }
        }
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tp::SectionVisuels);
        // A value whose flag is off is cleared in the structure itself, here and for the three
        // colours below. Its row is then empty, and applying an empty row leaves the flag off; a
        // leftover text would turn it on.
        if (!d.PoliceOk)
            d.Fonte.clear();
        if (!d.CouleurFondOk)
            d.CouleurFond.clear();
        if (!d.CouleurTexteOk)
            d.CouleurTexte.clear();
        if (!d.CouleurBorduresOk)
            d.CouleurBordures.clear();
        AjouteTypeInspecteur(lignes, tp::Police, d.Fonte, ti::TypeFonte, nullptr, false, nullptr, nullptr);
        AjouteTypeInspecteur(lignes, tp::CouleurFond, d.CouleurFond, ti::TypeCouleur, nullptr, false, nullptr, nullptr);
        AjouteTypeInspecteur(lignes, tp::CouleurTexte, d.CouleurTexte, ti::TypeCouleur, nullptr, false, nullptr,
                             nullptr);
        AjouteTypeInspecteur(lignes, tp::CouleurBordures, d.CouleurBordures, ti::TypeCouleur, nullptr, false, nullptr,
                             nullptr);
        LigneOuiNon(lignes, tp::BordureHaut, d.BordureHaut);
        LigneOuiNon(lignes, tp::BordureBas, d.BordureBas);
        LigneOuiNon(lignes, tp::BordureGauche, d.BordureGauche);
        LigneOuiNon(lignes, tp::BordureDroite, d.BordureDroite);
    } else {
        if (config) {
            AjouteLigneInspecteur(lignes, tp::NomCleContexte, config->LitParametre("NomCle"), false, nullptr);
            const std::string typeContexte = config->LitParametre("TypeContexte");
            // Any value other than "2" or "3", an absent one included, shows as the normal
            // context.
            const std::string_view contexte = typeContexte == "2"   ? tp::ContexteEntete
                                              : typeContexte == "3" ? tp::ContextePied
                                                                    : tp::ContexteNormal;
            AjouteComboInspecteur(lignes, tp::TypeContexte, contexte, tp::ChoixTypeContexte, false, false, nullptr);
            // Visible is the default: an empty value and "1" show Oui, anything else shows Non.
            const std::string afficher = config->LitParametre("AfficherContexte");
            LigneOuiNon(lignes, tp::ContexteVisible, afficher.empty() || afficher == "1");
            AjouteTypeInspecteur(lignes, tp::Raccourci, config->LitParametre("ShortCut"), ti::TypeShortCut, nullptr,
                                 false, nullptr, traitement);
        }
        TParamValeurInspecteur* l = AjouteTypeInspecteur(lignes, tp::ClasseCSS, d.ClasseCSS, ti::TypeStyleAssocie,
                                                         nullptr, false, nullptr, traitement);
        l->TypeObjet = 3;
        l->ElementHTML = tp::ElementDiv;
        l->ClasseBuilder = tp::SectionBuilderCadre;
    }

    if (type != TRAITEMENT_LISTE_STANDARD && type != TRAITEMENT_FORMULAIRE_FIXE) {
        std::string hauteur;
        // In print the height is HauteurMm with two decimals, as in "25.50 mm". On screen it is
        // the inner height, without margins and borders: if these take 10 pixels in all, a window
        // 210 high shows "200 pixels", and AppliqueProprietes adds the 10 back.
        if (impression)
            hauteur = plat::FormateReelFixe(static_cast<double>(HauteurMm), 2) + " mm";
        else
            hauteur = plat::FormateEntier(DonneHauteur() - RetraitHaut - RetraitBas - EpaisseurBordureHaut -
                                          EpaisseurBordureBas) +
                      " pixels";
        // The two treatment kinds tested above get no such row, so applying their properties
        // leaves the height alone.
        AjouteLigneInspecteur(lignes, tp::HauteurBloc, hauteur, false, nullptr);
    }
    if (impression && config)
        LigneOuiNon(lignes, tp::HauteurSelonImage, config->LitParametre("TailleBlocVariableSelonImage") == "1");
    if (!impression && type == TRAITEMENT_FORMULAIRE_MULTI_LIGNES && config) {
        AjouteSeparateurInspecteur(lignes);
        AjouteSectionInspecteur(lignes, tp::SectionLien1);
        AjouteSectionInspecteur(lignes, tp::SectionLien2);
        AjouteSectionInspecteur(lignes, tp::SectionLien3);
        LigneOuiNon(lignes, tp::LierContexte, config->LitParametre("ContexteLieOk") == "1");
    }
}

// Takes the rows one by one and stores each according to its label; a label without a branch is
// passed over. Settings equal to their default are mostly stored by removing the key, which
// ConstruitProprietes reads back as that default. `classePrecedente` is the CSS class from before
// the edit.
void TFenetreIntegree::AppliqueProprietes(const TListeLignesInspecteur& lignes, const std::string& classePrecedente)
{
    TStructFenetreIntegree& d = *DonneStructure();
    TFormulaireQRB* formulaire = d.Formulaire;
    TStructureQRB* doc = formulaire ? formulaire->Document : nullptr;
    const bool impression = doc && doc->Impression;
    TtplBlocQRB* config = ConfigDe(BlocParametres(formulaire, impression, d.TypeTraitement), false);

    // Both are filled during the loop and used after it, because they depend on more than the row
    // at hand.
    std::string rupture;
    bool lienDemande = false;
    for (const auto& ligne : lignes) {
        if (!ligne || ligne->EstSection() || ligne->EstSeparateur())
            continue;
        const std::string& c = ligne->Libelle;
        const std::string& v = ligne->DonneValeur();
        if (c == tp::ClasseCSS) {
            d.ClasseCSS = v;
        } else if (c == tp::HauteurBloc) {
            if (impression) {
                // A text that does not start with a number leaves the height as it was, on screen
                // as in print.
                if (const auto mm = LitReelEnTete(v)) {
                    // The millimetres are the reference in print; the pixel height is derived from
                    // them for the canvas in use.
                    HauteurMm = static_cast<float>(*mm);
                    FixeTaille(DonneLargeur(), ConvertitMmEnPixels(Canevas, HauteurMm, false));
                }
            } else if (const auto n = LitEntierEnTete(v)) {
                const int hauteur = static_cast<int>(*n) + RetraitHaut + RetraitBas + EpaisseurBordureHaut +
                                    EpaisseurBordureBas;
                FixeTaille(DonneLargeur(), hauteur);
                // For a standard form inside a tpl_classeur_onglets, the new height is also given
                // to the windows of the other forms under it, so that they stay equally high.
                // Forms without a window are skipped, as is this window, already resized.
                const TtplBlocQRB* classeur =
                    formulaire && d.TypeTraitement == TRAITEMENT_FORMULAIRE_STANDARD
                        ? formulaire->TrouveAncetre("tpl_classeur_onglets") : nullptr;
                if (classeur) {
                    std::vector<TFormulaireQRB*> formulaires;
                    classeur->RecenseFormulaires(formulaires);
                    for (TFormulaireQRB* autre : formulaires)
                        if (autre && autre != formulaire && autre->Fenetre && autre->Fenetre != this)
                            autre->Fenetre->FixeTaille(autre->Fenetre->DonneLargeur(), hauteur);
                }
            }
        } else if (c == tp::Police) {
            AppliqueTexteOk(v, d.Fonte, d.PoliceOk);
        } else if (c == tp::CouleurFond) {
            AppliqueTexteOk(v, d.CouleurFond, d.CouleurFondOk);
        } else if (c == tp::CouleurTexte) {
            AppliqueTexteOk(v, d.CouleurTexte, d.CouleurTexteOk);
        } else if (c == tp::CouleurBordures) {
            AppliqueTexteOk(v, d.CouleurBordures, d.CouleurBorduresOk);
        } else if (c == tp::BordureHaut) {
            d.BordureHaut = v == ti::Oui;
        } else if (c == tp::BordureBas) {
            d.BordureBas = v == ti::Oui;
        } else if (c == tp::BordureGauche) {
            d.BordureGauche = v == ti::Oui;
        } else if (c == tp::BordureDroite) {
            d.BordureDroite = v == ti::Oui;
        } else if (!config) {
            // The branches after this one write through `config`, so a new row stored in that
            // block belongs below, and a row stored in the window's structure belongs above, where
            // it still works without a block.
            continue;
        } else if (c == tp::ConditionAffichage) {
            EcritOuSupprime(*config, "Condition", v);
        } else if (c == tp::SautPage) {
            EcritOuSupprime(*config, "SautPage", v == ti::Oui ? "1" : "");
        } else if (c == tp::NiveauRupture) {
            EcritOuSupprime(*config, "NiveauRupture", v == ti::Non ? std::string() : v);
        } else if (c == tp::CritereRupture) {
            // The criterion row must come before the position row, as ConstruitProprietes adds
            // them: "client.nom" then Haut gives "client.nom(H)". In the other order the mark
            // would come first and would not be recognised on reading.
            rupture += v;
        } else if (c == tp::PositionRupture) {
            rupture += v == tp::Haut ? "(H)" : "(B)";
        } else if (c == tp::NomCleContexte) {
            config->EcritParametre("NomCle", v);
        } else if (c == tp::TypeContexte) {
            // A text that is none of the three choices leaves the stored type unchanged.
            if (v == tp::ContexteNormal)
                config->EcritParametre("TypeContexte", "1");
            else if (v == tp::ContexteEntete)
                config->EcritParametre("TypeContexte", "2");
            else if (v == tp::ContextePied)
                config->EcritParametre("TypeContexte", "3");
        } else if (c == tp::ContexteVisible) {
            // Oui removes the key, since an absent value already means visible; only Non needs to
            // be stored.
            EcritOuSupprime(*config, "AfficherContexte", v == ti::Non ? "0" : "");
        } else if (c == tp::Raccourci) {
            EcritOuSupprime(*config, "ShortCut", v);
        } else if (c == tp::DesignationBloc) {
            EcritOuSupprime(*config, "DesignationBloc", v);
        } else if (c == tp::LierContexte) {
            // Only noted here; the link field is created once the loop has finished.
            lienDemande = v == ti::Oui;
            EcritOuSupprime(*config, "ContexteLieOk", lienDemande ? "1" : "");
        } else if (c == tp::HauteurSelonImage) {
            EcritOuSupprime(*config, "TailleBlocVariableSelonImage", v == ti::Oui ? "1" : "");
        }
    }
    // When the rows had no criterion and no position, as for a block that is not a
    // tpl_bloc_rupture, the text is empty and the key is removed.
    if (config)
        EcritOuSupprime(*config, "RuptureBDD", rupture);
    // `doc` is only set when there is a form, so `formulaire` can be used in the call without
    // another test.
    if (lienDemande && d.TypeTraitement == TRAITEMENT_FORMULAIRE_MULTI_LIGNES && doc)
        CreeChampLienMaitre(*doc, d.Traitement ? d.Traitement : formulaire->DonneTraitement());

    MarqueModifie(true);
    // The structure already holds the new class here, which is why the old one has to come in as a
    // parameter.
    AppliqueStylePage(d.ClasseCSS != classePrecedente);
}

// Returns false when the inspector is not accepted; the edited rows are then dropped without being
// applied.
bool TFenetreIntegree::EditeProprietes()
{
    elastique_.reset();
    // Copied before the inspector opens, as AppliqueProprietes overwrites it.
    const std::string classe = DonneStructure()->ClasseCSS;
    TListeTabStrings champs;
    TListeLignesInspecteur lignes;
    ConstruitProprietes(lignes, champs, false);
    if (!plat::Service<TServiceInspecteur>().Execute(lignes, std::string()))
        return false;
    AppliqueProprietes(lignes, classe);
    // Posted rather than run at once: the redraw rebuilds the design windows, so it has to wait
    // until this window's own method has returned.
    plat::Service<TServiceRedessinComplet>().PosteRedessinComplet();
    return true;
}
